#include <gtest/gtest.h>

#include "platform/Codec.h"

TEST(Codec, AllBytesRoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = cp1252::decode(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Codec, HighBlockMapsToTypographicCharacters) {
  EXPECT_EQ(cp1252::decode("\x80"), QStringLiteral("€"));
  EXPECT_EQ(cp1252::decode("\x84\x93\x94"), QStringLiteral("„“”"));
  EXPECT_EQ(cp1252::decode("\x8A\x9A\x9F"), QStringLiteral("ŠšŸ"));
  EXPECT_EQ(cp1252::decode("\xE4\xF6\xFC\xDF"), QStringLiteral("äöüß"));
  EXPECT_EQ(cp1252::encode(u"€ – ä"), QByteArray("\x80 \x96 \xE4"));
  EXPECT_EQ(cp1252::encode(u"Ω"), QByteArray("?"));
}

TEST(Codec, StoredTextPrefersUtf8ElseWindows1252) {
  struct Case {
    QByteArray bytes;
    const char* expected;  // UTF-8
  } cases[] = {
      {"Müller", "Müller"},     // UTF-8
      {"M\xFCller", "Müller"},  // Windows-1252
      {"\xEF\xBB\xBFStra\xC3\x9F"
       "e",
       "Straße"},  // BOM dropped
      {"Preis 5 \x80", "Preis 5 €"},
      {"\xC3", "Ã"},            // truncated sequence is not UTF-8
      {"\xE0\x80\x80", "à€€"},  // overlong form is not UTF-8
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeStoredText(c.bytes), QString::fromUtf8(c.expected)) << c.bytes.toHex().constData();
}
