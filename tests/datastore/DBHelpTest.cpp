#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "datastore/uDB_Help.h"
#include "support/Support.h"

namespace {
const QString M(1, kQuoteMarker);
}

TEST(DBHelp, FormatSqlFillsPlaceholdersWordByWord) {
  struct Case {
    QString tmpl, args, expected;
  };
  const Case cases[] = {
      // A quoted text with blank and comma is one word, together with the comma after it.
      {"name=%s nr=%s", "'a, b', 5", "name='a, b', nr=5"},
      {"a=%s b=%s", "'', 7", "a='', b=7"},
      {"a=%s", "'O" + M + "Brien'", "a='O''Brien'"},
      {"a=%s b=%s c=%s", "1  3", "a=1 b= c=3"},  // two blanks give an empty word
      {"a=%s b=%s c=%s", "1, 2", "a=1, b=2 c=%s"},
      {"a=%s b=%s", "'%s', 2", "a='%s', b=2"},  // a filled word is never filled again
      {"a=%s b=%s", "'it''s', 2", "a='it''s', b=2"},
      {"a=%s b=%s", "'x+!y', \"alt\"", "a='x+!y', b=\"alt\""},
      {"a=%s", "'zwei\nZeilen'", "a='zwei\nZeilen'"},
      {"UPDATE t SET x=%s", "", "UPDATE t SET x=%s"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatSQL(c.tmpl, c.args), c.expected) << c.tmpl.toStdString();
}

TEST(DBHelp, QuotesMasksAndReplacements) {
  EXPECT_EQ(sqlQuote("O'Hara \"x\""), "O''Hara \"x\"");
  EXPECT_EQ(sqlLiteral("it's"), "'it''s'");
  EXPECT_EQ(maskQuotes("a'b+!c"), "a" + M + "b+!c");
  EXPECT_EQ(unmaskQuotesSQL("a" + M + "b+!c"), "a''b+!c");
  EXPECT_EQ(unmaskQuotes("a" + M + "b"), "a'b");
  EXPECT_EQ(likeLiteral("a_b\\", true, true), "'%a\\_b\\\\%' ESCAPE '\\'");
  EXPECT_EQ(replaceStr("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replaceStr("abc", "", "x"), "abc");
  EXPECT_EQ(umlautsToAscii(QStringLiteral("straße Müße öäÄÖÜ")), QStringLiteral("strasse Muesse oeaeÄÖÜ"));
}

TEST(DBHelp, NumbersAndDatesWithDotWhateverTheRegion) {
  testsupport::GermanFormat german;
  EXPECT_EQ(floatToSQL(12.5), "12.5");
  EXPECT_EQ(floatToSQLDot(-0.25), "-0.25");
  EXPECT_EQ(timeToSQL(0.75), "0.75");
  EXPECT_EQ(dateToSQL(2023, 3, 15), "45000");
  EXPECT_THROW(dateToSQL(2023, 2, 30), EConvertError);
  for (const char* none : {"", "0", "   ", " 0 "}) EXPECT_EQ(strToSQLFloat(none), "null") << none;
  EXPECT_EQ(strToSQLFloat("15.03.2023"), "45000");
  EXPECT_EQ(strToSQLFloat("1.2.2024"), "45323");
  EXPECT_EQ(strToSQLFloat("01.02.24"), "45323");
  for (const char* bad : {"31.02.2023", "heute", "15.03.2023 10:00", "15"})
    EXPECT_THROW(strToSQLFloat(bad), EConvertError) << bad;
  EXPECT_EQ(strToSQLFloat0(""), "0.0");
  EXPECT_EQ(strToSQLFloat0("12,5"), "12.5");
  EXPECT_THROW(strToSQLFloat0("zwölf"), EConvertError);
  EXPECT_EQ(strOrNull(""), "null");
  EXPECT_EQ(strOrNull("7"), "7");
  EXPECT_EQ(strDotOrNull("1,5"), "1.5");
  EXPECT_EQ(strDotOrNull(""), "null");
}

TEST(DBHelp, ControlsAsLiterals) {
  testsupport::GermanFormat german;
  QComboBox combo;
  EXPECT_EQ(comboObjectID(&combo), 0);
  EXPECT_EQ(comboIndex(&combo), 0);
  EXPECT_EQ(comboTextSQL(&combo), "''");
  combo.addItem("Erster", 11);
  combo.addItem("O'Hara", 42);
  combo.addItem("negativ", -3);
  combo.setCurrentIndex(1);
  EXPECT_EQ(comboObjectID(&combo), 42);
  EXPECT_EQ(comboIndex(&combo), 1);
  EXPECT_EQ(comboTextSQL(&combo), "'O''Hara'");
  combo.setCurrentIndex(2);
  EXPECT_EQ(comboObjectID(&combo), 0);
  combo.setCurrentIndex(-1);
  EXPECT_EQ(comboTextSQL(&combo), "''");

  QLineEdit edit;
  EXPECT_EQ(editFloatOrNull(&edit), "null");
  EXPECT_EQ(editFloatOrZero(&edit), "0.0");
  edit.setText(" 15.03.2023 ");
  EXPECT_EQ(editFloatOrNull(&edit), "45000");
  edit.setText("1,25");
  EXPECT_EQ(editFloatOrZero(&edit), "1.25");
}
