#include "frame/ui/uFillFunctions.h"

#include <QComboBox>
#include <QListWidget>

#include "datastore/uTranslate.h"
#include "frame/fillQueries.h"
#include "frame/ui/HtmlComboBox.h"
#include "frame/ui/ReportListView.h"
#include "frame/ui/uFormHelper.h"

namespace {

// Windows choosers start without a selection after they were filled.
void inCombo(QComboBox* cb, const FillEintraege& eintraege, bool leeren = true) {
  if (leeren) cb->clear();
  for (const FillEintrag& e : eintraege) cb->addItem(e.text, e.wert);
  if (leeren) cb->setCurrentIndex(-1);
}

void inHtmlCombo(HtmlComboBox* cb, const FillEintraege& eintraege) {
  cb->clear();
  for (const FillEintrag& e : eintraege) {
    if (e.farbig)
      cb->addColouredItem(e.text, zahlZuFarbe(e.farbe), e.wert);
    else
      cb->addHtmlItem(e.text.toHtmlEscaped(), e.wert);
  }
  cb->setCurrentIndex(-1);
}

FillEintraege ausListBox(const QListWidget* lb) {
  FillEintraege e;
  for (int i = 0; i < lb->count(); ++i)
    e.push_back({lb->item(i)->text(), lb->item(i)->data(Qt::UserRole).toInt()});
  return e;
}

void inListBox(QListWidget* lb, const FillEintraege& eintraege) {
  lb->clear();
  for (const FillEintrag& e : eintraege) {
    auto* item = new QListWidgetItem(e.text, lb);
    item->setData(Qt::UserRole, e.wert);
  }
}

// A sorted list box keeps its entries in order also when more are appended.
void inSortierteListBox(QListWidget* lb, FillEintraege neu, bool anhaengen) {
  FillEintraege alle = anhaengen ? ausListBox(lb) : FillEintraege{};
  alle.insert(alle.end(), neu.begin(), neu.end());
  fillSortieren(alle);
  inListBox(lb, alle);
}

void inListe(ReportListView* lv, const FillZeilen& zeilen) {
  ListUpdate update(lv);
  lv->clear();
  for (const FillZeile& z : zeilen) lv->setImageIndex(lv->addRow(z.caption, z.subItems), z.bild);
}

void inKatalogListe(ReportListView* lv, const std::vector<KatalogZeile>& zeilen, int bild, int warnBild) {
  ListUpdate update(lv);
  lv->clear();
  for (const KatalogZeile& k : zeilen)
    lv->setImageIndex(lv->addRow(k.zeile.caption, k.zeile.subItems), k.warnung ? warnBild : bild);
}

QString sortierung(const char* section) {
  aktSortierung = leseSortierung(QString::fromLatin1(section));
  return aktSortierung;
}

}  // namespace

void fuelleCombo(QComboBox* cb, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                 const QString& auswahlText) {
  const FillEintraege e = fillEintraege(sql, idSpalte, textSpalte);
  inCombo(cb, e);
  cb->setCurrentIndex(fillIndexVonText(e, auswahlText));
}

void fuelleListBox(QListWidget* lb, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                   const QString& auswahlText) {
  const FillEintraege e = fillEintraege(sql, idSpalte, textSpalte);
  inListBox(lb, e);
  lb->setCurrentRow(fillIndexVonText(e, auswahlText));
}

int fuelleBesitzerCombo(HtmlComboBox* cb, const QString& modus, int nummer) {
  const FillEintraege e = besitzerEintraege(modus, nummer);
  inHtmlCombo(cb, e);
  if (e.size() == 1 && e.front().wert == -1) return -1;
  if (modus == QLatin1String("idx_besitzer")) cb->setCurrentIndex(fillIndexVonWert(e, nummer));
  return 0;
}

void fuelleMitarbeiterCombo(QComboBox* cb, int idAuswahl) {
  const FillEintraege e = mitarbeiterEintraege();
  inCombo(cb, e);
  cb->setCurrentIndex(fillIndexVonWert(e, idAuswahl));
}

void fuelleLieferantenCombo(QComboBox* cb, int idAuswahl) {
  const FillEintraege e = lieferantenEintraege();
  inCombo(cb, e);
  cb->setCurrentIndex(fillIndexVonWert(e, idAuswahl));
}

