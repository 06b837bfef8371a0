#include "frame/ui/ReportListView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

#include "frame/ui/HtmlText.h"
#include "frame/ui/uFormHelper.h"
#include "platform/FormatSettings.h"

namespace {

struct Column {
  QString caption;
  Qt::Alignment align;
};

struct Row {
  QString caption;
  QStringList subItems;
  QVariant data;
  int image = -1;
  bool checked = false;

  // Column 0 is the caption, column c the sub-item c - 1.
  QString cell(int column) const {
    if (column == 0) return caption;
    return column - 1 < subItems.size() ? subItems[column - 1] : QString();
  }
};

}  // namespace

// Rows and columns of one list. While an update runs, the views go on seeing the rows they knew
// (shown_); endUpdate() tells them what changed in one step.
class ReportListModel : public QAbstractTableModel {
 public:
  explicit ReportListModel(ReportListView* view) : QAbstractTableModel(view), view_(view) {}

  std::vector<Column> columns;
  std::vector<Row> rows;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_; }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(columns.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const int r = index.row();
    const int c = index.column();
    if (r < 0 || r >= int(rows.size()) || c < 0 || c >= int(columns.size())) return {};
    const Row& row = rows[r];
    switch (role) {
      case Qt::DisplayRole: return row.cell(c);
      case Qt::TextAlignmentRole: return QVariant::fromValue(columns[c].align | Qt::AlignVCenter);
      case Qt::CheckStateRole:
        if (c == 0 && view_->checkBoxes_) return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
      case Qt::DecorationRole:
        if (c == 0 && row.image >= 0 && row.image < view_->images_.size()) return view_->images_[row.image];
        return {};
      default: return {};
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= int(rows.size())) return false;
    setChecked(index.row(), value.toInt() == int(Qt::Checked));
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && view_->checkBoxes_) f |= Qt::ItemIsUserCheckable;
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns.size())) return {};
    if (role == Qt::DisplayRole) return columns[section].caption;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns[section].align | Qt::AlignVCenter);
    return {};
  }

  void sort(int column, Qt::SortOrder order) override;

  // --- changes, told to the views at once or at the end of an update ---

  void insertRowAt(int at, Row row) {
    if (updating_ > 0) {
      if (at != int(rows.size())) structureChanged_ = true;
      rows.insert(rows.begin() + at, std::move(row));
      return;
    }
    beginInsertRows({}, at, at);
    rows.insert(rows.begin() + at, std::move(row));
    shown_ = int(rows.size());
    endInsertRows();
  }

  void removeRowAt(int at) {
    if (updating_ > 0) {
      rows.erase(rows.begin() + at);
      structureChanged_ = true;
      return;
    }
    beginRemoveRows({}, at, at);
    rows.erase(rows.begin() + at);
    shown_ = int(rows.size());
    endRemoveRows();
  }

  void clearRows() {
    if (rows.empty()) return;
    if (updating_ > 0) {
      rows.clear();
      structureChanged_ = true;
      return;
    }
    beginResetModel();
    rows.clear();
    shown_ = 0;
    endResetModel();
  }

  void rowChanged(int r) {
    if (updating_ > 0) {
      cellsChanged_ = true;
      return;
    }
    if (r < shown_) emit dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1)));
  }

  void setChecked(int r, bool on) {
    if (rows[r].checked == on) return;
    rows[r].checked = on;
    rowChanged(r);
    emit view_->rowCheckChanged(r, on);
  }

  void columnsChanged() {
    beginResetModel();
    shown_ = updating_ > 0 ? shown_ : int(rows.size());
    endResetModel();
  }

  void beginUpdate() {
    if (updating_++ == 0) {
      structureChanged_ = false;
      cellsChanged_ = false;
    }
  }

  void endUpdate() {
    if (updating_ == 0 || --updating_ > 0) return;
    const int now = int(rows.size());
    if (structureChanged_ || now < shown_) {
      beginResetModel();
      shown_ = now;
      endResetModel();
      return;
    }
    if (cellsChanged_ && shown_ > 0)
      emit dataChanged(index(0, 0), index(shown_ - 1, std::max(0, columnCount() - 1)));
    if (now > shown_) {
      beginInsertRows({}, shown_, now - 1);
      shown_ = now;
      endInsertRows();
    }
  }

  bool updating() const { return updating_ > 0; }

 private:
  ReportListView* view_;
  int shown_ = 0;
  int updating_ = 0;
  bool structureChanged_ = false;
  bool cellsChanged_ = false;
};

