#include "frame/ui/NV_List.h"

#include <gtest/gtest.h>

#include "ControlTestSupport.h"

namespace {

const QColor kRow(204, 204, 204);

TEST(NV_ListLayout, RowsShareTheHeightDownToFortyFiveScaledPixels) {
  struct Case {
    int height, count;
    bool caption;
    int fix, dpi, band, row, content;
    bool bar;
  } cases[] = {
      {333, 2, false, 0, 96, 0, 166, 333, false},
      {333, 40, false, 0, 96, 0, 45, 1800, true},
      {666, 40, false, 0, 192, 0, 90, 3600, true},
      {333, 2, true, 0, 96, 20, 156, 333, false},
      {666, 2, true, 0, 192, 40, 313, 666, false},
      {333, 0, true, 0, 96, 20, 45, 333, false},   // empty: the content is the control
      {333, 2, false, 30, 96, 0, 30, 333, false},  // a fixed height wins, even below the least one
      {333, 20, false, 30, 96, 0, 30, 600, true},
  };
  for (const Case& c : cases) {
    const nvlist::Metrics m = nvlist::metrics(c.height, c.count, c.caption, c.fix, c.dpi);
    EXPECT_EQ(m.band, c.band) << c.count << "@" << c.dpi;
    EXPECT_EQ(m.rowHeight, c.row) << c.count << "@" << c.dpi;
    EXPECT_EQ(m.contentHeight, c.content) << c.count << "@" << c.dpi;
    EXPECT_EQ(m.bar, c.bar) << c.count << "@" << c.dpi;
  }
}

TEST(NV_ListLayout, RowHitTestCountsTheLineAboveARowToTheRowBefore) {
  struct Case {
    int y, band, offset, row;
  } cases[] = {
      {21, 20, 0, 0}, {65, 20, 0, 0}, {66, 20, 0, 1}, {21, 20, -45, 1}, {21, 20, -90, 2}, {1, 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(nvlist::rowAt(c.y, c.band, c.offset, 45, 40), c.row) << c.y;
  EXPECT_EQ(nvlist::rowAt(100, 0, 0, 45, 0), -1);
}

TEST(NV_ListLayout, EntriesSplitIntoAtMostElevenCentredOrTemplatedLines) {
  EXPECT_EQ(nvlist::fields("a;b;c;d;e;f;g;h;i;j;k;l;m").size(), 11);
  EXPECT_EQ(nvlist::fields("Koppel 1;3 Pferde"), (QStringList{"Koppel 1", "3 Pferde"}));
  // Two lines of 14 centred in a row of 166 that starts at 20.
  EXPECT_EQ(nvlist::lineTops(20, 166, 2, {}, 96), (QList<int>{89, 103}));
  EXPECT_EQ(nvlist::lineTops(40, 332, 2, {}, 192), (QList<int>{178, 206}));
  // A template places as many lines as it has, fields or not.
  EXPECT_EQ(nvlist::lineTops(20, 166, 2, {"5", "20", "35"}, 96), (QList<int>{27, 42, 57}));
  QStringList many;
  for (int i = 0; i < 13; ++i) many << QString::number(i * 10);
  EXPECT_EQ(nvlist::lineTops(0, 166, 2, many, 96).size(), 11);
}

TEST(NV_ListLayout, WheelStepsByOneRowAndStopsAtTheEnds) {
  // 40 rows of 45 in 333 pixels.
  EXPECT_EQ(nvlist::wheelStep(0, -120, 40, 333, 45), -45);
  EXPECT_EQ(nvlist::wheelStep(-45, -120, 40, 333, 45), -90);
  EXPECT_EQ(nvlist::wheelStep(-45, 120, 40, 333, 45), 0);
  EXPECT_EQ(nvlist::wheelStep(0, 120, 40, 333, 45), 0);
  EXPECT_EQ(nvlist::wheelStep(-1485, -120, 40, 333, 45), -1485);  // the last rows are in view
  EXPECT_EQ(nvlist::wheelStep(-50, 120, 40, 333, 45), 0);         // back onto the row grid
  EXPECT_EQ(nvlist::wheelStep(0, -120, 2, 333, 166), 0);          // nothing to scroll
}

// Forty entries in a 200 × 333 list: rows of 45 and the scroll bar.
class LongList : public ::testing::Test {
 protected:
  void SetUp() override {
    l.resize(200, 333);
    for (int i = 0; i < 40; ++i) l.List.append({QStringLiteral("Pferd %1;Box %1").arg(i), 100 + i});
    QObject::connect(&l, &TNV_List::OnClick, [this] { ++clicks; });
    QObject::connect(&l, &TNV_List::OnDblClick, [this] { ++doubleClicks; });
    l.show();
    l.Repaint();
  }

  DpiGuard dpi{96};
  TNV_List l;
  int clicks = 0, doubleClicks = 0;
};

TEST_F(LongList, ClickSelectsTheRowAndReportsItsValue) {
  EXPECT_EQ(l.metrics().rowHeight, 45);
  EXPECT_TRUE(l.metrics().bar);
  input::click(&l, {50, 110});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l.ItemIndex, 2);
  EXPECT_EQ(l.nSelID, 102);
  EXPECT_EQ(l.nMouseX, 50);
  EXPECT_EQ(l.nMouseY, 110);
  input::doubleClick(&l, {50, 160});
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(l.ItemIndex, 3);
}

TEST_F(LongList, DraggingScrollsWithoutAClick) {
  input::click(&l, {50, 110});
  input::press(&l, {50, 200});
  input::move(&l, {50, 100}, Qt::LeftButton);
  EXPECT_EQ(l.scrollOffset(), -100);
  input::release(&l, {50, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(l.ItemIndex, 4);  // the press chose the row under it

  // The next drag starts from there; the content never leaves the control.
  input::press(&l, {50, 100});
  input::move(&l, {50, 400}, Qt::LeftButton);
  EXPECT_EQ(l.scrollOffset(), 0);
  input::move(&l, {50, -3000}, Qt::LeftButton);
  EXPECT_EQ(l.scrollOffset(), 333 - 1800);
  input::release(&l, {50, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(LongList, ScrollBarMovesTheContentAgainstTheMouseAndIsNoClick) {
  const QRect track = l.trackRect();
  EXPECT_EQ(track, QRect(175, 5, 15, 323));
  input::click(&l, {182, 100});
  EXPECT_EQ(clicks, 0);
  input::press(&l, {track.left(), 100});  // the track's edge belongs to it
  input::move(&l, {track.left(), 110}, Qt::LeftButton);
  EXPECT_EQ(l.scrollOffset(), -60);  // ten pixels times the rounded ratio 1800 / 323
  input::release(&l, {track.left(), 110});
  EXPECT_EQ(clicks, 0);
}

TEST_F(LongList, WheelScrollsRowByRowAndRepaintReturnsToTheTop) {
  input::wheel(&l, {50, 100}, -120);
  EXPECT_EQ(l.scrollOffset(), -45);
  input::wheel(&l, {50, 100}, -120);
  EXPECT_EQ(l.scrollOffset(), -90);
  input::wheel(&l, {50, 100}, 120);
  EXPECT_EQ(l.scrollOffset(), -45);
  input::click(&l, {50, 30});  // row 1 shows at the top now
  EXPECT_EQ(l.ItemIndex, 1);
  l.Repaint();
  EXPECT_EQ(l.scrollOffset(), 0);
}

TEST_F(LongList, PaintsSelectionRowsLinesAndScrollBar) {
  input::click(&l, {50, 110});
  input::move(&l, {50, 300});
  const QRect selected = l.rowRect(2);
  EXPECT_EQ(input::pixel(&l, selected.topLeft() + QPoint(3, 3)), QColor(255, 255, 128));
  EXPECT_EQ(input::pixel(&l, l.rowRect(1).topLeft() + QPoint(3, 3)), kRow);
  EXPECT_EQ(input::pixel(&l, selected.topLeft() + QPoint(3, 0)), QColor(136, 136, 136));
  EXPECT_EQ(input::pixel(&l, {182, 20}), QColor(128, 128, 128));  // thumb at the top of the track
  EXPECT_EQ(input::pixel(&l, {182, 250}), kRow);
  input::wheel(&l, {50, 100}, -120);
  EXPECT_EQ(input::pixel(&l, selected.topLeft() + QPoint(3, 3 - 45)), QColor(255, 255, 128));
}

TEST(NV_List, PressBelowTheLastRowSelectsNothing) {
  DpiGuard dpi(96);
  TNV_List l;
  l.resize(200, 333);
  l.nFixHeight = 30;
  l.List = {{"Eins", 1}, {"Zwei", 2}};
  l.show();
  l.Repaint();
  input::click(&l, {50, 40});
  EXPECT_EQ(l.nSelID, 2);
  input::click(&l, {50, 200});
  EXPECT_EQ(l.ItemIndex, -1);
  EXPECT_EQ(l.nSelID, 0);
}

TEST(NV_List, EmptyListSaysSoInTheMiddle) {
  DpiGuard dpi(96);
  TNV_List l;
  l.resize(220, 200);
  l.Caption = "Aufgaben";
  l.show();
  l.Repaint();
  EXPECT_EQ(input::pixel(&l, {2, 2}), QColor(221, 221, 221));  // caption band
  const QImage img = l.grab().toImage();
  int dark = 0;
  for (int y = 93; y < 93 + 14; ++y)
    for (int x = 60; x < 160; ++x) dark += img.pixelColor(x, y).value() < 100;
  EXPECT_GT(dark, 20);
  input::click(&l, {110, 100});
  EXPECT_EQ(l.ItemIndex, -1);
  EXPECT_EQ(l.nSelID, 0);
}

}  // namespace
