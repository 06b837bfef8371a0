#include "frame/fillQueries.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

#include "datastore/uDB.h"
#include "datastore/uTranslate.h"
#include "frame/uSettings.h"
#include "horses/pferdU.h"
#include "orders/artikelU.h"
#include "platform/FormatSettings.h"

QString aktSortierung;

namespace {

constexpr int kRot = 0x0000FF;  // RGB(255,0,0) as R + 256 G + 65536 B
constexpr int kWeiss = 0xFFFFFF;

// Colours may be stored as numbers or as number texts.
int farbeVon(const TDBTable& t, const QString& spalte) {
  return strToIntDef(t.fieldAsString(spalte), 0);
}

FillEintrag farbig(const QString& text, int wert, int farbe) {
  return {text, wert, true, farbe};
}

// Runs a query and hands every row to fn.
template <typename Fn>
void jedeZeile(const QString& sql, Fn fn) {
  for (TDBTable t = DB->query(sql); !t.eof(); t.next()) fn(std::as_const(t));
}

bool enthaeltSelect(const QString& s) {
  return s.contains(QLatin1String("SELECT"), Qt::CaseInsensitive);
}

const QRegularExpression& bezeichnerMuster() {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re;
}

bool istBezeichner(const QString& s) {
  return bezeichnerMuster().match(s).hasMatch();
}

// A table or column name that comes from code, never from the user; anything else is a fault.
QString bezeichner(const QString& s) {
  const QStringList teile = s.split(QLatin1Char('.'));
  if (teile.size() > 2 || !std::all_of(teile.begin(), teile.end(), istBezeichner))
    throw std::invalid_argument("not a table or column name: " + s.toStdString());
  return s;
}

// Fills "%s" and "%d" of a translated pattern in order.
QString formatiere(QString muster, const QStringList& werte) {
  static const QRegularExpression platzhalter(QStringLiteral("%[sd]"));
  int von = 0;
  for (const QString& w : werte) {
    const QRegularExpressionMatch m = platzhalter.match(muster, von);
    if (!m.hasMatch()) break;
    muster.replace(m.capturedStart(), 2, w);
    von = m.capturedStart() + w.size();
  }
  return muster;
}

QString nameMitVorname(const QString& name, const QString& vorname) {
  return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

const char* const kAppFilter = " AND ((appid = 2) OR (appid is null))";

}  // namespace

FillEintraege fillEintraege(const QString& sql, const QString& idSpalte, const QString& textSpalte) {
  FillEintraege e;
  jedeZeile(sql, [&](const TDBTable& t) {
    e.push_back({t.fieldAsString(textSpalte), t.fieldAsInteger(idSpalte)});
  });
  return e;
}

int fillIndexVonText(const FillEintraege& eintraege, const QString& text) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(eintraege.size()); ++i)
    if (eintraege[i].text == text) index = i;
  return index;
}

int fillIndexVonWert(const FillEintraege& eintraege, int wert) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(eintraege.size()); ++i)
    if (eintraege[i].wert == wert) index = i;
  return index;
}

void fillSortieren(FillEintraege& eintraege) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(eintraege.begin(), eintraege.end(), [&](const FillEintrag& a, const FillEintrag& b) {
    return collator.compare(a.text, b.text) < 0;
  });
}

QString nidSQL(const QString& tabelleOderSQL) {
  if (enthaeltSelect(tabelleOderSQL)) return tabelleOderSQL;
  return QStringLiteral("SELECT * FROM %1 WHERE (nid <> 0)").arg(bezeichner(tabelleOderSQL));
}

FillEintraege nidEintraege(const QString& tabelleOderSQL) {
  return fillEintraege(nidSQL(tabelleOderSQL), QStringLiteral("nid"), QStringLiteral("text"));
}

FillEintraege farbEintraege(const QString& tabelleOderSQL) {
  const QString sql = enthaeltSelect(tabelleOderSQL)
                          ? tabelleOderSQL
                          : QStringLiteral("SELECT * FROM %1 WHERE nid <> 0").arg(bezeichner(tabelleOderSQL));
  FillEintraege e;
  jedeZeile(sql, [&](const TDBTable& t) {
    e.push_back(farbig(t.fieldAsString(QStringLiteral("text")), t.fieldAsInteger(QStringLiteral("nid")),
                       farbeVon(t, QStringLiteral("farbe"))));
  });
  return e;
}

