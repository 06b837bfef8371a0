#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The queries behind the list and combo fillers and the entries they make. The windows' fillers
// put these entries into their controls; the record id travels as the entry's value.

// One chooser entry. With a colour the entry is shown in that colour (R + 256 G + 65536 B).
struct FillEintrag {
  QString text;
  int wert = 0;
  bool farbig = false;
  int farbe = 0;
};

// One list-view row: caption, sub-items (the record id among them) and image index.
struct FillZeile {
  QString caption;
  QStringList subItems;
  int bild = 0;
};

using FillEintraege = std::vector<FillEintrag>;
using FillZeilen = std::vector<FillZeile>;

// The system button-face colour as stored in category texts: stands for "no colour".
constexpr int kFarbeButtonFace = -2147483633;

// The sort state text of the article, service and group lists last read ("field;direction;all").
extern QString aktSortierung;

// Rows of any query: textSpalte as text, idSpalte as value.
FillEintraege fillEintraege(const QString& sql, const QString& idSpalte, const QString& textSpalte);
// Index of the last entry whose text equals text; -1 for none.
int fillIndexVonText(const FillEintraege& eintraege, const QString& text);
// Index of the last entry whose value equals wert; -1 for none.
int fillIndexVonWert(const FillEintraege& eintraege, int wert);
// Sorts entries by their text as sorted choosers do (case ignored, by the locale's rules).
void fillSortieren(FillEintraege& eintraege);

// A lookup table name becomes "SELECT * FROM table WHERE (nid <> 0)"; a SELECT statement stays.
QString nidSQL(const QString& tabelleOderSQL);
// The rows text/nid of a lookup table or statement.
FillEintraege nidEintraege(const QString& tabelleOderSQL);
// Coloured rows text/nid/farbe of a lookup table ("WHERE nid <> 0") or statement.
FillEintraege farbEintraege(const QString& tabelleOderSQL);

// Customers coloured by person type. modus "pferd": only the owners of horse nummer. With no row
// one red entry "*** Besitzer fehlt ***" of value -1.
FillEintraege besitzerEintraege(const QString& modus, int nummer);
FillEintraege mitarbeiterEintraege();
FillEintraege lieferantenEintraege();
// Horses not in the recycle bin, coloured by status; reihenfolge 1 sorts and labels by stable.
FillEintraege pferdeEintraege(bool nurEinBesitzer, int besitzerId, int reihenfolge);
// Active horses: caption name, sub-items id and status colour, image by colour scale. The filter
// column (a column name, may be qualified) is compared with the value when given.
FillZeilen pferdeZeilen(const QString& filterSpalte, int filterWert);
// Image index of a horse's colour scale text.
int farbskalaBild(const QString& sfarbskala);
FillEintraege beschlagsrhythmusEintraege();
FillEintraege kategorieEintraege();
// Categories used in a table's s_kat_u_farbe: name with its colour as value.
FillEintraege kategorienAusTabelle(const QString& tabelle);
// Sort choices of a one-row statement, sorted.
QStringList sortierFelder(const QString& sql);
// Order kinds: caption nid, sub-items mark ("-1"), text, report, titel.
FillZeilen auftragstypZeilen(int nidMarkiert);
// Payment terms: the term description, with the condition's text before it for lists.
FillEintraege skontoEintraege(bool mitText);
QString skontoBeschreibung(int tage, double betrag, double prozent, const QString& rechtext);

// Category colour cell of s_kat_u_farbe: the text after "|" (at most 15 characters), "0" for none.
QString kategorieFarbe(const QString& sKatUFarbe);
// VAT cell: empty for 0, else one decimal and " %".
QString mwstText(double mwst);

// " ORDER BY column ASC|DESC" for a stored sort state ("field;direction;all"). The field must name a
// column of the first table (optionally qualified) or, qualified, of a further table; anything
// else gives the default column. Columns are written qualified, so joins stay unambiguous.
QString sortierKlausel(const QString& sortText, const QString& standardFeld, const QStringList& tabellen);

// The catalogue lists. Articles and groups short of stock carry "[!] " and warnung = true.
struct KatalogZeile {
  FillZeile zeile;
  bool warnung = false;
};
std::vector<KatalogZeile> artikelZeilen(const QString& sortText);
std::vector<KatalogZeile> leistungenZeilen(const QString& sortText);
FillEintraege leistungenEintraege(const QString& sortText);
std::vector<KatalogZeile> leistgruppenZeilen(const QString& sortText);
