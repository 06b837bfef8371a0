#pragma once

#include <QString>

class QObject;

// Translation of the German user interface texts through the loaded catalogue.
QString _(const QString& text);
inline QString _(const char* text) { return _(QString::fromUtf8(text)); }

// Translates the texts of a window and of every widget, action and item it holds.
void TranslateProperties(QObject* root);