FillEintraege besitzerEintraege(const QString& modus, int nummer) {
  QString sql = QStringLiteral(
      "SELECT DISTINCT besitzer.id, besitzer.name, besitzer.vorname, besitzer.kundennr, zpersonentypen.farbe "
      "FROM (besitzer LEFT JOIN zpersonentypen ON besitzer.nstatus = zpersonentypen.nID) "
      "LEFT JOIN verbind on (besitzer.id = verbind.besitzerindex) "
      "WHERE (besitzer.id <> 0) AND (besitzer.deaktiv IS NOT 1) AND (besitzer.papierkorb = 0)");
  if (modus == QLatin1String("pferd")) sql += QStringLiteral(" AND (verbind.pferdindex = %1)").arg(nummer);
  sql += QStringLiteral(" ORDER BY name, vorname ASC");

  FillEintraege e;
  jedeZeile(sql, [&](const TDBTable& t) {
    QString text =
        nameMitVorname(t.fieldAsString(QStringLiteral("name")), t.fieldAsString(QStringLiteral("vorname")));
    const QString kundennr = t.fieldAsString(QStringLiteral("kundennr"));
    if (!kundennr.isEmpty()) text += QStringLiteral("  (") + kundennr + QLatin1Char(')');
    e.push_back(farbig(text, t.fieldAsInteger(QStringLiteral("id")), farbeVon(t, QStringLiteral("farbe"))));
  });
  if (e.empty())
    e.push_back(farbig(QStringLiteral("*** ") + _("Besitzer fehlt") + QStringLiteral(" ***"), -1, kRot));
  return e;
}

FillEintraege mitarbeiterEintraege() {
  FillEintraege e;
  jedeZeile(
      QStringLiteral(
          "SELECT * FROM mitarbeiter WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name, vorname ASC"),
      [&](const TDBTable& t) {
        e.push_back({nameMitVorname(t.fieldAsString(QStringLiteral("name")),
                                    t.fieldAsString(QStringLiteral("vorname"))) +
                         QStringLiteral("  (") + t.fieldAsString(QStringLiteral("nr")) + QLatin1Char(')'),
                     t.fieldAsInteger(QStringLiteral("id"))});
      });
  return e;
}

FillEintraege lieferantenEintraege() {
  FillEintraege e;
  jedeZeile(QStringLiteral("SELECT * FROM lieferant WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name ASC"),
            [&](const TDBTable& t) {
              e.push_back({nameMitVorname(t.fieldAsString(QStringLiteral("Name")),
                                          t.fieldAsString(QStringLiteral("zusatz"))),
                           t.fieldAsInteger(QStringLiteral("id"))});
            });
  return e;
}

FillEintraege pferdeEintraege(bool nurEinBesitzer, int besitzerId, int reihenfolge) {
  QString sql = QStringLiteral("SELECT pferd.id,nStatus,deaktiv,name,stall FROM pferd");
  if (nurEinBesitzer) sql += QStringLiteral(" LEFT JOIN verbind ON pferd.id = verbind.pferdindex");
  sql += QStringLiteral(" WHERE (pferd.id <> 0) AND (pferd.papierkorb = 0)");
  if (nurEinBesitzer) sql += QStringLiteral(" AND (verbind.besitzerindex = %1)").arg(besitzerId);
  if (reihenfolge == 0) sql += QStringLiteral(" ORDER BY name");
  if (reihenfolge == 1) sql += QStringLiteral(" ORDER BY stall");

  FillEintraege e;
  QHash<int, int> statusFarben;  // one lookup per status, not per horse
  jedeZeile(sql, [&](const TDBTable& t) {
    const QString praefix =
        t.fieldAsInteger(QStringLiteral("deaktiv")) == 1 ? QStringLiteral("(d) ") : QString();
    const QString name = t.fieldAsString(QStringLiteral("name"));
    const QString stall = t.fieldAsString(QStringLiteral("stall"));
    QString text;
    if (reihenfolge == 1)
      text = (stall.isEmpty() ? QString() : stall + QStringLiteral(" / ")) + praefix + name;
    else
      text = praefix + name + (stall.isEmpty() ? QString() : QStringLiteral(" / ") + stall);
    const int status = t.fieldAsInteger(QStringLiteral("nStatus"));
    auto it = statusFarben.find(status);
    if (it == statusFarben.end()) it = statusFarben.insert(status, pferdStatusFarbe(status));
    e.push_back(farbig(text, t.fieldAsInteger(QStringLiteral("id")), it.value()));
  });
  return e;
}

