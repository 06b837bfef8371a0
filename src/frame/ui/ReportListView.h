#pragma once

#include <QColor>
#include <QIcon>
#include <QStringList>
#include <QTreeView>
#include <QVariant>

#include <functional>

class ReportListModel;

// How one cell of a ReportListView is drawn; the list's cell styler may change any field.
struct CellStyle {
  QColor background;  // invalid: the list's own
  QColor text;        // invalid: the list's own
  bool bold = false;
  bool html = false;  // the cell text is small HTML (see HtmlText.h)
};

// The report-style list of the list windows. Each row has a caption (column 0) and sub-items
// (columns 1, 2, ...); the list windows keep the record id in the first sub-item, in a column of
// width 0. Whole-row selection, read-only, optional check boxes and images in column 0, owner
// drawing through a cell styler, HTML cells with clickable links, and sorting by column.
//
// Long lists are filled between beginUpdate() and endUpdate(): the view then learns of all new
// rows at once.
class ReportListView : public QTreeView {
  Q_OBJECT
 public:
  using CellStyler = std::function<void(int row, int column, CellStyle& style)>;

  explicit ReportListView(QWidget* parent = nullptr);
  ~ReportListView() override;

  // Columns. Width 0 hides a column; columnWidth() / setColumnWidth() come with the tree view.
  int addColumn(const QString& caption, int width, Qt::Alignment align = Qt::AlignLeft);
  void clearColumns();
  int columnCount() const;
  QString columnCaption(int column) const;
  void setColumnCaption(int column, const QString& caption);

  // Rows. Sub-item i is column i + 1; reading a sub-item a row lacks gives an empty text.
  int rowCount() const;
  int addRow(const QString& caption, const QStringList& subItems = {});
  int insertRow(int row, const QString& caption, const QStringList& subItems = {});
  void removeRow(int row);
  void clear();
  QString caption(int row) const;
  void setCaption(int row, const QString& caption);
  QString subItem(int row, int index) const;
  void setSubItem(int row, int index, const QString& text);
  QStringList subItems(int row) const;
  void setSubItems(int row, const QStringList& subItems);
  // Caption for column 0, else the sub-item of the column.
  QString cellText(int row, int column) const;
  // The record id in the first sub-item (fallback when it is not a number).
  qint64 rowId(int row, qint64 fallback = -1) const;
  // The first row whose first sub-item is this id, -1 when none.
  int findRowById(qint64 id) const;
  QVariant rowData(int row) const;
  void setRowData(int row, const QVariant& data);

  void beginUpdate();
  void endUpdate();
  bool isUpdating() const;

  // Check boxes in column 0.
  void setCheckBoxes(bool on);
  bool checkBoxes() const { return checkBoxes_; }
  bool isChecked(int row) const;
  void setChecked(int row, bool checked);

  // Images in column 0, chosen per row by index (-1: none).
  void setImages(const QList<QIcon>& images);
  int imageIndex(int row) const;
  void setImageIndex(int row, int image);

  // Selection: the selected row (the current one when several are), -1 when none and while an
  // update runs (the rows the selection refers to may be gone).
  int selectedRow() const;
  QList<int> selectedRows() const;
  // Selects, makes current and scrolls into view; -1 clears the selection.
  void selectRow(int row);
  void setMultiSelect(bool on);

  // Appearance: the item height (0: from the font), the cell styler (owner drawing), the
  // house banding (rows in pairs, the given number of leading columns shaded; 0: off) and
  // columns whose text is HTML.
  void setItemHeight(int pixels);
  int itemHeight() const { return itemHeight_; }
  void setCellStyler(CellStyler styler);
  void setBanding(int firstColumns);
  void setHtmlColumn(int column, bool html);
  // The style a cell is drawn with (banding, HTML columns, then the styler).
  CellStyle cellStyle(int row, int column) const;

  // Sorting: numbers as numbers, dates in the short date format as dates, else text without
  // regard to case; empty cells first. Clicking a header sorts when sortOnHeaderClick is on.
  void sortRows(int column, Qt::SortOrder order);
  void setSortOnHeaderClick(bool on);

 signals:
  // A click or double click into the list; row and column are -1 below the last row.
  void rowClicked(int row, int column);
  void rowDoubleClicked(int row, int column);
  void currentRowChanged(int row);
  void rowCheckChanged(int row, bool checked);
  void linkActivated(int row, int column, const QString& link);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  friend class ReportListModel;
  QString linkAt(const QPoint& pos, int* row, int* column) const;

  ReportListModel* model_;
  CellStyler styler_;
  QVector<bool> htmlColumns_;
  int banding_ = 0;
  int itemHeight_ = 0;
  bool checkBoxes_ = false;
  QList<QIcon> images_;
};

// Fills a list view in one go: beginUpdate() now, endUpdate() when the object goes.
class ListUpdate {
 public:
  explicit ListUpdate(ReportListView* lv) : lv_(lv) { lv_->beginUpdate(); }
  ~ListUpdate() { lv_->endUpdate(); }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

 private:
  ReportListView* lv_;
};
