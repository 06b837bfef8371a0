#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>

#include "WindowKit.h"
#include "datastore/uStr.h"
#include "datastore/uTranslate.h"
#include "frame/ui/ReportListView.h"
#include "frame/ui/uFormHelper.h"
#include "platform/IniFile.h"

using windowkit::TempMainIni;

TEST(FormHelper, ScaleDpiTruncates) {
  struct Case {
    int n, dpi, expected;
  } cases[] = {{17, 96, 17}, {17, 120, 21}, {17, 144, 25}, {759, 120, 948}, {-10, 120, -12}};
  for (const auto& c : cases) EXPECT_EQ(scaleDPI(c.n, c.dpi), c.expected) << c.n << " at " << c.dpi;
  setScreenDpi(144);
  EXPECT_EQ(scaleDPI(18), 27);
  EXPECT_EQ(listZeilenHoehe(), 25);  // 17 at 96 dpi until the program sets it
  setListZeilenHoehe(30);
  EXPECT_EQ(listZeilenHoehe(), 30);
  setListZeilenHoehe(0);
  setScreenDpi(0);
}

TEST(FormHelper, HexColoursRoundTrip) {
  EXPECT_EQ(farbeZuHex(QColor(255, 128, 0)), "FF8000");
  EXPECT_EQ(hexZuFarbe("FF8000"), QColor(255, 128, 0));
  EXPECT_EQ(hexZuFarbe("ff8000"), QColor(255, 128, 0));
  EXPECT_EQ(hexZuFarbe("#0A0B0C"), QColor(10, 11, 12));
  // As cut out of a chooser entry, closing quote included.
  EXPECT_EQ(hexZuFarbe(extractHTMLColor("<font color=\"#B7D3FF\">Kunde</font>")), QColor(183, 211, 255));
  for (const char* bad : {"", "12", "GGHHII", "  "}) EXPECT_EQ(hexZuFarbe(bad), QColor(0, 0, 0)) << bad;
  for (const QColor& c : {QColor(0, 0, 0), QColor(1, 2, 3), QColor(255, 255, 255), farbeWarnung})
    EXPECT_EQ(hexZuFarbe(farbeZuHex(c)), c);
}

TEST(FormHelper, StoredColourNumbersAreRedGreenBlue) {
  EXPECT_EQ(farbeZuZahl(QColor(1, 2, 3)), 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(zahlZuFarbe(255), QColor(255, 0, 0));
  EXPECT_EQ(zahlZuFarbe(0xFF0000), QColor(0, 0, 255));
  for (const QColor& c : {QColor(249, 153, 136), QColor(0, 0, 0), QColor(255, 255, 255)})
    EXPECT_EQ(zahlZuFarbe(farbeZuZahl(c)), c);
  EXPECT_EQ(zahlZuFarbe(clBtnFace), QApplication::palette().color(QPalette::Button));
}

TEST(FormHelper, GreyScaleRoundsHalfToEvenAndCaps) {
  QImage img(3, 1, QImage::Format_RGB32);
  img.setPixel(0, 0, qRgb(5, 0, 0));   // 1.5 -> 2
  img.setPixel(1, 0, qRgb(15, 0, 0));  // 4.5 -> 4
  img.setPixel(2, 0, qRgb(255, 255, 255));
  const QImage grey = bitmapGraustufen(img, 1.0);
  EXPECT_EQ(grey.pixel(0, 0), qRgb(2, 2, 2));
  EXPECT_EQ(grey.pixel(1, 0), qRgb(4, 4, 4));
  EXPECT_EQ(bitmapGraustufen(img, 1.35).pixel(2, 0), qRgb(255, 255, 255));
  EXPECT_EQ(bitmapGraustufen(img, 0.75).pixel(2, 0), qRgb(191, 191, 191));
}

TEST(FormHelper, NoPictureMarkIsWhiteWithRedDiagonals) {
  const QImage img = keinBildPixmap(QSize(20, 10)).toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(19, 0), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(10, 0), QColor(255, 255, 255));
}

TEST(FormHelper, DialogIsCentredOnTheMainWindowOnceKnown) {
  QDialog dlg;
  dlg.resize(200, 100);
  dlg.move(7, 9);
  setHauptfensterRect(QRect());
  formZentrieren(&dlg);
  EXPECT_EQ(dlg.pos(), QPoint(7, 9));
  setHauptfensterRect(QRect(100, 50, 800, 600));
  EXPECT_EQ(hauptfensterMitte(), QPoint(500, 350));
  formZentrieren(&dlg);
  EXPECT_EQ(dlg.pos(), QPoint(400, 300));
  setHauptfensterRect(QRect());
}

// --- Positions of windows that are not MDI children

class DialogPosition : public ::testing::Test {
 protected:
  TempMainIni ini;
  QDialog dlg;
  void SetUp() override {
    dlg.setObjectName("frmTest");
    dlg.resize(300, 200);
  }
  void store(const QString& value) { IniFile(ini.path()).writeString("frmTest", "Fenster", value); }
};

