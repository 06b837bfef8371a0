#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Geometry of the side menu, free of painting so it can be checked by numbers.
enum TNV_MenuDirection { mdHorizontal = 0, mdVertical = 1 };

namespace nvmenu {

// Fixed sizes at 96 dpi.
constexpr int kHeader = 20;       // header band
constexpr int kTopRow = 50;       // top row of image buttons
constexpr int kSearch = 30;       // search field
constexpr int kMinExtent = 70;    // least item size along the item axis
constexpr int kLevel2Strip = 28;  // second level of a horizontal menu
constexpr int kImage = 32;        // image lists hold 32 × 32 pictures

// Sizes of the two level areas as the background lays them out.
struct Areas {
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
};
Areas levelAreas(TNV_MenuDirection dir, int width, int height, bool level2Shown, int dpi);

// Where a level's items begin: level 1 at the origin, level 2 beside (vertical) or below it.
QPoint levelOrigin(TNV_MenuDirection dir, int level, const Areas& a);
int levelWidth(int level, const Areas& a);
int levelHeight(int level, const Areas& a);

// Size of one item along the item axis: the free length shared by the items, at least 70 (scaled).
int itemExtent(int axisLength, int itemStart, int count, int dpi);

// Item index at a position along the item axis as a 16-bit value; 0xFFFF when the extent is 0.
int itemAt(int pos, int itemStart, int extent);

// The rectangle item i is filled in.
QRect itemRect(TNV_MenuDirection dir, QPoint origin, int levelW, int levelH, int itemStart, int extent,
               int i);

// What an item's image index makes of it.
struct ItemState {
  bool enabled = false;      // drawn in black (blue under the mouse) with its picture
  bool hasImage = false;     // index names a picture (neither 0 nor 127)
  bool placeholder = false;  // shown as "FREI" and cannot be chosen
};
ItemState itemState(int nImage, bool imagesEmpty);

// A caption split into what is shown: "T;text" and "F;text" are toggles, "text;colour;second line"
// carries the colour of the hover arrow.
struct Caption {
  QString text;
  QString line2;
  bool toggle = false;
  bool on = false;
  bool hasFields = false;
  QString field1;
};
Caption parseCaption(const QString& caption);

// A colour written as a decimal number or as hexadecimal after "$".
bool parseColorNumber(const QString& s, int* value);

// Top-left corner of an item's picture; the texts are placed relative to its top.
QPoint imagePos(TNV_MenuDirection dir, QPoint origin, int levelW, int levelH, int itemStart, int extent,
                int i, bool textEmpty, int dpi);

// Switch of a toggle item: two circles of radius r joined by a bar, the text after it.
struct Toggle {
  int r = 0;
  QRect bar, left, right;
  QPoint text;
};
Toggle toggleGeometry(int itemLeft, int extent, int imageTop, int textWidth, int dpi);

// Top-row entry strictly inside the entry's columns, -1 on a border or outside.
int topEntryAt(int x, int width, int count);

// Whether (x, y) lies on the hover arrow whose anchor is (ax, ay).
bool onArrow(QPoint anchor, int x, int y, int dpi);

}  // namespace nvmenu
