#pragma once

#include <QString>
#include <QStringList>

// Small text and number helpers used all over the program. "Letters" and "digits" are the ASCII
// ones; the other characters pass through untouched.

// --- Replacing and filtering

// Every occurrence of find replaced, left to right, without overlaps; an empty find changes nothing.
QString replaceAll(const QString& s, const QString& find, const QString& repl);
// Without case sensitivity both sides are compared in ASCII upper case; the text that is not
// replaced keeps its case.
QString replaceAllEx(const QString& s, const QString& find, const QString& repl, bool caseSensitive);
// Drops a leading double quote, and then the next double quote too when it ends the text.
QString stripQuotes(const QString& s);
QString onlyDigits(const QString& s);
QString onlyLetters(const QString& s);
QString removeChar(const QString& s, QChar c);
// Upper case, each character of the alphabet 0-9, A-Z, '-' moved n places on (wrapping; a negative
// n moves back and undoes it). Other characters stay. Scrambles the per-machine identifier.
QString shiftAlnum(const QString& s, int n);

// --- Separated lists

// Splits s at ';' into arr[0], arr[1], ...; arr[0..maxIndex] is emptied first (arr grows to
// maxIndex + 1 entries when shorter). More than maxIndex + 1 fields throw EAssertionFailed and leave
// arr as it was.
void csv_to_sArr(const QString& s, QStringList& arr, int maxIndex);
// The same at sep; returns the number of fields.
int csv_to_sArrC(QChar sep, const QString& s, QStringList& arr, int maxIndex);
// Like csv_to_sArrC, but a field with a double quote before its separator runs from that quote to
// the next one and is stored as the quoted text with its quotes (text around the quotes up to the
// separator is dropped), so separators inside quotes do not split. The last field is stored as it
// stands; so is the rest of the text from a quote that is never closed.
int csv_to_sArrC_ANFZ(QChar sep, const QString& s, QStringList& arr, int maxIndex);
// Field n (from 1) of s split at sep, trimmed; empty when s has fewer fields or n < 1.
QString getToken(const QString& s, const QString& sep, int n);
// getToken, or fallback when that is blank; trimmed either way.
QString getTokenDef(const QString& s, const QString& sep, int n, const QString& fallback);
// getToken as a decimal integer, or fallback when blank; anything else throws EConvertError.
int getTokenInt(const QString& s, const QString& sep, int n, int fallback);

// --- Formatting

QString removeBlanks(const QString& s);
// A bank code without blanks regrouped 3-3-rest: "12345678" and "123 45678" give "123 456 78".
QString formatBLZ(const QString& s);
// Keeps the digits and , - . / of s and reads an amount of four decimals with the current decimal
// separator; no amount throws EConvertError ("12,50 €" gives 12.5 under German settings).
double strToBetrag(const QString& s);
// Drops everything from '<' to the next '>' and every lone '>'; a '<' that no '>' follows stays.
QString stripHTMLTags(const QString& s);
// The text after the first `color="#` up to and including the next `"` followed by '>'
// (`<font color="#FF0000">` gives `FF0000"`); empty when there is none.
QString extractHTMLColor(const QString& s);

// --- Numbers

inline int minInt(int a, int b) {
  return a < b ? a : b;
}
inline int maxInt(int a, int b) {
  return a > b ? a : b;
}
inline double minReal(double a, double b) {
  return a < b ? a : b;
}
// base to the power exp, rounded to the nearest integer and held within the int range.
int intPower(int base, int exp);
