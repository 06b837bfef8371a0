#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include <stdexcept>

#include "FrameDataSet.h"
#include "frame/fillQueries.h"
#include "frame/ui/HtmlComboBox.h"
#include "frame/ui/ReportListView.h"
#include "frame/ui/uFillFunctions.h"
#include "platform/IniFile.h"

using frametest::FrameDataSet;

namespace {

QStringList texte(const QComboBox& cb) {
  QStringList t;
  for (int i = 0; i < cb.count(); ++i) t << cb.itemText(i);
  return t;
}

QList<int> werte(const QComboBox& cb) {
  QList<int> w;
  for (int i = 0; i < cb.count(); ++i) w << cb.itemData(i).toInt();
  return w;
}

QStringList texte(const QListWidget& lb) {
  QStringList t;
  for (int i = 0; i < lb.count(); ++i) t << lb.item(i)->text();
  return t;
}

QStringList captions(const ReportListView& lv) {
  QStringList t;
  for (int i = 0; i < lv.rowCount(); ++i) t << lv.caption(i);
  return t;
}

class Fill : public FrameDataSet {
 protected:
  // Customers: two listed, one in the recycle bin, one deactivated, the placeholder with id 0.
  void kunden() {
    sql("INSERT INTO besitzer (id, name, vorname, kundennr, nstatus) VALUES (0, '', '', '', 0)");
    sql("INSERT INTO besitzer (id, name, vorname, kundennr, nstatus) VALUES (10000011, 'Zander', 'Ute', "
        "'K7', 3)");
    sql("INSERT INTO besitzer (id, name, vorname, kundennr, nstatus) VALUES (12, 'Adler', '', '', 2)");
    sql("INSERT INTO besitzer (id, name, papierkorb) VALUES (13, 'Geloescht', 1)");
    sql("INSERT INTO besitzer (id, name, deaktiv) VALUES (14, 'Ruhend', 1)");
  }
  // Horses: Bella (owner 12, stable), Cora (deactivated, owner 10000011), Anton (in the bin).
  void pferde() {
    sql("INSERT INTO pferd (id, name, nstatus, stall, sfarbskala) VALUES (21, 'Bella', 2, 'Stall Nord', "
        "'FFFF00')");
    sql("INSERT INTO pferd (id, name, nstatus, deaktiv, sfarbskala) VALUES (22, 'Cora', 4, 1, '')");
    sql("INSERT INTO pferd (id, name, nstatus, papierkorb) VALUES (23, 'Anton', 2, 1)");
    sql("INSERT INTO pferd (id, name, nstatus) VALUES (24, 'Dora', 99)");
    sql("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (31, 21, 12)");
    sql("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (32, 22, 10000011)");
    sql("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (33, 21, 10000011)");
  }
  static void sortierung(const char* section, const QString& feld, int richtung) {
    IniFile ini(mainIniPath());
    ini.writeString(QString::fromLatin1(section), QStringLiteral("Sort-Feld"), feld);
    ini.writeInteger(QString::fromLatin1(section), QStringLiteral("Sort-Dir"), richtung);
  }
};

TEST_F(Fill, CustomersColouredByPersonType) {
  kunden();
  HtmlComboBox cb;
  EXPECT_EQ(fuelleBesitzerCombo(&cb, QStringLiteral("idx_besitzer"), 10000011), 0);
  EXPECT_EQ(texte(cb), (QStringList{"Adler", "Zander, Ute  (K7)"}));
  EXPECT_EQ(werte(cb), (QList<int>{12, 10000011}));
  EXPECT_EQ(cb.currentIndex(), 1);
  EXPECT_EQ(cb.itemHtml(0), "<font color=\"#800080\">Adler</font>");  // 8388736 = RGB(128,0,128)
  EXPECT_EQ(cb.itemHtml(1), "<font color=\"#800000\">Zander, Ute  (K7)</font>");

  // Owners of one horse only; a horse without owner gives the red entry and -1.
  pferde();
  EXPECT_EQ(fuelleBesitzerCombo(&cb, QStringLiteral("pferd"), 22), 0);
  EXPECT_EQ(werte(cb), (QList<int>{10000011}));
  EXPECT_EQ(cb.currentIndex(), -1);
  EXPECT_EQ(fuelleBesitzerCombo(&cb, QStringLiteral("pferd"), 24), -1);
  EXPECT_EQ(texte(cb), (QStringList{"*** Besitzer fehlt ***"}));
  EXPECT_EQ(werte(cb), (QList<int>{-1}));
  EXPECT_EQ(cb.itemHtml(0), "<font color=\"#FF0000\">*** Besitzer fehlt ***</font>");
}

TEST_F(Fill, StaffAndSuppliers) {
  sql("INSERT INTO mitarbeiter (id, nr, name, vorname) VALUES (0, 0, 'Platzhalter', '')");
  sql("INSERT INTO mitarbeiter (id, nr, name, vorname) VALUES (5, 3, 'Berg', 'Jan')");
  sql("INSERT INTO mitarbeiter (id, nr, name, vorname) VALUES (20000006, 4, 'Arndt', '')");
  sql("INSERT INTO mitarbeiter (id, nr, name, papierkorb) VALUES (7, 5, 'Alt', 1)");
  QComboBox cb;
  fuelleMitarbeiterCombo(&cb, 5);
  EXPECT_EQ(texte(cb), (QStringList{"Arndt  (4)", "Berg, Jan  (3)"}));
  EXPECT_EQ(werte(cb), (QList<int>{20000006, 5}));
  EXPECT_EQ(cb.currentIndex(), 1);
  fuelleMitarbeiterCombo(&cb, 7);
  EXPECT_EQ(cb.currentIndex(), -1);

  sql("INSERT INTO lieferant (id, name, zusatz) VALUES (0, '', '')");
  sql("INSERT INTO lieferant (id, name, zusatz) VALUES (41, 'Futterhaus', 'Filiale Süd')");
  sql("INSERT INTO lieferant (id, name, zusatz) VALUES (42, 'Agrarhandel', '')");
  sql("INSERT INTO lieferant (id, name, papierkorb) VALUES (43, 'Alt', 1)");
  fuelleLieferantenCombo(&cb, 41);
  EXPECT_EQ(texte(cb), (QStringList{"Agrarhandel", "Futterhaus, Filiale Süd"}));
  EXPECT_EQ(werte(cb), (QList<int>{42, 41}));
  EXPECT_EQ(cb.currentIndex(), 1);
}

TEST_F(Fill, HorseListAndChooser) {
  kunden();
  pferde();
  ReportListView lv;
  for (const char* spalte : {"Name", "ID", "Farbe"}) lv.addColumn(QString::fromLatin1(spalte), 50);
  fuellePferdeListe(&lv, QString(), 0);
  EXPECT_EQ(captions(lv), (QStringList{"Bella", "Dora"}));  // one row per horse despite two owners
  EXPECT_EQ(lv.subItems(0), (QStringList{"21", "32768"}));
  EXPECT_EQ(lv.subItems(1), (QStringList{"24", ""}));
  EXPECT_EQ(lv.imageIndex(0), 2);
  EXPECT_EQ(lv.imageIndex(1), 0);
  EXPECT_EQ(lv.selectedRow(), 0);
  fuellePferdeListe(&lv, QStringLiteral("verbind.besitzerindex"), 12);
  EXPECT_EQ(captions(lv), (QStringList{"Bella"}));
  EXPECT_THROW(fuellePferdeListe(&lv, QStringLiteral("1=1) OR (1"), 0), std::invalid_argument);

  HtmlComboBox cb;
  fuellePferdeCombo(&cb, false, 0, 22, 0);
  EXPECT_EQ(texte(cb), (QStringList{"Bella / Stall Nord", "(d) Cora", "Dora"}));
  EXPECT_EQ(cb.currentIndex(), 1);
  EXPECT_EQ(cb.itemHtml(0), "<font color=\"#008000\">Bella / Stall Nord</font>");
  EXPECT_EQ(cb.itemHtml(1), "<font color=\"#800000\">(d) Cora</font>");
  EXPECT_EQ(cb.itemHtml(2), "<font color=\"#000000\">Dora</font>");  // unknown status
  fuellePferdeCombo(&cb, true, 10000011, 0, 1);
  EXPECT_EQ(texte(cb), (QStringList{"(d) Cora", "Stall Nord / Bella"}));
  EXPECT_EQ(cb.currentIndex(), -1);
}

TEST_F(Fill, ColourScaleImage) {
  struct Fall {
    const char* skala;
    int bild;
  };
  for (const Fall& f : {Fall{"", 0}, Fall{"000000", 0}, Fall{"00FF00", 3}, Fall{"FFFF00;00FF00", 2},
                        Fall{"00FF00;FF0000;FFFF00", 1}})
    EXPECT_EQ(farbskalaBild(QString::fromLatin1(f.skala)), f.bild) << f.skala;
}

TEST_F(Fill, LookupTables) {
  sql("INSERT INTO zanrede (nid, text) VALUES (0, 'nie')");
  sql("INSERT INTO zanrede (nid, text) VALUES (7, 'herr Prof.')");
  QComboBox cb;
  fuelleNidCombo(&cb, QStringLiteral("zanrede"));
  EXPECT_EQ(cb.itemText(0), "");
  EXPECT_EQ(cb.itemData(0).toInt(), 0);
  EXPECT_FALSE(texte(cb).contains("nie"));
  EXPECT_EQ(cb.currentIndex(), -1);
  fuelleNidComboAuswahl(&cb, QStringLiteral("zanrede"), 7);
  EXPECT_EQ(cb.currentText(), "herr Prof.");

  // Sorted as the user reads them: case does not split the list.
  fuelleNidComboSortiert(&cb, QStringLiteral("zanrede"));
  EXPECT_EQ(texte(cb),
            (QStringList{"Familie", "Firma", "Frau", "Frau Dr.", "Herr", "Herr Dr.", "herr Prof."}));

  QListWidget lb;
  fuelleNidListBox(&lb, QStringLiteral("SELECT nid, text FROM zanrede WHERE nid IN (2, 4)"));
  EXPECT_EQ(texte(lb), (QStringList{"Firma", "Frau"}));
  EXPECT_EQ(lb.item(0)->data(Qt::UserRole).toInt(), 4);

  fuelleBeschlagsrhythmusCombo(&cb);
  EXPECT_EQ(cb.itemText(0), "");
  EXPECT_EQ(cb.itemText(1), "4 Wochen (28 T.)");
  EXPECT_EQ(cb.itemData(1).toInt(), 1);

  fuelleCombo(&cb, QStringLiteral("SELECT * FROM zzahlungsart WHERE nid <> 0"), QStringLiteral("nid"),
              QStringLiteral("text"), QStringLiteral("Lastschrift"));
  EXPECT_EQ(cb.currentText(), "Lastschrift");
  EXPECT_EQ(cb.currentData().toInt(), 3);
}

TEST_F(Fill, ColouredLookupsAndCategories) {
  HtmlComboBox status, alle;
  fuelleFarbCombos(&status, &alle, QStringLiteral("zpferdestatus"));
  EXPECT_EQ(status.count(), 6);
  EXPECT_EQ(status.currentIndex(), -1);
  EXPECT_EQ(alle.itemText(0), "Alle");
  EXPECT_EQ(alle.currentIndex(), 0);
  EXPECT_EQ(alle.count(), 7);
  EXPECT_EQ(alle.itemHtml(2), "<font color=\"#008000\">Schulpferd</font>");
  EXPECT_EQ(alle.itemId(2), 2);
  fuelleFarbCombos(nullptr, &alle, QStringLiteral("zpersonentypen"));
  EXPECT_EQ(alle.count(), 7);

  sql("INSERT INTO zkategorie (nid, tabelle, name, farbe) VALUES (7, 'Artikel', 'Weiß', 16777215)");
  fuelleKategorieCombo(&status);
  EXPECT_EQ(status.itemHtml(status.findId(7)), "<font color=\"#000000\">Weiß</font>");

  sql("INSERT INTO artikel (id, bezeichnung, s_kat_u_farbe) VALUES (51, 'a', 'Futter|255')");
  sql("INSERT INTO artikel (id, bezeichnung, s_kat_u_farbe) VALUES (52, 'b', 'Futter|255')");
  sql("INSERT INTO artikel (id, bezeichnung, s_kat_u_farbe) VALUES (53, 'c', 'Pflege')");
  sql("INSERT INTO artikel (id, bezeichnung, s_kat_u_farbe) VALUES (54, 'd', ' |65280')");
  sql("INSERT INTO artikel (id, bezeichnung, s_kat_u_farbe) VALUES (55, 'e', '')");
  QComboBox kat;
  fuelleKategorienAusTabelle(&kat, QStringLiteral("artikel"));
  EXPECT_EQ(texte(kat), (QStringList{"Futter", "Pflege"}));
  EXPECT_EQ(werte(kat), (QList<int>{255, kFarbeButtonFace}));
}

TEST_F(Fill, SortFieldsOfATable) {
  QComboBox cb;
  fuelleSortierFelder(&cb, QStringLiteral("SELECT * FROM besitzer LIMIT 1"), QStringLiteral("name"));
  EXPECT_EQ(cb.count(), 0);  // an empty table offers nothing
  kunden();
  fuelleSortierFelder(&cb, QStringLiteral("SELECT * FROM besitzer LIMIT 1"), QStringLiteral("KUNDENNR"));
  const QStringList felder = texte(cb);
  EXPECT_EQ(cb.currentText(), "Kundennr");
  for (const char* f : {"Name", "Vorname", "Ort", "Debitornr"}) EXPECT_TRUE(felder.contains(f)) << f;
  for (const char* f : {"Id", "Papierkorb", "Bemerkung", "Erstelltam", "Mitarbeiterid"})
    EXPECT_FALSE(felder.contains(f)) << f;
  QStringList sortiert = felder;
  sortiert.sort(Qt::CaseInsensitive);
  EXPECT_EQ(felder, sortiert);
}

TEST_F(Fill, OrderKindsAndPaymentTerms) {
  ReportListView lv;
  fuelleAuftragstypen(&lv, 10);
  ASSERT_EQ(lv.rowCount(), 6);
  const int rechnung = captions(lv).indexOf("10");
  EXPECT_EQ(lv.subItems(rechnung), (QStringList{"-1", "Rechnung", "", "Rechnung"}));
  EXPECT_EQ(lv.subItem(captions(lv).indexOf("3"), 0), "");

  hauptWaehrung = QStringLiteral("EUR");
  struct Fall {
    int tage;
    double betrag, prozent;
    const char* text;
  };
  for (const Fall& f : {Fall{-1, 0, 3, "sofort - 3,0 % Skonto"}, Fall{10, 0, 2, "bis 10 Tage - 2,0 % Skonto"},
                        Fall{14, 5, 2, "bis 14 Tage - 5,00 EUR Skonto"},
                        Fall{30, 0, -1.5, "größer 30 Tage - 1,5 % Aufschlag"},
                        Fall{30, -10, 0, "größer 30 Tage - 10,00 EUR Aufschlag"}, Fall{30, 0, 0, "netto"},
                        Fall{-1, 0, 0, "sofort -  Skonto"}})
    EXPECT_EQ(skontoBeschreibung(f.tage, f.betrag, f.prozent, QStringLiteral("netto")),
              QString::fromUtf8(f.text));

  sql("DELETE FROM zskonto");
  sql("INSERT INTO zskonto (nid, text, tage, betrag, prozent, rechtext) VALUES (0, 'nie', 0, 0, 0, '')");
  sql("INSERT INTO zskonto (nid, text, tage, betrag, prozent, rechtext) VALUES (1, 'Skonto', 10, 0, 2, '')");
  sql("INSERT INTO zskonto (nid, text, tage, betrag, prozent, rechtext) VALUES (2, 'Abo', 30, 0, 0, "
      "'Lastschrift')");
  QListWidget lb;
  new QListWidgetItem(QStringLiteral("Zuvor"), &lb);
  fuelleSkontoListe(&lb);
  EXPECT_EQ(texte(lb), (QStringList{"Abo / Lastschrift", "Skonto / bis 10 Tage - 2,0 % Skonto", "Zuvor"}));
  QComboBox cb;
  cb.addItem(QStringLiteral("Zuvor"), 0);
  fuelleSkontoCombo(&cb);
  EXPECT_EQ(texte(cb), (QStringList{"Zuvor", "bis 10 Tage - 2,0 % Skonto", "Lastschrift"}));
  EXPECT_EQ(werte(cb), (QList<int>{0, 1, 2}));
}

TEST_F(Fill, ArticlesMarkedAndSortedByTheStoredOrder) {
  sql("INSERT INTO lieferant (id, name, zusatz) VALUES (41, 'Futterhaus', 'Lieferantenzusatz')");
  sql("INSERT INTO artikel (id, nr, bezeichnung, zusatz, mwst, position, lieferantindex, mindestmenge, "
      "lagerbestand,"
      " s_kat_u_farbe, appid) VALUES (0, 0, 'Platzhalter', '', 0, 0, 0, 0, 0, '', 2)");
  sql("INSERT INTO artikel (id, nr, bezeichnung, zusatz, mwst, position, lieferantindex, mindestmenge, "
      "lagerbestand,"
      " s_kat_u_farbe, appid) VALUES (61, 2, 'Hafer', '25 kg', 7, 1, 41, 5, 5, 'Futter|255', 2)");
  sql("INSERT INTO artikel (id, nr, bezeichnung, mwst, position, mindestmenge, lagerbestand, s_kat_u_farbe)"
      " VALUES (62, 1, 'Stroh', 19, 2, 0, -3, 'Einstreu|-2147483633')");
  sql("INSERT INTO artikel (id, nr, bezeichnung, mindestmenge, lagerbestand) VALUES (63, 3, 'Heu', 5, 6)");
  sql("INSERT INTO artikel (id, nr, bezeichnung, appid) VALUES (64, 4, 'Fremd', 1)");
  sql("INSERT INTO artikel (id, nr, bezeichnung, papierkorb) VALUES (65, 5, 'Geloescht', 1)");

  ReportListView lv;
  fuelleArtikelListe(&lv, 0, 9);
  EXPECT_EQ(captions(lv), (QStringList{"Stroh", "[!] Hafer", "Heu"}));  // default: by number
  EXPECT_EQ(lv.subItems(1), (QStringList{"1", "2", "61", "7,0 %", "255", "41", "25 kg"}));
  EXPECT_EQ(lv.subItems(0).mid(3, 2), (QStringList{"19,0 %", "0"}));
  EXPECT_EQ(lv.imageIndex(0), 0);
  EXPECT_EQ(lv.imageIndex(1), 9);
  EXPECT_EQ(aktSortierung, ";1;0");

  // A stored column in any case, qualified or not, and the direction; "zusatz" exists in both
  // joined tables and still sorts the articles.
  sortierung("frmArtikel", QStringLiteral(" Bezeichnung "), 0);
  fuelleArtikelListe(&lv, 0, 9);
  EXPECT_EQ(captions(lv), (QStringList{"Stroh", "Heu", "[!] Hafer"}));
  sortierung("frmArtikel", QStringLiteral("NR"), 0);
  fuelleArtikelListe(&lv, 0, 9);
  EXPECT_EQ(captions(lv), (QStringList{"Heu", "[!] Hafer", "Stroh"}));
  sortierung("frmArtikel", QStringLiteral("zusatz"), 0);
  EXPECT_NO_THROW(fuelleArtikelListe(&lv, 0, 9));
  EXPECT_EQ(lv.caption(0), "[!] Hafer");

  // A stored text that names no column falls back to the number order.
  for (const char* schlecht :
       {"preis; DROP TABLE artikel", "nr DESC, (SELECT 1)", "unbekannt", "lieferant.gibtsnicht"}) {
    sortierung("frmArtikel", QString::fromLatin1(schlecht), 1);
    fuelleArtikelListe(&lv, 0, 9);
    EXPECT_EQ(captions(lv), (QStringList{"Stroh", "[!] Hafer", "Heu"})) << schlecht;
  }
}

TEST_F(Fill, ServicesAndGroups) {
  ReportListView lv;
  fuelleLeistungenListe(&lv, 4);
  EXPECT_EQ(captions(lv), (QStringList{"keine Leistungen m. APP_ID 2"}));
  EXPECT_EQ(lv.subItems(0), (QStringList{"0", "0", "0", "0", ""}));
  QComboBox cb;
  fuelleLeistungenCombo(&cb);
  EXPECT_EQ(texte(cb), (QStringList{"keine Leistungen m. APP_ID 2"}));
  EXPECT_EQ(werte(cb), (QList<int>{0}));

  sql("INSERT INTO leistungen (id, nr, bezeichnung, mwst, position, s_kat_u_farbe, appid)"
      " VALUES (71, 2, 'Longieren', 19, 3, 'Training|32768', 2)");
  sql("INSERT INTO leistungen (id, nr, bezeichnung, mwst, position) VALUES (72, 1, 'Hufe auskratzen', 0, 1)");
  sql("INSERT INTO leistungen (id, nr, bezeichnung, papierkorb) VALUES (73, 3, 'Alt', 1)");
  fuelleLeistungenListe(&lv, 4);
  EXPECT_EQ(captions(lv), (QStringList{"Hufe auskratzen", "Longieren"}));
  EXPECT_EQ(lv.subItems(1), (QStringList{"3", "2", "71", "19,0 %", "32768"}));
  EXPECT_EQ(lv.imageIndex(1), 4);
  sortierung("frmleistungen", QStringLiteral("position"), 0);
  fuelleLeistungenCombo(&cb);
  EXPECT_EQ(werte(cb), (QList<int>{71, 72}));

  // Groups: one short of a watched article, one whose articles suffice, one in the bin.
  sql("INSERT INTO artikel (id, bezeichnung, mindestmenge, lagerbestand) VALUES (61, 'Hafer', 2, 4)");
  sql("INSERT INTO leistgruppen (id, nr, bezeichnung, position) VALUES (81, 1, 'Reitstunde', 1)");
  sql("INSERT INTO leistgruppen (id, nr, bezeichnung, position) VALUES (82, 2, 'Fütterung', 2)");
  sql("INSERT INTO leistgruppen (id, nr, bezeichnung, papierkorb) VALUES (83, 3, 'Alt', 1)");
  sql("INSERT INTO verbindleistgruppe (id, leistgruppeindex, [index], typ, anzahl) VALUES (91, 82, 61, 1, "
      "2.5)");
  sql("INSERT INTO verbindleistgruppe (id, leistgruppeindex, [index], typ, anzahl) VALUES (92, 81, 61, 1, "
      "2)");
  sortierung("frmleistgruppen", QString(), 0);
  fuelleLeistgruppenListe(&lv, 4);
  EXPECT_EQ(captions(lv), (QStringList{"[!] Fütterung", "Reitstunde"}));
  EXPECT_EQ(lv.subItems(1), (QStringList{"1", "1", "81", ""}));
  EXPECT_EQ(lv.imageIndex(0), 4);
}

}  // namespace
