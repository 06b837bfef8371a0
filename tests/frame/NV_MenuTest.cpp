#include "frame/ui/NV_Menu.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "ControlTestSupport.h"

namespace {

const QColor kColour(Qt::red), kDimmed(Qt::blue);
const QColor kLevel2(188, 188, 188);

// ---- geometry by numbers

TEST(NV_MenuLayout, ItemExtentSharesTheAxisDownToSeventyScaledPixels) {
  struct Case {
    int axis, start, count, dpi, extent;
  } cases[] = {
      {404, 0, 6, 96, 70},     // 67 would be less than the least size: the last item is cut off
      {808, 0, 6, 192, 140},   // the same menu at twice the resolution
      {800, 80, 4, 96, 180},   // room enough: items share what follows the top bands
      {748, 60, 6, 192, 140},  // bands at 192 dpi, still the least size
      {600, 0, 2, 96, 300},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nvmenu::itemExtent(c.axis, c.start, c.count, c.dpi), c.extent) << c.axis << " " << c.dpi;
}

TEST(NV_MenuLayout, ItemAtCountsFromTheItemStartAndFlagsAMissingExtent) {
  struct Case {
    int pos, start, extent, index;
  } cases[] = {
      {80, 80, 70, 0},      {149, 80, 70, 0}, {150, 80, 70, 1},
      {219, 80, 70, 1},     {220, 80, 70, 2}, {79, 80, 70, 0},  // truncated towards zero just above the start
      {0, 200, 70, 0xFFFE},  // far above the start: a 16-bit value no list reaches
      {100, 0, 0, 0xFFFF},   // level never drawn
  };
  for (const Case& c : cases) EXPECT_EQ(nvmenu::itemAt(c.pos, c.start, c.extent), c.index) << c.pos;
}

TEST(NV_MenuLayout, LevelAreasSplitTheControlWhenTheSecondLevelShows) {
  const nvmenu::Areas one = nvmenu::levelAreas(mdVertical, 170, 404, false, 96);
  EXPECT_EQ(one.w1, 170);
  EXPECT_EQ(one.h1, 404);
  const nvmenu::Areas two = nvmenu::levelAreas(mdVertical, 170, 404, true, 96);
  EXPECT_EQ(two.w1, 85);
  EXPECT_EQ(two.w2, 85);
  EXPECT_EQ(nvmenu::levelOrigin(mdVertical, 1, two), QPoint(85, 0));

  const nvmenu::Areas bar96 = nvmenu::levelAreas(mdHorizontal, 600, 100, true, 96);
  EXPECT_EQ(bar96.h1, 72);
  EXPECT_EQ(bar96.h2, 28);
  const nvmenu::Areas bar192 = nvmenu::levelAreas(mdHorizontal, 1200, 200, true, 192);
  EXPECT_EQ(bar192.h1, 144);
  EXPECT_EQ(bar192.h2, 56);
  EXPECT_EQ(nvmenu::levelOrigin(mdHorizontal, 1, bar192), QPoint(0, 144));

  EXPECT_EQ(nvmenu::itemRect(mdVertical, {85, 0}, 85, 404, 80, 70, 1), QRect(85, 151, 85, 69));
  EXPECT_EQ(nvmenu::itemRect(mdHorizontal, {0, 72}, 300, 28, 0, 300, 1), QRect(300, 72, 300, 28));
}

TEST(NV_MenuLayout, ImageIndexGivesTheItemState) {
  struct Case {
    int nImage;
    bool imagesEmpty, enabled, hasImage, placeholder;
  } cases[] = {
      {5, false, true, true, false},      {127, false, true, false, false}, {0, false, false, false, true},
      {0, true, true, false, false},      {-3, false, false, true, false},  {-3, true, true, true, false},
      {-127, false, false, false, false},
  };
  for (const Case& c : cases) {
    const nvmenu::ItemState s = nvmenu::itemState(c.nImage, c.imagesEmpty);
    EXPECT_EQ(s.enabled, c.enabled) << c.nImage << " " << c.imagesEmpty;
    EXPECT_EQ(s.hasImage, c.hasImage) << c.nImage;
    EXPECT_EQ(s.placeholder, c.placeholder) << c.nImage << " " << c.imagesEmpty;
  }
}

TEST(NV_MenuLayout, CaptionsSplitIntoTextSecondLineToggleAndArrowColour) {
  struct Case {
    const char* caption;
    const char* text;
    const char* line2;
    bool toggle, on;
    int colour;  // -1: no colour
  } cases[] = {
      {"Pferde", "Pferde", "", false, false, -1},
      {"Offene Posten;8952313;(3 fällig)", "Offene Posten", "(3 fällig)", false, false, 8952313},
      {"Reitstunden/;$00bcbcbc;Pensionspfd.", "Reitstunden/", "Pensionspfd.", false, false, 0xbcbcbc},
      {"Fuhrpark;8454143", "Fuhrpark", "", false, false, 8454143},
      {"T;Deaktive", "Deaktive", "", true, true, -1},
      {"F;1-Klick;x;zwei", "1-Klick", "zwei", true, false, -1},
      {"C;a;b;unten", "C", "unten", false, false, -1},
  };
  for (const Case& c : cases) {
    const nvmenu::Caption cap = nvmenu::parseCaption(QString::fromUtf8(c.caption));
    EXPECT_EQ(cap.text, QString::fromUtf8(c.text)) << c.caption;
    EXPECT_EQ(cap.line2, QString::fromUtf8(c.line2)) << c.caption;
    EXPECT_EQ(cap.toggle, c.toggle) << c.caption;
    EXPECT_EQ(cap.on, c.on) << c.caption;
    int colour = -1;
    if (!cap.toggle && cap.hasFields) nvmenu::parseColorNumber(cap.field1, &colour);
    EXPECT_EQ(colour, c.colour) << c.caption;
  }
}

TEST(NV_MenuLayout, TopRowEntriesAreHitStrictlyInsideTheirColumns) {
  EXPECT_EQ(nvmenu::topEntryAt(21, 170, 4), 0);  // entries 42 wide
  EXPECT_EQ(nvmenu::topEntryAt(42, 170, 4), -1);
  EXPECT_EQ(nvmenu::topEntryAt(43, 170, 4), 1);
  EXPECT_EQ(nvmenu::topEntryAt(169, 170, 4), -1);  // the rest after the last entry
  EXPECT_EQ(nvmenu::topEntryAt(10, 170, 0), -1);
}

// ---- the main window's side menu

// A side menu filled as the main window fills it, with a host that opens a section on click.
class SideMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    m.resize(170, 404);
    m.setDirection(mdVertical);
    m.bTopMenu = true;
    m.bSuchfeld = true;
    m.Images = input::pictures(51, kColour);
    m.ImagesGrey = input::pictures(51, kDimmed);
    m.AddItem(2, "Inet-Upd.", 0, 1, 27);
    m.AddItem(2, "Termine", 0, 2, 28);
    m.AddItem(2, "Stat.", 0, 3, 0);  // no picture: never hot
    m.AddItem(2, "Einst.", 0, 4, 15);
    m.AddItem(0, "Pferde", 0x0080FFFF, 5, 39);
    m.AddItem(0, "Adressen", 0, 6, 3);
    m.AddItem(0, "Stall", 0, 7, -43);  // disabled, still choosable
    m.AddItem(0, "Abrechnung", 0, 10, 7);
    m.AddItem(0, "Finanzen", 0, 11, 0);  // no right: placeholder
    m.AddItem(0, "IN / OUT", 0, 12, 26);
    QObject::connect(&m, &TNV_Menu::OnClick, [this] { hostClick(); });
    m.show();
    m.Repaint();
  }

  void hostClick() {
    ++clicks;
    if (m.nTop >= 0) return;
    m.SelectAtMouse();
    if (m.nClickLevel == 1 || m.nL1 < 0) return;
    m.ClearList(1);
    for (int id = 1; id <= 6; ++id)
      m.AddItem(1, QStringLiteral("Befehl %1").arg(id), 0, id, id == 5 ? 0 : 11);
    m.DrawBackground();
    m.Repaint();
  }

  QPoint level1(int i, int x = 20) const { return {x, m.itemStart() + i * m.itemExtent(0) + 35}; }

  DpiGuard dpi{96};
  TNV_Menu m;
  int clicks = 0;
};

