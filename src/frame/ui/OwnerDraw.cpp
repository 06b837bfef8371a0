#include "frame/ui/OwnerDraw.h"

#include <cmath>

#include <QFontMetrics>
#include <QPainter>

namespace ownerdraw {

QStringList splitFields(const QString& s, QChar sep, int maxFields) {
  QStringList fields = s.split(sep);
  if (fields.size() > maxFields) fields.resize(maxFields);
  return fields;
}

QStringList splitQuoted(const QString& s, QChar sep) {
  QStringList fields;
  QString rest = s;
  const QChar quote(u'"');
  while (rest.contains(sep)) {
    const qsizetype q = rest.indexOf(quote);
    if (q >= 0 && q < rest.indexOf(sep)) {
      const QString after = rest.mid(q + 1);
      const qsizetype close = after.indexOf(quote);
      if (close < 0) {
        // A quote that is never closed runs to the end of the text.
        fields.append(rest.mid(q));
        return fields;
      }
      fields.append(quote + after.left(close) + quote);
      rest = after.mid(close + 1);
      const qsizetype next = rest.indexOf(sep);
      if (next >= 0) rest = rest.mid(next + 1);
    } else {
      const qsizetype next = rest.indexOf(sep);
      fields.append(rest.left(next));
      rest = rest.mid(next + 1);
    }
  }
  fields.append(rest);
  return fields;
}

int roundHalfEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

QColor colorFromValue(int value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void textOut(QPainter& p, int x, int y, const QString& text, QColor fg, QColor bg) {
  const QFontMetrics fm(p.font());
  const QRect cell(x, y, fm.horizontalAdvance(text), fm.height());
  if (bg.isValid()) p.fillRect(cell, bg);
  p.setPen(fg);
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

}  // namespace ownerdraw
