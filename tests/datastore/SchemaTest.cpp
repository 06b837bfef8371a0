// The shipped data sets: catalogue, seeds, counters and version of the empty one, and the
// consistency of the demo stable.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <vector>

#include "datastore/uDB.h"
#include "datastore/uDB_Help.h"
#include "support/TestDataSet.h"

namespace {

using testsupport::TestDataSet;

struct ColumnInfo {
  QString name;
  QString type;
};

QStringList tableNames() {
  QStringList names;
  TDBTable t = DB->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  for (; !t.eof(); t.next()) names << t.fieldAsString(QStringLiteral("name"));
  return names;
}

std::vector<ColumnInfo> columnsOf(const QString& table) {
  std::vector<ColumnInfo> cols;
  TDBTable t = DB->query(QStringLiteral("PRAGMA table_info(%1)").arg(sqlLiteral(table)));
  for (; !t.eof(); t.next())
    cols.push_back({t.fieldAsString(QStringLiteral("name")), t.fieldAsString(QStringLiteral("type"))});
  return cols;
}

QString idColumnOf(const QString& table) {
  for (const ColumnInfo& c : columnsOf(table))
    if (c.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ||
        c.name.compare(QLatin1String("nid"), Qt::CaseInsensitive) == 0)
      return c.name;
  return {};
}

QString scalar(const QString& sql) {
  TDBTable t = DB->query(sql);
  return t.eof() ? QStringLiteral("<no row>") : t.fieldByIndex(0).toString();
}

int count(const QString& sql) {
  return scalar(sql).toInt();
}

// Every table with an ID column has exactly one counter row, spelled as the table, at its highest
// ID; the next insert of the program then continues after the shipped rows.
void expectCountersAtHighestID() {
  for (const QString& table : tableNames()) {
    const QString id = idColumnOf(table);
    if (id.isEmpty()) continue;
    const QString where = QStringLiteral(" FROM _tblOffsets WHERE tbl=%1").arg(sqlLiteral(table));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*)") + where), 1) << qPrintable(table);
    const int highest = count(QStringLiteral("SELECT IFNULL(MAX([%1]),0) FROM [%2]").arg(id, table));
    EXPECT_EQ(count(QStringLiteral("SELECT idMax") + where), highest) << qPrintable(table);
  }
}

// The layer reads a column by its declared kind; a number column must never hold a text.
void expectNumbersStoredAsNumbers() {
  for (const QString& table : tableNames())
    for (const ColumnInfo& c : columnsOf(table)) {
      if (c.type != QLatin1String("INTEGER") && c.type != QLatin1String("REAL")) continue;
      EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE typeof([%2]) IN ('text','blob')")
                          .arg(table, c.name)),
                0)
          << qPrintable(table + u'.' + c.name);
    }
}

class SchemaTest : public testsupport::DataSetTest {};

