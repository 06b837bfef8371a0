#pragma once

class QObject;

// Translates the texts of a window when it is created: captions, titles, tool tips, button and
// label texts, actions, combo and list items, column headers and tab titles of the root and of
// every object it owns. Texts that show data (line edits, an object's name) stay as they are.
// Sets the language code first, so the start-up calls it once (root may be null).
void TranslateProperties(QObject* root);

// Translates one text property of an object; false when it has no such writable text property.
bool TranslateProperty(QObject* object, const char* property);

// Marks an object whose own texts are never translated (its children still are), for labels
// that show data from the start.
void TP_Ignore(QObject* object);
