#pragma once

#include <QString>

class QComboBox;

// Fills a town combo box from the postcode database: one town becomes its text, several drop the
// list down for the user to choose. Nothing happens while that database is not open; a database
// error is shown to the user.
void fillOrtFromPLZ(QComboBox* combo, const QString& plz);