TEST_F(SchemaTest, HoldsEveryColumnOfTheColumnList) {
  QFile list(testsupport::dataSourceFile(QStringLiteral("columns.txt")));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
  QSet<QString> catalogue;
  for (const QString& table : tableNames())
    for (const ColumnInfo& c : columnsOf(table)) catalogue.insert(table.toLower() + u' ' + c.name.toLower());

  QSet<QString> listedTables;
  QStringList missing;
  int pairs = 0;
  for (const QString& raw : QString::fromUtf8(list.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList parts = line.split(QRegularExpression(QStringLiteral("\\s+")));
    ASSERT_EQ(parts.size(), 2) << qPrintable(line);
    ++pairs;
    listedTables.insert(parts[0].toLower());
    if (!catalogue.contains(line.toLower().simplified())) missing << line;
  }
  EXPECT_GT(pairs, 1000);
  EXPECT_TRUE(missing.isEmpty()) << "missing in schema.sql: "
                                 << qPrintable(missing.join(QStringLiteral(", ")));
  for (const QString& table : tableNames())
    EXPECT_TRUE(listedTables.contains(table.toLower())) << "not in columns.txt: " << qPrintable(table);
}

TEST_F(SchemaTest, DeclaresOnlyTheFourTypesAndGivesEveryTableItsIDColumn) {
  const QSet<QString> kinds{QStringLiteral("INTEGER"), QStringLiteral("REAL"), QStringLiteral("TEXT"),
                            QStringLiteral("BLOB")};
  for (const QString& table : tableNames()) {
    for (const ColumnInfo& c : columnsOf(table))
      EXPECT_TRUE(kinds.contains(c.type)) << qPrintable(table + u'.' + c.name + u' ' + c.type);
    if (table != QLatin1String("_tblOffsets")) {
      EXPECT_FALSE(idColumnOf(table).isEmpty()) << "no id or nID column: " << qPrintable(table);
    }
  }
}

// The record-ID repair matches tables and their counter rows by these exact names.
TEST_F(SchemaTest, HoldsEveryTableOfTheIDMapUnderItsExactName) {
  static const char* const map[][2] = {{"Artikel", "ID"},
                                       {"Aufgaben", "nID"},
                                       {"Auftrag", "ID"},
                                       {"BelegNrA", "ID"},
                                       {"BelegNrE", "ID"},
                                       {"Besitzer", "ID"},
                                       {"buchung", "ID"},
                                       {"buchung_paare", "ID"},
                                       {"Einheit", "ID"},
                                       {"fuhrpark", "ID"},
                                       {"futterplan", "ID"},
                                       {"futterplantempl", "ID"},
                                       {"Kasse", "ID"},
                                       {"Kennwort", "nID"},
                                       {"Konten", "nID"},
                                       {"Kontenrahmen", "nID"},
                                       {"LeistGruppen", "ID"},
                                       {"Leistungen", "ID"},
                                       {"Lieferant", "ID"},
                                       {"Mitarbeiter", "ID"},
                                       {"mitarbeiterzeiten", "ID"},
                                       {"Notizen", "nID"},
                                       {"Papierkorb", "ID"},
                                       {"Pferd", "ID"},
                                       {"pferdimpfung", "ID"},
                                       {"RechnungsNr", "ID"},
                                       {"Settings", "ID"},
                                       {"SettingsMandant", "nID"},
                                       {"SettingsPlaner", "nID"},
                                       {"SettingsSortier", "nID"},
                                       {"Stall", "ID"},
                                       {"stallboxen", "ID"},
                                       {"stallintern", "ID"},
                                       {"Telefonbuch", "ID"},
                                       {"Termine", "ID"},
                                       {"TermineR", "ID"},
                                       {"VbAuftragPferd", "nID"},
                                       {"VbKassePferd", "nID"},
                                       {"Verbind", "ID"},
                                       {"VerbindAuftrag", "ID"},
                                       {"VerbindBeschlag", "ID"},
                                       {"VerbindBesitzStall", "ID"},
                                       {"VerbindLeistgruppe", "ID"},
                                       {"VerbindPferdKrankheit", "ID"},
                                       {"VerbindProfil", "ID"},
                                       {"VerbindStall", "ID"},
                                       {"ZAnrede", "nID"},
                                       {"ZAuftragstyp", "nID"},
                                       {"ZBeschlagsrhythmus", "nID"},
                                       {"zBesonderheiten", "nID"},
                                       {"zEisenart", "nID"},
                                       {"Zeitraeume", "nID"},
                                       {"ZeitraumPferde", "nID"},
                                       {"zHaltung", "nID"},
                                       {"zHornqualitaet", "nID"},
                                       {"zKategorie", "nID"},
                                       {"zLieferbedingung", "nID"},
                                       {"zPersonentypen", "nID"},
                                       {"ZPferdekrankheiten", "nID"},
                                       {"ZPferderassen", "nID"},
                                       {"zPferdeStatus", "nID"},
                                       {"zPflegehinweise", "nID"},
                                       {"zSkonto", "nID"},
                                       {"zStrahlfaeule", "nID"},
                                       {"zTierarten", "nID"},
                                       {"zVersandart", "nID"},
                                       {"zZahlungsart", "nID"}};
  const QStringList tables = tableNames();
  for (const auto& entry : map) {
    const QString table = QString::fromLatin1(entry[0]);
    ASSERT_TRUE(tables.contains(table)) << entry[0];
    EXPECT_EQ(idColumnOf(table).toLower(), QString::fromLatin1(entry[1]).toLower()) << entry[0];
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM _tblOffsets WHERE tbl=%1").arg(sqlLiteral(table))),
              1)
        << entry[0];
  }
}

