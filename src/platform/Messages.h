#pragma once

#include <QString>

#include <functional>

// The one road for message boxes. Callers pass the translated German text. Tests install a
// responder that answers and records every box, so nothing ever blocks on a dialog.
namespace msg {

enum class Kind { Information, Warning, Error, Confirmation };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Box {
  Kind kind;
  Buttons buttons;
  QString title;
  QString text;
};

using Responder = std::function<Answer(const Box&)>;

// Installs a responder in place of the real boxes; an empty one restores them. Returns the old one.
Responder setResponder(Responder responder);

Answer show(const Box& box);

// Translates the button captions ("Ja", "Nein", "Abbrechen", "OK") into the interface language.
void setButtonTranslator(std::function<QString(const QString&)> translate);

void information(const QString& text, const QString& title = {});
void warning(const QString& text, const QString& title = {});
void error(const QString& text, const QString& title = {});
// Yes/No question; true on Yes.
bool confirm(const QString& text, const QString& title = {});
// Yes/No/Cancel question.
Answer confirmCancel(const QString& text, const QString& title = {});
// OK/Cancel question; true on OK.
bool confirmOk(const QString& text, const QString& title = {});

}  // namespace msg
