#include "frame/ui/TagViewer.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "frame/ui/OwnerDraw.h"
#include "frame/ui/uFormHelper.h"

using namespace ownerdraw;

namespace {
constexpr QRgb clHover = qRgb(192, 192, 192);
constexpr QRgb clHotArrow = qRgb(0, 0, 255);
}  // namespace

TTagViewer::TTagViewer(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  m_lineHeight = scaleDPI(tagview::kLine);
}

void TTagViewer::setText(const QString& text) {
  m_tags.fill(TTag());
  m_text = text;
  m_selected.clear();
  const QStringList words = tagview::words(text);
  m_wordCount = words.size();
  for (int i = 0; i < m_wordCount; ++i) m_tags[i].Text = bStripTags ? tagview::strip(words[i]) : words[i];
  m_hover = -1;
  relayout();
  update();
}

void TTagViewer::setSelected(const QString& selected) {
  m_selected = selected;
  for (TTag& t : m_tags) t.bSelected = false;
  for (const QString& w : tagview::words(selected)) {
    if (w.isEmpty()) continue;
    for (TTag& t : m_tags)
      if (!t.Text.isEmpty() && t.Text == w) t.bSelected = true;
  }
  m_hover = -1;
  update();
}

// Places the tags as the next paint draws them; hidden tags keep their last places.
void TTagViewer::relayout() {
  if (m_hidden || m_wordCount == 0) return;
  const QFontMetrics fm(font());
  QList<tagview::Box> boxes;
  for (TTag& t : m_tags) {
    tagview::Box b;
    b.used = !t.Text.isEmpty();
    if (b.used) {
      t.Lines = tagview::lines(t.Text);
      t.nLines = t.Lines.size();
      int widest = 0;
      for (const QString& l : t.Lines) widest = std::max(widest, fm.horizontalAdvance(l));
      b.width = 30 + widest;
      b.lines = t.nLines;
    }
    boxes.append(b);
  }
  const tagview::Placement placed = tagview::layout(boxes, width(), m_offset, bOneTagPerLine, m_lineHeight);
  for (int i = 0; i < tagview::kMaxTags; ++i) m_tags[i].Rect = placed.rects[i];
  m_contentBottom = placed.contentBottom;
}

int TTagViewer::tagAt(QPoint p) const {
  for (int i = tagview::kMaxTags - 1; i >= 0; --i)
    if (!m_tags[i].Text.isEmpty() && tagview::hit(m_tags[i].Rect, p)) return i;
  return -1;
}

void TTagViewer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), bgColor);
  p.setPen(QColor(clGrey));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (m_wordCount == 0 || m_hidden) return;
  relayout();
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < tagview::kMaxTags; ++i) {
    const TTag& t = m_tags[i];
    if (t.Text.isEmpty()) continue;
    drawTag(p, t, i == m_hover ? clHover : t.bSelected ? clPositive : clGrey);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  // Each arrow shows while it can scroll.
  if (m_offset < 0) drawArrow(p, tagview::UpArrow, m_hotArrow == tagview::UpArrow ? clHotArrow : clBlack);
  if (m_contentBottom > height())
    drawArrow(p, tagview::DownArrow, m_hotArrow == tagview::DownArrow ? clHotArrow : clBlack);
}

void TTagViewer::drawTag(QPainter& p, const TTag& t, QColor c) {
  const QRect& r = t.Rect;
  if (r.isEmpty()) return;
  const int l = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
  p.setPen(c);
  p.setBrush(c);
  if (t.nLines <= 1) {
    p.drawEllipse(QRect(l, top, 15, bottom - top));
    p.drawEllipse(QRect(right - 15, top, 15, bottom - top));
  } else {
    p.drawEllipse(QRect(l, top, 15, 17));
    p.drawEllipse(QRect(right - 15, top, 15, 17));
    p.drawEllipse(QRect(l, bottom - 17, 15, 17));
    p.drawEllipse(QRect(right - 15, bottom - 17, 15, 17));
    p.fillRect(QRect(l, top + 10, right - l, bottom - 10 - (top + 10)), c);
  }
  p.fillRect(QRect(l + 8, top, right - 8 - (l + 8), bottom - top), c);
  p.setBrush(Qt::NoBrush);
  const QColor text = t.bSelected ? QColor(clBlack) : QColor(clWhite);
  for (int k = 0; k < t.Lines.size(); ++k) textOut(p, l + 15, top + k * m_lineHeight + 1, t.Lines[k], text);
}

void TTagViewer::drawArrow(QPainter& p, tagview::Arrow a, QColor c) {
  const int W = width(), H = height();
  const QRect box = a == tagview::UpArrow ? tagview::upArrow(W) : tagview::downArrow(W, H);
  p.fillRect(box, bgColor);
  p.setPen(c);
  p.drawRect(box.adjusted(0, 0, -1, -1));
  const QPolygon tri = a == tagview::UpArrow
                           ? QPolygon({QPoint(W - 15, 14), QPoint(W - 5, 14), QPoint(W - 10, 4)})
                           : QPolygon({QPoint(W - 15, H - 15), QPoint(W - 5, H - 15), QPoint(W - 10, H - 5)});
  p.setBrush(c);
  p.drawPolygon(tri);
  p.setBrush(Qt::NoBrush);
}

void TTagViewer::mouseMoveEvent(QMouseEvent* e) {
  if (m_wordCount == 0 || m_hidden) return;
  relayout();
  const QPoint pos = e->position().toPoint();
  const tagview::Arrow arrow = tagview::arrowAt(pos, width(), height(), m_offset, m_contentBottom);
  const int hover = arrow == tagview::NoArrow ? tagAt(pos) : -1;
  if (arrow == m_hotArrow && hover == m_hover) return;
  m_hotArrow = arrow;
  m_hover = hover;
  update();
}

void TTagViewer::leaveEvent(QEvent*) {
  if (m_hover < 0 && m_hotArrow == tagview::NoArrow) return;
  m_hover = -1;
  m_hotArrow = tagview::NoArrow;
  update();
}

void TTagViewer::mouseReleaseEvent(QMouseEvent* e) {
  if (m_wordCount == 0) return;
  const QPoint pos = e->position().toPoint();
  m_hover = -1;
  m_hotArrow = tagview::NoArrow;
  // The corner hides the tags and the next release shows them again; neither touches the selection,
  // since the tags are not to be seen when it would happen.
  const bool corner = pos.x() <= 15 && pos.y() <= 30;
  if (corner || m_hidden) {
    m_hidden = corner;
    relayout();
    update();
    return;
  }
  relayout();
  switch (tagview::arrowAt(pos, width(), height(), m_offset, m_contentBottom)) {
    case tagview::UpArrow:
      m_offset = std::min(m_offset + 20, 0);
      relayout();
      update();
      return;
    case tagview::DownArrow:
      m_offset -= 10;
      relayout();
      update();
      return;
    case tagview::NoArrow: break;
  }
  const int hit = tagAt(pos);
  if (hit >= 0) m_tags[hit].bSelected = !m_tags[hit].bSelected;
  if (!MultiSelect)
    for (int i = 0; i < tagview::kMaxTags; ++i)
      if (i != hit) m_tags[i].bSelected = false;
  m_selected.clear();
  if (MultiSelect) {
    for (const TTag& t : m_tags)
      if (t.bSelected) m_selected += t.Text + u' ';
  } else if (hit >= 0 && m_tags[hit].bSelected) {
    m_selected = m_tags[hit].Text;
  }
  update();
  emit OnMouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
}
