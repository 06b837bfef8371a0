#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "frame/ui/NV_ListLayout.h"

class QPainter;

// One entry: its text (lines separated by ";", the first bold) and the value it carries (an id).
struct TNV_ListEntry {
  QString text;
  int value = 0;
};

// Owner-drawn list of short multi-line entries. Rows share the control's height down to a least
// height; when they do not fit the list scrolls by dragging, by its own scroll bar and by the wheel.
// Hosts fill List (and Caption, Template) and call Repaint.
class TNV_List : public QWidget {
  Q_OBJECT

 public:
  explicit TNV_List(QWidget* parent = nullptr);
  ~TNV_List() override;

  int ItemIndex = -1;
  QString Caption;
  QList<TNV_ListEntry> List;
  QStringList Template;  // optional line positions of multi-line entries
  int nFixHeight = 0;    // fixed row height in pixels (not scaled); 0 = automatic

  int nSelID = 0;  // value of the row chosen by the last press, 0 below the last row
  int nMouseX = 0, nMouseY = 0;

  void Repaint();
  void DrawItems();
  void CreateBuffer();

  // Layout of the last paint.
  nvlist::Metrics metrics() const { return m_metrics; }
  int scrollOffset() const { return m_offset; }
  QRect trackRect() const { return m_track; }
  QRect rowRect(int i) const;  // on the control, at the current scroll offset

 signals:
  void OnClick();
  void OnDblClick();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  int dpi() const;
  void layoutAndBand();
  void drawRow(QPainter& p, int i, QRgb textColor);
  void redrawRow(int i, QRgb textColor);
  void mouseMoveAt(QPoint pos);
  void mouseDown(QPoint pos);

  QImage m_buffer;
  QSize m_builtSize;
  nvlist::Metrics m_metrics;
  QRect m_track;
  double m_ratio = 1.0;
  int m_offset = 0;
  int m_committed = 0;
  int m_hot = -1;
  int m_prevHot = -1;
  bool m_mouseDown = false;
  int m_pressY = 0;
  bool m_dragging = false;
  bool m_overBar = false;
  bool m_clickPending = false;
};
