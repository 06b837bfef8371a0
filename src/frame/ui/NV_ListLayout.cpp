#include "frame/ui/NV_ListLayout.h"

#include <algorithm>

#include "frame/ui/OwnerDraw.h"
#include "frame/ui/uFormHelper.h"

namespace nvlist {

Metrics metrics(int height, int count, bool hasCaption, int fixHeight, int dpi) {
  Metrics m;
  m.band = hasCaption ? scaleDPI(kBand, dpi) : 0;
  const int minRow = scaleDPI(kMinRow, dpi);
  m.rowHeight = count > 0 ? (height - m.band) / count : minRow;
  m.rowHeight = fixHeight != 0 ? fixHeight : std::max(m.rowHeight, minRow);
  m.contentHeight = count * m.rowHeight + m.band;
  m.bar = height < m.contentHeight;
  m.contentHeight = std::max(m.contentHeight, height);
  return m;
}

QRect track(int width, int height, int band, int dpi) {
  const int right = width - scaleDPI(10, dpi);
  const int top = band + scaleDPI(5, dpi);
  return QRect(right - scaleDPI(15, dpi), top, scaleDPI(15, dpi), height - scaleDPI(5, dpi) - top);
}

QRect thumb(const QRect& track, int height, int band, int count, int rowHeight, int offset) {
  const double f = (count == 0 || rowHeight == 0) ? 1.0 : double(height - band) / (count * rowHeight);
  const int moved = ownerdraw::roundHalfEven(-offset * f);
  const int left = track.left() + 2, right = track.left() + track.width() - 2;
  const int top = track.top() + 2 + moved;
  const int bottom = band + moved + ownerdraw::roundHalfEven(f * (height - band - 10));
  return QRect(left, top, right - left, bottom - top);
}

int rowAt(int y, int band, int offset, int rowHeight, int count) {
  if (rowHeight == 0 || count == 0) return -1;
  return (y - band - offset - 1) / rowHeight;
}

int clampOffset(int offset, int height, int contentHeight) {
  return std::max(std::min(offset, 0), height - contentHeight);
}

int wheelStep(int committed, int delta, int count, int height, int rowHeight) {
  if (rowHeight == 0) return committed;
  if (delta <= 0) {
    if (committed > -(count - double(height) / rowHeight) * rowHeight) committed -= rowHeight;
  } else if (committed < 0) {
    committed += rowHeight;
  }
  return committed - committed % rowHeight;
}

QStringList fields(const QString& text) {
  return ownerdraw::splitFields(text, u';', kMaxFields);
}

QList<int> lineTops(int rowTop, int rowHeight, int fieldCount, const QStringList& tmpl, int dpi) {
  QList<int> tops;
  if (!tmpl.isEmpty()) {
    const int n = std::min<int>(tmpl.size(), kMaxFields);
    for (int k = 0; k < n; ++k) tops.append(rowTop + tmpl[k].trimmed().toInt() + 2);
    return tops;
  }
  const int line = scaleDPI(kLine, dpi);
  for (int k = 0; k < fieldCount; ++k) tops.append(rowTop + rowHeight / 2 + k * line - fieldCount * line / 2);
  return tops;
}

}  // namespace nvlist