namespace {

// Sort key of one cell: numbers before dates before texts is never needed, because a column is
// compared by one kind only when all its non-empty cells share it.
struct SortKey {
  double number = 0;
  QString text;
  bool empty = false;
};

enum class SortKind { Number, Date, Text };

SortKind columnKind(const std::vector<QString>& cells) {
  bool numbers = true;
  bool dates = true;
  const QString& format = formatSettings().shortDateFormat;
  for (const QString& cell : cells) {
    if (cell.trimmed().isEmpty()) continue;
    double value = 0;
    if (numbers && !tryStrToFloat(cell, value)) numbers = false;
    if (dates && !QDate::fromString(cell.trimmed(), format).isValid()) dates = false;
    if (!numbers && !dates) break;
  }
  if (numbers) return SortKind::Number;
  if (dates) return SortKind::Date;
  return SortKind::Text;
}

}  // namespace

void ReportListModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= int(columns.size()) || rows.size() < 2) return;
  std::vector<QString> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(row.cell(column));
  const SortKind kind = columnKind(cells);
  const QString& format = formatSettings().shortDateFormat;
  std::vector<SortKey> keys(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const QString cell = cells[i].trimmed();
    SortKey& key = keys[i];
    key.empty = cell.isEmpty();
    if (key.empty) continue;
    if (kind == SortKind::Number)
      tryStrToFloat(cell, key.number);
    else if (kind == SortKind::Date)
      key.number = double(QDate::fromString(cell, format).toJulianDay());
    else
      key.text = cell.toCaseFolded();
  }
  std::vector<int> order_(rows.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
  const bool descending = order == Qt::DescendingOrder;
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const SortKey& x = keys[descending ? b : a];
    const SortKey& y = keys[descending ? a : b];
    if (x.empty || y.empty) return x.empty && !y.empty;
    if (kind == SortKind::Text) return x.text.localeAwareCompare(y.text) < 0;
    return x.number < y.number;
  });

  // Inside an update the views are told at its end.
  const bool tell = updating_ == 0;
  if (tell)
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  else
    structureChanged_ = true;
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  std::vector<int> newPlace(rows.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    sorted.push_back(std::move(rows[order_[i]]));
    newPlace[order_[i]] = int(i);
  }
  rows = std::move(sorted);
  if (!tell) return;
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& idx : before)
    after << (idx.row() < int(newPlace.size()) ? index(newPlace[idx.row()], idx.column()) : QModelIndex());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

namespace {

class ReportListDelegate : public QStyledItemDelegate {
 public:
  explicit ReportListDelegate(ReportListView* view) : QStyledItemDelegate(view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const CellStyle style = view_->cellStyle(index.row(), index.column());
    apply(opt, style);
    QString html;
    if (style.html) {
      html = opt.text;
      opt.text.clear();
    }
    QStyle* s = view_->style();
    s->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view_);
    if (!style.html) return;
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor colour = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    htmltext::paint(painter, textRect(opt), html, opt.font, colour, opt.displayAlignment);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (view_->itemHeight() > 0) size.setHeight(view_->itemHeight());
    return size;
  }

  QRect textRect(const QStyleOptionViewItem& opt) const {
    return view_->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view_).adjusted(2, 0, -2, 0);
  }

  static void apply(QStyleOptionViewItem& opt, const CellStyle& style) {
    if (style.background.isValid()) opt.backgroundBrush = style.background;
    if (style.text.isValid()) opt.palette.setColor(QPalette::Text, style.text);
    if (style.bold) opt.font.setBold(true);
  }

  // The option a cell is painted with, for hit tests of links.
  QStyleOptionViewItem optionFor(const QModelIndex& index) const {
    QStyleOptionViewItem opt;
    opt.initFrom(view_->viewport());
    opt.rect = view_->visualRect(index);
    opt.widget = view_;
    opt.font = view_->font();
    opt.features |= QStyleOptionViewItem::HasDisplay;
    initStyleOption(&opt, index);
    apply(opt, view_->cellStyle(index.row(), index.column()));
    return opt;
  }

 private:
  ReportListView* view_;
};

}  // namespace

