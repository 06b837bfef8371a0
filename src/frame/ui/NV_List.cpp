#include "frame/ui/NV_List.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include "frame/ui/OwnerDraw.h"
#include "frame/ui/uFormHelper.h"

using namespace ownerdraw;

namespace {
constexpr QRgb clList = qRgb(204, 204, 204);  // list, rows, scroll track
constexpr QRgb clBand = qRgb(221, 221, 221);  // caption band

// Edges belong to the rectangle, as the scroll track's hit test wants it.
bool insideInclusive(const QRect& r, QPoint p) {
  return p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() &&
         p.y() <= r.top() + r.height();
}
}  // namespace

TNV_List::TNV_List(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_metrics.band = scaleDPI(33, dpi());
}

TNV_List::~TNV_List() = default;

int TNV_List::dpi() const {
  return screenDpi();
}

QRect TNV_List::rowRect(int i) const {
  return QRect(0, i * m_metrics.rowHeight + m_metrics.band + m_offset, width(), m_metrics.rowHeight);
}

void TNV_List::CreateBuffer() {
  const int h = std::max(height(), m_metrics.contentHeight);
  m_offset = m_committed = 0;
  m_builtSize = size();
  if (width() <= 0 || h <= 0) {
    m_buffer = QImage();
    return;
  }
  const qreal dpr = devicePixelRatioF();
  m_buffer = QImage(QSize(width(), h) * dpr, QImage::Format_RGB32);
  m_buffer.setDevicePixelRatio(dpr);
  m_buffer.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  m_buffer.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  m_buffer.fill(clList);
}

void TNV_List::DrawItems() {
  if (m_buffer.isNull()) return;
  QPainter p(&m_buffer);
  const int band = m_metrics.band;
  p.fillRect(QRect(0, band, width(), std::max(height(), m_metrics.contentHeight) - band), clList);
  for (int i = 0; i < List.size(); ++i) drawRow(p, i, clBlack);
  if (List.isEmpty()) {
    const QString empty = QStringLiteral("keine Einträge vorhanden");
    textOut(p, (width() - p.fontMetrics().horizontalAdvance(empty)) / 2,
            (height() - scaleDPI(nvlist::kLine, dpi())) / 2, empty, clBlack);
  }
}

void TNV_List::drawRow(QPainter& p, int i, QRgb textColor) {
  if (i < 0 || i >= List.size()) return;
  const int rh = m_metrics.rowHeight, r = i * rh + m_metrics.band, W = width();
  p.fillRect(QRect(0, r + 1, W, rh - 1), i == ItemIndex ? clHighlight : clList);
  p.setPen(QColor(clSeparator));
  p.drawLine(0, r, W, r);
  const QString& text = List[i].text;
  p.save();
  p.setPen(QColor(textColor));
  if (!text.contains(u';')) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int wrapped = p.boundingRect(QRect(10, 0, nvlist::kWrapWidth, 0x7FFF), flags, text).height();
    const int top = r + (rh - wrapped) / 2;
    p.drawText(QRect(10, top, nvlist::kWrapWidth, r + rh - top), flags, text);
  } else {
    const QStringList f = nvlist::fields(text);
    const QList<int> tops = nvlist::lineTops(r, rh, f.size(), Template, dpi());
    QFont font = p.font();
    for (int k = 0; k < tops.size(); ++k) {
      font.setBold(k == 0);
      p.setFont(font);
      if (k < f.size()) textOut(p, 10, tops[k], f[k], textColor);
    }
  }
  p.restore();
}

void TNV_List::redrawRow(int i, QRgb textColor) {
  if (m_buffer.isNull() || i < 0 || i >= List.size()) return;
  QPainter p(&m_buffer);
  drawRow(p, i, textColor);
}

// Builds the buffer when there is none, then places the scroll track and draws the caption band.
void TNV_List::layoutAndBand() {
  if (m_buffer.isNull()) {
    m_metrics = nvlist::metrics(height(), List.size(), !Caption.isEmpty(), nFixHeight, dpi());
    CreateBuffer();
    DrawItems();
  }
  if (m_buffer.isNull()) return;
  const int band = m_metrics.band;
  if (m_metrics.bar) {
    m_track = nvlist::track(width(), height(), band, dpi());
    m_ratio = m_track.height() > 0 ? double(m_metrics.contentHeight) / m_track.height() : 1.0;
  }
  QPainter p(&m_buffer);
  p.fillRect(QRect(0, 0, width(), band), clBand);
  if (band > 0) textOut(p, (width() - p.fontMetrics().horizontalAdvance(Caption)) / 2, 3, Caption, clBlack);
}

