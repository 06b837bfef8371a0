#include "frame/ui/StatusLeiste.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/mainU.h"
#include "frame/ui/uFormHelper.h"

TStatusLeiste::TStatusLeiste(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The panel widths are laid out for the small status-bar font.
  QFont f = font();
  f.setPixelSize(scaleDPI(11));
  setFont(f);
}

QVector<int> TStatusLeiste::breiten() const {
  QVector<int> b;
  for (const Panel& p : Panels) b.append(p.breite);
  return b;
}

QRect TStatusLeiste::panelRect(int i) const {
  int links = 0;
  for (int k = 0; k < i && k < Panels.size(); ++k) links += Panels[k].breite;
  if (i < 0 || i >= Panels.size()) return {};
  return QRect(links, 0, Panels[i].breite, height());
}

void TStatusLeiste::setText(int i, const QString& text) {
  if (i < 0 || i >= Panels.size()) return;
  Panels[i].text = text;
  update();
}

QSize TStatusLeiste::sizeHint() const {
  return QSize(200, qMax(scaleDPI(22), fontMetrics().height() + 6));
}

void TStatusLeiste::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  for (int i = 0; i < Panels.size(); ++i) {
    const QRect r = panelRect(i);
    p.save();
    p.setClipRect(r);
    if (Panels[i].zeichnen) {
      Panels[i].zeichnen(p, r.adjusted(1, 1, -2, -1));
    } else {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(r.adjusted(2, 0, -2, 0), int(Panels[i].ausrichtung), Panels[i].text);
    }
    p.restore();
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - 2);
  }
}

void TStatusLeiste::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int panel = statusPanelBeiX(e->position().toPoint().x(), breiten());
  if (panel >= 0) emit panelGeklickt(panel);
}

void TStatusLeiste::mouseMoveEvent(QMouseEvent* e) {
  emit mausUeberPanel(statusPanelBeiX(e->position().toPoint().x(), breiten()));
}
