#include <gtest/gtest.h>

#include <climits>

#include "datastore/uStr.h"
#include "platform/Errors.h"
#include "support/Support.h"

using testsupport::GermanFormat;

TEST(uStr, ReplaceAll) {
  struct Case {
    const char* s;
    const char* find;
    const char* repl;
    bool caseSensitive;
    const char* expected;
  } cases[] = {
      {"abc", "x", "y", true, "abc"},
      {"aaa", "aa", "b", true, "ba"},  // left to right, no overlaps
      {"a", "a", "aa", true, "aa"},    // goes on after the replacement
      {"abc", "", "x", false, "abc"},
      {"Strasse STRASSE", "SS", "ß", true, "Strasse STRAßE"},
      {"Strasse STRASSE", "SS", "ß", false, "Straße STRAßE"},
      {"Hallo Welt", "WELT", "Erde", false, "Hallo Erde"},
      {"Äpfel äpfel", "ä", "ae", false, "Äpfel aepfel"},  // only ASCII letters fold
      {"#Anrede #anrede", "#ANREDE", "Herr", false, "Herr Herr"},
  };
  for (const auto& c : cases) {
    const QString s = QString::fromUtf8(c.s), find = QString::fromUtf8(c.find),
                  repl = QString::fromUtf8(c.repl);
    EXPECT_EQ(replaceAllEx(s, find, repl, c.caseSensitive), QString::fromUtf8(c.expected))
        << c.s << " / " << c.find;
    if (c.caseSensitive) {
      EXPECT_EQ(replaceAll(s, find, repl), QString::fromUtf8(c.expected));
    }
  }
}

TEST(uStr, StripQuotesAndFilters) {
  const std::pair<const char*, const char*> quotes[] = {
      {"\"abc\"", "abc"}, {"\"a\"b\"", "a\"b\""}, {"abc\"", "abc\""}, {"\"abc", "abc"},
      {"\"", ""},         {"\"\"", ""},           {"", ""},
  };
  for (const auto& [in, out] : quotes) EXPECT_EQ(stripQuotes(in), out) << in;

  EXPECT_EQ(onlyDigits(QStringLiteral("Tel. +49 (0)171-23 ²")), "49017123");
  EXPECT_EQ(onlyLetters(QStringLiteral("Straße 5a")), "Straea");
  EXPECT_EQ(removeChar("a-b-c-", u'-'), "abc");
  EXPECT_EQ(removeBlanks(" 1 2\t3 "), "12\t3");
}

TEST(uStr, ShiftAlnumWrapsAndReverses) {
  EXPECT_EQ(shiftAlnum("abc-9z", 1), "BCD0A-");
  EXPECT_EQ(shiftAlnum("BCD0A-", -1), "ABC-9Z");
  EXPECT_EQ(shiftAlnum("K3Y", 37), "K3Y");
  EXPECT_EQ(shiftAlnum("a_b.ä", 2), QStringLiteral("C_D.ä"));
}

TEST(uStr, SplitsSeparatedLists) {
  QStringList arr = {"x", "y", "z", "bleibt"};
  csv_to_sArr("abc", arr, 2);
  EXPECT_EQ(arr, QStringList({"abc", "", "", "bleibt"}));

  QStringList grows;
  EXPECT_EQ(csv_to_sArrC(u',', "a,,b,", grows, 4), 4);
  EXPECT_EQ(grows, QStringList({"a", "", "b", "", ""}));
  EXPECT_EQ(csv_to_sArrC(u',', "", grows, 0), 1);
  EXPECT_EQ(grows, QStringList({"", "", "b", "", ""}));

  csv_to_sArr("1;2;3", arr, 2);  // exactly as many fields as places
  EXPECT_EQ(arr, QStringList({"1", "2", "3", "bleibt"}));
  try {
    csv_to_sArr("a;b;c;d", arr, 2);
    FAIL() << "no assertion";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.message(), QStringLiteral("csv_to_sArr(): Werte-array überschreitet Array-Größe."));
  }
  EXPECT_EQ(arr, QStringList({"1", "2", "3", "bleibt"}));
  EXPECT_THROW(csv_to_sArrC(u',', "a,b", arr, 0), EAssertionFailed);
  EXPECT_THROW(csv_to_sArrC_ANFZ(u',', "a,\"b,c\",d", arr, 1), EAssertionFailed);
}

