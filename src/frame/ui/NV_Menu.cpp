#include "frame/ui/NV_Menu.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QTimer>

#include "datastore/uTranslate.h"
#include "frame/ui/OwnerDraw.h"
#include "frame/ui/uFormHelper.h"

using namespace ownerdraw;

namespace {
constexpr QRgb clToggleOn = qRgb(0, 174, 87);
constexpr QRgb clToggleOneClick = qRgb(0, 128, 255);
constexpr QRgb clToggleOffRight = qRgb(221, 221, 221);
constexpr QRgb clNotchLevel2 = qRgb(153, 153, 153);  // also the arrow while the mouse is beside it
}  // namespace

QString boolToTF(bool b) {
  return b ? QStringLiteral("T") : QStringLiteral("F");
}

TNV_Menu::TNV_Menu(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_caretTimer = new QTimer(this);
  m_caretTimer->setObjectName(QStringLiteral("tmrCaret"));
  m_caretTimer->setInterval(500);
  connect(m_caretTimer, &QTimer::timeout, this, &TNV_Menu::caretTick);
}

TNV_Menu::~TNV_Menu() = default;

int TNV_Menu::dpi() const {
  return screenDpi();
}
int TNV_Menu::scaled(int n) const {
  return scaleDPI(n, dpi());
}

TNV_MenuList& TNV_Menu::levelList(int level) {
  if (level == 0) return List;
  return level == 1 ? List2 : ListTop;
}

const TNV_MenuList& TNV_Menu::levelList(int level) const {
  if (level == 0) return List;
  return level == 1 ? List2 : ListTop;
}

QColor TNV_Menu::levelColor(int level) const {
  return level == 0 ? palette().color(QPalette::Button) : QColor(clLevel2);
}

QColor TNV_Menu::itemBackground(int level, const TNV_MenuObject& o) const {
  return o.nColor > 0 ? zahlZuFarbe(o.nColor) : levelColor(level);
}

void TNV_Menu::setDirection(TNV_MenuDirection d) {
  m_direction = d;
  CreateBuffer();
  DrawBackground();
}

// ---- lists

void TNV_Menu::AddItem(int nLevel, const QString& sText, int nColor, int nID, int nImage) {
  levelList(std::min(nLevel, 2)).append({sText, {nColor, nID, nImage}});
}

void TNV_Menu::ClearList(int nLevel) {
  levelList(std::min(nLevel, 2)).clear();
}

void TNV_Menu::SetItemText(int nLevel, int nIndex, const QString& sText) {
  TNV_MenuList& l = levelList(std::min(nLevel, 2));
  if (nIndex < 0 || nIndex >= l.size()) return;
  l[nIndex].text = sText;
  Repaint();
}

void TNV_Menu::SetItem(int nLevel, int nIndex, const QString& sText, int nColor) {
  TNV_MenuList& l = levelList(std::min(nLevel, 2));
  if (nIndex < 0 || nIndex >= l.size()) return;
  l[nIndex].text = sText;
  SetItemColor(nLevel, nIndex, nColor);
}

void TNV_Menu::SetItemColor(int nLevel, int nIndex, int nColor) {
  TNV_MenuList& l = levelList(std::min(nLevel, 2));
  if (nIndex < 0 || nIndex >= l.size()) return;
  l[nIndex].object.nColor = nColor;
  Repaint();
}

// ---- layout

int TNV_Menu::ItemAt(int nPos, int nLevel) const {
  return nvmenu::itemAt(nPos, m_itemStart, m_extent[nLevel & 1]);
}

QRect TNV_Menu::itemRect(int level, int i) const {
  return nvmenu::itemRect(m_direction, nvmenu::levelOrigin(m_direction, level, m_area),
                          nvmenu::levelWidth(level, m_area), nvmenu::levelHeight(level, m_area), m_itemStart,
                          m_extent[level & 1], i);
}

