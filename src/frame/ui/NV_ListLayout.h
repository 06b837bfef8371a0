#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Geometry of the owner-drawn list, free of painting so it can be checked by numbers.
namespace nvlist {

// Sizes at 96 dpi.
constexpr int kBand = 20;        // caption band
constexpr int kMinRow = 45;      // least row height
constexpr int kLine = 14;        // text line of a multi-line entry
constexpr int kMaxFields = 11;   // lines of one entry
constexpr int kWrapWidth = 200;  // box a one-line entry wraps in (not scaled)

struct Metrics {
  int band = 0;
  int rowHeight = 0;
  int contentHeight = 0;  // rows and band, at least the control's height
  bool bar = false;       // the rows do not fit: own scroll bar
};
Metrics metrics(int height, int count, bool hasCaption, int fixHeight, int dpi);

// Scroll track beside the rows and the thumb at a scroll offset (0 or negative).
QRect track(int width, int height, int band, int dpi);
QRect thumb(const QRect& track, int height, int band, int count, int rowHeight, int offset);

// Row under y on the control at a scroll offset; may lie beyond the last row; -1 without rows.
int rowAt(int y, int band, int offset, int rowHeight, int count);

// Offset kept between the top (0) and the end of the content.
int clampOffset(int offset, int height, int contentHeight);

// Committed offset after one wheel step (delta > 0 up), a multiple of the row height.
int wheelStep(int committed, int delta, int count, int height, int rowHeight);

// The lines of an entry: at most 11 fields split at ";".
QStringList fields(const QString& text);

// Tops of the lines of a multi-line entry in a row starting at rowTop: the block centred in the
// row, or at the template's positions (then as many lines as the template has, at most 11).
QList<int> lineTops(int rowTop, int rowHeight, int fieldCount, const QStringList& tmpl, int dpi);

}  // namespace nvlist
