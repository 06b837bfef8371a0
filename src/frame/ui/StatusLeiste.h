#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

// A status bar of fixed-width panels laid out from the left. A panel shows its text or is drawn by
// its owner; a click reports the panel under the mouse.
class TStatusLeiste : public QWidget {
  Q_OBJECT

 public:
  struct Panel {
    int breite = 0;  // pixels
    QString text;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<void(QPainter&, const QRect&)> zeichnen;  // owner-drawn when set
  };

  explicit TStatusLeiste(QWidget* parent = nullptr);

  QVector<Panel> Panels;
  QVector<int> breiten() const;
  QRect panelRect(int i) const;
  void setText(int i, const QString& text);
  QSize sizeHint() const override;

 signals:
  void panelGeklickt(int panel);
  void mausUeberPanel(int panel);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};
