#pragma once

class QLineEdit;

// VAT and currency conversions between pairs of amount fields. Amounts are read with strToBetrag
// and written with exactly `digits` decimals in the regional format; an empty source field or one
// that holds no amount leaves both fields as they are.

// gross := net × (1 + rate / 100). With onlyWhenEmpty a gross field holding an amount other than 0
// stays as it is.
void nettoZuBrutto(QLineEdit* editNetto, QLineEdit* editBrutto, bool onlyWhenEmpty, int digits, double rate);
// net := gross / (1 + rate / 100), by the same rules.
void bruttoZuNetto(QLineEdit* editBrutto, QLineEdit* editNetto, bool onlyWhenEmpty, int digits, double rate);
