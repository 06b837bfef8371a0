#include "datastore/ui/uTranslateWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QMetaProperty>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTreeWidget>

#include <deque>

#include "datastore/uTranslate.h"

namespace {

// The text properties a window carries; the object name is never among them.
constexpr const char* kTextProperties[] = {
    "windowTitle", "title",     "subTitle",        "text",   "iconText", "toolTip",
    "statusTip",   "whatsThis", "placeholderText", "prefix", "suffix",   "specialValueText",
};

constexpr char kIgnoreProperty[] = "_tpIgnore";

// What the user types into an edit is data, not interface text.
bool holdsData(const QObject* object, const char* property) {
  return qstrcmp(property, "text") == 0 &&
         (object->inherits("QLineEdit") || object->inherits("QAbstractSpinBox"));
}

template <class Setter>
void retext(const QString& text, Setter set) {
  if (text.isEmpty()) return;
  const QString translated = _(text);
  if (translated != text) set(translated);
}

void translateTreeHeader(QTreeWidgetItem* header) {
  if (!header) return;
  for (int col = 0; col < header->columnCount(); ++col) {
    retext(header->text(col), [&](const QString& t) { header->setText(col, t); });
    retext(header->toolTip(col), [&](const QString& t) { header->setToolTip(col, t); });
  }
}

void translateTableItem(QTableWidgetItem* item) {
  if (!item) return;
  retext(item->text(), [&](const QString& t) { item->setText(t); });
  retext(item->toolTip(), [&](const QString& t) { item->setToolTip(t); });
}

// Texts that live in items rather than in properties.
void translateItems(QObject* object) {
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    for (int i = 0; i < combo->count(); ++i)
      retext(combo->itemText(i), [&](const QString& t) { combo->setItemText(i, t); });
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      retext(item->text(), [&](const QString& t) { item->setText(t); });
      retext(item->toolTip(), [&](const QString& t) { item->setToolTip(t); });
    }
  } else if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
    translateTreeHeader(tree->headerItem());
  } else if (auto* table = qobject_cast<QTableWidget*>(object)) {
    for (int c = 0; c < table->columnCount(); ++c) translateTableItem(table->horizontalHeaderItem(c));
    for (int r = 0; r < table->rowCount(); ++r) translateTableItem(table->verticalHeaderItem(r));
  } else if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
    for (int i = 0; i < tabs->count(); ++i) {
      retext(tabs->tabText(i), [&](const QString& t) { tabs->setTabText(i, t); });
      retext(tabs->tabToolTip(i), [&](const QString& t) { tabs->setTabToolTip(i, t); });
    }
  } else if (auto* box = qobject_cast<QToolBox*>(object)) {
    for (int i = 0; i < box->count(); ++i) {
      retext(box->itemText(i), [&](const QString& t) { box->setItemText(i, t); });
      retext(box->itemToolTip(i), [&](const QString& t) { box->setItemToolTip(i, t); });
    }
  }
}

void translateObject(QObject* object) {
  if (object->property(kIgnoreProperty).toBool()) return;
  for (const char* property : kTextProperties) {
    if (!holdsData(object, property)) TranslateProperty(object, property);
  }
  translateItems(object);
}

}  // namespace

bool TranslateProperty(QObject* object, const char* property) {
  if (!object) return false;
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty(property);
  if (index < 0) return false;
  const QMetaProperty p = meta->property(index);
  if (p.metaType().id() != QMetaType::QString || !p.isWritable()) return false;
  retext(p.read(object).toString(), [&](const QString& t) {
    if (!p.write(object, t)) {
      qWarning("Property %s of %s cannot be translated", property, meta->className());
    }
  });
  return true;
}

void TP_Ignore(QObject* object) {
  if (object) object->setProperty(kIgnoreProperty, true);
}

void TranslateProperties(QObject* root) {
  if (!moCodeSetzen() || !root) return;
  // Breadth first over everything the root owns, each object once.
  std::deque<QObject*> queue{root};
  QSet<QObject*> visited;
  while (!queue.empty()) {
    QObject* object = queue.front();
    queue.pop_front();
    if (!object || visited.contains(object)) continue;
    visited.insert(object);
    translateObject(object);
    for (QObject* child : object->children()) queue.push_back(child);
  }
}
