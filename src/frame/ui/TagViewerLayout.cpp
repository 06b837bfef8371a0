#include "frame/ui/TagViewerLayout.h"

#include <algorithm>

#include "frame/ui/OwnerDraw.h"

namespace tagview {

QStringList words(const QString& text) {
  return ownerdraw::splitFields(text, u' ', kMaxTags, true);
}

QString strip(const QString& word) {
  QString w = word;
  if (!w.isEmpty() && QStringLiteral("\"(/-").contains(w.front())) w.remove(0, 1);
  if (!w.isEmpty() && QStringLiteral("\")/.:;,-").contains(w.back())) w.chop(1);
  return w;
}

QStringList lines(const QString& tag) {
  if (!tag.contains(u'_')) return {tag};
  QStringList parts = ownerdraw::splitFields(tag, u'_', tag.size() + 1, true);
  if (parts.size() > kMaxLines) {
    const QStringList rest = parts.mid(kMaxLines - 1);
    parts.resize(kMaxLines - 1);
    parts.append(rest.join(u'_'));
  }
  return parts;
}

Placement layout(const QList<Box>& boxes, int width, int offset, bool onePerLine, int lineHeight) {
  Placement out;
  int x = 5, y = offset, rowTallest = 0;
  for (const Box& b : boxes) {
    if (!b.used) {
      out.rects.append(QRect());
      continue;
    }
    const int h = b.lines * lineHeight;
    if (x + b.width > width) {
      // The next row starts below the tallest tag of this one.
      y += std::max(rowTallest, lineHeight) + 5;
      x = 5;
      rowTallest = 0;
    }
    if (onePerLine) x = ownerdraw::roundHalfEven((width - b.width) * 0.5);
    const QRect r(x, y + 5, b.width, h);
    out.rects.append(r);
    x += b.width + 5;
    out.contentBottom = std::max(out.contentBottom, r.top() + r.height());
    rowTallest = std::max(rowTallest, h);
    if (onePerLine) {
      y += h + 10;
      x = 5;
      rowTallest = 0;
    }
  }
  return out;
}

bool hit(const QRect& r, QPoint p) {
  return !r.isNull() && p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top() &&
         p.y() <= r.top() + r.height();
}

QRect upArrow(int width) {
  return QRect(width - 17, 2, 15, 15);
}
QRect downArrow(int width, int height) {
  return QRect(width - 17, height - 17, 15, 15);
}

Arrow arrowAt(QPoint p, int width, int height, int offset, int contentBottom) {
  if (offset < 0 && hit(upArrow(width), p)) return UpArrow;
  if (contentBottom > height && hit(downArrow(width, height), p)) return DownArrow;
  return NoArrow;
}

}  // namespace tagview
