#include <gtest/gtest.h>

#include <QHeaderView>

#include "WindowKit.h"
#include "frame/ui/HtmlComboBox.h"
#include "frame/ui/HtmlText.h"
#include "frame/ui/ReportListView.h"

namespace {

class ListView : public ::testing::Test {
 protected:
  ReportListView lv;
  void SetUp() override {
    lv.resize(500, 300);
    lv.addColumn("Name", 120);
    lv.addColumn("ID", 0);
    lv.addColumn("Betrag", 80, Qt::AlignRight);
    lv.addColumn("Datum", 80);
  }
  QStringList column(int c) const {
    QStringList out;
    for (int r = 0; r < lv.rowCount(); ++r) out << lv.cellText(r, c);
    return out;
  }
  QPoint cellCentre(int row, int column) { return lv.visualRect(lv.model()->index(row, column)).center(); }
};

}  // namespace

TEST_F(ListView, RowsCarryCaptionSubItemsAndTheHiddenId) {
  lv.addRow("Müller", {"17", "12,50", "01.02.2023"});
  lv.addRow("Anders", {"5"});
  EXPECT_EQ(lv.rowCount(), 2);
  EXPECT_EQ(lv.columnWidth(1), 0);
  EXPECT_EQ(lv.subItem(1, 1), "");  // a sub-item the row lacks
  EXPECT_EQ(lv.rowId(0), 17);
  EXPECT_EQ(lv.findRowById(5), 1);
  EXPECT_EQ(lv.findRowById(99), -1);
  lv.setSubItem(1, 2, "03.03.2023");
  EXPECT_EQ(lv.subItems(1), (QStringList{"5", "", "03.03.2023"}));
  EXPECT_EQ(lv.model()->data(lv.model()->index(1, 3)).toString(), "03.03.2023");
  lv.setSubItem(0, 0, "kein");
  EXPECT_EQ(lv.rowId(0), -1);
}