int farbskalaBild(const QString& sfarbskala) {
  if (sfarbskala.isEmpty()) return 0;
  int bild = 0;
  if (sfarbskala.contains(QLatin1String("00FF00"))) bild = 3;
  if (sfarbskala.contains(QLatin1String("FFFF00"))) bild = 2;
  if (sfarbskala.contains(QLatin1String("FF0000"))) bild = 1;
  return bild;
}

FillZeilen pferdeZeilen(const QString& filterSpalte, int filterWert) {
  QString sql = QStringLiteral(
      "SELECT DISTINCT pferd.id, pferd.name, pferd.deaktiv, sfarbskala, zpferdestatus.farbe "
      "FROM (pferd LEFT JOIN zpferdestatus ON pferd.nstatus = zpferdestatus.nid) "
      "LEFT JOIN verbind on (pferd.id = verbind.pferdindex) "
      "WHERE (pferd.id <> 0) AND (pferd.papierkorb = 0) AND (pferd.deaktiv IS null OR pferd.deaktiv = 0)");
  if (!filterSpalte.isEmpty())
    sql += QStringLiteral(" AND (%1 = %2)").arg(bezeichner(filterSpalte)).arg(filterWert);
  sql += QStringLiteral(" ORDER BY pferd.name");

  FillZeilen z;
  jedeZeile(sql, [&](const TDBTable& t) {
    z.push_back({t.fieldAsString(QStringLiteral("name")),
                 {t.fieldAsString(QStringLiteral("id")), t.fieldAsString(QStringLiteral("farbe"))},
                 farbskalaBild(t.fieldAsString(QStringLiteral("sfarbskala")))});
  });
  return z;
}

FillEintraege beschlagsrhythmusEintraege() {
  FillEintraege e{{QString(), 0}};
  jedeZeile(QStringLiteral("SELECT * FROM zbeschlagsrhythmus WHERE (nid <> 0)"), [&](const TDBTable& t) {
    QString text = t.fieldAsString(QStringLiteral("text"));
    const int tage = t.fieldAsInteger(QStringLiteral("tage"));
    if (tage != 0) text += QStringLiteral(" (%1 ").arg(tage) + _("T.") + QLatin1Char(')');
    e.push_back({text, t.fieldAsInteger(QStringLiteral("nid"))});
  });
  return e;
}

FillEintraege kategorieEintraege() {
  FillEintraege e;
  jedeZeile(QStringLiteral("SELECT * from zkategorie"), [&](const TDBTable& t) {
    const int farbe = farbeVon(t, QStringLiteral("farbe"));
    e.push_back(farbig(t.fieldAsString(QStringLiteral("name")), t.fieldAsInteger(QStringLiteral("nid")),
                       farbe == kWeiss ? 0 : farbe));
  });
  return e;
}

FillEintraege kategorienAusTabelle(const QString& tabelle) {
  FillEintraege e;
  const QString sql =
      QStringLiteral(
          "SELECT DISTINCT s_kat_u_farbe FROM %1 WHERE (s_kat_u_farbe <> '') ORDER BY s_kat_u_farbe")
          .arg(bezeichner(tabelle));
  jedeZeile(sql, [&](const TDBTable& t) {
    const QString wert = t.fieldAsString(QStringLiteral("s_kat_u_farbe"));
    const int strich = wert.indexOf(QLatin1Char('|'));
    const QString name = strich < 0 ? wert : wert.left(strich);
    if (wert.trimmed().isEmpty() || name.trimmed().isEmpty()) return;
    const int farbe = strich < 0 ? kFarbeButtonFace : strToIntDef(wert.mid(strich + 1, 15), kFarbeButtonFace);
    e.push_back({name, farbe});
  });
  return e;
}