void TNV_Menu::SelectAtMouse() {
  const bool vertical = m_direction == mdVertical;
  const int X = m_mouse.x(), Y = m_mouse.y();
  if ((vertical ? Y : X) <= m_itemStart) return;
  const bool onLevel2 = vertical ? X >= m_area.w1 : Y >= m_area.h1;
  const int level = onLevel2 && m_level2Shown ? 1 : 0;
  const int index = ItemAt(vertical ? Y : X, level);
  nClickLevel = level;
  const TNV_MenuList& items = levelList(level);
  if (index >= items.size()) return;
  const TNV_MenuObject& o = items[index].object;
  // The drawing of the opened second level is left to the host.
  int* chosen = &nL1;
  if (!m_level2Shown) {
    m_level2Shown = true;
    nL1 = o.nID;
    nL2 = -1;
  } else if (level == 1) {
    nL2 = o.nID;
    chosen = &nL2;
  } else {
    nL1 = o.nID;
    nL2 = -1;
  }
  if (nvmenu::itemState(o.nImage, Images.isEmpty()).placeholder) *chosen = -1;
}

void TNV_Menu::ResetHover() {
  m_hot[0] = m_hot[1] = -1;
  m_lastHot[0] = m_lastHot[1] = -1;
}

void TNV_Menu::ShowLevel2() {
  m_level2Shown = true;
  CreateBuffer();
  DrawBackground();
}

void TNV_Menu::CreateBuffer() {
  if (width() <= 0 || height() <= 0) {
    m_buffer = QImage();
    return;
  }
  const qreal dpr = devicePixelRatioF();
  m_buffer = QImage(size() * dpr, QImage::Format_RGB32);
  m_buffer.setDevicePixelRatio(dpr);
  m_buffer.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  m_buffer.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  m_buffer.fill(levelColor(0));
  m_agHeight = QFontMetrics(QGuiApplication::font(), &m_buffer).height();
}

void TNV_Menu::DrawBackground() {
  if (m_buffer.isNull()) return;
  QPainter p(&m_buffer);
  const int W = width(), H = height(), start = m_itemStart;
  p.fillRect(QRect(0, 0, W, start), levelColor(0));
  if (List2.isEmpty()) m_level2Shown = false;
  m_area = nvmenu::levelAreas(m_direction, W, H, m_level2Shown, dpi());
  p.setPen(QColor(clSeparator));
  if (m_direction == mdVertical) {
    p.fillRect(QRect(0, start, m_area.w1, H - start), levelColor(0));
    if (!m_level2Shown)
      p.drawLine(m_area.w1, 0, m_area.w1, H);
    else
      p.fillRect(QRect(m_area.w1, start, m_area.w2, H - start), levelColor(1));
    return;
  }
  p.fillRect(QRect(start, 0, W - start, m_area.h1), levelColor(0));
  if (!m_level2Shown)
    p.drawLine(0, m_area.h1 - 1, W, m_area.h1 - 1);
  else
    p.fillRect(QRect(start, m_area.h1, W - start, m_area.h2), levelColor(1));
}

// ---- painting

void TNV_Menu::Repaint() {
  paintBuffer();
  m_needPaint = false;
  update();
}

void TNV_Menu::flush() {
  update();
}

void TNV_Menu::paintEvent(QPaintEvent*) {
  if (m_buffer.isNull() || m_needPaint) {
    paintBuffer();
    m_needPaint = false;
  }
  QPainter p(this);
  if (m_buffer.isNull())
    p.fillRect(rect(), levelColor(0));
  else
    p.drawImage(0, 0, m_buffer);
}

void TNV_Menu::resizeEvent(QResizeEvent*) {
  if (!m_buffer.isNull() && m_buffer.deviceIndependentSize().toSize() == size()) return;
  m_buffer = QImage();  // rebuilt at the new size by the next paint
  m_needPaint = true;
}

void TNV_Menu::showEvent(QShowEvent*) {
  m_needPaint = true;
}