ReportListView::ReportListView(QWidget* parent) : QTreeView(parent), model_(new ReportListModel(this)) {
  setModel(model_);
  setItemDelegate(new ReportListDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  viewport()->setMouseTracking(true);
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(0);
  header()->setSectionsMovable(false);
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header()->setSortIndicatorShown(false);
  connect(
      selectionModel(), &QItemSelectionModel::currentRowChanged, this,
      [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

ReportListView::~ReportListView() = default;

int ReportListView::addColumn(const QString& caption, int width, Qt::Alignment align) {
  model_->columns.push_back({caption, align});
  htmlColumns_.resize(int(model_->columns.size()));
  model_->columnsChanged();
  const int column = int(model_->columns.size()) - 1;
  setColumnWidth(column, width);
  return column;
}

void ReportListView::clearColumns() {
  model_->columns.clear();
  htmlColumns_.clear();
  model_->columnsChanged();
}

int ReportListView::columnCount() const {
  return int(model_->columns.size());
}

QString ReportListView::columnCaption(int column) const {
  return column >= 0 && column < columnCount() ? model_->columns[column].caption : QString();
}

void ReportListView::setColumnCaption(int column, const QString& caption) {
  if (column < 0 || column >= columnCount()) return;
  model_->columns[column].caption = caption;
  emit model_->headerDataChanged(Qt::Horizontal, column, column);
}

int ReportListView::rowCount() const {
  return int(model_->rows.size());
}

int ReportListView::addRow(const QString& caption, const QStringList& subItems) {
  return insertRow(rowCount(), caption, subItems);
}

int ReportListView::insertRow(int row, const QString& caption, const QStringList& subItems) {
  row = std::clamp(row, 0, rowCount());
  Row r;
  r.caption = caption;
  r.subItems = subItems;
  model_->insertRowAt(row, std::move(r));
  return row;
}

void ReportListView::removeRow(int row) {
  if (row >= 0 && row < rowCount()) model_->removeRowAt(row);
}

void ReportListView::clear() {
  model_->clearRows();
}

QString ReportListView::caption(int row) const {
  return row >= 0 && row < rowCount() ? model_->rows[row].caption : QString();
}

void ReportListView::setCaption(int row, const QString& caption) {
  if (row < 0 || row >= rowCount()) return;
  model_->rows[row].caption = caption;
  model_->rowChanged(row);
}

QString ReportListView::subItem(int row, int index) const {
  return index >= 0 ? cellText(row, index + 1) : QString();
}

void ReportListView::setSubItem(int row, int index, const QString& text) {
  if (row < 0 || row >= rowCount() || index < 0) return;
  QStringList& subs = model_->rows[row].subItems;
  while (subs.size() <= index) subs.append(QString());
  subs[index] = text;
  model_->rowChanged(row);
}

QStringList ReportListView::subItems(int row) const {
  return row >= 0 && row < rowCount() ? model_->rows[row].subItems : QStringList();
}

void ReportListView::setSubItems(int row, const QStringList& subItems) {
  if (row < 0 || row >= rowCount()) return;
  model_->rows[row].subItems = subItems;
  model_->rowChanged(row);
}

QString ReportListView::cellText(int row, int column) const {
  return row >= 0 && row < rowCount() && column >= 0 ? model_->rows[row].cell(column) : QString();
}

qint64 ReportListView::rowId(int row, qint64 fallback) const {
  qint64 id = 0;
  return tryStrToInt(subItem(row, 0), id) ? id : fallback;
}

int ReportListView::findRowById(qint64 id) const {
  for (int r = 0; r < rowCount(); ++r)
    if (rowId(r, id - 1) == id) return r;
  return -1;
}

QVariant ReportListView::rowData(int row) const {
  return row >= 0 && row < rowCount() ? model_->rows[row].data : QVariant();
}

void ReportListView::setRowData(int row, const QVariant& data) {
  if (row >= 0 && row < rowCount()) model_->rows[row].data = data;
}

void ReportListView::beginUpdate() {
  model_->beginUpdate();
}

void ReportListView::endUpdate() {
  model_->endUpdate();
}

bool ReportListView::isUpdating() const {
  return model_->updating();
}

void ReportListView::setCheckBoxes(bool on) {
  if (checkBoxes_ == on) return;
  checkBoxes_ = on;
  viewport()->update();
}

bool ReportListView::isChecked(int row) const {
  return row >= 0 && row < rowCount() && model_->rows[row].checked;
}

void ReportListView::setChecked(int row, bool checked) {
  if (row >= 0 && row < rowCount()) model_->setChecked(row, checked);
}

void ReportListView::setImages(const QList<QIcon>& images) {
  images_ = images;
  viewport()->update();
}

int ReportListView::imageIndex(int row) const {
  return row >= 0 && row < rowCount() ? model_->rows[row].image : -1;
}

void ReportListView::setImageIndex(int row, int image) {
  if (row < 0 || row >= rowCount()) return;
  model_->rows[row].image = image;
  model_->rowChanged(row);
}

int ReportListView::selectedRow() const {
  if (model_->updating()) return -1;
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isRowSelected(current.row(), {})) return current.row();
  const QModelIndexList rows = selectionModel()->selectedRows();
  int first = -1;
  for (const QModelIndex& idx : rows)
    if (first < 0 || idx.row() < first) first = idx.row();
  return first;
}

QList<int> ReportListView::selectedRows() const {
  QList<int> out;
  for (const QModelIndex& idx : selectionModel()->selectedRows()) out << idx.row();
  std::sort(out.begin(), out.end());
  return out;
}

void ReportListView::selectRow(int row) {
  if (row < 0 || row >= model_->rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex idx = model_->index(row, 0);
  selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(idx);
}

void ReportListView::setMultiSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ReportListView::setItemHeight(int pixels) {
  itemHeight_ = std::max(0, pixels);
  // The tree view measures uniform rows once; make it measure again.
  scheduleDelayedItemsLayout();
}

void ReportListView::setCellStyler(CellStyler styler) {
  styler_ = std::move(styler);
  viewport()->update();
}

void ReportListView::setBanding(int firstColumns) {
  banding_ = std::max(0, firstColumns);
  viewport()->update();
}

void ReportListView::setHtmlColumn(int column, bool html) {
  if (column < 0) return;
  if (column >= htmlColumns_.size()) htmlColumns_.resize(column + 1);
  htmlColumns_[column] = html;
  viewport()->update();
}

CellStyle ReportListView::cellStyle(int row, int column) const {
  CellStyle style;
  if (banding_ > 0) {
    const bool light = row % 4 < 2;
    if (column < banding_)
      style.background = light ? farbeListeSpalte1 : farbeListeSpalte2;
    else if (light)
      style.background = farbeListeHell;
  }
  style.html = column >= 0 && column < htmlColumns_.size() && htmlColumns_[column];
  if (styler_) styler_(row, column, style);
  return style;
}

void ReportListView::sortRows(int column, Qt::SortOrder order) {
  model_->sort(column, order);
}

void ReportListView::setSortOnHeaderClick(bool on) {
  header()->setSortIndicator(-1, Qt::AscendingOrder);
  setSortingEnabled(on);
  header()->setSortIndicatorShown(on);
}

QString ReportListView::linkAt(const QPoint& pos, int* row, int* column) const {
  const QModelIndex idx = indexAt(pos);
  if (row) *row = idx.isValid() ? idx.row() : -1;
  if (column) *column = idx.isValid() ? idx.column() : -1;
  if (!idx.isValid() || !cellStyle(idx.row(), idx.column()).html) return {};
  const auto* delegate = static_cast<const ReportListDelegate*>(itemDelegate());
  const QStyleOptionViewItem opt = delegate->optionFor(idx);
  return htmltext::anchorAt(delegate->textRect(opt), cellText(idx.row(), idx.column()), opt.font, pos,
                            opt.displayAlignment);
}

void ReportListView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  int row = -1;
  int column = -1;
  const QString link = linkAt(event->position().toPoint(), &row, &column);
  emit rowClicked(row, column);
  if (!link.isEmpty()) emit linkActivated(row, column, link);
}

void ReportListView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex idx = indexAt(event->position().toPoint());
  emit rowDoubleClicked(idx.isValid() ? idx.row() : -1, idx.isValid() ? idx.column() : -1);
}

void ReportListView::mouseMoveEvent(QMouseEvent* event) {
  QTreeView::mouseMoveEvent(event);
  const bool overLink = !linkAt(event->position().toPoint(), nullptr, nullptr).isEmpty();
  if (overLink)
    viewport()->setCursor(Qt::PointingHandCursor);
  else
    viewport()->unsetCursor();
}