void TNV_List::Repaint() {
  m_buffer = QImage();
  layoutAndBand();
  update();
}

void TNV_List::paintEvent(QPaintEvent*) {
  layoutAndBand();
  QPainter p(this);
  p.fillRect(rect(), clList);  // below the content once the wheel has run past its end
  if (m_buffer.isNull()) return;
  p.drawImage(0, m_offset, m_buffer);
  if (!m_metrics.bar) return;
  p.fillRect(m_track, clList);
  p.setPen(QColor(clGrey));
  p.drawRect(m_track.adjusted(0, 0, -1, -1));
  p.fillRect(nvlist::thumb(m_track, height(), m_metrics.band, List.size(), m_metrics.rowHeight, m_offset),
             clGrey);
}

void TNV_List::resizeEvent(QResizeEvent*) {
  if (size() != m_builtSize) m_buffer = QImage();  // rebuilt for the new size by the next paint
}

// ---- mouse

void TNV_List::mouseMoveAt(QPoint pos) {
  if (m_buffer.isNull()) layoutAndBand();
  nMouseX = pos.x();
  nMouseY = pos.y();
  const int Y = pos.y();
  if (Y > m_metrics.band)
    m_hot = nvlist::rowAt(Y, m_metrics.band, m_offset, m_metrics.rowHeight, List.size());
  bool repaint = false;
  if (m_metrics.bar) {
    m_overBar = insideInclusive(m_track, pos);
    repaint = m_overBar;
    m_dragging = m_mouseDown;
    if (m_dragging) {
      // On the bar the content moves against the mouse, elsewhere it follows it.
      const int moved = Y - m_pressY;
      const int wanted = m_overBar ? m_committed - roundHalfEven(m_ratio) * moved : m_committed + moved;
      m_offset = nvlist::clampOffset(wanted, height(), m_metrics.contentHeight);
      if (m_offset == wanted) repaint = true;
    }
  }
  if (repaint) update();
  if (m_hot != m_prevHot) {
    redrawRow(m_hot, clHotText);
    redrawRow(m_prevHot, clBlack);
    m_prevHot = m_hot;
    update();
  }
}

void TNV_List::mouseDown(QPoint pos) {
  if (List.isEmpty()) return;
  m_mouseDown = true;
  m_pressY = pos.y();
  if (pos.y() <= m_metrics.band) return;
  const int previous = ItemIndex;
  const bool onRow = m_hot >= 0 && m_hot < List.size();
  ItemIndex = onRow ? m_hot : -1;
  nSelID = onRow ? List[m_hot].value : 0;
  redrawRow(previous, previous == m_hot ? clHotText : clBlack);
  redrawRow(ItemIndex, clHotText);
  update();
}

void TNV_List::mouseMoveEvent(QMouseEvent* e) {
  mouseMoveAt(e->position().toPoint());
}

void TNV_List::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (pos != QPoint(nMouseX, nMouseY) || m_buffer.isNull()) mouseMoveAt(pos);
  m_clickPending = e->button() == Qt::LeftButton;
  mouseDown(pos);
}

void TNV_List::mouseReleaseEvent(QMouseEvent* e) {
  const bool click =
      e->button() == Qt::LeftButton && m_clickPending && rect().contains(e->position().toPoint());
  m_clickPending = false;
  // A drag or a press on the scroll bar is no click.
  if (click && !m_dragging && !m_overBar) {
    const QPointer<TNV_List> alive(this);
    emit OnClick();
    if (!alive) return;
  }
  m_mouseDown = false;
  m_dragging = false;
  m_committed = m_offset;
}

void TNV_List::mouseDoubleClickEvent(QMouseEvent* e) {
  m_clickPending = false;
  const QPointer<TNV_List> alive(this);
  emit OnDblClick();
  if (!alive) return;
  mouseDown(e->position().toPoint());
}

void TNV_List::wheelEvent(QWheelEvent* e) {
  e->accept();
  const int delta = e->angleDelta().y();
  if (delta == 0) return;
  const int before = m_offset;
  m_committed = nvlist::wheelStep(m_committed, delta, List.size(), height(), m_metrics.rowHeight);
  m_offset = m_committed;
  if (m_offset != before) update();
}