void TNV_Menu::paintBuffer() {
  if (Mode == mmSortier) return;
  if (m_buffer.isNull()) {
    CreateBuffer();
    DrawBackground();
  }
  if (m_buffer.isNull()) return;
  QPainter p(&m_buffer);
  if (Mode == mmMessage) {
    p.fillRect(QRect(0, 0, width(), m_itemStart), levelColor(0));
    QFont f = p.font();
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    textOut(p, (width() - fm.horizontalAdvance(sMessage)) / 2, (height() - fm.height()) / 2, sMessage,
            clBlack, levelColor(0));
    return;
  }
  m_itemStart = sHeader.isEmpty() ? 0 : scaled(nvmenu::kHeader);
  m_topRowEnd = 0;
  if (bTopMenu && m_level2Shown) drawTopRow(p);
  if (bSuchfeld) {
    m_searchTop = m_itemStart;
    drawSearchField(p);
    m_itemStart += scaled(nvmenu::kSearch);
  }
  drawLevel(p, 0);
  if (m_level2Shown) drawLevel(p, 1);
}

void TNV_Menu::drawLevel(QPainter& p, int level) {
  const TNV_MenuList& items = levelList(level);
  if (List.isEmpty() || items.isEmpty()) return;
  const bool vertical = m_direction == mdVertical;
  const int ext = nvmenu::itemExtent(vertical ? height() : width(), m_itemStart, items.size(), dpi());
  m_extent[level] = ext;
  const QPoint origin = nvmenu::levelOrigin(m_direction, level, m_area);
  const int lw = nvmenu::levelWidth(level, m_area), lh = nvmenu::levelHeight(level, m_area);
  for (int i = 0; i < items.size(); ++i) {
    p.fillRect(itemRect(level, i), itemBackground(level, items[i].object));
    if (i > 0) {
      p.setPen(QColor(clSeparator));
      const int at = m_itemStart + i * ext;
      if (vertical)
        p.drawLine(origin.x(), at, origin.x() + lw - 1, at);
      else
        p.drawLine(at, origin.y(), at, origin.y() + lh - 1);
    }
    drawItem(p, level, i, false);
  }
}

void TNV_Menu::drawItem(QPainter& p, int level, int i, bool hot) {
  const TNV_MenuList& items = levelList(level);
  if (i < 0 || i >= items.size() || (level == 1 && !m_level2Shown) || m_extent[level] == 0) return;
  const TNV_MenuObject& o = items[i].object;
  const nvmenu::Caption cap = nvmenu::parseCaption(items[i].text);
  const nvmenu::ItemState st = nvmenu::itemState(o.nImage, Images.isEmpty());
  const QString shown = st.placeholder ? _("FREI") : cap.text;
  const QColor fg = st.enabled ? QColor(hot ? clHotText : clBlack) : QColor(clGrey);
  const QColor bg = itemBackground(level, o);
  const bool vertical = m_direction == mdVertical;
  const int ext = m_extent[level];
  const QPoint origin = nvmenu::levelOrigin(m_direction, level, m_area);
  const int lw = nvmenu::levelWidth(level, m_area), lh = nvmenu::levelHeight(level, m_area);
  const QPoint img =
      nvmenu::imagePos(m_direction, origin, lw, lh, m_itemStart, ext, i, shown.isEmpty(), dpi());
  const int x = img.x(), t = img.y();

  if (st.hasImage && st.enabled) {
    const QList<QPixmap>& pics = hot ? Images : ImagesGrey;
    const int k = std::abs(o.nImage);
    p.fillRect(QRect(x, t - 12, nvmenu::kImage, nvmenu::kImage), bg);  // hot and dimmed pictures swap
    if (k < pics.size()) p.drawPixmap(x, t - 12, pics[k]);
  }

  const QFontMetrics fm = p.fontMetrics();
  const int tw = fm.horizontalAdvance(shown);
  if (vertical) {
    const int ty = t + scaled(st.enabled && !Images.isEmpty() ? 24 : 10);
    textOut(p, origin.x() + (lw - tw) / 2, ty, shown, fg, bg);
    if (o.nImage != 0)
      textOut(p, origin.x() + (lw - fm.horizontalAdvance(cap.line2)) / 2, ty + scaled(14), cap.line2, fg, bg);
  } else if (cap.toggle) {
    drawToggle(p, m_itemStart + i * ext, ext, t, shown, cap.on, fg, bg);
  } else {
    const int ty = t + scaled(st.hasImage && st.enabled ? 24 : 10);
    textOut(p, m_itemStart + i * ext + (ext - tw) / 2, ty, shown, fg, bg);
  }

  if (!vertical || List2.isEmpty()) return;
  if (level == 0 && o.nID == nL1 && nLevels > 1) drawNotch(p, lw, t, clLevel2);
  if (!st.enabled) return;
  if (level == 1 && o.nID == nL2) drawNotch(p, width() - 1, t, clNotchLevel2);
  QPoint anchor;
  if (level == 0 && arrowAnchor(i, &anchor)) {
    int value = 0;
    QColor arrow = bg;
    if (hot)
      arrow = clHotText;
    else if (cap.hasFields && nvmenu::parseColorNumber(cap.field1, &value))
      arrow = zahlZuFarbe(value);
    drawArrow(p, anchor, arrow);
  }
}

