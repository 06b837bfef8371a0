#pragma once

// SQL literals. Every text reaches SQL as a single-quoted string with its single quotes doubled
// ('O''Brien'); numbers always use '.' as decimal point; dates are day numbers (days since
// 30 December 1899, the fraction is the time of day); the SQL word null is written "null".
//
// While a text sits in the value list sWerte, each of its single quotes is masked by kQuoteMarker
// (maskQuotes), so the list can be split at blanks, commas and quotes; formatSQL and
// unmaskQuotesSQL turn the marker into two single quotes when the statement is assembled.

#include <QString>

#include "platform/Errors.h"

class QObject;

// Stands for one single quote of a text inside the value list. A control character nobody types.
inline constexpr QChar kQuoteMarker = QChar(0x01);

// s with every occurrence of find replaced by repl, left to right, case-sensitive, no overlaps.
// An empty find leaves s as it is.
QString replaceStr(const QString& s, const QString& find, const QString& repl);

// Numbers as SQL text with '.' as decimal point, up to 15 significant digits ("12.5").
QString floatToSQL(double x);
QString timeToSQL(double x);
QString floatToSQLDot(double x);
// The day number of a date as SQL text; an impossible date raises EConvertError.
QString dateToSQL(int year, int month, int day);
// Date text in the short date format -> day number; "null" for an empty text or "0".
QString strToSQLFloat(const QString& s);
// Number text in the regional format -> SQL number; "0.0" for an empty text.
QString strToSQLFloat0(const QString& s);
QString strOrNull(const QString& s);     // s, or "null" when empty
QString strDotOrNull(const QString& s);  // s with ',' -> '.', or "null" when empty

// Input controls, read through their Qt properties ("text" of a line or date edit; "currentIndex",
// "currentText" and "currentData" of a combo box, whose item data carries the record id).
QString editFloatOrNull(const QObject* edit);  // date field: "null" or the day number
QString editFloatOrZero(const QObject* edit);  // number field: "0.0" or the number
int comboObjectID(const QObject* combo);       // record id of the selected item, 0 for none
int comboIndex(const QObject* combo);          // selected index, 0 for none
QString comboTextSQL(const QObject* combo);    // the text as SQL string, '' for none

// s with every single quote doubled (the inside of a SQL string).
QString sqlQuote(const QString& s);
// The complete SQL string literal of s: quotes around, single quotes doubled.
QString sqlLiteral(const QString& s);
// A LIKE pattern literal for typed text: % _ and \ escaped, wildcards added as asked, followed by
// its ESCAPE clause: likeLiteral("50%", false, true) gives '50\%%' ESCAPE '\'.
QString likeLiteral(const QString& text, bool leadingWildcard, bool trailingWildcard);

QString maskQuotes(const QString& s);       // ' -> marker
QString unmaskQuotesSQL(const QString& s);  // marker -> ''
QString unmaskQuotes(const QString& s);     // marker -> '

// Lower-case ß ü ä ö -> ss ue ae oe, for column names written with German letters.
QString umlautsToAscii(const QString& s);

// Fills each "%s" of tmpl with the next word of args and unmasks the quote marker. Words are
// separated by one blank; a quoted literal is one word together with the one character after its
// closing quote (the comma of the value list), so "'a b', 5" gives the words "'a b'," and "5".
// Placeholders without a word stay "%s"; a word holding "%s" is never filled itself.
QString formatSQL(const QString& tmpl, const QString& args);

// SQL expressions for the month ("01".."12") and the year of a day-number expression.
QString sqlMonth(const QString& expr);
QString sqlYear(const QString& expr);

