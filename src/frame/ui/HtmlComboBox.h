#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

// Draws items whose text is small HTML (coloured entries, bold parts). The HTML comes from
// HtmlItemDelegate::HtmlRole, else from the display text. Works for combo box popups, list
// widgets and item views alike.
class HtmlItemDelegate : public QStyledItemDelegate {
 public:
  static constexpr int HtmlRole = Qt::UserRole + 100;
  static constexpr int ColourRole = Qt::UserRole + 101;

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A chooser whose entries are HTML texts with a record id as item data (Qt::UserRole). The plain
// text of an entry is its display text (what currentText() and findText() see and what an
// editable box shows); the HTML is drawn in the list and in the closed box.
class HtmlComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit HtmlComboBox(QWidget* parent = nullptr);

  // Adds an entry; returns its index.
  int addHtmlItem(const QString& html, const QVariant& id = {});
  // Adds text in a colour, written as <font color="#RRGGBB">text</font>.
  int addColouredItem(const QString& text, const QColor& colour, const QVariant& id = {});

  QString itemHtml(int index) const;
  QString currentHtml() const { return itemHtml(currentIndex()); }
  // The colour an entry was added with (invalid when none).
  QColor itemColour(int index) const;

  // The record id of an entry (fallback when there is none or it is not a number).
  qint64 itemId(int index, qint64 fallback = -1) const;
  qint64 currentId(qint64 fallback = -1) const { return itemId(currentIndex(), fallback); }
  // Index of the first entry with this id, -1 when none.
  int findId(qint64 id) const;
  // Selects the first entry with this id; false (selection unchanged) when there is none.
  bool selectId(qint64 id);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