bool TNV_Menu::arrowAnchor(int i, QPoint* anchor) const {
  if (m_direction != mdVertical || List2.isEmpty() || nLevels <= 1 || i < 0 || i >= List.size()) return false;
  if (!nvmenu::itemState(List[i].object.nImage, Images.isEmpty()).enabled) return false;
  const int ext = m_extent[0];
  const QPoint img =
      nvmenu::imagePos(m_direction, {0, 0}, m_area.w1, m_area.h1, m_itemStart, ext, i, false, dpi());
  *anchor = QPoint(img.x() + 24, m_itemStart + i * ext + ext / 2);
  return true;
}

void TNV_Menu::drawToggle(QPainter& p, int left, int extent, int top, const QString& text, bool on, QColor fg,
                          QColor bg) {
  const nvmenu::Toggle g =
      nvmenu::toggleGeometry(left, extent, top, p.fontMetrics().horizontalAdvance(text), dpi());
  const QColor onColor = text.contains(QLatin1String("1-Klick")) ? clToggleOneClick : clToggleOn;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(clWhite));
  p.setBrush(QColor(clWhite));
  p.drawRect(g.bar);
  p.setBrush(on ? onColor : QColor(clWhite));
  p.drawEllipse(g.left);
  p.setBrush(QColor(on ? clWhite : clToggleOffRight));
  p.drawEllipse(g.right);
  p.restore();
  textOut(p, g.text.x(), g.text.y(), text, fg, bg);
}

void TNV_Menu::drawArrow(QPainter& p, QPoint a, QColor c) {
  const QPolygon tri({QPoint(a.x() + scaled(16), a.y() - scaled(4)),
                      QPoint(a.x() + scaled(16), a.y() + scaled(4)), QPoint(a.x() + scaled(24), a.y())});
  p.setPen(c);
  p.setBrush(c);
  p.drawPolygon(tri);
  p.setBrush(Qt::NoBrush);
}

void TNV_Menu::drawNotch(QPainter& p, int x, int top, QColor c) {
  const QPolygon tri(
      {QPoint(x, top + scaled(5)), QPoint(x - scaled(10), top + scaled(15)), QPoint(x, top + scaled(25))});
  p.setPen(c);
  p.setBrush(c);
  p.drawPolygon(tri);
  p.setBrush(Qt::NoBrush);
}

void TNV_Menu::drawTopRow(QPainter& p) {
  const int top = m_itemStart, band = scaled(nvmenu::kTopRow), W = width();
  p.fillRect(QRect(0, 0, W, top + band), clLevel2);
  p.setPen(QColor(clGrey));
  p.drawLine(0, top + band, W, top + band);
  m_itemStart = m_topRowEnd = top + band;
  const int n = ListTop.size();
  for (int i = 0; i < n; ++i) {
    drawTopEntry(p, i, false);
    if (i > 0) {
      p.setPen(QColor(clGrey));
      p.drawLine(i * (W / n), top + 5, i * (W / n), top + band - 5);
    }
  }
  p.setPen(QColor(clGrey));
  p.drawLine(0, m_itemStart - 1, W, m_itemStart - 1);
}

