#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The interface is written in German; other languages come from a GNU gettext MO catalogue,
// locale/<code>/LC_MESSAGES/default.mo below the program folder. Windows translate their widgets
// with TranslateProperties (datastore/ui/uTranslateWindow.h), single texts go through `_`.

// The translation of a German text, or the text itself when the language is German, no language
// is set yet or the catalogue lacks the text. Never fails: an unreadable catalogue means German.
QString _(const QString& text);
inline QString _(const char* text) {
  return _(QString::fromUtf8(text));
}

// Language name as lang.ini holds it ("englisch", "english", ...); copied at start before the
// first translation.
void setMoSprache(const QString& name);
const QString& moSprache();

// The catalogue code of a language name ("en", "fr", ...); "de" for German and unknown names.
QString sprachCode(const QString& name);

// The code in use: empty until moCodeSetzen has run, then the code of moSprache.
const QString& moCode();
// Takes the code from moSprache; true when texts must be translated (the code is not "de").
bool moCodeSetzen();

// The program folder that holds the locale folder; the program start sets it (default: the
// folder of the executable).
void setMoProgrammOrdner(const QString& dir);
QString moProgrammOrdner();
// Path of the catalogue of a code (the current code when empty).
QString moDateiName(const QString& code = {});

// Maps the catalogue of the current code read-only; false (see moFehler) when it is missing,
// unreadable or no MO file. A file that is missing or cannot be mapped is tried again at the next
// lookup; a file with a wrong header stays rejected.
bool moFileOpen();
// Releases the catalogue; the next lookup opens it again.
void moFileClose();
// The last error of moFileOpen, empty after a successful open.
QString moFehler();

// The translation of a UTF-8 key, or the key itself when the catalogue lacks it.
QByteArray moLookup(const QByteArray& key);
// Translates every non-empty line in place.
void TranslateStrings(QStringList& list);

bool dirExists(const QString& path);