void fuellePferdeListe(ReportListView* lv, const QString& filterSpalte, int filterWert) {
  inListe(lv, pferdeZeilen(filterSpalte, filterWert));
  if (lv->rowCount() > 0) lv->selectRow(0);
}

void fuellePferdeCombo(HtmlComboBox* cb, bool nurEinBesitzer, int besitzerId, int idAuswahl,
                       int reihenfolge) {
  const FillEintraege e = pferdeEintraege(nurEinBesitzer, besitzerId, reihenfolge);
  inHtmlCombo(cb, e);
  cb->setCurrentIndex(fillIndexVonWert(e, idAuswahl));
}

void fuelleNidListBox(QListWidget* lb, const QString& tabelleOderSQL) {
  inSortierteListBox(lb, nidEintraege(tabelleOderSQL), false);
}

void fuelleNidComboSortiert(QComboBox* cb, const QString& tabelleOderSQL) {
  FillEintraege e = nidEintraege(tabelleOderSQL);
  fillSortieren(e);
  inCombo(cb, e);
}

void fuelleNidComboAuswahl(QComboBox* cb, const QString& tabelleOderSQL, int nidAuswahl) {
  FillEintraege e{{QString(), 0}};
  const FillEintraege zeilen = nidEintraege(tabelleOderSQL);
  e.insert(e.end(), zeilen.begin(), zeilen.end());
  inCombo(cb, e);
  if (nidAuswahl != 0) cb->setCurrentIndex(fillIndexVonWert(e, nidAuswahl));
  if (cb->isEditable()) cb->setEditText(QString());
}

void fuelleNidCombo(QComboBox* cb, const QString& tabelleOderSQL) {
  fuelleNidComboAuswahl(cb, tabelleOderSQL, 0);
}

void fuelleBeschlagsrhythmusCombo(QComboBox* cb) {
  inCombo(cb, beschlagsrhythmusEintraege());
  if (cb->isEditable()) cb->setEditText(QString());
}

void fuelleFarbCombos(HtmlComboBox* cb, HtmlComboBox* cbAlle, const QString& tabelleOderSQL) {
  const FillEintraege e = farbEintraege(tabelleOderSQL);
  if (cb) inHtmlCombo(cb, e);
  if (cbAlle) {
    FillEintraege alle{{_("Alle"), 0}};
    alle.insert(alle.end(), e.begin(), e.end());
    inHtmlCombo(cbAlle, alle);
    cbAlle->setCurrentIndex(0);
  }
}

void fuelleKategorieCombo(HtmlComboBox* cb) {
  inHtmlCombo(cb, kategorieEintraege());
}

void fuelleKategorienAusTabelle(QComboBox* cb, const QString& tabelle) {
  inCombo(cb, kategorienAusTabelle(tabelle));
}

void fuelleSortierFelder(QComboBox* cb, const QString& sql, const QString& aktFeld) {
  const QStringList felder = sortierFelder(sql);
  cb->clear();
  cb->addItems(felder);
  int auswahl = -1;
  for (int i = 0; i < felder.size(); ++i)
    if (felder[i].compare(aktFeld, Qt::CaseInsensitive) == 0) auswahl = i;
  cb->setCurrentIndex(auswahl);
}

void fuelleAuftragstypen(ReportListView* lv, int nidMarkiert) {
  inListe(lv, auftragstypZeilen(nidMarkiert));
}

void fuelleSkontoListe(QListWidget* lb) {
  inSortierteListBox(lb, skontoEintraege(true), true);
}

void fuelleSkontoCombo(QComboBox* cb) {
  inCombo(cb, skontoEintraege(false), false);
}

void fuelleArtikelListe(ReportListView* lv, int bild, int warnBild) {
  inKatalogListe(lv, artikelZeilen(sortierung("frmArtikel")), bild, warnBild);
}

void fuelleLeistungenListe(ReportListView* lv, int bild) {
  inKatalogListe(lv, leistungenZeilen(sortierung("frmleistungen")), bild, bild);
}

void fuelleLeistungenCombo(QComboBox* cb) {
  inCombo(cb, leistungenEintraege(sortierung("frmleistungen")));
}

void fuelleLeistgruppenListe(ReportListView* lv, int bild) {
  inKatalogListe(lv, leistgruppenZeilen(sortierung("frmleistgruppen")), bild, bild);
}
