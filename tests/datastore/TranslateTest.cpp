#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtEndian>

#include <algorithm>
#include <utility>
#include <vector>

#include "datastore/uTranslate.h"
#include "datastore/ui/uTranslateWindow.h"
#include "support/Support.h"

namespace {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// A GNU MO file as msgfmt writes it (without hash table), in either byte order.
QByteArray moFile(Entries entries, bool bigEndian) {
  std::sort(entries.begin(), entries.end());
  const quint32 n = quint32(entries.size());
  QByteArray out;
  auto u32 = [&](quint32 v) {
    char b[4];
    if (bigEndian)
      qToBigEndian(v, b);
    else
      qToLittleEndian(v, b);
    out.append(b, 4);
  };
  const quint32 sources = 28, targets = sources + 8 * n;
  u32(0x950412de);
  u32(0);
  u32(n);
  u32(sources);
  u32(targets);
  u32(0);
  u32(0);
  quint32 offset = targets + 8 * n;
  QByteArray strings;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& e : entries) {
      const QByteArray& s = pass == 0 ? e.first : e.second;
      u32(quint32(s.size()));
      u32(offset + quint32(strings.size()));
      strings += s + '\0';
    }
  }
  return out + strings;
}

// Switches the language and catalogue folder for one test and returns to German afterwards.
class Language {
 public:
  Language(const QString& name, const QString& programDir) {
    setMoProgrammOrdner(programDir);
    setMoSprache(name);
    moCodeSetzen();
  }
  ~Language() {
    setMoSprache(QStringLiteral("deutsch"));
    moCodeSetzen();
    moFileClose();
    setMoProgrammOrdner({});
  }
};

QString writeCatalogue(const testsupport::TempDir& dir, const QString& code, const QByteArray& bytes) {
  return dir.write(QStringLiteral("locale/%1/LC_MESSAGES/default.mo").arg(code), bytes);
}

}  // namespace

TEST(Translate, LanguageNamesGiveCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"deutsch", "de"},  {"englisch", "en"}, {"english", "en"},     {"französisch", "fr"},
      {"francais", "fr"}, {"spanisch", "es"}, {"espanol", "es"},     {"schwedisch", "se"},
      {"svenska", "se"},  {"dänisch", "dk"},  {"dansk", "dk"},       {"italienisch", "it"},
      {"italiano", "it"}, {"Englisch", "de"}, {"klingonisch", "de"}, {"", "de"},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(sprachCode(QString::fromUtf8(name)), code) << name;
}

TEST(Translate, BuiltCatalogueTranslatesTexts) {
  Language en(QStringLiteral("englisch"), testsupport::programDir());
  EXPECT_EQ(moCode(), "en");
  EXPECT_EQ(_("Heute"), "Today");
  EXPECT_EQ(_("Wählen Sie ein Datum aus"), "Choose a date");  // umlaut key in UTF-8
  EXPECT_EQ(_("März"), "March");
  EXPECT_EQ(_("Gibt es nicht"), "Gibt es nicht");
  EXPECT_EQ(_(""), "");  // not the catalogue header
  EXPECT_EQ(moLookup("Neujahr"), "New Year's Day");
  EXPECT_EQ(moLookup("Neujah"), "Neujah");
  EXPECT_EQ(moLookup(""), "");
  QStringList lines{"Montag", "", "unbekannt", "Sonntag"};
  TranslateStrings(lines);
  EXPECT_EQ(lines, QStringList({"Monday", "", "unbekannt", "Sunday"}));
}

TEST(Translate, GermanOrUnknownLanguageLeavesTextsAlone) {
  for (const char* name : {"deutsch", "klingonisch"}) {
    Language lang(QString::fromUtf8(name), testsupport::programDir());
    EXPECT_EQ(moCode(), "de");
    EXPECT_EQ(_("Heute"), "Heute");
    QLabel label(QStringLiteral("Heute"));
    TranslateProperties(&label);
    EXPECT_EQ(label.text(), "Heute");
  }
}

TEST(Translate, EveryEntryFoundInBothByteOrders) {
  testsupport::TempDir dir;
  for (bool bigEndian : {false, true}) {
    for (int n : {0, 1, 2, 3, 5, 8, 9, 17}) {
      Entries entries;
      for (int i = 0; i < n; ++i) {
        entries.push_back(
            {QByteArray("k") + QByteArray::number(i * 2 + 10), QByteArray("T") + QByteArray::number(i)});
      }
      writeCatalogue(dir, "en", moFile(entries, bigEndian));
      Language en(QStringLiteral("english"), dir.path());
      for (const auto& [key, value] : entries) EXPECT_EQ(moLookup(key), value) << n << bigEndian;
      // Keys between, before and after the stored ones come back unchanged.
      for (int i = 0; i <= n; ++i) {
        const QByteArray miss = QByteArray("k") + QByteArray::number(i * 2 + 9);
        EXPECT_EQ(moLookup(miss), miss) << n << bigEndian;
      }
      EXPECT_TRUE(moFehler().isEmpty()) << moFehler().toStdString();
    }
  }
}

