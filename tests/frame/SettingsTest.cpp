#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "FrameDataSet.h"
#include "frame/uSettings.h"
#include "platform/IniFile.h"

using frametest::FrameDataSet;

namespace {

class Settings : public FrameDataSet {};

TEST_F(Settings, TableRowLoadsWithItsTypesAndRules) {
  sql("UPDATE settings SET autoaktuell=2, Listviewstyle=3, Buttonstyle=1, AutoDebitor=1, StartDebitor=500,"
      " AutoKreditor=1, StartKreditor=7000, Eurofaktor1=0, Eurofaktor1seit=43000.5, Eurofaktor2=0,"
      " Eurofaktor2seit=0, Basiswaehrung='CHF', Hauptwaehrung=0, MwSt=19, mwst2=7.7, Mahnstufe1=10,"
      " Mahnstufe2=20, Mahnstufe3=30, Mahnstufe4=40, mahnbiszum=12, mahngebuehr1=0, mahngebuehr2=2.5,"
      " mahngebuehr3=5, mahngebuehr4=7.25, mahngebuehrein=1, hufprotokollaufrechnung='1;4;7;',"
      " nabrechnungstyp=1, nBelegAuto=1");
  settingsLaden();
  EXPECT_FALSE(autoAktuell);
  EXPECT_TRUE(autoStaelle);
  EXPECT_EQ(listviewStyle, 3);
  EXPECT_EQ(buttonStyle, 1);
  EXPECT_EQ(autoDebitor, 1);
  EXPECT_EQ(startDebitor, 500);
  EXPECT_EQ(autoKreditor, 1);
  EXPECT_EQ(startKreditor, 7000);
  // A stored factor 0 would divide by zero: both load as 1.
  EXPECT_DOUBLE_EQ(euroFaktor1, 1.0);
  EXPECT_DOUBLE_EQ(euroFaktor2, 1.0);
  EXPECT_DOUBLE_EQ(euroFaktor1Seit, 43000.5);
  EXPECT_EQ(basisWaehrung, "CHF");
  EXPECT_EQ(hauptWaehrungEuro, 0);
  EXPECT_EQ(hauptWaehrung, "CHF");
  EXPECT_DOUBLE_EQ(mwSt, 19);
  EXPECT_DOUBLE_EQ(mwSt2, 7.7);
  EXPECT_EQ(mahnstufeTage[1], 10);
  EXPECT_EQ(mahnstufeTage[4], 40);
  EXPECT_EQ(mahnBisZum, 12);
  EXPECT_FLOAT_EQ(mahngebuehr[2], 2.5f);
  EXPECT_FLOAT_EQ(mahngebuehr[4], 7.25f);
  EXPECT_EQ(mahngebuehrEin, 1);
  EXPECT_EQ(hufprotokollAufRechnung, "1;4;7;");
  EXPECT_EQ(abrechnungsTyp, 1);
  EXPECT_TRUE(belegNrAuto);

  sql("UPDATE settings SET autoaktuell=1, Hauptwaehrung=1, Eurofaktor1=1.5, nBelegAuto=0");
  settingsLaden();
  EXPECT_TRUE(autoAktuell);
  EXPECT_FALSE(autoStaelle);
  EXPECT_EQ(hauptWaehrung, "EUR");
  EXPECT_DOUBLE_EQ(euroFaktor1, 1.5);
  EXPECT_FALSE(belegNrAuto);
}

TEST_F(Settings, EmptyTablesLeaveTheValues) {
  sql("DELETE FROM settings");
  sql("DELETE FROM settingsplaner");
  sql("DELETE FROM settingsmandant");
  mwSt = 16;
  planerZeiteinheit = 15;
  TMandant m;
  m.name = QStringLiteral("bleibt");
  settingsLaden();
  settingsPlanerLaden();
  leseMandant(1, m);
  EXPECT_DOUBLE_EQ(mwSt, 16);
  EXPECT_DOUBLE_EQ(euroFaktor1, 1.0);
  EXPECT_EQ(planerZeiteinheit, 15);
  EXPECT_EQ(m.name, "bleibt");
}

TEST_F(Settings, PlannerWorkDayIsClamped) {
  struct Fall {
    int von, bis, erwVon, erwBis;
  };
  for (const Fall& f : {Fall{-3, -5, 0, 0}, Fall{20, 10, 20, 20}, Fall{8, 18, 8, 18}}) {
    sql(QStringLiteral("UPDATE settingsplaner SET nautoplaner=1, naktivvon=%1, naktivbis=%2, nzeiteinheit=15,"
                       " nfarbe=1")
            .arg(f.von)
            .arg(f.bis));
    settingsPlanerLaden();
    EXPECT_EQ(planerAktivVon, f.erwVon) << f.von << "/" << f.bis;
    EXPECT_EQ(planerAktivBis, f.erwBis) << f.von << "/" << f.bis;
  }
  EXPECT_EQ(autoPlaner, 1);
  EXPECT_EQ(planerZeiteinheit, 15);
  EXPECT_EQ(planerFarbe, 1);
  // Also without a row the stored values are clamped.
  sql("DELETE FROM settingsplaner");
  planerAktivVon = -1;
  planerAktivBis = -7;
  settingsPlanerLaden();
  EXPECT_EQ(planerAktivVon, 0);
  EXPECT_EQ(planerAktivBis, 0);
}

TEST_F(Settings, StableProgrammesByLetter) {
  programmNamen[4] = QStringLiteral("vorher");
  sql("DELETE FROM settings2 WHERE var='F'");
  sql("INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (7, 'X', 'Fremd', 'X')");
  sql("INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (8, 'L', 'Longe', 'Lo')");
  settings2Laden();
  EXPECT_EQ(programmNamen[0], "Weide/Koppel");
  EXPECT_EQ(programmNamen[1], "Longe");  // the later of two rows
  EXPECT_EQ(programmKuerzel[1], "Lo");
  EXPECT_EQ(programmNamen[4], "vorher");  // no row: kept
  EXPECT_EQ(programmNamen[5], "Verschiedenes");
  for (const QString& n : programmNamen) EXPECT_NE(n, "Fremd");
}

TEST_F(Settings, TenantAndItsBankAccounts) {
  sql("UPDATE settingsmandant SET Konto2='998877', Bank2='Zweitbank', BLZ2='50010060', "
      "IBAN2='DE02500100600998877',"
      " BICSWIFT2='ZWEIDEFF' WHERE nid=1");
  TMandant m;
  leseMandant(1, m);
  EXPECT_EQ(m.vorname, "Marlene");
  EXPECT_EQ(m.name, "Brückner");
  EXPECT_EQ(m.vollName, "Marlene Brückner");
  EXPECT_EQ(m.bezeichnung, "Pferdepension Lindenweide");
  EXPECT_EQ(m.strasse, "Am Lindenhang 7");
  EXPECT_EQ(m.plzOrt, "12345 Musterstadt");
  EXPECT_EQ(m.telefon, "01234 567890");
  EXPECT_EQ(m.fax, "01234 567891");
  EXPECT_EQ(m.mobil, "0170 1234567");
  EXPECT_EQ(m.email, "info@lindenweide.example");
  EXPECT_EQ(m.ustIdNummer, "DE123456789");
  EXPECT_EQ(m.steuernummer, "12/345/67890");
  EXPECT_EQ(m.webseite, "http://www.lindenweide.example");
  EXPECT_EQ(m.bank1.bank, "Musterbank Musterstadt");
  EXPECT_EQ(m.bank1.konto, "1234567890");
  EXPECT_EQ(m.bank1.blz, "12345678");
  EXPECT_EQ(m.bank1.iban, "DE87123456781234567890");
  EXPECT_EQ(m.bank1.bicSwift, "MUSTDEM1XXX");
  EXPECT_EQ(m.bank2.bank, "Zweitbank");
  EXPECT_EQ(m.bank2.konto, "998877");
  EXPECT_EQ(m.bank2.blz, "50010060");
  EXPECT_EQ(m.bank2.iban, "DE02500100600998877");
  EXPECT_EQ(m.bank2.bicSwift, "ZWEIDEFF");

  sql("UPDATE settingsmandant SET vorname='' WHERE nid=1");
  leseMandant(1, m);
  EXPECT_EQ(m.vollName, "Brückner");
}

TEST_F(Settings, MissingMainIniGivesTheDefaults) {
  QString kreis = QStringLiteral("x");
  int start = 0;
  leseRechnungskreis(kreis, start);
  EXPECT_EQ(kreis, "RE");
  EXPECT_EQ(start, 10000);

  rechStart = 12345;
  leseEinstellungenIni();
  EXPECT_EQ(rechStartText, "12345");
  EXPECT_EQ(rechStartWert, 12345);
  EXPECT_FALSE(rechKreisNeu);
  EXPECT_EQ(rechNrAuto, 1);
  EXPECT_EQ(rechNrWechsel, 0);
  EXPECT_TRUE(offeneRechnungen);
  EXPECT_EQ(laGruppeRechnung, 0);
  EXPECT_EQ(laReihenfolge, 0);
  EXPECT_EQ(rechnungPferdStall, 1);
  EXPECT_FALSE(rechPostenBrutto);
  EXPECT_EQ(infoZeile, "");
  EXPECT_TRUE(umsatzsteuerZeile);
  EXPECT_EQ(summenTexte[1], "Nettobetrag");
  EXPECT_EQ(summenTexte[6], "Rechnungsbetrag mit Kredit");
  EXPECT_EQ(belegPraefixE, "E");
  EXPECT_EQ(belegStartE, 1);
  EXPECT_EQ(belegPraefixA, "A");
  EXPECT_EQ(belegStartA, 1000);
  EXPECT_EQ(plzAuto, 1);
  EXPECT_EQ(blzAuto, 1);
  EXPECT_EQ(logoDatei, QDir(dataDir).filePath(QStringLiteral("reports/Zaumora.bmp")));
  EXPECT_FALSE(logoProportional);
  EXPECT_TRUE(autoUpdatePruefen);
  EXPECT_FALSE(notizPlainText);
  EXPECT_EQ(schnelleingabeModus, 0);
}

TEST_F(Settings, MainIniValuesWithTheirTypes) {
  schreibe(
      "[abrechnung]\r\nrechkreis=R{JJ}-\r\nRechStart=0x10\r\nbRechKreisNEU=1\r\nRechNrAuto=0\r\n"
      "RechNrWechsel=1\r\noffeneRechnungen=0\r\nLAGruppeRechnung=3\r\nLAReihenfolge=1\r\nPferdStall=abc\r\n"
      "RechpostenBrutto=1\r\nInfozeile=Danke!\r\nUmsatzsteuer=0\r\nSumme2=MwSt.\r\n"
      "[Kasse]\r\nsBelegPraefixE=KE\r\nnBelegStartE=x\r\n"
      "[International]\r\nPLZAuto=0\r\nBLZAuto=nein\r\n"
      "[Allgemein]\r\niniVersion=1\r\nLogoProportional=1\r\nAutoCheckUpdateInternet=0\r\nNotiz_ist_PlainText="
      "1\r\n"
      "[Anzeige]\r\nSchnelleingabe=1\r\n");
  leseRechnungskreis(rechKreis, rechStart);
  EXPECT_EQ(rechKreis, "R{JJ}-");
  EXPECT_EQ(rechStart, 16);
  belegStartE = 77;
  leseEinstellungenIni();
  EXPECT_EQ(rechStartText, "16");
  EXPECT_TRUE(rechKreisNeu);
  EXPECT_EQ(rechNrAuto, 0);
  EXPECT_EQ(rechNrWechsel, 1);
  EXPECT_FALSE(offeneRechnungen);
  EXPECT_EQ(laGruppeRechnung, 3);
  EXPECT_EQ(laReihenfolge, 1);
  EXPECT_EQ(rechnungPferdStall, 1);  // not a number: the default
  EXPECT_TRUE(rechPostenBrutto);
  EXPECT_EQ(infoZeile, "Danke!");
  EXPECT_FALSE(umsatzsteuerZeile);
  EXPECT_EQ(summenTexte[2], "MwSt.");
  EXPECT_EQ(summenTexte[3], "Rechnungsbetrag");
  EXPECT_EQ(belegPraefixE, "KE");
  EXPECT_EQ(belegStartE, 77);  // a bad number keeps the current value
  EXPECT_EQ(belegPraefixA, "A");
  EXPECT_EQ(plzAuto, 0);
  EXPECT_EQ(blzAuto, 1);
  EXPECT_TRUE(logoProportional);
  EXPECT_FALSE(autoUpdatePruefen);
  EXPECT_TRUE(notizPlainText);
  EXPECT_EQ(schnelleingabeModus, 1);
}

TEST_F(Settings, OldMainIniIsMigratedOnce) {
  schreibe("[frmMahnung.lstvMahnungen]\r\nwidth_0=80\r\n[Allgemein]\r\nlogin=1\r\n");
  leseEinstellungenIni();
  IniFile ini(hauptIniPfad());
  EXPECT_FALSE(ini.sectionExists(QStringLiteral("frmMahnung.lstvMahnungen")));
  EXPECT_EQ(ini.readInteger(QStringLiteral("Allgemein"), QStringLiteral("iniVersion"), 0), 1);
  EXPECT_EQ(ini.readInteger(QStringLiteral("Allgemein"), QStringLiteral("login"), 0), 1);
  EXPECT_EQ(iniVersion, 1);

  ini.writeInteger(QStringLiteral("frmMahnung.lstvMahnungen"), QStringLiteral("width_0"), 90);
  leseEinstellungenIni();
  EXPECT_EQ(ini.readInteger(QStringLiteral("frmMahnung.lstvMahnungen"), QStringLiteral("width_0"), 0), 90);
}

TEST_F(Settings, LogoPathRelativeToTheDataFolder) {
  schreibe("[Allgemein]\r\niniVersion=1\r\nLogo=reports\\logo.bmp\r\n");
  leseEinstellungenIni();
  EXPECT_EQ(logoDatei, dataDir + "reports/logo.bmp");

  const QString vorhanden = schreibe("BM", QStringLiteral("eigen/logo.bmp"));
  IniFile(hauptIniPfad()).writeString(QStringLiteral("Allgemein"), QStringLiteral("Logo"), vorhanden);
  leseEinstellungenIni();
  EXPECT_EQ(logoDatei, vorhanden);
}

TEST_F(Settings, AccountingExportInis) {
  leseDatevIni();
  leseGripsIni();
  leseBananaIni();
  EXPECT_EQ(rechInFiBu, 1);
  EXPECT_EQ(kasseInFiBu, 1);
  EXPECT_EQ(rechNrAlpha, 0);
  EXPECT_EQ(gripsVerzeichnis, dataDir + "fibu/grips/Zero");
  EXPECT_EQ(gripsBuchungen, dataDir + "fibu/grips/Zero/trb_buchung.txt");
  EXPECT_EQ(gripsKonten, dataDir + "fibu/grips/Zero/trb_konto.txt");
  EXPECT_EQ(gripsKostenstellen, dataDir + "fibu/grips/Zero/trb_kost.txt");
  EXPECT_EQ(bananaVerzeichnis, dataDir + "fibu/banana");
  // A time-stamped file in the Banana folder whose name holds no separator.
  const QFileInfo banana(bananaBuchungen);
  EXPECT_EQ(banana.absolutePath() + u'/', dataDir + "fibu/banana/");
  EXPECT_TRUE(banana.fileName().endsWith("-trabolux.txt"));
  EXPECT_FALSE(banana.fileName().contains(u':'));

  schreibe("[Allgemein]\r\nRechInFiBu=0\r\nKasseInFiBu=0\r\nRechNrAlpha=1\r\n",
           QStringLiteral("fibu/datev/trabolux_datev.ini"));
  schreibe("[Allgemein]\r\nVerzeichnis=/srv/grips\r\nKonten=/srv/grips/k.txt\r\n",
           QStringLiteral("fibu/grips/trabolux_grips.ini"));
  schreibe("[allgemein]\r\nbuchungen=/srv/banana/b.txt\r\n",
           QStringLiteral("fibu/banana/trabolux_banana.ini"));
  leseDatevIni();
  leseGripsIni();
  leseBananaIni();
  EXPECT_EQ(rechInFiBu, 0);
  EXPECT_EQ(kasseInFiBu, 0);
  EXPECT_EQ(rechNrAlpha, 1);
  EXPECT_EQ(gripsVerzeichnis, "/srv/grips");
  EXPECT_EQ(gripsKonten, "/srv/grips/k.txt");
  EXPECT_EQ(gripsBuchungen, dataDir + "fibu/grips/Zero/trb_buchung.txt");
  EXPECT_EQ(bananaBuchungen, "/srv/banana/b.txt");
}

}  // namespace
