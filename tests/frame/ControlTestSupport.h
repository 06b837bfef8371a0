#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>

#include "frame/ui/uFormHelper.h"

// Fixes the screen resolution the controls scale their sizes with while it lives.
class DpiGuard {
 public:
  explicit DpiGuard(int dpi) { setScreenDpi(dpi); }
  ~DpiGuard() { setScreenDpi(0); }
  DpiGuard(const DpiGuard&) = delete;
  DpiGuard& operator=(const DpiGuard&) = delete;
};

// Mouse and key input sent straight to a control, and the colours it paints.
namespace input {

inline void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

inline void move(QWidget* w, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
  send(w, QEvent::MouseMove, p, Qt::NoButton, buttons);
}
inline void press(QWidget* w, QPoint p) {
  send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
inline void release(QWidget* w, QPoint p) {
  send(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
// A click where the mouse already is, after moving there.
inline void click(QWidget* w, QPoint p) {
  move(w, p);
  press(w, p);
  release(w, p);
}
inline void doubleClick(QWidget* w, QPoint p) {
  click(w, p);
  send(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  release(w, p);
}
inline void wheel(QWidget* w, QPoint p, int delta) {
  QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}
inline void leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}
inline void key(QWidget* w, int k, const QString& text = QString()) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &e);
}

inline QColor pixel(QWidget* w, QPoint p) {
  return w->grab().toImage().pixelColor(p);
}

// A picture list of n solid 32 × 32 squares.
inline QList<QPixmap> pictures(int n, QColor c) {
  QList<QPixmap> l;
  for (int i = 0; i < n; ++i) {
    QPixmap px(32, 32);
    px.fill(c);
    l.append(px);
  }
  return l;
}

}  // namespace input
