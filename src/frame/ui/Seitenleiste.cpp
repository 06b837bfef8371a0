#include "frame/ui/Seitenleiste.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

#include "datastore/uDB.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "documents/mahnungU.h"
#include "frame/mainU.h"
#include "frame/ui/NV_List.h"
#include "frame/ui/NV_Menu.h"
#include "frame/ui/uFormHelper.h"

QPointer<TNV_Menu> seitenleiste;
std::function<bool(int, int)> seitenleisteBefehlBereit;

namespace {

// Image names in the order of their indexes.
const char* const bildNamen[] = {"MAINICON",      "ABSTAMMUNG",  "ADRESSBUCH", "ADRESSE",
                                 "ADRESSE_DEAKT", "AKTUELL",     "ARTIKEL",    "AUFTRAG",
                                 "AUSRUF",        "BEHANDLUNG",  "BESTELLUNG", "BLITZ",
                                 "BOXEN",         "DRUCKEN",     "EINNAHME",   "EINSTELLUNGEN",
                                 "EXPORT",        "FIBU32",      "FINANZEN",   "FOLDER",
                                 "FUHRPARK",      "FUTTERPLAN",  "GELD",       "HBCI",
                                 "HINZU",         "IMPFUNG",     "IMPORT",     "INTERNET_UPDATE",
                                 "KALENDER",      "KALKULATION", "KASSE",      "LAMPE",
                                 "LEISTUNG",      "LIEFERANT",   "LSTGRUPPE",  "MITARBEITER",
                                 "NOTIZ",         "OUTLOOK",     "PAPIERKORB", "PFERD",
                                 "RECHNUNG",      "SERIENBRIEF", "SICHERUNG",  "STALL",
                                 "STATISTIK",     "SYNC",        "SYNC_MOBIL", "TELEFONBUCH",
                                 "VCARD",         "WURMKUR",     "KOPPELN"};

double grauFaktor(const QString& name) {
  if (name == QLatin1String("FUHRPARK")) return 1.2;
  if (name == QLatin1String("KALKULATION")) return 1.35;
  if (name == QLatin1String("SYNC_MOBIL")) return 1.15;
  return 0.75;
}

// A drawn picture for names without a picture file: a coloured tile with the name's first letters.
QPixmap gezeichnetesBild(const QString& name) {
  QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor farbe = QColor::fromHsv(int(qHash(name) % 360), 150, 200);
  p.setPen(farbe.darker(140));
  p.setBrush(farbe);
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
  QFont f = p.font();
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, name.left(2));
  return QPixmap::fromImage(img);
}

int eintragFarbe(bool faellig) {
  return faellig ? farbeFaellig : farbeGrau;
}

// Level-2 entries: id, caption, picture, colour. Entries without a runnable command are disabled.
struct Eintrag {
  int id;
  QString text;
  int bild;
  int farbe = 0;
};

QVector<Eintrag> eintraege(int sektion) {
  const QString grauTrenner = QStringLiteral("/;$00bcbcbc;");
  switch (sektion) {
    case sekPferde: {
      const int f = eintragFarbe(faelligeImpfungen > 0);
      return {{1, _("Übersicht"), 39},
              {3, _("Programme"), 28},
              {5, _("Futterpläne"), 21},
              {6, _("Impfungen") + QStringLiteral(",;%1;").arg(f) + _("Wurmkuren"), 25, f}};
    }
    case sekAdressen:
      return {{1, _("N E U schnell"), 11}, {2, _("Übersicht"), 3},    {3, _("Lieferanten"), 33},
              {4, _("Telefonbuch"), 47},   {5, _("Serienbrief"), 41}, {6, _("Notizen"), 36}};
    case sekStall: {
      const int f = eintragFarbe(faelligeWartungen > 0);
      return {{1, _("Boxen"), 12},
              {2, _("Koppeln"), 50},
              {3, _("Mitarbeiter"), 35},
              {4, _("Mit.-Zeiten"), 28},
              {5, _("Fuhrpark") + QStringLiteral(";%1").arg(f), 20, f}};
    }
    case sekAbrechnung:
      return {{1, _("Profile"), 7},
              {2, _("Reitstunden") + grauTrenner + _("Pensionspfd."), 7, farbeGrau},
              {3, _("Vorgänge") + grauTrenner + _("Rechnungen"), 7, farbeGrau},
              {4, _("Artikel"), 6},
              {5, _("Leistungen"), 32},
              {6, _("L+A-Gruppen"), 34}};
    case sekFinanzen:
      return {{1, _("Kasse"), 30}, {2, QString(), 8},         {3, _("HBCI"), 23},
              {4, _("FiBu"), 17},  {5, _("USt.-Voranm."), 0}, {6, _("Kalkulation"), 0}};
    case sekInOut:
      return {{1, _("Sichern") + QStringLiteral(";$00bcbcbc;") + _("auf USB"), 42, farbeGrau},
              {2, _("Import TXT"), 26},
              {3, _("Import vCards"), 0},
              {4, _("Import Outlook"), 37},
              {5, _("Export Outlook"), 37},
              {6, _("Export TXT"), 16},
              {7, _("S-Y-N-C"), 45},
              {8, _("S-Y-N-C Mobil"), 0}};
    default: return {};
  }
}

