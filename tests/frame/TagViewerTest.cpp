#include "frame/ui/TagViewer.h"

#include <gtest/gtest.h>

#include "ControlTestSupport.h"

namespace {

TEST(TagViewerLayout, WordsStripAndLines) {
  EXPECT_EQ(tagview::words("Dies ist EIN BEISPIELtext").size(), 4);
  EXPECT_EQ(tagview::words(R"(Box "Max Muster" Weide)"), (QStringList{"Box", R"("Max Muster")", "Weide"}));
  EXPECT_EQ(tagview::words("a  b"), (QStringList{"a", "", "b"}));  // an empty word keeps its slot

  struct Case {
    const char* word;
    const char* stripped;
  } cases[] = {
      {"(Stall),", "Stall)"}, {R"("Max Muster")", "Max Muster"},
      {"-Reiten-", "Reiten"}, {"/a/", "a"},
      {"Box.", "Box"},        {"-", ""},
      {"Weide", "Weide"},     {"!x?", "!x?"},
  };
  for (const Case& c : cases) EXPECT_EQ(tagview::strip(c.word), QString(c.stripped)) << c.word;

  EXPECT_EQ(tagview::lines("Box_12"), (QStringList{"Box", "12"}));
  EXPECT_EQ(tagview::lines("Weide"), (QStringList{"Weide"}));
  const QStringList thirteen = tagview::lines("a_b_c_d_e_f_g_h_i_j_k_l_m");
  EXPECT_EQ(thirteen.size(), 11);
  EXPECT_EQ(thirteen.last(), "k_l_m");
}

TEST(TagViewerLayout, RowsWrapBelowTheTallestTagOfTheRow) {
  const auto place = [](QList<tagview::Box> boxes, int width, bool onePerLine, int line) {
    return tagview::layout(boxes, width, 0, onePerLine, line);
  };
  const tagview::Placement flow = place({{true, 40, 1}, {true, 40, 1}, {true, 40, 1}}, 100, false, 15);
  EXPECT_EQ(flow.rects, (QList<QRect>{{5, 5, 40, 15}, {50, 5, 40, 15}, {5, 25, 40, 15}}));
  EXPECT_EQ(flow.contentBottom, 40);

  const tagview::Placement tall = place({{true, 40, 2}, {}, {true, 80, 1}}, 100, false, 15);
  EXPECT_EQ(tall.rects, (QList<QRect>{{5, 5, 40, 30}, {}, {5, 40, 80, 15}}));

  const tagview::Placement scaled = place({{true, 40, 1}, {true, 40, 1}, {true, 40, 1}}, 100, false, 30);
  EXPECT_EQ(scaled.rects[2], QRect(5, 40, 40, 30));

  // One per line, centred; halves round to the even neighbour.
  const tagview::Placement centred = place({{true, 41, 1}, {true, 43, 2}}, 100, true, 15);
  EXPECT_EQ(centred.rects, (QList<QRect>{{30, 5, 41, 15}, {28, 30, 43, 30}}));
}

// The example text in a viewer wide enough for one row.
class Tags : public ::testing::Test {
 protected:
  void SetUp() override {
    v.resize(400, 100);
    v.setText("Dies ist EIN BEISPIELtext");
    QObject::connect(&v, &TTagViewer::OnMouseUp, [this] { ++ups; });
    v.show();
  }
  void clickTag(int i) { input::click(&v, v.tag(i).Rect.center()); }
  QPoint body(int i) const { return v.tag(i).Rect.topLeft() + QPoint(10, 7); }