TEST_F(ListView, UpdateTellsTheViewOnceAndKeepsItConsistent) {
  lv.addRow("alt", {"1"});
  int inserted = 0, reset = 0;
  QObject::connect(lv.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
  QObject::connect(lv.model(), &QAbstractItemModel::modelReset, [&] { ++reset; });
  {
    ListUpdate update(&lv);
    for (int i = 0; i < 100; ++i) lv.addRow(QString::number(i), {QString::number(i + 10)});
    EXPECT_EQ(lv.rowCount(), 101);
    EXPECT_EQ(lv.model()->rowCount(), 1);  // the view sees the old rows meanwhile
  }
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(reset, 0);
  EXPECT_EQ(lv.model()->rowCount(), 101);

  lv.selectRow(3);
  {
    ListUpdate update(&lv);
    lv.clear();
    lv.addRow("neu", {"7"});
  }
  EXPECT_EQ(reset, 1);
  EXPECT_EQ(lv.model()->rowCount(), 1);
  EXPECT_EQ(lv.selectedRow(), -1);
  lv.selectRow(0);
  EXPECT_EQ(lv.selectedRow(), 0);
}

TEST_F(ListView, SortsNumbersDatesAndTextsAndKeepsTheSelection) {
  testsupport::GermanFormat german;
  lv.addRow("beta", {"1", "10,5", "02.01.2023"});
  lv.addRow("Alpha", {"2", "9", "31.12.2022"});
  lv.addRow("", {"3", "", ""});
  lv.addRow("Ärger", {"4", "100", "15.01.2023"});
  lv.selectRow(0);

  lv.sortRows(2, Qt::AscendingOrder);
  EXPECT_EQ(column(2), (QStringList{"", "9", "10,5", "100"}));
  EXPECT_EQ(lv.rowId(lv.selectedRow()), 1);  // the same record stays selected

  lv.sortRows(3, Qt::DescendingOrder);
  EXPECT_EQ(column(3), (QStringList{"15.01.2023", "02.01.2023", "31.12.2022", ""}));

  lv.sortRows(0, Qt::AscendingOrder);
  EXPECT_EQ(column(0).first(), "");
  EXPECT_EQ(column(0)[1], "Alpha");
  EXPECT_EQ(lv.rowId(lv.selectedRow()), 1);

  lv.setSortOnHeaderClick(true);
  windowkit::showActive(&lv);
  lv.header()->setSortIndicator(2, Qt::DescendingOrder);  // what a header click does
  EXPECT_EQ(column(2), (QStringList{"100", "10,5", "9", ""}));
}

TEST_F(ListView, CellStylesBandRowsAndOwnerDrawingOverrides) {
  for (int i = 0; i < 5; ++i) lv.addRow(QString::number(i), {QString::number(i)});
  lv.setBanding(2);
  EXPECT_EQ(lv.cellStyle(0, 0).background, farbeListeSpalte1);
  EXPECT_EQ(lv.cellStyle(1, 2).background, farbeListeHell);
  EXPECT_EQ(lv.cellStyle(2, 1).background, farbeListeSpalte2);
  EXPECT_FALSE(lv.cellStyle(3, 2).background.isValid());
  lv.setCellStyler([&](int row, int column, CellStyle& s) {
    if (row == 4 && column > 0) s.text = QColor(255, 0, 0);
    if (lv.caption(row) == "3") s.bold = true;
  });
  EXPECT_EQ(lv.cellStyle(4, 1).text, QColor(255, 0, 0));
  EXPECT_EQ(lv.cellStyle(4, 0).background, farbeListeSpalte1);
  EXPECT_TRUE(lv.cellStyle(3, 0).bold);
  lv.setItemHeight(30);
  windowkit::showActive(&lv);
  EXPECT_EQ(lv.visualRect(lv.model()->index(1, 0)).height(), 30);
  EXPECT_FALSE(lv.grab().isNull());  // paints with styles, HTML and images
}

TEST_F(ListView, ClicksCheckBoxesAndLinks) {
  lv.setCheckBoxes(true);
  lv.setHtmlColumn(3, true);
  lv.setColumnWidth(3, 200);
  lv.addRow("Müller", {"17", "", "<a href=\"kunde;17\">Müller</a>"});
  lv.addRow("Anders", {"5", "", "<b>kein Link</b>"});
  windowkit::showActive(&lv);
  int lastClicked = -2, checks = 0;
  QStringList links;
  QObject::connect(&lv, &ReportListView::rowClicked, [&](int row) { lastClicked = row; });
  QObject::connect(&lv, &ReportListView::linkActivated, [&](int, int, const QString& l) { links << l; });
  QObject::connect(&lv, &ReportListView::rowCheckChanged, [&] { ++checks; });

  const QRect linkCell = lv.visualRect(lv.model()->index(0, 3));
  windowkit::click(lv.viewport(), QPoint(linkCell.left() + 8, linkCell.center().y()));
  EXPECT_EQ(links, QStringList{"kunde;17"});
  EXPECT_EQ(lastClicked, 0);
  EXPECT_EQ(lv.selectedRow(), 0);

  windowkit::click(lv.viewport(), cellCentre(1, 3));
  EXPECT_EQ(links.size(), 1);
  EXPECT_EQ(lv.selectedRow(), 1);

  windowkit::click(lv.viewport(), QPoint(10, lv.viewport()->height() - 5));
  EXPECT_EQ(lastClicked, -1);  // below the last row

  lv.setChecked(1, true);
  EXPECT_TRUE(lv.isChecked(1));
  EXPECT_EQ(checks, 1);
  lv.model()->setData(lv.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);  // as a click does
  EXPECT_FALSE(lv.isChecked(1));
  EXPECT_EQ(checks, 2);
}

TEST(HtmlCombo, EntriesCarryHtmlColourPlainTextAndId) {
  HtmlComboBox cmb;
  cmb.addColouredItem("Kunde & Co", QColor(255, 128, 0), 7);
  cmb.addHtmlItem("<b>Tierarzt</b>", 9);
  EXPECT_EQ(cmb.itemText(0), "Kunde & Co");
  EXPECT_EQ(cmb.itemHtml(0), "<font color=\"#FF8000\">Kunde &amp; Co</font>");
  EXPECT_EQ(cmb.itemColour(0), QColor(255, 128, 0));
  EXPECT_FALSE(cmb.itemColour(1).isValid());
  EXPECT_EQ(cmb.findText("Tierarzt"), 1);
  EXPECT_TRUE(cmb.selectId(9));
  EXPECT_EQ(cmb.currentId(), 9);
  EXPECT_FALSE(cmb.selectId(4));
  EXPECT_EQ(cmb.currentIndex(), 1);
  EXPECT_EQ(cmb.itemId(5, -3), -3);
  cmb.resize(150, 25);
  EXPECT_FALSE(cmb.grab().isNull());
}

TEST(HtmlCombo, PlainTextOfHtml) {
  struct Case {
    const char* html;
    const char* plain;
  } cases[] = {{"<font color=\"#FF0000\">*** Besitzer fehlt ***</font>", "*** Besitzer fehlt ***"},
               {"a &lt;b&gt; &amp; c", "a <b> & c"},
               {"Zeile<br>zwei", "Zeile\nzwei"},
               {"offen <b", "offen "},
               {"100 &euro;", "100 &euro;"}};
  for (const auto& c : cases) EXPECT_EQ(htmltext::toPlain(c.html), c.plain) << c.html;
}
