#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

#include "frame/ui/uFormHelper.h"
#include "support/Support.h"

namespace windowkit {

// A main ini in a temporary folder for the window helpers, dropped again afterwards.
class TempMainIni {
 public:
  TempMainIni() { setMainIniPath(dir_.file(QStringLiteral("Zaumora.ini"))); }
  ~TempMainIni() { setMainIniPath(QString()); }
  QString path() const { return dir_.file(QStringLiteral("Zaumora.ini")); }

 private:
  testsupport::TempDir dir_;
};

// Shows a top-level window and makes it the active one, so that it takes the focus.
inline void showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  QApplication::processEvents();
}

// A key as the user types it: to the control that has the focus.
inline void pressKey(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QString t = text;
  if (t.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter)) t = QStringLiteral("\r");
  if (t.isEmpty() && key == Qt::Key_Escape) t = QString(QChar(27));
  QKeyEvent press(QEvent::KeyPress, key, mods, t);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, t);
  QApplication::sendEvent(target, &release);
}

inline void click(QWidget* w, const QPoint& pos, bool doubleClick = false) {
  const QPointF global = w->mapToGlobal(QPointF(pos));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  if (!doubleClick) return;
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(w, &dbl);
  QApplication::sendEvent(w, &release);
}

}  // namespace windowkit