TEST(Translate, BrokenCatalogueFallsBackToGerman) {
  const QByteArray good = moFile({{"Heute", "Today"}, {"Neu", "New"}}, false);
  QByteArray badMagic = good;
  badMagic[0] = 'x';
  QByteArray tableOutside = good;
  qToLittleEndian<quint32>(0x7ffffff0, tableOutside.data() + 12);
  QByteArray stringOutside = good;
  qToLittleEndian<quint32>(0x7ffffff0, stringOutside.data() + 28 + 4);  // offset of the first key
  QByteArray hugeCount = good;
  qToLittleEndian<quint32>(0xffffffff, hugeCount.data() + 8);
  const QByteArray badUtf8 = moFile({{"Heute", "\xff\xfe"}}, false);

  const struct {
    const char* name;
    QByteArray bytes;
    const char* error;
  } cases[] = {
      {"empty", QByteArray(), "This file is not a valid GNU gettext mo file: "},
      {"truncated", good.left(12), "This file is not a valid GNU gettext mo file: "},
      {"bad magic", badMagic, "This file is not a valid GNU gettext mo file: "},
      {"table outside", tableOutside, "This file is not a valid GNU gettext mo file: "},
      {"huge count", hugeCount, "This file is not a valid GNU gettext mo file: "},
      {"string outside", stringOutside, ""},
      {"bad utf-8", badUtf8, ""},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const QString path = writeCatalogue(dir, "en", c.bytes);
    Language en(QStringLiteral("englisch"), dir.path());
    EXPECT_EQ(_("Heute"), "Heute") << c.name;
    EXPECT_EQ(moFehler(), *c.error ? QString::fromLatin1(c.error) + path : QString()) << c.name;
  }
}

TEST(Translate, MissingCatalogueIsTriedAgain) {
  testsupport::TempDir dir;
  Language en(QStringLiteral("englisch"), dir.path());
  EXPECT_EQ(_("Heute"), "Heute");
  EXPECT_EQ(moFehler(), "Cannot open file " + moDateiName());
  writeCatalogue(dir, "en", moFile({{"Heute", "Today"}}, true));
  EXPECT_EQ(_("Heute"), "Today");
  EXPECT_TRUE(moFehler().isEmpty());
}

TEST(Translate, WholeWindowIsTranslated) {
  QDialog dlg;
  dlg.setWindowTitle(QStringLiteral("Einstellungen"));
  auto* tabs = new QTabWidget(&dlg);
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("Adressen"));
  tabs->addTab(new QWidget, QStringLiteral("Pferde"));
  tabs->setTabToolTip(1, QStringLiteral("Kunden"));
  auto* group = new QGroupBox(QStringLiteral("Pferde"), page);
  auto* label = new QLabel(QStringLiteral("Kunden"), group);  // three levels down
  auto* save = new QPushButton(QStringLiteral("&Speichern"), group);
  save->setToolTip(QStringLiteral("Speichern"));
  auto* check = new QCheckBox(QStringLiteral("Neu"), group);
  auto* edit = new QLineEdit(QStringLiteral("Heute"), group);  // typed data stays
  edit->setPlaceholderText(QStringLiteral("Bemerkung"));
  auto* named = new QLabel(group);  // a name is never translated, an empty text stays empty
  named->setObjectName(QStringLiteral("Heute"));
  auto* data = new QLabel(QStringLiteral("Kunden"), group);
  TP_Ignore(data);
  auto* combo = new QComboBox(&dlg);
  combo->addItems({"* Alle *", "Schimmel"});
  auto* list = new QListWidget(&dlg);
  list->addItems({"Montag", "Dienstag"});
  auto* tree = new QTreeWidget(&dlg);
  tree->setHeaderLabels({"Bemerkung", "Nr"});
  auto* table = new QTableWidget(1, 2, &dlg);
  table->setHorizontalHeaderLabels({"Kunden", "Pferde"});
  auto* menu = new QMenu(QStringLiteral("Einstellungen"), &dlg);
  QAction* del = menu->addAction(QStringLiteral("Löschen"));

  Language en(QStringLiteral("english"), testsupport::programDir());
  TranslateProperties(&dlg);

  EXPECT_EQ(dlg.windowTitle(), "Settings");
  EXPECT_EQ(tabs->tabText(0), "Addresses");
  EXPECT_EQ(tabs->tabText(1), "Horses");
  EXPECT_EQ(tabs->tabToolTip(1), "Customers");
  EXPECT_EQ(group->title(), "Horses");
  EXPECT_EQ(label->text(), "Customers");
  EXPECT_EQ(save->text(), "&Save");
  EXPECT_EQ(save->toolTip(), "Save");
  EXPECT_EQ(check->text(), "New");
  EXPECT_EQ(edit->text(), "Heute");
  EXPECT_EQ(edit->placeholderText(), "Remark");
  EXPECT_EQ(named->objectName(), "Heute");
  EXPECT_EQ(named->text(), "");
  EXPECT_EQ(data->text(), "Kunden");
  EXPECT_EQ(combo->itemText(0), "* All *");
  EXPECT_EQ(combo->itemText(1), "Schimmel");
  EXPECT_EQ(list->item(0)->text(), "Monday");
  EXPECT_EQ(list->item(1)->text(), "Tuesday");
  EXPECT_EQ(tree->headerItem()->text(0), "Remark");
  EXPECT_EQ(tree->headerItem()->text(1), "Nr");
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Customers");
  EXPECT_EQ(menu->title(), "Settings");
  EXPECT_EQ(del->text(), "Delete");
}
