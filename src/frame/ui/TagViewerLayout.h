#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// Geometry and text rules of the tag viewer, free of painting so they can be checked by numbers.
namespace tagview {

constexpr int kMaxTags = 256;
constexpr int kMaxLines = 11;
constexpr int kLine = 15;  // line height at 96 dpi; every other size is in plain pixels

// The words of a text: blank-separated, a part in double quotes kept whole; at most 256.
QStringList words(const QString& text);

// One leading "(/- or double quote and one trailing ")/.:;,- or double quote come off a word.
QString strip(const QString& word);

// Lines of a tag: its "_"-separated parts, at most 11 (the last one keeps the rest).
QStringList lines(const QString& tag);

// A tag to place: its width (30 + its widest line) and line count; unused slots take no room.
struct Box {
  bool used = false;
  int width = 0;
  int lines = 1;
};

struct Placement {
  QList<QRect> rects;  // one per box, empty for unused slots
  int contentBottom = 0;
};
Placement layout(const QList<Box>& boxes, int width, int offset, bool onePerLine, int lineHeight);

// Edges belong to the rectangle.
bool hit(const QRect& r, QPoint p);

QRect upArrow(int width);
QRect downArrow(int width, int height);
enum Arrow { NoArrow, UpArrow, DownArrow };
// The arrow at p: up only while scrolled down, down only while content lies below the control.
Arrow arrowAt(QPoint p, int width, int height, int offset, int contentBottom);

}  // namespace tagview