TEST(uStr, QuotedFieldsKeepTheirSeparators) {
  struct Case {
    const char* s;
    QStringList fields;
  } cases[] = {
      {"1,\"a,b\",3", {"1", "\"a,b\"", "3"}},
      {"1, \"a,b\"", {"1", "\"a,b\""}},  // a quoted last field is not followed by an empty one
      {"x\"a,b\"y ,2", {"\"a,b\"", "2"}},
      {"1,\"a\"", {"1", "\"a\""}},
      {"1,\"abc,def", {"1", "\"abc,def"}},  // never closed: the rest stays one field
      {"7, 'x'", {"7", " 'x'"}},
  };
  for (const auto& c : cases) {
    QStringList arr;
    const int n = csv_to_sArrC_ANFZ(u',', c.s, arr, 5);
    EXPECT_EQ(n, c.fields.size()) << c.s;
    EXPECT_EQ(arr.mid(0, n), c.fields) << c.s;
  }
}

TEST(uStr, Tokens) {
  struct Case {
    const char* s;
    const char* sep;
    int n;
    const char* expected;
  } cases[] = {
      {"a;b;c", ";", 1, "a"}, {"a;b;c", ";", 2, "b"},   {"a;b;c", ";", 3, "c"},
      {"a;b;c", ";", 4, ""},  {" a ; b ", ";", 2, "b"}, {"a::b::c", "::", 2, "b"},
      {"a;b", ";", 0, ""},    {"", ";", 1, ""},         {"a;b", "", 1, "a;b"},
  };
  for (const auto& c : cases) EXPECT_EQ(getToken(c.s, c.sep, c.n), c.expected) << c.s << " " << c.n;

  EXPECT_EQ(getTokenDef("a;  ;c", ";", 2, " d "), "d");
  EXPECT_EQ(getTokenDef("a; b ;c", ";", 2, "d"), "b");
  EXPECT_EQ(getTokenDef("a", ";", 3, "d"), "d");

  EXPECT_EQ(getTokenInt("1; -42 ;x", ";", 2, 7), -42);
  EXPECT_EQ(getTokenInt("1;;x", ";", 2, 7), 7);
  EXPECT_EQ(getTokenInt("1", ";", 2, 7), 7);
  EXPECT_THROW(getTokenInt("1;42;x", ";", 3, 7), EConvertError);
  EXPECT_THROW(getTokenInt("1,5", ";", 1, 7), EConvertError);
  EXPECT_THROW(getTokenInt("99999999999", ";", 1, 7), EConvertError);
}

TEST(uStr, BankCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"12345678", "123 456 78"},     {"123 45678", "123 456 78"}, {" 1234", "123 4"}, {"", ""},
      {"1234567890", "123 456 7890"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(formatBLZ(in), out) << in;
}

TEST(uStr, AmountsFollowTheDecimalSeparator) {
  GermanFormat german;
  const std::pair<const char*, double> good[] = {
      {"12,50 €", 12.5}, {"-3,5", -3.5}, {"EUR 100", 100}, {"1,23456", 1.2346}, {",5", 0.5},
  };
  for (const auto& [in, value] : good) EXPECT_DOUBLE_EQ(strToBetrag(QString::fromUtf8(in)), value) << in;
  for (const char* bad : {"1.234,50", "", "abc", "1/2", "5-", "1,2,3", "-"})
    EXPECT_THROW(strToBetrag(bad), EConvertError) << bad;

  ScopedDecimalSeparator dot;
  EXPECT_DOUBLE_EQ(strToBetrag("12.5"), 12.5);
  EXPECT_THROW(strToBetrag("12,5"), EConvertError);
}

TEST(uStr, HtmlLeftovers) {
  const std::pair<const char*, const char*> tags[] = {
      {"<b>Wort</b>", "Wort"},
      {"a > b", "a  b"},
      {"x<br>y <3", "xy <3"},
      {"<font color=\"#FF0000\">rot</font>", "rot"},
  };
  for (const auto& [in, out] : tags) EXPECT_EQ(stripHTMLTags(in), out) << in;

  const std::pair<const char*, const char*> colors[] = {
      {"<font color=\"#FF0000\">rot</font>", "FF0000\""},
      {"<font size=\"2\" color=\"#00ff00\">", "00ff00\""},
      {"<font color=\"red\">", ""},
      {"<font color=\"#12\"", ""},
      {"", ""},
  };
  for (const auto& [in, out] : colors) EXPECT_EQ(extractHTMLColor(in), out) << in;
}

TEST(uStr, IntPower) {
  struct Case {
    int base, exp, expected;
  } cases[] = {{10, 3, 1000}, {2, 10, 1024}, {10, 9, 1000000000}, {7, 0, 1},  {10, 10, INT_MAX},
               {-2, 3, -8},   {0, 0, 1},     {0, -1, INT_MAX},    {2, -2, 0}, {-10, 11, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(intPower(c.base, c.exp), c.expected) << c.base << "^" << c.exp;
  EXPECT_EQ(minInt(3, -4), -4);
  EXPECT_EQ(maxInt(3, -4), 3);
  EXPECT_DOUBLE_EQ(minReal(0.5, 0.25), 0.25);
}