TEST_F(DialogPosition, WithoutEntryIsCentredOnScreen) {
  EXPECT_EQ(fensterPositionLaden(&dlg), -1);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(dlg.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
}

TEST_F(DialogPosition, ComesBackWhereItWas) {
  dlg.move(33, 44);
  dlg.resize(320, 210);
  EXPECT_EQ(fensterPositionSpeichern(&dlg), 0);
  EXPECT_EQ(IniFile(ini.path()).readString("FRMTEST", "fenster"), "44,33,210,320");
  QDialog again;
  again.setObjectName("frmTest");
  EXPECT_EQ(fensterPositionLaden(&again), 0);
  EXPECT_EQ(again.pos(), QPoint(33, 44));
  EXPECT_EQ(again.size(), QSize(320, 210));
}

TEST_F(DialogPosition, FixedBorderKeepsItsSize) {
  dlg.setFixedSize(300, 200);
  store("10,20,999,999");
  EXPECT_EQ(fensterPositionLaden(&dlg), 0);
  EXPECT_EQ(dlg.pos(), QPoint(20, 10));
  EXPECT_EQ(dlg.size(), QSize(300, 200));
}

TEST_F(DialogPosition, AllMinusOneMeansMaximised) {
  store("-1,-1,-1,-1");
  EXPECT_EQ(fensterPositionLaden(&dlg), 0);
  EXPECT_TRUE(dlg.windowState() & Qt::WindowMaximized);
  dlg.showMaximized();
  fensterPositionSpeichern(&dlg);
  EXPECT_EQ(IniFile(ini.path()).readString("frmTest", "Fenster"), "-1,-1,-1,-1");
}

TEST_F(DialogPosition, UnreadableEntryCountsAsMissing) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QPoint centred((screen.width() - 300) / 2, (screen.height() - 200) / 2);
  for (const char* bad : {"10,x,200,300", "10,20,30", "abc", ","}) {
    store(bad);
    dlg.move(1, 2);
    EXPECT_EQ(fensterPositionLaden(&dlg), -1) << bad;
    EXPECT_EQ(dlg.size(), QSize(300, 200)) << bad;
    EXPECT_EQ(dlg.pos(), centred) << bad;  // as without an entry
  }
}

TEST(FormHelper, NoWindowGivesMinusOne) {
  EXPECT_EQ(fensterPositionLaden(nullptr), -1);
  EXPECT_EQ(fensterPositionSpeichern(nullptr), -1);
  EXPECT_EQ(speichereSortierung(nullptr, "name", 1, 0), -1);
}

// --- Column widths and sort state survive a restart

TEST(FormHelper, ColumnWidthsSurviveARestart) {
  TempMainIni ini;
  QWidget form;
  form.setObjectName("frmBesitzer");
  {
    ReportListView lv(&form);
    lv.setObjectName("lstvBesitzer");
    lv.addColumn("Name", 115);
    lv.addColumn("ID", 0);
    lv.addColumn("Ort", 100);
    lv.setColumnWidth(2, 140);
    lvSpaltenbreitenSpeichern(&form, &lv);
  }
  EXPECT_EQ(IniFile(ini.path()).readString("frmBesitzer.lstvBesitzer", "width_2"), "140");
  IniFile(ini.path()).writeString("frmBesitzer.lstvBesitzer", "width_0", "breit");
  ReportListView lv(&form);
  lv.setObjectName("lstvBesitzer");
  lv.addColumn("Name", 115);
  lv.addColumn("ID", 0);
  lv.addColumn("Ort", 100);
  lv.addColumn("Neu", 50);  // not stored yet
  lvSpaltenbreitenLaden(&form, &lv);
  EXPECT_EQ(lv.columnWidth(0), 115);  // not a number: keeps its width
  EXPECT_EQ(lv.columnWidth(1), 0);
  EXPECT_EQ(lv.columnWidth(2), 140);
  EXPECT_EQ(lv.columnWidth(3), 50);
}

TEST(FormHelper, SortStateSurvivesARestart) {
  TempMainIni ini;
  EXPECT_EQ(leseSortierung("frmNirgends"), ";1;0");
  QWidget window;
  window.setObjectName("frmLieferant");
  EXPECT_EQ(speichereSortierung(&window, "ort", 0, 1), 0);
  EXPECT_EQ(leseSortierung("FRMLIEFERANT"), "ort;0;1");
  IniFile(ini.path()).writeString("frmLieferant", "Sort-Dir", "65535");
  EXPECT_EQ(leseSortierungWerte("frmLieferant").richtung, -1);  // a 16-bit value
}

// --- List navigation and letters

class ListHelpers : public ::testing::Test {
 protected:
  ReportListView lv;
  void SetUp() override {
    lv.addColumn("Name", 100);
    lv.addColumn("ID", 0);
    lv.addRow("Anders", {"11"});
    lv.addRow("Imker", {"12"});
    lv.addRow("Jansen", {"13"});
    lv.addRow("Schulz", {"14"});
  }
};