TEST_F(SchemaTest, StandsAtVersion86) {
  ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM _dbversion")), 1);
  // Read the way the version check reads it: the highest text, a number with '.'.
  TDBTable t = DB->query(QStringLiteral("SELECT * FROM _dbversion ORDER BY db_version DESC LIMIT 1"));
  ASSERT_FALSE(t.eof());
  const double version = t.fieldAsString(QStringLiteral("db_version")).toDouble();
  EXPECT_NEAR(version, 8.6, 0.001);
  EXPECT_EQ(t.fieldAsString(QStringLiteral("db_version")), QStringLiteral("8.60000038146973"));
  EXPECT_EQ(t.fieldAsInteger(QStringLiteral("nID")), 1);
  EXPECT_GT(t.fieldAsDouble(QStringLiteral("changedate")), 40000.0);
}

TEST_F(SchemaTest, CountersStandAtTheHighestSeededID) {
  expectCountersAtHighestID();
}

// The program's first records continue after the shipped rows.
TEST_F(SchemaTest, NewRecordsContinueAfterTheSeededIDs) {
  clearFields();
  addTextField(QStringLiteral("text"), QStringLiteral("Herr Prof."));
  addTextField(QStringLiteral("briefanrede"), QStringLiteral("Herrn Prof."));
  EXPECT_EQ(DB->insertRecord(QStringLiteral("zanrede"), QStringLiteral("nid")), 7);
  clearFields();
  addTextField(QStringLiteral("Name"), QStringLiteral("Fohlen"));
  EXPECT_EQ(DB->insertRecord(QStringLiteral("pferd"), QStringLiteral("id")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pferd WHERE papierkorb = 0")), 1);
}

// What the login, the main window and the choosers read from a new data set.
TEST_F(SchemaTest, SeedsWhatTheProgramReadsAtStart) {
  const struct {
    const char* sql;
    const char* expected;
  } cases[] = {
      {"SELECT COUNT(*) FROM settings", "1"},
      {"SELECT COUNT(*) FROM settingsplaner", "1"},
      {"SELECT group_concat(var || '=' || kuerzel, ' ') FROM (SELECT * FROM settings2 ORDER BY id)",
       "W=W L=L R=R S=S F=F V=V"},
      {"SELECT COUNT(*) FROM settingsmandant WHERE nid=1 AND bezeichnung<>''", "1"},
      {"SELECT password || '|' || rechte FROM kennwort WHERE username='vexor'", "|0"},
      {"SELECT text FROM zauftragstyp WHERE nid=10", "Rechnung"},
      {"SELECT COUNT(*) FROM zauftragstyp WHERE text IN ('Rechnung','Quittung','Bestellung an Lieferant',"
       "'Barzahlungs-Vorgang')",
       "4"},
      {"SELECT report || '/' || titel FROM zauftragstyp WHERE text='Bestellung an Lieferant'",
       "lstBestellung.QR2/Bestellung"},
      {"SELECT titel FROM zauftragstyp WHERE text='Barzahlungs-Vorgang'", "Barzahlung"},
      {"SELECT COUNT(*) FROM zzahlungsart WHERE text='Lastschrift'", "1"},
      {"SELECT COUNT(*) FROM zpersonentypen WHERE text LIKE '%Kunde%'", "1"},
      {"SELECT COUNT(*) FROM zanrede WHERE nid<>0", "6"},
      {"SELECT COUNT(*) FROM zbeschlagsrhythmus WHERE nid<>0 AND tage>0", "7"},
      {"SELECT COUNT(*) FROM zpferdestatus WHERE nid<>0", "6"},
      // The standard accounts of the chart exist as accounts.
      {"SELECT COUNT(*) FROM kontenrahmen k WHERE EXISTS (SELECT 1 FROM konten WHERE "
       "kontonr=k.standardkonto) "
       "AND EXISTS (SELECT 1 FROM konten WHERE kontonr=k.standardkonto2) "
       "AND EXISTS (SELECT 1 FROM konten WHERE kontonr=k.standardkontobuchen) "
       "AND EXISTS (SELECT 1 FROM konten WHERE kontonr=k.standardkontokasse)",
       "1"},
      // An empty data set holds no business records.
      {"SELECT (SELECT COUNT(*) FROM besitzer) + (SELECT COUNT(*) FROM pferd) + (SELECT COUNT(*) FROM "
       "auftrag)"
       " + (SELECT COUNT(*) FROM kasse) + (SELECT COUNT(*) FROM termine)",
       "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scalar(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.sql;
}

class DemoDataSetTest : public ::testing::Test {
 protected:
  TestDataSet dataSet_{testsupport::demoDataSetFile()};
};

TEST_F(DemoDataSetTest, StoredOrderTotalsEqualTheSumsOfTheirPositions) {
  // The sums below are the net-price rules without order-wide rate, discount or rounding.
  ASSERT_EQ(scalar(QStringLiteral("SELECT nabrechnungstyp FROM settings")), QStringLiteral("0"));
  TDBTable t = DB->query(QStringLiteral(
      "SELECT a.id, a.rechbetrag, a.rechbetrag2, a.mwst, a.skonto, a.auftragstyp, a.bezahlt, a.davonbezahlt, "
      "SUM(p.anzahl*p.preis) AS netto, SUM(p.anzahl*p.preis*(1.0+p.mwst/100.0)) AS brutto, "
      "COUNT(p.id) AS posten FROM auftrag a LEFT JOIN verbindauftrag p ON p.auftragindex=a.id GROUP BY "
      "a.id"));
  int orders = 0;
  for (; !t.eof(); t.next(), ++orders) {
    const int id = t.fieldAsInteger(QStringLiteral("id"));
    EXPECT_GT(t.fieldAsInteger(QStringLiteral("posten")), 0) << "order " << id;
    EXPECT_EQ(t.fieldAsDouble(QStringLiteral("mwst")), 0.0) << "order " << id;
    EXPECT_EQ(t.fieldAsDouble(QStringLiteral("skonto")), 0.0) << "order " << id;
    EXPECT_NE(t.fieldAsInteger(QStringLiteral("auftragstyp")), -99) << "order " << id;
    EXPECT_NEAR(t.fieldAsDouble(QStringLiteral("rechbetrag")), t.fieldAsDouble(QStringLiteral("netto")),
                0.005)
        << "order " << id;
    EXPECT_NEAR(t.fieldAsDouble(QStringLiteral("rechbetrag2")), t.fieldAsDouble(QStringLiteral("brutto")),
                0.005)
        << "order " << id;
    if (t.fieldAsInteger(QStringLiteral("bezahlt")) == -1) {
      EXPECT_NEAR(t.fieldAsDouble(QStringLiteral("davonbezahlt")),
                  t.fieldAsDouble(QStringLiteral("rechbetrag2")), 0.005)
          << "order " << id;
    }
  }
  EXPECT_GE(orders, 5);
}

TEST_F(DemoDataSetTest, LinksPointAtExistingRows) {
  const struct {
    const char* what;
    const char* orphans;
  } cases[] = {
      {"horse without owner", "SELECT COUNT(*) FROM pferd WHERE id NOT IN (SELECT pferdindex FROM verbind)"},
      {"owner link to a missing row",
       "SELECT COUNT(*) FROM verbind WHERE pferdindex NOT IN (SELECT id FROM pferd) "
       "OR besitzerindex NOT IN (SELECT id FROM besitzer)"},
      {"box of a missing stable or horse",
       "SELECT COUNT(*) FROM stallboxen_neu b WHERE idstallintern NOT IN (SELECT id FROM stallintern) "
       "OR (idpferd IS NOT NULL AND idpferd NOT IN (SELECT id FROM pferd))"},
      {"horse whose stable text disagrees with its box",
       "SELECT COUNT(*) FROM pferd p WHERE idstall IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
       "stallboxen_neu "
       "b "
       "JOIN stallintern s ON s.id=b.idstallintern WHERE b.idpferd=p.id AND b.idstallintern=p.idstall "
       "AND p.stall = s.name || ' (Box-Nr. ' || b.boxnr || ')')"},
      {"two horses in one box",
       "SELECT COUNT(*) FROM (SELECT idstallintern, boxnr FROM stallboxen_neu WHERE bfohlen=0 "
       "GROUP BY idstallintern, boxnr HAVING COUNT(*)>1)"},
      {"order of a missing customer",
       "SELECT COUNT(*) FROM auftrag a WHERE a.besitzerindex NOT IN (SELECT id FROM besitzer) "
       "AND NOT (a.auftragstyp=3 AND a.besitzerindex IN (SELECT id FROM lieferant))"},
      {"position of a missing order or horse link",
       "SELECT COUNT(*) FROM verbindauftrag p WHERE auftragindex NOT IN (SELECT id FROM auftrag) "
       "OR nvbauftragindex NOT IN (SELECT nid FROM vbauftragpferd WHERE nauftragindex=p.auftragindex)"},
      {"position of a missing item",
       "SELECT COUNT(*) FROM verbindauftrag p WHERE (typ=0 AND [index] NOT IN (SELECT id FROM "
       "leistgruppen)) "
       "OR (typ=1 AND [index] NOT IN (SELECT id FROM leistungen)) "
       "OR (typ=2 AND [index] NOT IN (SELECT id FROM artikel))"},
      {"group member of a missing item",
       "SELECT COUNT(*) FROM verbindleistgruppe WHERE leistgruppeindex NOT IN (SELECT id FROM "
       "leistgruppen) "
       "OR (typ=0 AND [index] NOT IN (SELECT id FROM leistungen)) "
       "OR (typ=1 AND [index] NOT IN (SELECT id FROM artikel))"},
      {"billed invoice without its number row",
       "SELECT COUNT(*) FROM auftrag WHERE abgerechnet=-1 AND rechnungsnr NOT IN (SELECT rechnungsnr FROM "
       "rechnungsnr)"},
      {"receipt number without its number row",
       "SELECT COUNT(*) FROM kasse WHERE buchungsnr<>'' AND buchungsnr NOT IN (SELECT belegnr FROM "
       "belegnre "
       "UNION SELECT belegnr FROM belegnra)"},
      {"horse row of an order with a missing horse",
       "SELECT COUNT(*) FROM vbauftragpferd WHERE npferdindex<>0 AND npferdindex NOT IN (SELECT id FROM "
       "pferd)"},
      {"shoeing series of a missing horse or rhythm",
       "SELECT COUNT(*) FROM terminer WHERE ursprung='pferd' AND (npferd NOT IN (SELECT id FROM pferd) "
       "OR rhythmus NOT IN (SELECT nid FROM zbeschlagsrhythmus))"},
  };
  for (const auto& c : cases) EXPECT_EQ(count(QString::fromUtf8(c.orphans)), 0) << c.what;
}

TEST_F(DemoDataSetTest, CountersStandAtTheHighestIDAndNumbersAreStoredAsNumbers) {
  expectCountersAtHighestID();
  expectNumbersStoredAsNumbers();
}

}  // namespace