  DpiGuard dpi{96};
  TTagViewer v;
  int ups = 0;
};

TEST_F(Tags, SelectedMarksTagsWithExactlyThatText) {
  EXPECT_EQ(v.wordCount(), 4);
  EXPECT_EQ(v.tag(3).Text, "BEISPIELtext");
  v.setSelected("EIN");
  EXPECT_FALSE(v.tag(0).bSelected);
  EXPECT_TRUE(v.tag(2).bSelected);
  v.setSelected("ein");
  EXPECT_FALSE(v.tag(2).bSelected);
  v.setSelected("ist Dies");
  EXPECT_TRUE(v.tag(0).bSelected && v.tag(1).bSelected);
  v.setText("Dies ist");
  EXPECT_EQ(v.Selected(), "");
  EXPECT_FALSE(v.tag(0).bSelected);
}

TEST_F(Tags, SingleSelectionFollowsTheClickedTag) {
  clickTag(1);
  EXPECT_EQ(v.Selected(), "ist");
  EXPECT_EQ(ups, 1);
  clickTag(2);
  EXPECT_EQ(v.Selected(), "EIN");
  EXPECT_FALSE(v.tag(1).bSelected);
  clickTag(2);
  EXPECT_EQ(v.Selected(), "");
  clickTag(0);
  input::click(&v, {390, 90});  // beside every tag
  EXPECT_EQ(v.Selected(), "");
  EXPECT_FALSE(v.tag(0).bSelected);
  EXPECT_EQ(ups, 5);
}

TEST_F(Tags, MultiSelectionListsTheTagsInOrderEachWithABlank) {
  v.MultiSelect = true;
  clickTag(2);
  clickTag(0);
  EXPECT_EQ(v.Selected(), "Dies EIN ");
  input::click(&v, {390, 90});
  EXPECT_EQ(v.Selected(), "Dies EIN ");
  clickTag(0);
  EXPECT_EQ(v.Selected(), "EIN ");
}

TEST_F(Tags, CornerReleaseHidesTheTagsAndTheNextReleaseShowsThem) {
  v.setSelected("Dies");
  input::click(&v, {10, 10});  // also on the first tag
  EXPECT_TRUE(v.tagsHidden());
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(v.Selected(), "Dies");
  EXPECT_EQ(input::pixel(&v, body(1)), QColor(235, 235, 235));
  input::click(&v, body(1));
  EXPECT_FALSE(v.tagsHidden());
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(v.tag(0).bSelected);
  EXPECT_FALSE(v.tag(1).bSelected);
}

TEST_F(Tags, PaintsEachTagInItsStateColour) {
  v.setSelected("EIN");
  EXPECT_EQ(input::pixel(&v, body(2)), QColor(184, 255, 113));
  EXPECT_EQ(input::pixel(&v, body(1)), QColor(128, 128, 128));
  input::move(&v, v.tag(1).Rect.center());
  EXPECT_EQ(input::pixel(&v, body(1)), QColor(192, 192, 192));
  input::move(&v, v.tag(2).Rect.center());
  EXPECT_EQ(input::pixel(&v, body(2)), QColor(192, 192, 192));
  EXPECT_EQ(input::pixel(&v, body(1)), QColor(128, 128, 128));
  EXPECT_EQ(input::pixel(&v, {0, 50}), QColor(128, 128, 128));  // frame
}

TEST(TagViewer, ArrowsScrollDownByTenAndUpByTwenty) {
  DpiGuard dpi(96);
  TTagViewer v;
  v.resize(120, 40);
  v.setText("eins zwei drei vier fuenf sechs sieben acht neun zehn");
  int ups = 0;
  QObject::connect(&v, &TTagViewer::OnMouseUp, [&] { ++ups; });
  v.show();
  ASSERT_GT(v.contentBottom(), 40);
  const QPoint down(110, 30), up(110, 10);
  input::click(&v, up);  // no up arrow before scrolling
  EXPECT_EQ(v.scrollOffset(), 0);
  EXPECT_EQ(ups, 1);
  input::click(&v, down);
  input::click(&v, down);
  EXPECT_EQ(v.scrollOffset(), -20);
  EXPECT_EQ(v.tag(0).Rect.top(), -15);
  input::click(&v, up);
  EXPECT_EQ(v.scrollOffset(), 0);
  input::click(&v, down);
  input::click(&v, up);  // never above the first row
  EXPECT_EQ(v.scrollOffset(), 0);
  EXPECT_EQ(ups, 1);
}

TEST(TagViewer, ShowsAtMostTwoHundredFiftySixTags) {
  DpiGuard dpi(96);
  const auto numbered = [](int n) {
    QStringList w;
    for (int i = 0; i < n; ++i) w << QStringLiteral("w%1").arg(i);
    return w.join(' ');
  };
  TTagViewer v;
  v.resize(2000, 2000);
  v.setText(numbered(256));
  EXPECT_EQ(v.wordCount(), 256);
  EXPECT_FALSE(v.tag(255).Rect.isNull());
  v.setText(numbered(300));
  EXPECT_EQ(v.Text(), numbered(300));
  EXPECT_EQ(v.wordCount(), 256);
  EXPECT_EQ(v.tag(255).Text, "w255");
  v.setSelected("w299 w255");
  EXPECT_TRUE(v.tag(255).bSelected);
}

TEST(TagViewer, StrippedWordsAndMultiLineTags) {
  DpiGuard dpi(96);
  TTagViewer v;
  v.resize(400, 100);
  v.bStripTags = true;
  v.setText(R"((Stall), - "Max Muster" Box_12)");
  EXPECT_EQ(v.wordCount(), 4);
  EXPECT_EQ(v.tag(0).Text, "Stall)");
  EXPECT_EQ(v.tag(1).Text, "");
  EXPECT_TRUE(v.tag(1).Rect.isNull());
  EXPECT_EQ(v.tag(2).Text, "Max Muster");
  EXPECT_EQ(v.tag(3).nLines, 2);
  EXPECT_EQ(v.tag(3).Rect.height(), 30);
}

}  // namespace
