#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "frame/ui/uFormHelper.h"

class QPainter;

// Small pieces the owner-drawn controls (side menu, list, tag viewer) share.
namespace ownerdraw {

// Colours the controls draw with, next to the program's palette (uFormHelper).
inline const QColor clHighlight = farbeMarkiert;  // selected list row, marked menu entries
inline const QColor clPositive = farbePositiv;    // hot top-row entry, selected tag
constexpr QRgb clWhite = qRgb(255, 255, 255);
constexpr QRgb clBlack = qRgb(0, 0, 0);
constexpr QRgb clGrey = qRgb(128, 128, 128);       // disabled text, frames
constexpr QRgb clLevel2 = qRgb(188, 188, 188);     // second menu level, top row
constexpr QRgb clSeparator = qRgb(136, 136, 136);  // lines between items and rows
constexpr QRgb clHotText = qRgb(0, 128, 192);      // text under the mouse

// Fields of s at sep, at most maxFields (the rest is dropped); with quoted, a part in double quotes
// stays whole with its quotes.
QStringList splitFields(const QString& s, QChar sep, int maxFields, bool quoted = false);

// Rounding as the stored layouts expect it: halves go to the even neighbour.
int roundHalfEven(double v);

// Draws text with its top-left corner at (x, y); with a valid background the text cell is filled first.
void textOut(QPainter& p, int x, int y, const QString& text, QColor fg, QColor bg = QColor());

}  // namespace ownerdraw
