#pragma once

#include <QString>

class HtmlComboBox;
class QComboBox;
class QListWidget;
class ReportListView;

// The fillers of choosers, list boxes and list views. Each runs one query on the main database and
// adds one entry per row with the record id as the entry's value (item data, Qt::UserRole); list
// views carry the id as the text of a sub-item. Records in the recycle bin and placeholder rows with
// id 0 are left out. A failing query raises the database layer's error.
//
// "Tabelle oder SQL": a lookup table name reads "SELECT * FROM <table> WHERE (nid <> 0)"; an
// argument holding a SELECT statement is run as it stands.

// Text column textSpalte, value idSpalte; the last row whose text equals auswahlText is selected.
void fuelleCombo(QComboBox* cb, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                 const QString& auswahlText);
void fuelleListBox(QListWidget* lb, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                   const QString& auswahlText);

// Customers coloured by their person type. modus "pferd": only the owners of horse nummer;
// "idx_besitzer": the customer with id nummer is selected. Gives -1 (and one red entry "*** Besitzer
// fehlt ***" of value -1) when there is no customer, else 0.
int fuelleBesitzerCombo(HtmlComboBox* cb, const QString& modus, int nummer);
void fuelleMitarbeiterCombo(QComboBox* cb, int idAuswahl);
void fuelleLieferantenCombo(QComboBox* cb, int idAuswahl);
// Active horses with sub-items id and status colour; image 0 none, 1 red, 2 yellow, 3 green by the
// colour scale. filterSpalte (a column name, empty for none) is compared with filterWert.
void fuellePferdeListe(ReportListView* lv, const QString& filterSpalte, int filterWert);
// Horses coloured by status, optionally of one owner; reihenfolge 0 by name, 1 by stable.
void fuellePferdeCombo(HtmlComboBox* cb, bool nurEinBesitzer, int besitzerId, int idAuswahl, int reihenfolge);

void fuelleNidListBox(QListWidget* lb, const QString& tabelleOderSQL);  // sorted
void fuelleNidComboSortiert(QComboBox* cb, const QString& tabelleOderSQL);
// An empty first entry (value 0), then the rows; the row with nidAuswahl is selected (none for 0).
// An editable combo box gets its edit text cleared.
void fuelleNidComboAuswahl(QComboBox* cb, const QString& tabelleOderSQL, int nidAuswahl);
void fuelleNidCombo(QComboBox* cb, const QString& tabelleOderSQL);
// An empty first entry, then the rhythms as "text (n T.)".
void fuelleBeschlagsrhythmusCombo(QComboBox* cb);
// Coloured lookup rows into one or two choosers (either may be null); the second starts with "Alle"
// (value 0) and selects its first entry.
void fuelleFarbCombos(HtmlComboBox* cb, HtmlComboBox* cbAlle, const QString& tabelleOderSQL);
void fuelleKategorieCombo(HtmlComboBox* cb);
// The categories used in a table's s_kat_u_farbe; value: the category colour.
void fuelleKategorienAusTabelle(QComboBox* cb, const QString& tabelle);
// The columns of a one-row statement as sort choices; aktFeld (case ignored) is selected.
void fuelleSortierFelder(QComboBox* cb, const QString& sql, const QString& aktFeld);
// Order kinds: caption nid, sub-items "-1" for nidMarkiert, text, report, titel.
void fuelleAuftragstypen(ReportListView* lv, int nidMarkiert);
// Payment terms appended: "text / description" into a sorted list box, the description into a combo.
void fuelleSkontoListe(QListWidget* lb);
void fuelleSkontoCombo(QComboBox* cb);

// The catalogue lists, sorted as their windows were (main ini [frmArtikel], [frmleistungen],
// [frmleistgruppen]). Sub-items: position, nr, id, VAT, category colour (articles also supplier id
// and addition). Articles and groups short of stock are marked "[!] " and get warnBild.
void fuelleArtikelListe(ReportListView* lv, int bild, int warnBild);
void fuelleLeistungenListe(ReportListView* lv, int bild);
void fuelleLeistungenCombo(QComboBox* cb);
void fuelleLeistgruppenListe(ReportListView* lv, int bild);