TEST_F(ListHelpers, StepsThroughTheListAndStopsAtTheEnds) {
  EXPECT_EQ(lvNaechsterEintrag(&lv), -1);  // nothing selected
  lv.selectRow(2);
  EXPECT_EQ(lvNaechsterEintrag(&lv), 14);
  EXPECT_EQ(lvNaechsterEintrag(&lv), 14);  // the last row stays selected
  EXPECT_EQ(lv.selectedRow(), 3);
  lv.selectRow(0);
  EXPECT_EQ(lvVorherigerEintrag(&lv), 11);
  EXPECT_EQ(lv.selectedRow(), 0);
  lv.setSubItem(1, 0, "-1");
  EXPECT_EQ(lvNaechsterEintrag(&lv), 11);  // a "-1" row is not stepped onto
  lv.clear();
  EXPECT_EQ(lvVorherigerEintrag(&lv), -1);
}

TEST_F(ListHelpers, LetterButtonsWriteThePatternOrJump) {
  QComboBox columns;
  columns.addItems({"Kundennr", "Name", "Ort"});
  int changes = 0;
  QObject::connect(&columns, &QComboBox::currentIndexChanged, [&] { ++changes; });
  QLineEdit search;
  QCheckBox jump;
  QString column = "ort";
  struct Case {
    const char* letters;
    const char* pattern;
  } cases[] = {{"A", "A"}, {"IJ", "I**J"}, {"123", "1**2"}, {"Sch", "Sch"}, {"YZ", "Y**Z"}};
  for (const auto& c : cases) {
    alphabetSuche(c.letters, column, &columns, &search, &jump, &lv);
    EXPECT_EQ(search.text(), c.pattern) << c.letters;
  }
  EXPECT_EQ(column, "Name");
  EXPECT_EQ(changes, 0);  // choosing the column is not a user's change

  jump.setChecked(true);
  search.clear();
  alphabetSuche("IJ", column, &columns, &search, &jump, &lv);
  EXPECT_EQ(lv.selectedRow(), 1);
  EXPECT_TRUE(search.text().isEmpty());
  alphabetSuche("Sch", column, &columns, &search, &jump, &lv);
  EXPECT_EQ(lv.selectedRow(), 3);
  alphabetSuche("WX", column, &columns, &search, &jump, &lv);
  EXPECT_EQ(lv.selectedRow(), 3);  // no match: unchanged
}

TEST(FormHelper, LastColumnFillsTheListButNeverShrinks) {
  ReportListView lv;
  lv.resize(400, 200);
  lv.addColumn("A", 100);
  lv.addColumn("B", 80);
  lv.addColumn("ID", 0);
  lvLetzteSpalteAnpassen(&lv);
  const int scrollBar = lv.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &lv);
  EXPECT_EQ(lv.columnWidth(1), 400 - 2 * lv.frameWidth() - 100 - scrollBar);
  EXPECT_EQ(lv.columnWidth(2), 0);
  lv.resize(100, 200);
  lvLetzteSpalteAnpassen(&lv);
  EXPECT_GT(lv.columnWidth(1), 80);
}

TEST(FormHelper, ListSetUpScalesTranslatesAndTakesTheRowHeight) {
  setScreenDpi(120);
  ReportListView lv;
  lv.resize(100, 100);
  initAdvListView(&lv, {"Name", "ID", "Ort"}, {100, 0, 80});
  EXPECT_EQ(lv.columnCount(), 3);
  EXPECT_EQ(lv.columnCaption(0), _("Name"));
  EXPECT_EQ(lv.columnWidth(0), 125);
  EXPECT_EQ(lv.columnWidth(1), 0);
  EXPECT_EQ(lv.itemHeight(), 21);  // 17 at 96 dpi
  setScreenDpi(0);
}

TEST(FormHelper, NotesGridLayout) {
  setScreenDpi(96);
  QTableWidget grid;
  grid.resize(300, 120);
  notizGridInit(&grid);
  EXPECT_EQ(grid.columnCount(), 4);
  EXPECT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), _("Datum"));
  EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), _("Text"));
  EXPECT_EQ(grid.columnWidth(0), 0);
  EXPECT_EQ(grid.columnWidth(1), 18);
  EXPECT_EQ(grid.columnWidth(2), 62);
  EXPECT_EQ(grid.columnWidth(3), 300 - 18 - 62 - 17);
  grid.resize(400, 120);
  notizGridResize(&grid);
  EXPECT_EQ(grid.columnWidth(3), 400 - 18 - 62 - 17);
  setScreenDpi(0);
}

TEST(FormHelper, LetterBarNamesItsButtonsAndReportsTheLetters) {
  QStringList pressed;
  QWidget parent;
  buchstabenLeiste(&parent, true, [&](const QString& l) { pressed << l; });
  auto* ij = parent.findChild<QToolButton*>("SpeedButton15");
  auto* sch = parent.findChild<QToolButton*>("SpeedButton28");
  ASSERT_TRUE(ij && sch);
  ij->click();
  sch->click();
  EXPECT_EQ(pressed, (QStringList{"IJ", "Sch"}));
  QWidget without;
  buchstabenLeiste(&without, false, [](const QString&) {});
  EXPECT_EQ(without.findChildren<QToolButton*>().size(), 22);
}
