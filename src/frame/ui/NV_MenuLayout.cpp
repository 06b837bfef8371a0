#include "frame/ui/NV_MenuLayout.h"

#include <algorithm>
#include <cstdlib>

#include <QStringList>

#include "frame/ui/OwnerDraw.h"
#include "frame/ui/uFormHelper.h"

namespace nvmenu {

Areas levelAreas(TNV_MenuDirection dir, int width, int height, bool level2Shown, int dpi) {
  const int parts = level2Shown ? 2 : 1;
  Areas a;
  a.w1 = a.w2 = width / parts;
  a.h1 = a.h2 = height / parts;
  if (dir == mdHorizontal && level2Shown) {
    a.h2 = scaleDPI(kLevel2Strip, dpi);
    a.h1 = height - a.h2;
  }
  return a;
}

QPoint levelOrigin(TNV_MenuDirection dir, int level, const Areas& a) {
  if (level == 0) return {0, 0};
  return dir == mdVertical ? QPoint(a.w1, 0) : QPoint(0, a.h1);
}

int levelWidth(int level, const Areas& a) {
  return level == 0 ? a.w1 : a.w2;
}
int levelHeight(int level, const Areas& a) {
  return level == 0 ? a.h1 : a.h2;
}

int itemExtent(int axisLength, int itemStart, int count, int dpi) {
  if (count <= 0) return 0;
  return std::max((axisLength - itemStart) / count, scaleDPI(kMinExtent, dpi));
}

int itemAt(int pos, int itemStart, int extent) {
  if (extent == 0) return 0xFFFF;
  return ((pos - itemStart) / extent) & 0xFFFF;
}

QRect itemRect(TNV_MenuDirection dir, QPoint origin, int levelW, int levelH, int itemStart, int extent,
               int i) {
  if (dir == mdVertical) return QRect(origin.x(), itemStart + i * extent + 1, levelW, extent - 1);
  return QRect(itemStart + i * extent, origin.y(), extent, levelH);
}

ItemState itemState(int nImage, bool imagesEmpty) {
  ItemState s;
  s.enabled = nImage > 0 || imagesEmpty;
  s.hasImage = std::abs(nImage) != 0 && std::abs(nImage) != 127;
  s.placeholder = nImage == 0 && !imagesEmpty;
  return s;
}

Caption parseCaption(const QString& caption) {
  Caption c;
  if (!caption.contains(u';')) {
    c.text = caption;
    return c;
  }
  const QStringList f = ownerdraw::splitFields(caption, u';', 256);
  const auto field = [&f](int k) { return k < f.size() ? f[k] : QString(); };
  c.hasFields = true;
  c.field1 = field(1);
  const QString head = field(0);
  if (head == QLatin1String("T") || head == QLatin1String("F")) {
    c.toggle = true;
    c.on = head == QLatin1String("T");
    c.text = field(1);
    c.line2 = field(3);
  } else if (head == QLatin1String("C")) {
    c.text = head;
    c.line2 = field(3);
  } else {
    c.text = head;
    c.line2 = field(2);
  }
  return c;
}

bool parseColorNumber(const QString& s, int* value) {
  const QString t = s.trimmed();
  bool ok = false;
  const int v = t.startsWith(u'$') ? static_cast<int>(t.mid(1).toUInt(&ok, 16)) : t.toInt(&ok, 10);
  if (ok) *value = v;
  return ok;
}

QPoint imagePos(TNV_MenuDirection dir, QPoint origin, int levelW, int levelH, int itemStart, int extent,
                int i, bool textEmpty, int dpi) {
  const int img = scaleDPI(kImage, dpi);
  if (dir == mdVertical)
    return {origin.x() + (levelW - img) / 2, itemStart + i * extent + (extent - img) / 2};
  const int top = origin.y() + (levelH - img) / 2 + (textEmpty ? scaleDPI(12, dpi) : 0);
  return {itemStart + i * extent + (extent - img) / 2, top};
}

Toggle toggleGeometry(int itemLeft, int extent, int imageTop, int textWidth, int dpi) {
  Toggle g;
  g.r = (scaleDPI(26, dpi) - scaleDPI(7, dpi)) / 2;
  const int r = g.r;
  const int gap = scaleDPI(5, dpi);
  const int x = itemLeft + (extent - (textWidth + gap + 4 * r)) / 2;
  const int y = imageTop + scaleDPI(7, dpi);
  g.bar = QRect(x + r, y, 2 * r, 2 * r);
  g.left = QRect(x, y, 2 * r, 2 * r);
  g.right = QRect(x + 2 * r, y, 2 * r, 2 * r);
  g.text = QPoint(x + 4 * r + gap, imageTop + scaleDPI(10, dpi));
  return g;
}

int topEntryAt(int x, int width, int count) {
  if (count <= 0) return -1;
  const int w = width / count;
  if (w <= 0 || x <= 0 || x % w == 0) return -1;
  const int i = x / w;
  return i < count ? i : -1;
}

bool onArrow(QPoint anchor, int x, int y, int dpi) {
  const int s10 = scaleDPI(10, dpi);
  return x >= anchor.x() + s10 && x <= anchor.x() + scaleDPI(30, dpi) && y >= anchor.y() - s10 &&
         y <= anchor.y() + s10;
}

}  // namespace nvmenu