void TNV_Menu::drawTopEntry(QPainter& p, int i, bool hot) {
  const int n = ListTop.size();
  if (i < 0 || i >= n || m_topRowEnd == 0) return;
  const int w = width() / n, band = scaled(nvmenu::kTopRow), top = m_topRowEnd - band;
  p.fillRect(QRect(i * w + 1, top, w - 1, band - 1), hot ? clPositive : clLevel2);
  const int k = ListTop[i].object.nImage;
  if (k < 0 || k >= Images.size()) return;
  const QPixmap& pic = Images[k];
  p.drawPixmap(i * w + (w - pic.width()) / 2, top + (band - pic.height()) / 2, pic);
}

void TNV_Menu::drawSearchField(QPainter& p) {
  const int y0 = m_searchTop, h = scaled(nvmenu::kSearch), W = width();
  const QColor band = m_suchAktiv ? QColor(clWhite) : QColor(clGrey);
  p.fillRect(QRect(0, y0, W, h), band);
  const int ty = y0 + (30 - p.fontMetrics().height()) / 2;
  if (!m_suchAktiv) textOut(p, 5, ty, QStringLiteral("Suchen ..."), clWhite, band);
  p.setPen(QColor(clGrey));
  p.drawLine(0, y0 + h, W, y0 + h);
  textOut(p, 5, ty, SuchText, clBlack, band);
}

void TNV_Menu::redraw(int level, int i, bool hot) {
  if (m_buffer.isNull()) return;
  QPainter p(&m_buffer);
  drawItem(p, level, i, hot);
}

void TNV_Menu::caretTick() {
  if (m_buffer.isNull() || !bSuchfeld) return;
  m_caretPhase = !m_caretPhase;
  QPainter p(&m_buffer);
  const QFontMetrics fm = p.fontMetrics();
  const int h = std::max(m_agHeight, fm.height());
  const QRect caret(fm.horizontalAdvance(SuchText) + 5, m_searchTop + (scaled(nvmenu::kSearch) - h) / 2, 10,
                    h);
  p.fillRect(caret, m_caretPhase ? clLevel2 : clWhite);
  flush();
}

// ---- mouse and keys

void TNV_Menu::mouseMoveAt(QPoint pos) {
  const int X = pos.x(), Y = pos.y();
  if (X == 0 || Y == 0 || Mode == mmMessage) return;
  m_mouse = pos;
  const bool vertical = m_direction == mdVertical;
  const int along = vertical ? Y : X;
  int hitLevel = -1;
  nTop = -1;
  m_hot[0] = m_hot[1] = -1;
  nL2 = -1;
  if (along > m_itemStart) {
    const bool second = m_level2Shown && (vertical ? X >= m_area.w1 : Y >= m_area.h1);
    hitLevel = second ? 1 : 0;
    m_hot[hitLevel] = ItemAt(along, hitLevel);
  } else if (vertical) {
    if (Y > m_topRowEnd) {
      if (bSuchfeld) m_suchAktiv = true;
    } else if (m_level2Shown && m_topRowEnd > 0) {
      nTop = nvmenu::topEntryAt(X, width(), ListTop.size());
      if (nTop >= 0 && nTop < 4 && ListTop[nTop].object.nImage < 1) nTop = -1;
    }
  }
  if (!m_buffer.isNull()) showHover(hitLevel, pos);
  for (int l = 0; l < 2; ++l) {
    m_lastHot[l] = m_hot[l];
    m_hot[l] = -1;
  }
}