// "Offene Posten", with invoices due for dunning a second line with their number.
void offenePostenEintrag(QString& text, int& farbe) {
  text = _("Offene Posten");
  farbe = 0;
  if (anzahlMahnungen <= 0) return;
  text += QStringLiteral(";%1;(%2 ").arg(farbeOffenePosten).arg(anzahlMahnungen) + _("fällig") + u')';
  farbe = farbeOffenePosten;
}

QString finanzenText() {
  if (anzahlMahnungen <= 0) return _("Finanzen");
  return _("Finanzen") + QStringLiteral(";%1").arg(farbeOffenePosten);
}

}  // namespace

QPixmap menuBild(const QString& name) {
  const QString datei = QStringLiteral(":/icons/%1.png").arg(name.toLower());
  if (QFile::exists(datei)) return QPixmap(datei);
  return gezeichnetesBild(name);
}

void mnu_Init(TNV_Menu* mnu) {
  mnu->Images.clear();
  mnu->ImagesGrey.clear();
  for (const char* n : bildNamen) {
    const QString name = QLatin1String(n);
    const QPixmap bild = menuBild(name);
    mnu->Images.append(bild);
    mnu->ImagesGrey.append(QPixmap::fromImage(bitmapGraustufen(bild.toImage(), grauFaktor(name))));
  }
  mnu->bTopMenu = true;
  mnu->ClearList(2);
  mnu->AddItem(2, _("Inet-Upd."), 0, 1, 27);
  mnu->AddItem(2, _("Termine"), 0, 2, 28);
  mnu->AddItem(2, _("Stat."), 0, 3, 44);
  mnu->AddItem(2, _("Einst."), 0, 4, 15);

  struct Sektion {
    QString text;
    int bild;
    int recht;
    int id;
    int farbe;
  };
  const Sektion sektionen[] = {
      {_("Pferde"), 39, rechtPferde, sekPferde, faelligeImpfungen > 0 ? farbeFaellig : 0},
      {_("Adressen"), 3, rechtAdressen, sekAdressen, 0},
      {_("Stall"), 43, rechtStall, sekStall, faelligeWartungen > 0 ? farbeFaellig : 0},
      {_("Abrechnung"), 7, rechtAbrechnung, sekAbrechnung, 0},
      {finanzenText(), 18, rechtFinanzen, sekFinanzen, anzahlMahnungen > 0 ? farbeOffenePosten : 0},
      {QStringLiteral("IN / OUT"), 26, 0, sekInOut, 0},
  };
  mnu->ClearList(0);
  for (const Sektion& s : sektionen)
    mnu->AddItem(0, s.text, s.farbe, s.id, s.recht && rechtGesperrt(s.recht) ? 0 : s.bild);
}

void mnu_Untermenue(TNV_Menu* mnu, int sektion) {
  QVector<Eintrag> liste = eintraege(sektion);
  if (liste.isEmpty()) return;
  mnu->ClearList(1);
  for (Eintrag& e : liste) {
    if (sektion == sekFinanzen && e.id == 2) offenePostenEintrag(e.text, e.farbe);
    const bool bereit = seitenleisteBefehlBereit && seitenleisteBefehlBereit(sektion, e.id);
    mnu->AddItem(1, e.text, e.farbe, e.id, bereit || e.bild == 0 ? e.bild : -e.bild);
  }
}

void mnu_UpdateOP() {
  if (!seitenleiste) return;
  TNV_Menu* mnu = seitenleiste;
  for (int i = 0; i < mnu->List.size(); ++i) {
    if (mnu->List[i].object.nID != sekFinanzen) continue;
    mnu->SetItem(0, i, finanzenText(), anzahlMahnungen > 0 ? farbeOffenePosten : 0);
  }
  if (mnu->nL1 != sekFinanzen || mnu->List2.size() < 2) return;
  QString text;
  int farbe = 0;
  offenePostenEintrag(text, farbe);
  mnu->SetItem(1, 1, text, farbe);
}

void sucheListeAnordnen(TNV_List* lst) {
  lst->setFixedWidth(200);
  lst->Caption = _("Gefunden:");
  lst->Template.clear();
}

void sucheAusfuehren(TNV_Menu* mnu, TNV_List* lst) {
  const QString text = mnu->SuchText;
  lst->setVisible(text.size() >= 2);
  if (text.size() < 2 || !DB) return;
  lst->List.clear();
  const QString muster = likeLiteral(text, false, true);
  TDBTable q = DB->query(
      QStringLiteral("SELECT id, name, vorname, telefon AS t1, telefonprivat AS t2, telefonhandy AS t3, "
                     "telefon2 AS t4, 1 AS typ FROM besitzer WHERE name LIKE %1 OR telefon LIKE %1 "
                     "UNION SELECT id, name, 'A' AS vorname, '0' AS t1, '0' AS t2, '0' AS t3, '0' AS t4, "
                     "2 AS typ FROM pferd WHERE name LIKE %1 ORDER BY name, vorname")
          .arg(muster));
  for (; !q.eof(); q.next()) {
    const QString name = q.fieldAsString(QStringLiteral("name"));
    const int id = q.fieldAsInteger(QStringLiteral("id"));
    if (q.fieldAsInteger(QStringLiteral("typ")) == 1)
      lst->List.append({QStringLiteral("[ Kd ] - ") + name + QStringLiteral(", ") +
                            q.fieldAsString(QStringLiteral("vorname")) + u';' +
                            q.fieldAsString(QStringLiteral("t1")),
                        id});
    else
      lst->List.append({QStringLiteral("[ Pfd ] - ") + name, id});
  }
  lst->Repaint();
}
