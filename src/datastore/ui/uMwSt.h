#pragma once

class QComboBox;
class QLineEdit;

// VAT and currency conversions between pairs of amount fields. Amounts are read with strToBetrag
// and written with exactly `digits` decimals in the regional format; an empty source field or one
// that holds no amount leaves both fields as they are.

// gross := net × (1 + rate / 100). With onlyWhenEmpty a gross field holding an amount other than 0
// stays as it is.
void nettoZuBrutto(QLineEdit* editNetto, QLineEdit* editBrutto, bool onlyWhenEmpty, int digits, double rate);
// net := gross / (1 + rate / 100), by the same rules.
void bruttoZuNetto(QLineEdit* editBrutto, QLineEdit* editNetto, bool onlyWhenEmpty, int digits, double rate);
// target := source / euroFaktor1, only into an empty (or 0) target.
void dmZuEuro(QLineEdit* editSource, QLineEdit* editTarget, int digits);
// target := source × euroFaktor1, only into an empty (or 0) target.
void euroZuDM(QLineEdit* editSource, QLineEdit* editTarget, int digits);

// Items: the empty text, mwSt and mwSt2; selects item 1.
void fuelleMwStCombo(QComboBox* combo);
// Selects item 0 for rate 0, item 1 for mwSt, item 2 for mwSt2; any other rate is selected as an
// item of its own, added only once.
void setzeMwStCombo(QComboBox* combo, double rate);
