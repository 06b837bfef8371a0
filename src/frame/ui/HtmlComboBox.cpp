#include "frame/ui/HtmlComboBox.h"

#include <QApplication>
#include <QPainter>
#include <QStylePainter>

#include "frame/ui/HtmlText.h"

namespace {

QString htmlOf(const QModelIndex& index) {
  const QVariant html = index.data(HtmlItemDelegate::HtmlRole);
  return html.isValid() ? html.toString() : index.data(Qt::DisplayRole).toString();
}

}  // namespace

void HtmlItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString html = htmlOf(index);
  opt.text.clear();
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  const QRect textRect =
      style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
  const bool selected = opt.state & QStyle::State_Selected;
  const QColor colour = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  htmltext::paint(painter, textRect, html, opt.font, colour);
}

QSize HtmlItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  opt.text = htmltext::toPlain(htmlOf(index));
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
}

HtmlComboBox::HtmlComboBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new HtmlItemDelegate(this));
}

int HtmlComboBox::addHtmlItem(const QString& html, const QVariant& id) {
  const int index = count();
  addItem(htmltext::toPlain(html), id);
  setItemData(index, html, HtmlItemDelegate::HtmlRole);
  return index;
}

int HtmlComboBox::addColouredItem(const QString& text, const QColor& colour, const QVariant& id) {
  const int index = addHtmlItem(htmltext::colouredEntry(text, colour), id);
  setItemData(index, colour, HtmlItemDelegate::ColourRole);
  return index;
}

QString HtmlComboBox::itemHtml(int index) const {
  if (index < 0 || index >= count()) return {};
  const QVariant html = itemData(index, HtmlItemDelegate::HtmlRole);
  return html.isValid() ? html.toString() : itemText(index).toHtmlEscaped();
}

QColor HtmlComboBox::itemColour(int index) const {
  if (index < 0 || index >= count()) return {};
  return itemData(index, HtmlItemDelegate::ColourRole).value<QColor>();
}

qint64 HtmlComboBox::itemId(int index, qint64 fallback) const {
  if (index < 0 || index >= count()) return fallback;
  bool ok = false;
  const qint64 id = itemData(index).toLongLong(&ok);
  return ok ? id : fallback;
}

int HtmlComboBox::findId(qint64 id) const {
  for (int i = 0; i < count(); ++i)
    if (itemId(i, id - 1) == id) return i;
  return -1;
}

bool HtmlComboBox::selectId(qint64 id) {
  const int index = findId(id);
  if (index < 0) return false;
  setCurrentIndex(index);
  return true;
}

void HtmlComboBox::paintEvent(QPaintEvent* event) {
  if (isEditable()) {
    QComboBox::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  const QString html = currentHtml();
  opt.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  htmltext::paint(&painter, field.adjusted(2, 0, -2, 0), html, font(), palette().color(QPalette::ButtonText));
}
