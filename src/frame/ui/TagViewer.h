#pragma once

#include <array>

#include <QColor>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "frame/ui/TagViewerLayout.h"

struct TTag {
  QString Text;  // the word; empty = free slot
  int nLines = 1;
  QStringList Lines;
  QRect Rect;  // where the tag was drawn last
  bool bSelected = false;
};

// Shows a blank-separated text as rounded tags the user selects with the mouse; the host reads the
// selection as a text of words in its OnMouseUp handler.
class TTagViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TTagViewer(QWidget* parent = nullptr);

  bool bOneTagPerLine = false;  // one tag per line, centred
  bool bStripTags = false;      // words lose one punctuation mark at each end
  QColor bgColor = QColor(235, 235, 235);
  bool MultiSelect = false;

  QString Text() const { return m_text; }
  void setText(const QString& text);
  QString Selected() const { return m_selected; }
  void setSelected(const QString& selected);

  int wordCount() const { return m_wordCount; }
  const TTag& tag(int i) const { return m_tags[i]; }
  bool tagsHidden() const { return m_hidden; }
  int scrollOffset() const { return m_offset; }
  int contentBottom() const { return m_contentBottom; }

 signals:
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void relayout();
  int tagAt(QPoint p) const;
  void drawTag(QPainter& p, const TTag& t, QColor c);
  void drawArrow(QPainter& p, tagview::Arrow a, QColor c);

  QString m_text = QStringLiteral("Dies ist EIN BEISPIELtext");
  QString m_selected;
  std::array<TTag, tagview::kMaxTags> m_tags;
  int m_wordCount = 0;
  bool m_hidden = false;
  int m_hover = -1;
  tagview::Arrow m_hotArrow = tagview::NoArrow;
  int m_contentBottom = 0;
  int m_offset = 0;
  int m_lineHeight = 15;
};