// Redraws what the mouse left and what it is over now.
void TNV_Menu::showHover(int hitLevel, QPoint pos) {
  QPainter p(&m_buffer);
  if (m_level2Shown && m_topRowEnd > 0) {
    drawTopEntry(p, nTop, true);
    if (m_prevTop != nTop) drawTopEntry(p, m_prevTop, false);
    m_prevTop = nTop;
    flush();
  }
  if (m_hot[0] != m_lastHot[0] || m_hot[1] != m_lastHot[1]) {
    drawItem(p, 0, m_lastHot[0], false);
    drawItem(p, 1, m_lastHot[1], false);
    if (hitLevel >= 0) drawItem(p, hitLevel, m_hot[hitLevel], true);
    flush();
  }
  if (m_direction == mdVertical && !List2.isEmpty()) {
    // The hover arrow of the item under the mouse turns active while the mouse is on it.
    bPfeil = false;
    QPoint anchor;
    const bool hasArrow = hitLevel == 0 && arrowAnchor(m_hot[0], &anchor);
    if (hasArrow && nvmenu::onArrow(anchor, pos.x(), pos.y(), dpi())) {
      setCursor(Qt::PointingHandCursor);
      drawArrow(p, anchor, clHotText);
      bPfeil = true;
    } else {
      unsetCursor();
      if (hasArrow) drawArrow(p, anchor, clNotchLevel2);
    }
    flush();
  }
}

void TNV_Menu::mouseDown() {
  setFocus(Qt::MouseFocusReason);
  if (!m_suchAktiv || m_buffer.isNull()) return;
  m_caretTimer->start();
  QPainter p(&m_buffer);
  drawSearchField(p);
  flush();
}

void TNV_Menu::click() {
  const QPointer<TNV_Menu> alive(this);
  emit OnClick();
  if (!alive) return;
  // Toggles flip after the host has seen their old state.
  const int i = m_lastHot[1];
  if (i < 0 || i >= List2.size()) return;
  QString& text = List2[i].text;
  if (text.startsWith(QLatin1String("F;")))
    text = QStringLiteral("T;") + text.mid(2);
  else if (text.startsWith(QLatin1String("T;")))
    text = QStringLiteral("F;") + text.mid(2);
  redraw(1, i, false);
  flush();
}

void TNV_Menu::mouseMoveEvent(QMouseEvent* e) {
  mouseMoveAt(e->position().toPoint());
}

void TNV_Menu::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (pos != m_mouse) mouseMoveAt(pos);
  m_clickPending = e->button() == Qt::LeftButton;
  mouseDown();
}

void TNV_Menu::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is no new click.
  m_clickPending = false;
  const QPoint pos = e->position().toPoint();
  if (pos != m_mouse) mouseMoveAt(pos);
  mouseDown();
}

void TNV_Menu::mouseReleaseEvent(QMouseEvent* e) {
  const QPointer<TNV_Menu> alive(this);
  if (e->button() == Qt::LeftButton && m_clickPending && rect().contains(e->position().toPoint())) {
    m_clickPending = false;
    click();
    if (!alive) return;
  }
  m_clickPending = false;
  m_lastHot[0] = m_lastHot[1] = -1;
}

void TNV_Menu::leaveEvent(QEvent*) {
  if (!m_buffer.isNull()) {
    QPainter p(&m_buffer);
    drawItem(p, 0, m_lastHot[0], false);
    drawItem(p, 1, m_lastHot[1], false);
    drawTopEntry(p, m_prevTop, false);
    flush();
  }
  ResetHover();
}

void TNV_Menu::keyPressEvent(QKeyEvent* e) {
  if (bSuchfeld) {
    switch (e->key()) {
      case Qt::Key_Escape: SuchText.clear(); break;
      case Qt::Key_Backspace: SuchText.chop(1); break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta: break;
      default:
        // Only what the key types goes into the search text, never arrows or function keys.
        for (const QChar c : e->text())
          if (c.isPrint()) SuchText.append(c);
    }
    if (!m_buffer.isNull()) {
      QPainter p(&m_buffer);
      drawSearchField(p);
    }
    flush();
  }
  e->accept();
  emit OnKeyDown(e->key(), e->modifiers());
}
