#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/IniFile.h"
#include "support/Support.h"

using testsupport::GermanFormat;
using testsupport::TempDir;

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kSample =
    "; Einstellungen\r\n"
    "Vorspann=1\r\n"  // before any section: belongs to none
    "[Allgemein]\r\n"
    "Login=1\r\n"
    "  Pfad =  C:\\Daten=alt  \r\n"
    "Leer=\r\n"
    "Zeichen=\";\"\r\n"
    "Blank=' '\r\n"
    ";Auskommentiert=5\r\n"
    "ohne Gleichheitszeichen\r\n"
    "login=2\r\n"
    "\r\n"
    "[Zahlen]\r\n"
    "dez= -42 \r\n"
    "hex=0x1F\r\n"
    "HEX2=0X10\r\n"
    "wort=abc\r\n"
    "halb=12abc\r\n"
    "gross=99999999999\r\n"
    "null=0\r\n"
    "zwei=2\r\n"
    "komma=1,5\r\n"
    "punkt=2.25\r\n"
    "beides=1.000,5\r\n"
    "nan=nan\r\n"
    "[allgemein]\r\n"
    "Login=3\r\n"
    "Spaet=x\r\n";

}  // namespace

TEST(IniFile, ReadsStringsAsTheProfileFunctionsDo) {
  TempDir dir;
  const IniFile ini(dir.write("a.ini", kSample));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Allgemein", "Login", "1"},
      {"ALLGEMEIN", "login", "1"},             // names match without regard to case; the first key wins
      {"Allgemein", "pfad", "C:\\Daten=alt"},  // after the first '=', blanks trimmed
      {"Allgemein", "Leer", ""},               // present but empty: not the fallback
      {"Allgemein", "Zeichen", ";"},           // quotes around a value are dropped
      {"Allgemein", "Blank", " "},
      {"Allgemein", "Auskommentiert", "-"},  // comment
      {"Allgemein", "ohne Gleichheitszeichen", "-"},
      {"Allgemein", "Spaet", "-"},  // only the first section of a name counts
      {"", "Vorspann", "-"},
      {"Fehlt", "Login", "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.readString(c.section, c.key, "-"), QString::fromUtf8(c.expected))
        << c.section << "/" << c.key;
}

TEST(IniFile, NumbersFallBackWhenTheyAreNoNumbers) {
  TempDir dir;
  const IniFile ini(dir.write("a.ini", kSample));
  struct IntCase {
    const char* key;
    int expected;
  } ints[] = {{"dez", -42}, {"hex", 31},  {"HEX2", 16}, {"wort", 7},
              {"halb", 7},  {"gross", 7}, {"fehlt", 7}, {"null", 0}};
  for (const auto& c : ints) EXPECT_EQ(ini.readInteger("zahlen", c.key, 7), c.expected) << c.key;

  EXPECT_FALSE(ini.readBool("Zahlen", "null", true));
  EXPECT_TRUE(ini.readBool("Zahlen", "zwei", false));
  EXPECT_TRUE(ini.readBool("Zahlen", "wort", true));
  EXPECT_FALSE(ini.readBool("Zahlen", "wort", false));

  struct FloatCase {
    const char* key;
    double expected;
  } floats[] = {{"komma", 1.5}, {"punkt", 2.25}, {"beides", -1}, {"nan", -1}, {"wort", -1}, {"dez", -42}};
  for (const auto& c : floats) EXPECT_DOUBLE_EQ(ini.readFloat("Zahlen", c.key, -1), c.expected) << c.key;
}

TEST(IniFile, ListsSectionsKeysAndValues) {
  TempDir dir;
  const IniFile ini(dir.write("a.ini", kSample));
  EXPECT_EQ(ini.readSections(), QStringList({"Allgemein", "Zahlen"}));
  EXPECT_EQ(ini.readSection("allgemein"), QStringList({"Login", "Pfad", "Leer", "Zeichen", "Blank"}));
  EXPECT_EQ(ini.readSectionValues("Allgemein"),
            QStringList({"Login=1", "Pfad=C:\\Daten=alt", "Leer=", "Zeichen=;", "Blank= "}));
  EXPECT_TRUE(ini.sectionExists("zahlen"));
  EXPECT_FALSE(ini.sectionExists("Fehlt"));
  EXPECT_TRUE(ini.valueExists("Allgemein", "LEER"));
  EXPECT_FALSE(ini.valueExists("Allgemein", "Auskommentiert"));
  EXPECT_TRUE(ini.readSection("Fehlt").isEmpty());
}

TEST(IniFile, WritesKeepOtherLinesAndTheCaseNamesHad) {
  GermanFormat german;
  TempDir dir;
  const QString path = dir.write("a.ini",
                                 "; Kopf\n"
                                 "[Allgemein]\n"
                                 "Login=1\n"
                                 "; Fenster\n"
                                 "\n"
                                 "[Fenster]\n"
                                 "Haupt=1,2,3,4\n");
  IniFile ini(path);
  EXPECT_TRUE(ini.writeString("ALLGEMEIN", "LOGIN", "0"));
  EXPECT_TRUE(ini.writeInteger("allgemein", "Neu", 5));
  EXPECT_TRUE(ini.writeBool("Drucken", "Vorschau", true));
  EXPECT_TRUE(ini.writeFloat("Drucken", "Rand", 1.5));
  EXPECT_EQ(readBytes(path),
            "; Kopf\r\n"
            "[Allgemein]\r\n"
            "Login=0\r\n"
            "Neu=5\r\n"
            "; Fenster\r\n"
            "\r\n"
            "[Fenster]\r\n"
            "Haupt=1,2,3,4\r\n"
            "\r\n"
            "[Drucken]\r\n"
            "Vorschau=1\r\n"
            "Rand=1,5\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.ini"}));  // no temporary left behind
}