QStringList sortierFelder(const QString& sql) {
  static const char* const kAusgelassen[] = {"papierkorb",   "bemerkung",   "beschreibung",
                                             "s_generation", "s_guid",      "s_lineage",
                                             "erstelltam",   "erstelltvon", "id"};
  QStringList felder;
  TDBTable t = DB->query(sql);
  if (!t.eof()) {
    for (int i = 0; i < t.columnCount(); ++i) {
      const QString name = t.columnName(i).toLower();
      const bool aus = std::any_of(std::begin(kAusgelassen), std::end(kAusgelassen),
                                   [&](const char* s) { return name.contains(QLatin1String(s)); });
      if (aus || name.isEmpty() || name.startsWith(QLatin1Char('_')) ||
          name.startsWith(QLatin1String("gen_")))
        continue;
      felder << name.left(1).toUpper() + name.mid(1);
    }
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(felder.begin(), felder.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return felder;
}

FillZeilen auftragstypZeilen(int nidMarkiert) {
  FillZeilen z;
  jedeZeile(QStringLiteral("SELECT * FROM zauftragstyp WHERE (nid <> 0)"), [&](const TDBTable& t) {
    const int nid = t.fieldAsInteger(QStringLiteral("nid"));
    z.push_back(
        {QString::number(nid),
         {nid == nidMarkiert ? QStringLiteral("-1") : QString(), t.fieldAsString(QStringLiteral("text")),
          t.fieldAsString(QStringLiteral("report")), t.fieldAsString(QStringLiteral("titel"))}});
  });
  return z;
}

QString skontoBeschreibung(int tage, double betrag, double prozent, const QString& rechtext) {
  double wert = 0;
  QString formatiert;
  auto format = [&](double x) {
    return betrag != 0 ? formatFloat(x, 2) + QLatin1Char(' ') + hauptWaehrung
                       : formatFloat(x, 1) + QStringLiteral(" %");
  };
  if (betrag != 0)
    wert = betrag;
  else if (prozent != 0)
    wert = prozent;
  if (wert != 0) formatiert = format(wert);
  if (tage == -1) return formatiere(_("sofort - %s Skonto"), {formatiert});
  if (wert > 0) return formatiere(_("bis %d Tage - %s Skonto"), {QString::number(tage), formatiert});
  if (wert < 0) return formatiere(_("größer %d Tage - %s Aufschlag"), {QString::number(tage), format(-wert)});
  return rechtext;
}

FillEintraege skontoEintraege(bool mitText) {
  FillEintraege e;
  jedeZeile(QStringLiteral("SELECT * FROM zskonto WHERE (nid <> 0)"), [&](const TDBTable& t) {
    QString text = skontoBeschreibung(
        t.fieldAsInteger(QStringLiteral("tage")), t.fieldAsDouble(QStringLiteral("betrag")),
        t.fieldAsDouble(QStringLiteral("prozent")), t.fieldAsString(QStringLiteral("rechtext")));
    if (mitText) text = t.fieldAsString(QStringLiteral("text")) + QStringLiteral(" / ") + text;
    e.push_back({text, t.fieldAsInteger(QStringLiteral("nid"))});
  });
  return e;
}

QString kategorieFarbe(const QString& sKatUFarbe) {
  const int strich = sKatUFarbe.indexOf(QLatin1Char('|'));
  if (strich < 0) return QStringLiteral("0");
  const QString farbe = sKatUFarbe.mid(strich + 1, 15);
  return farbe == QString::number(kFarbeButtonFace) ? QStringLiteral("0") : farbe;
}

QString mwstText(double mwst) {
  return mwst == 0 ? QString() : formatFloat(mwst, 1) + QStringLiteral(" %");
}

QString sortierKlausel(const QString& sortText, const QString& standardFeld, const QStringList& tabellen) {
  const QStringList teile = sortText.split(QLatin1Char(';'));
  const QString feld = teile.value(0).trimmed();
  const QString dirText = teile.value(1).trimmed();
  const int richtung = dirText.isEmpty() ? 1 : static_cast<qint16>(strToIntDef(dirText, 1));

  // Resolves "column" or "table.column" against the tables' own columns.
  auto spalte = [&](const QString& text) -> QString {
    const QStringList t = text.split(QLatin1Char('.'));
    if (t.size() == 1 && istBezeichner(t[0])) {
      for (const QString& tabelle : tabellen)
        if (columnExists(tabelle, t[0])) return tabelle + QLatin1Char('.') + t[0];
    } else if (t.size() == 2 && istBezeichner(t[0]) && istBezeichner(t[1])) {
      for (const QString& tabelle : tabellen)
        if (tabelle.compare(t[0], Qt::CaseInsensitive) == 0 && columnExists(tabelle, t[1]))
          return tabelle + QLatin1Char('.') + t[1];
    }
    return {};
  };
  QString s = feld.isEmpty() ? QString() : spalte(feld);
  if (s.isEmpty()) s = spalte(standardFeld);
  if (s.isEmpty()) s = standardFeld;
  return QStringLiteral(" ORDER BY ") + s +
         (richtung == 1 ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

namespace {

KatalogZeile katalogZeile(const TDBTable& t, const QString& caption, bool warnung, QStringList extra) {
  QStringList sub{t.fieldAsString(QStringLiteral("position")), t.fieldAsString(QStringLiteral("nr")),
                  t.fieldAsString(QStringLiteral("id"))};
  sub << extra;
  return {{warnung ? QStringLiteral("[!] ") + caption : caption, sub, 0}, warnung};
}

QString leistungenSQL(const QString& sortText) {
  return QStringLiteral("SELECT DISTINCT * FROM Leistungen WHERE (id <> 0) AND (papierkorb = 0)") +
         QLatin1String(kAppFilter) +
         sortierKlausel(sortText, QStringLiteral("nr"), {QStringLiteral("leistungen")});
}

const char* const kKeineLeistungen = "keine Leistungen m. APP_ID 2";

}  // namespace

std::vector<KatalogZeile> artikelZeilen(const QString& sortText) {
  QString feld = sortText.section(QLatin1Char(';'), 0, 0).trimmed();
  if (feld.compare(QLatin1String("nr"), Qt::CaseInsensitive) == 0) feld = QStringLiteral("artikel.nr");
  const QString text = feld + QLatin1Char(';') + sortText.section(QLatin1Char(';'), 1);
  const QString sql =
      QStringLiteral(
          "SELECT DISTINCT artikel.*, lieferant.name FROM artikel LEFT JOIN lieferant ON "
          "(artikel.lieferantindex = lieferant.id) WHERE (artikel.id <> 0) AND (artikel.papierkorb = 0) AND "
          "((artikel.appid = 2) OR (artikel.appid is null))") +
      sortierKlausel(text, QStringLiteral("artikel.nr"),
                     {QStringLiteral("artikel"), QStringLiteral("lieferant")});

  std::vector<KatalogZeile> z;
  jedeZeile(sql, [&](const TDBTable& t) {
    const double mindest = t.fieldAsDouble(QStringLiteral("mindestmenge"));
    const bool warnung = mindest > 0 && mindest >= t.fieldAsDouble(QStringLiteral("lagerbestand"));
    z.push_back(katalogZeile(
        t, t.fieldAsString(QStringLiteral("bezeichnung")), warnung,
        {mwstText(t.fieldAsDouble(QStringLiteral("mwst"))),
         kategorieFarbe(t.fieldAsString(QStringLiteral("s_kat_u_farbe"))),
         t.fieldAsString(QStringLiteral("lieferantindex")), t.fieldAsString(QStringLiteral("zusatz"))}));
  });
  return z;
}

std::vector<KatalogZeile> leistungenZeilen(const QString& sortText) {
  std::vector<KatalogZeile> z;
  jedeZeile(leistungenSQL(sortText), [&](const TDBTable& t) {
    z.push_back(katalogZeile(t, t.fieldAsString(QStringLiteral("bezeichnung")), false,
                             {mwstText(t.fieldAsDouble(QStringLiteral("mwst"))),
                              kategorieFarbe(t.fieldAsString(QStringLiteral("s_kat_u_farbe")))}));
  });
  if (z.empty())
    z.push_back(
        {{QLatin1String(kKeineLeistungen),
          {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString()},
          0},
         false});
  return z;
}

FillEintraege leistungenEintraege(const QString& sortText) {
  FillEintraege e =
      fillEintraege(leistungenSQL(sortText), QStringLiteral("id"), QStringLiteral("bezeichnung"));
  if (e.empty()) e.push_back({QLatin1String(kKeineLeistungen), 0});
  return e;
}

std::vector<KatalogZeile> leistgruppenZeilen(const QString& sortText) {
  const QString sql =
      QStringLiteral(
          "SELECT DISTINCT id, bezeichnung, Nr, position FROM leistgruppen WHERE (id <> 0) AND "
          "(papierkorb = 0)") +
      QLatin1String(kAppFilter) +
      sortierKlausel(sortText, QStringLiteral("nr"), {QStringLiteral("leistgruppen")});
  std::vector<KatalogZeile> z;
  jedeZeile(sql, [&](const TDBTable& t) {
    const bool warnung = !lagerbestandOK_Leistgruppe(t.fieldAsInteger(QStringLiteral("id")));
    z.push_back(katalogZeile(t, t.fieldAsString(QStringLiteral("bezeichnung")), warnung, {QString()}));
  });
  return z;
}
