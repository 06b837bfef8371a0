#pragma once

class QComboBox;
class QLineEdit;

// Completes a typed time ("9" -> 09:00, "14" -> 14:00) and writes it back in the long time
// format; an invalid time is reported and the edit gets the focus back. An empty edit is fine.
bool uhrzeitEditPruefen(QLineEdit* edit);
// Leaves a typed date as it stands.
void datumEditPruefen(QLineEdit* edit);
// Adds "* Alle *" and the years 2012 to the working year + 2, and selects the working year.
void jahreInCombo(QComboBox* combo);