TEST(IniFile, ValuesReadBackAsWritten) {
  GermanFormat german;
  TempDir dir;
  IniFile ini(dir.file("a.ini"));
  const QString values[] = {"",         "  vorn und hinten ", "\"zitiert\"", "'x'",     "a=b;c",
                            "Müller €", "[kein Abschnitt]",   "\"",          "\" innen"};
  for (const QString& v : values) {
    ASSERT_TRUE(ini.writeString("S", "k", v));
    EXPECT_EQ(ini.readString("S", "k", "-"), v);
  }
  // A line break would start a new entry; it is written as a blank.
  ASSERT_TRUE(ini.writeString("S", "k", "Zeile 1\r\nZeile 2\n[Boese]"));
  EXPECT_EQ(ini.readString("S", "k"), "Zeile 1 Zeile 2 [Boese]");
  EXPECT_EQ(ini.readSections(), QStringList({"S"}));

  ASSERT_TRUE(ini.writeFloat("S", "f", -0.1));
  EXPECT_DOUBLE_EQ(ini.readFloat("S", "f", 0), -0.1);
  EXPECT_FALSE(ini.writeString("S", "a=b", "x"));
  EXPECT_FALSE(ini.writeString("S", "", "x"));
  EXPECT_FALSE(ini.writeString("A]B", "k", "x"));
}

TEST(IniFile, ReadsWindows1252AndUtf8WithBomAndRewritesInUtf8) {
  TempDir dir;
  const QString old = dir.write("alt.ini", "[Mandant]\r\nName=M\xFCller \x80\r\n");
  const QString bom = dir.write("bom.ini", "\xEF\xBB\xBF[Mandant]\nName=M\xC3\xBCller\n");
  EXPECT_EQ(IniFile(bom).readString("mandant", "name"), "Müller");
  IniFile ini(old);
  EXPECT_EQ(ini.readString("Mandant", "Name"), "Müller €");
  ASSERT_TRUE(ini.writeString("Mandant", "Ort", "Köln"));
  EXPECT_EQ(readBytes(old), "[Mandant]\r\nName=M\xC3\xBCller \xE2\x82\xAC\r\nOrt=K\xC3\xB6ln\r\n");
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  TempDir dir;
  const QString path = dir.write("a.ini",
                                 "[A]\r\nx=1\r\ny=2\r\nX=3\r\n"
                                 "[B]\r\nx=4\r\n"
                                 "[a]\r\nz=5\r\n");
  IniFile ini(path);
  EXPECT_TRUE(ini.deleteKey("a", "X"));
  EXPECT_FALSE(ini.valueExists("A", "x"));  // the duplicate does not come to light
  EXPECT_EQ(ini.readString("B", "x"), "4");
  EXPECT_TRUE(ini.deleteKey("A", "fehlt"));
  EXPECT_TRUE(ini.eraseSection("A"));
  EXPECT_EQ(readBytes(path), "[B]\r\nx=4\r\n");
  EXPECT_TRUE(ini.eraseSection("Fehlt"));
}

TEST(IniFile, MissingFileReadsEmptyAndIsCreatedWithItsFolder) {
  TempDir dir;
  IniFile ini(dir.file("neu/tiefer/a.ini"));
  EXPECT_EQ(ini.readString("S", "k", "d"), "d");
  EXPECT_TRUE(ini.readSections().isEmpty());
  EXPECT_TRUE(ini.deleteKey("S", "k"));
  EXPECT_TRUE(ini.eraseSection("S"));
  EXPECT_FALSE(QFile::exists(ini.fileName()));
  EXPECT_TRUE(ini.writeInteger("S", "k", 3));
  EXPECT_EQ(readBytes(ini.fileName()), "[S]\r\nk=3\r\n");
}

TEST(IniFile, WriteFailuresAreReported) {
  TempDir dir;
  // The folder cannot be created: a file is in its place.
  dir.write("belegt", "x");
  IniFile blocked(dir.file("belegt/a.ini"));
  EXPECT_FALSE(blocked.writeString("S", "k", "v"));
  // A path that cannot be read (here a folder) gives defaults and is never overwritten.
  QDir(dir.path()).mkdir("ordner.ini");
  IniFile folder(dir.file("ordner.ini"));
  EXPECT_EQ(folder.readInteger("S", "k", 9), 9);
  EXPECT_FALSE(folder.writeString("S", "k", "v"));
  EXPECT_FALSE(folder.deleteKey("S", "k"));
  EXPECT_FALSE(folder.eraseSection("S"));
  EXPECT_TRUE(QFileInfo(dir.file("ordner.ini")).isDir());
}
