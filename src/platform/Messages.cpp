#include "platform/Messages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace msg {
namespace {
Responder& responder() {
  static Responder r;
  return r;
}

std::function<QString(const QString&)>& buttonTranslator() {
  static std::function<QString(const QString&)> t;
  return t;
}

QString buttonText(const char* german) {
  const QString text = QString::fromUtf8(german);
  return buttonTranslator() ? buttonTranslator()(text) : text;
}

QString defaultTitle(Kind kind) {
  switch (kind) {
    case Kind::Information: return QStringLiteral("Information");
    case Kind::Warning: return QStringLiteral("Warnung");
    case Kind::Error: return QStringLiteral("Fehler");
    case Kind::Confirmation: return QStringLiteral("Bestätigen");
  }
  return {};
}

Answer showBox(const Box& box) {
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (box.kind) {
    case Kind::Information: icon = QMessageBox::Information; break;
    case Kind::Warning: icon = QMessageBox::Warning; break;
    case Kind::Error: icon = QMessageBox::Critical; break;
    case Kind::Confirmation: icon = QMessageBox::Question; break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (box.buttons) {
    case Buttons::Ok: buttons = QMessageBox::Ok; break;
    case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
  }
  // Texts carry Windows line breaks ("\r\r" between paragraphs); Qt breaks lines only at '\n'.
  QString text = box.text;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  QMessageBox mb(icon, box.title.isEmpty() ? defaultTitle(box.kind) : box.title, text, buttons,
                 QApplication::activeWindow());
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nein"}, {QMessageBox::Cancel, "Abbrechen"}, {QMessageBox::Ok, "OK"}};
  for (const auto& [button, caption] : captions) {
    if (QAbstractButton* b = mb.button(button)) b->setText(buttonText(caption));
  }
  switch (mb.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}
}  // namespace

void setButtonTranslator(std::function<QString(const QString&)> translate) {
  buttonTranslator() = std::move(translate);
}

Responder setResponder(Responder r) {
  Responder old = std::move(responder());
  responder() = std::move(r);
  return old;
}

Answer show(const Box& box) {
  if (responder()) return responder()(box);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No window system (tools, headless runs): the safe answer, never a silent Yes.
    qWarning("%s", qPrintable(box.text));
    return box.buttons == Buttons::Ok      ? Answer::Ok
           : box.buttons == Buttons::YesNo ? Answer::No
                                           : Answer::Cancel;
  }
  return showBox(box);
}

void information(const QString& text, const QString& title) {
  show({Kind::Information, Buttons::Ok, title, text});
}
void warning(const QString& text, const QString& title) {
  show({Kind::Warning, Buttons::Ok, title, text});
}
void error(const QString& text, const QString& title) {
  show({Kind::Error, Buttons::Ok, title, text});
}
bool confirm(const QString& text, const QString& title) {
  return show({Kind::Confirmation, Buttons::YesNo, title, text}) == Answer::Yes;
}
Answer confirmCancel(const QString& text, const QString& title) {
  return show({Kind::Confirmation, Buttons::YesNoCancel, title, text});
}
bool confirmOk(const QString& text, const QString& title) {
  return show({Kind::Confirmation, Buttons::OkCancel, title, text}) == Answer::Ok;
}

}  // namespace msg
