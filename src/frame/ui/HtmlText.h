#pragma once

#include <QColor>
#include <QString>

class QFont;
class QPainter;
class QRect;
class QPoint;

// The small HTML of list cells, chooser entries and labels (<b>, <i>, <u>, <font color=...>,
// <br>, <a href=...>), drawn on one line or more, vertically centred in a box.
namespace htmltext {

// Draws html into box with the given font and default text colour, clipped to the box.
void paint(QPainter* painter, const QRect& box, const QString& html, const QFont& font,
           const QColor& textColour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// The link target under pos when html is drawn into box as paint() draws it; empty when none.
QString anchorAt(const QRect& box, const QString& html, const QFont& font, const QPoint& pos,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// The text without tags, with the common entities decoded and <br> as a line break.
QString toPlain(const QString& html);
// A chooser entry in colour: <font color="#RRGGBB">text</font>, the text escaped.
QString colouredEntry(const QString& text, const QColor& colour);

}  // namespace htmltext