TEST_F(SideMenu, FirstChoiceSplitsIntoTwoColumnsAndShowsTheTopRow) {
  EXPECT_FALSE(m.level2Shown());
  EXPECT_EQ(m.areas().w1, 170);
  EXPECT_EQ(m.itemStart(), 30);  // only the search field above the items
  EXPECT_EQ(m.itemExtent(0), 70);

  input::click(&m, level1(1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(m.nL1, 6);
  EXPECT_EQ(m.nL2, -1);
  EXPECT_EQ(m.nClickLevel, 0);
  EXPECT_TRUE(m.level2Shown());
  EXPECT_EQ(m.areas().w1, 85);
  EXPECT_EQ(m.areas().w2, 85);
  EXPECT_EQ(m.itemStart(), 80);  // top row and search field
  // Six items of 70 no longer fit: the last one is cut off.
  EXPECT_GT(m.itemRect(0, 5).bottom(), m.height());
}

TEST_F(SideMenu, PlaceholdersChooseNothingDisabledItemsReportTheirId) {
  input::click(&m, level1(4));
  EXPECT_EQ(m.nL1, -1);
  input::click(&m, level1(2));
  EXPECT_EQ(m.nL1, 7);
  input::click(&m, level1(1));
  EXPECT_EQ(m.nL1, 6);
  input::click(&m, level1(4));  // with level 2 shown as well
  EXPECT_EQ(m.nL1, -1);
}

TEST_F(SideMenu, LevelTwoChoiceLastsUntilTheNextMouseMove) {
  input::click(&m, level1(0));
  const QPoint command(120, m.itemStart() + 2 * m.itemExtent(1) + 35);
  input::click(&m, command);
  EXPECT_EQ(m.nClickLevel, 1);
  EXPECT_EQ(m.nL2, 3);
  EXPECT_EQ(m.nL1, 5);
  input::move(&m, command + QPoint(1, 0));
  EXPECT_EQ(m.nL2, -1);

  const QPoint placeholder(120, m.itemStart() + 4 * m.itemExtent(1) + 35);
  input::click(&m, placeholder);
  EXPECT_EQ(m.nL2, -1);
}

TEST_F(SideMenu, TopRowEntriesAreHotOnlyWithAPicture) {
  input::click(&m, level1(0));
  input::move(&m, {21, 25});
  EXPECT_EQ(m.nTop, 0);
  input::move(&m, {42, 25});
  EXPECT_EQ(m.nTop, -1);
  input::move(&m, {105, 25});  // "Stat." has no picture
  EXPECT_EQ(m.nTop, -1);
  input::move(&m, {130, 25});
  EXPECT_EQ(m.nTop, 3);
  const int before = m.nL1;
  input::click(&m, {130, 25});
  EXPECT_EQ(m.nTop, 3);
  EXPECT_EQ(m.nL1, before);  // the host ran a top-row command, no section
}

TEST_F(SideMenu, HoverArrowBesideALevelOneItemSetsTheFlag) {
  input::click(&m, level1(1));
  // Picture at x 26, arrow anchor 24 further; the arrow zone reaches 10 to 30 beyond the anchor.
  const int ay = m.itemStart() + m.itemExtent(0) / 2;
  input::move(&m, {70, ay});
  EXPECT_TRUE(m.bPfeil);
  input::move(&m, {30, ay});
  EXPECT_FALSE(m.bPfeil);
  input::move(&m, {70, ay + 11});
  EXPECT_FALSE(m.bPfeil);
  input::move(&m, {70, m.itemStart() + 2 * m.itemExtent(0) + m.itemExtent(0) / 2});  // disabled item
  EXPECT_FALSE(m.bPfeil);
}

TEST_F(SideMenu, SearchFieldCollectsTypedTextAndReportsEachKeyAfterwards) {
  QStringList seen;
  QObject::connect(&m, &TNV_Menu::OnKeyDown, [&](int, Qt::KeyboardModifiers) { seen << m.SuchText; });
  input::key(&m, Qt::Key_M, "M");
  input::key(&m, Qt::Key_Udiaeresis, QStringLiteral("ü"));
  EXPECT_EQ(m.SuchText, QStringLiteral("Mü"));
  input::key(&m, Qt::Key_Left);
  input::key(&m, Qt::Key_F1);
  input::key(&m, Qt::Key_Return, "\r");
  input::key(&m, Qt::Key_Shift);
  EXPECT_EQ(m.SuchText, QStringLiteral("Mü"));
  input::key(&m, Qt::Key_Backspace, "\b");
  EXPECT_EQ(m.SuchText, "M");
  input::key(&m, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(m.SuchText, "");
  EXPECT_EQ(seen, (QStringList{"M", QStringLiteral("Mü"), QStringLiteral("Mü"), QStringLiteral("Mü"),
                               QStringLiteral("Mü"), QStringLiteral("Mü"), "M", ""}));
}

TEST_F(SideMenu, SearchFieldTurnsActiveUnderTheMouseAndBlinksAfterAPress) {
  auto* caret = m.findChild<QTimer*>("tmrCaret");
  ASSERT_NE(caret, nullptr);
  EXPECT_EQ(input::pixel(&m, {160, 15}), QColor(128, 128, 128));
  input::move(&m, {100, 15});
  EXPECT_TRUE(m.suchfeldAktiv());
  EXPECT_FALSE(caret->isActive());
  input::press(&m, {100, 15});
  input::release(&m, {100, 15});
  EXPECT_TRUE(caret->isActive());
  EXPECT_EQ(caret->interval(), 500);
  EXPECT_EQ(input::pixel(&m, {160, 15}), QColor(Qt::white));
}

TEST_F(SideMenu, PaintsItemColoursPicturesAndLevelsInsideTheirRectangles) {
  input::click(&m, level1(1));
  input::move(&m, {160, 395});  // away from level 1
  const QColor face = m.palette().color(QPalette::Button);
  const auto inside = [&](int level, int i) { return m.itemRect(level, i).topLeft() + QPoint(3, 3); };
  EXPECT_EQ(input::pixel(&m, inside(0, 0)), QColor(255, 255, 128));  // own colour
  EXPECT_EQ(input::pixel(&m, inside(0, 1)), face);
  EXPECT_EQ(input::pixel(&m, inside(1, 0)), kLevel2);
  EXPECT_EQ(input::pixel(&m, {3, m.itemStart() + m.itemExtent(0)}), QColor(136, 136, 136));  // separator
  EXPECT_EQ(input::pixel(&m, {2, 2}), kLevel2);                                              // top row

  // Pictures sit centred in the column: dimmed normally, in colour under the mouse, none when
  // disabled or a placeholder.
  const auto picture = [&](int i) { return QPoint(42, m.itemStart() + i * 70 + 19); };
  EXPECT_EQ(input::pixel(&m, picture(0)), kDimmed);
  EXPECT_EQ(input::pixel(&m, picture(2)), face);
  EXPECT_EQ(input::pixel(&m, picture(4)), face);
  input::move(&m, level1(0));
  EXPECT_EQ(input::pixel(&m, picture(0)), kColour);
  input::move(&m, {21, 25});
  EXPECT_EQ(input::pixel(&m, {2, 2}), QColor(184, 255, 113));  // hot top-row entry
  input::leave(&m);
  EXPECT_EQ(input::pixel(&m, picture(0)), kDimmed);
  EXPECT_EQ(input::pixel(&m, {2, 2}), kLevel2);
}

TEST(NV_Menu, ItemsGrowWithTheScreenResolution) {
  DpiGuard dpi(192);
  TNV_Menu m;
  m.resize(340, 808);
  m.setDirection(mdVertical);
  m.bSuchfeld = true;
  for (int i = 0; i < 6; ++i) m.AddItem(0, QStringLiteral("Teil %1").arg(i), 0, i + 1, 127);
  m.show();
  m.Repaint();
  EXPECT_EQ(m.itemStart(), 60);
  EXPECT_EQ(m.itemExtent(0), 140);
  EXPECT_EQ(m.itemRect(0, 0).bottom(), 60 + 139);
  input::click(&m, {40, 60 + 139});  // last pixel row of the first item
  EXPECT_EQ(m.nL1, -1);              // nobody called SelectAtMouse yet
  m.SelectAtMouse();
  EXPECT_EQ(m.nL1, 1);
  input::move(&m, {40, 60 + 140});  // the separator belongs to the item below it
  m.SelectAtMouse();
  EXPECT_EQ(m.nL1, 2);
}

TEST(NV_Menu, EmptyPictureListsMakePlaceholdersOrdinaryItems) {
  DpiGuard dpi(96);
  TNV_Menu m;
  m.resize(170, 404);
  m.setDirection(mdVertical);
  m.AddItem(0, "Eins", 0, 1, 0);
  m.show();
  m.Repaint();
  input::move(&m, {40, 35});
  m.SelectAtMouse();
  EXPECT_EQ(m.nL1, 1);
}

// ---- a list window's command bar

class CommandBar : public ::testing::Test {
 protected:
  void SetUp() override {
    m.resize(600, 100);
    m.AddItem(0, "Neu", 0, 1, 127);
    m.AddItem(0, QStringLiteral("Löschen"), 0, 2, 127);
    m.AddItem(1, "F;1-Klick", 0, 1, 127);
    m.AddItem(1, "T;Deaktive", 0, 2, 127);
    m.ShowLevel2();
    QObject::connect(&m, &TNV_Menu::OnClick, [this] {
      m.SelectAtMouse();
      seen = m.nClickLevel == 1 ? m.List2[0].text : QString();
    });
    m.show();
    m.Repaint();
  }

  nvmenu::Toggle toggle(int i) const {
    const QFontMetrics fm(QGuiApplication::font(), &m);
    const QString text = nvmenu::parseCaption(m.List2[i].text).text;
    return nvmenu::toggleGeometry(i * 300, 300, 70, fm.horizontalAdvance(text), 96);
  }

  DpiGuard dpi{96};
  TNV_Menu m;
  QString seen;
};

TEST_F(CommandBar, ToggleFlipsAfterTheHostSawItsState) {
  EXPECT_EQ(m.areas().h1, 72);
  EXPECT_EQ(m.itemExtent(1), 300);
  input::click(&m, {150, 86});
  EXPECT_EQ(m.nL2, 1);
  EXPECT_EQ(seen, "F;1-Klick");
  EXPECT_EQ(m.List2[0].text, "T;1-Klick");
  input::click(&m, {150, 86});
  EXPECT_EQ(seen, "T;1-Klick");
  EXPECT_EQ(m.List2[0].text, "F;1-Klick");
  input::click(&m, {150, 30});  // level 1 leaves the toggles alone
  EXPECT_EQ(m.nL1, 1);
  EXPECT_EQ(m.List2[0].text, "F;1-Klick");
}

TEST_F(CommandBar, ToggleSwitchShowsItsState) {
  const nvmenu::Toggle off = toggle(0);
  EXPECT_EQ(off.r, 9);
  EXPECT_EQ(input::pixel(&m, off.left.center()), QColor(Qt::white));
  EXPECT_EQ(input::pixel(&m, off.right.center()), QColor(221, 221, 221));
  const nvmenu::Toggle on = toggle(1);
  EXPECT_EQ(input::pixel(&m, on.left.center()), QColor(0, 174, 87));
  EXPECT_EQ(input::pixel(&m, on.right.center()), QColor(Qt::white));

  input::click(&m, {150, 86});
  EXPECT_EQ(input::pixel(&m, off.left.center()), QColor(0, 128, 255));  // "1-Klick" switches blue
}

TEST_F(CommandBar, DoubleClickCountsAsOneClick) {
  int clicks = 0;
  QObject::connect(&m, &TNV_Menu::OnClick, [&] { ++clicks; });
  input::doubleClick(&m, {450, 86});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(m.List2[1].text, "F;Deaktive");
}

}  // namespace
