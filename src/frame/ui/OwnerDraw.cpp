#include "frame/ui/OwnerDraw.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPainter>

#include "datastore/uStr.h"

namespace ownerdraw {

QStringList splitFields(const QString& s, QChar sep, int maxFields, bool quoted) {
  // Room for every field the text can hold, so the splitters never refuse it.
  const int maxIndex = static_cast<int>(s.count(sep));
  QStringList fields;
  const int n = quoted ? csv_to_sArrC_ANFZ(sep, s, fields, maxIndex) : csv_to_sArrC(sep, s, fields, maxIndex);
  fields.resize(std::min(n, maxFields));
  return fields;
}

int roundHalfEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

void textOut(QPainter& p, int x, int y, const QString& text, QColor fg, QColor bg) {
  const QFontMetrics fm(p.font());
  const QRect cell(x, y, fm.horizontalAdvance(text), fm.height());
  if (bg.isValid()) p.fillRect(cell, bg);
  p.setPen(fg);
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

}  // namespace ownerdraw
