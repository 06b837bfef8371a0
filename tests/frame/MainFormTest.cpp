#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>

#include <memory>

#include "WindowKit.h"
#include "accounting/fibuU.h"
#include "datastore/uDB.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "documents/mahnungU.h"
#include "frame/mainU.h"
#include "frame/ui/Main.h"
#include "frame/ui/NV_List.h"
#include "frame/ui/NV_Menu.h"
#include "frame/ui/Seitenleiste.h"
#include "frame/ui/uFormMasterDetail.h"
#include "platform/IniFile.h"
#include "support/FakePrinter.h"
#include "support/TestDataSet.h"

namespace {

// A child window of the main window as the list windows are built.
class TfrmKind : public TMdiForm {
 public:
  explicit TfrmKind(QWidget* parent = nullptr) : TMdiForm(parent) {
    setObjectName(QStringLiteral("frmKind"));
    resize(300, 200);
  }
};
QPointer<TfrmKind> frmKind;
QPointer<TfrmKind> frmPferde;

// A login on a fresh copy of the empty data set, with a main ini of its own.
class MainForm : public ::testing::Test {
 protected:
  windowkit::TempMainIni mainIni;
  testsupport::TestDataSet dataSet;
  testsupport::MessageRecorder boxes;
  testsupport::FakePrinter drucker;
  std::unique_ptr<TMainForm> form;

  void SetUp() override {
    setScreenDpi(96);
    resetGlobals();
    aktBenutzer = QStringLiteral("vexor");
    versionText = QStringLiteral("9.1.0.4");
    dbVersion = 8.6;
    arbeitsdatumSetzen(heute());
    // The shipped administrator row locks nothing here; tests that need rights set them.
    DB->execSQL(QStringLiteral("UPDATE kennwort SET rechte = 0"));
  }
  void TearDown() override {
    form.reset();
    delete frmKind;
    delete frmPferde;
    setScreenDpi(0);
  }

  IniFile ini() const { return IniFile(mainIni.path()); }
  TMainForm* erzeugen() {
    form.reset();
    form = std::make_unique<TMainForm>();
    return form.get();
  }
  TMainForm* zeigen() {
    erzeugen();
    form->show();
    QApplication::processEvents();
    return form.get();
  }
  QTabBar* tabs() const { return form->findChild<QTabBar*>(QStringLiteral("tabOffen")); }
  TNV_Menu* mnu() const { return form->findChild<TNV_Menu*>(QStringLiteral("mnu")); }
  QAction* item(const char* name) const { return form->befehl(QLatin1String(name)); }
  const TNV_MenuObject& sektion(int i) const { return mnu()->List[i].object; }
};

TEST_F(MainForm, ShowsTitleAndStatusPanels) {
  DB->execSQL(
      QStringLiteral("INSERT INTO besitzer (id, name, papierkorb) VALUES "
                     "(1, 'Adler', 0), (2, 'Berger', 0), (3, 'Corvin', 1)"));
  DB->execSQL(QStringLiteral("UPDATE settingsmandant SET name = 'Hofmann', vorname = 'Ida' WHERE nid = 1"));
  zeigen();
  EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Zaumora 9.1.0.4/15.10.'17-08:30, DB-v8.6")))
      << form->windowTitle().toStdString();
  EXPECT_EQ(form->statusText(0), QStringLiteral("  Benutzer: vexor"));
  EXPECT_EQ(form->statusText(2), QStringLiteral("2 Adresse(n)"));
  DB->execSQL(QStringLiteral("UPDATE besitzer SET papierkorb = 1 WHERE id = 1"));
  form->adressenAnzeigen();
  EXPECT_EQ(form->statusText(2), QStringLiteral("1 Adresse(n)"));
  EXPECT_EQ(::MainForm.data(), form.get());
  EXPECT_EQ(form->statusText(3), QStringLiteral("  Mandant: Hofmann, Ida"));
  EXPECT_TRUE(
      form->statusText(1).endsWith(periode.text + QStringLiteral(" / KW ") + QString::number(periode.kw)));
  EXPECT_EQ(form->statusText(4), QString());
  EXPECT_TRUE(form->debugTrace().isEmpty());

  DB->setReadOnly(true);
  EXPECT_EQ(form->statusText(4), QStringLiteral("Datenbank schreibgeschützt / kein Schreibzugriff"));
}

TEST_F(MainForm, ExampleTenantIsQueriedOnceAtFirstShow) {
  boxes.setDefault(msg::Answer::No);
  zeigen();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].kind, msg::Kind::Confirmation);
  EXPECT_EQ(
      boxes.last(),
      QStringLiteral("Sie haben noch keine Mandanten-Angaben eingetragen.\rMöchten Sie dies jetzt tun?"));
  form->hide();
  form->show();
  QApplication::processEvents();
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(MainForm, MissingPrinterIsToldAfterTheWindowIsUp) {
  DB->execSQL(QStringLiteral("UPDATE settingsmandant SET name = 'Hofmann' WHERE nid = 1"));
  drucker.name.clear();
  erzeugen();
  EXPECT_TRUE(boxes.boxes().empty());
  form->show();
  QApplication::processEvents();
  EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Kein gültiger Drucker installiert!")});
}

TEST_F(MainForm, DueCountsColourTheSideMenu) {
  const TDateTime tag = periode.datum;
  DB->execSQL(QStringLiteral("INSERT INTO pferdimpfung (id, wk_aprilmai) VALUES (1, %1)").arg(tag));
  DB->execSQL(QStringLiteral("INSERT INTO fuhrpark (id, hu) VALUES (1, %1)").arg(tag));
  DB->execSQL(QStringLiteral("INSERT INTO auftrag (id, abgerechnet, auftragstyp, rechbetrag2, gedrucktam) "
                             "VALUES (1, -1, 10, 80.0, %1)")
                  .arg(tag - 100));
  zeigen();
  EXPECT_EQ(faelligeImpfungen, 1);
  EXPECT_EQ(faelligeWartungen, 1);
  EXPECT_EQ(anzahlOffeneRechnungen, 1);
  EXPECT_EQ(anzahlMahnungen, 1);
  EXPECT_EQ(sektion(0).nColor, farbeFaellig);
  EXPECT_EQ(sektion(1).nColor, 0);
  EXPECT_EQ(sektion(2).nColor, farbeFaellig);
  EXPECT_EQ(sektion(4).nColor, farbeOffenePosten);
  EXPECT_EQ(mnu()->List[4].text, QStringLiteral("Finanzen;%1").arg(farbeOffenePosten));

  // The open-items entry of the opened section carries the count; a refresh follows the count.
  mnu()->nL1 = sekFinanzen;
  mnu_Untermenue(mnu(), sekFinanzen);
  EXPECT_EQ(mnu()->List2[1].text, QStringLiteral("Offene Posten;%1;(1 fällig)").arg(farbeOffenePosten));
  anzahlMahnungen = 0;
  mnu_UpdateOP();
  EXPECT_EQ(mnu()->List2[1].text, QStringLiteral("Offene Posten"));
  EXPECT_EQ(mnu()->List[4].text, QStringLiteral("Finanzen"));
}

TEST_F(MainForm, RightsHideMenusAndLockSections) {
  aktBenutzer = QStringLiteral("anna");
  DB->execSQL(
      QStringLiteral("INSERT INTO kennwort (nid, username, password, rechte) VALUES (5, 'anna', '', %1)")
          .arg(rechtPferde | rechtAbrechnung | rechtFinanzen));
  erzeugen();
  EXPECT_EQ(benutzerRechte, rechtPferde | rechtAbrechnung | rechtFinanzen);
  EXPECT_FALSE(item("mnuPferde")->isVisible());
  EXPECT_TRUE(item("mnuAdressen")->isVisible());
  EXPECT_FALSE(item("mnuAbrechnungItem")->isVisible());
  EXPECT_FALSE(item("mnuKasse")->isVisible());
  EXPECT_FALSE(item("mnuFiBuItem")->isVisible());
  const int bilder[] = {0, 3, 43, 0, 0, 26};  // locked sections show the placeholder
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sektion(i).nImage, bilder[i]) << i;
}

TEST_F(MainForm, UserWithoutRowKeepsEveryRight) {
  aktBenutzer = QStringLiteral("gast");
  erzeugen();
  EXPECT_EQ(benutzerRechte, 0);
  EXPECT_TRUE(item("mnuPferde")->isVisible());
  EXPECT_TRUE(item("mnuAbrechnungItem")->isVisible());
}

const char* const nurDeutsch[] = {"mnuErsteSchritte", "mnuSchnelleingabe2", "mnuService", "mnuBanken",
                                  "mnuPLZ",           "mnuNotizen"};

TEST_F(MainForm, ItemsHiddenInEveryEdition) {
  erzeugen();
  for (const char* name : {"mnuKalkulationItem", "mnuSymbolleiste", "mnuSyncAufStick", "mnuSyncVonDatei",
                           "mnuAutomatik", "mnuPferdEditor", "mnuKarte", "mnuStallPreise", "mnuStaelle",
                           "mnuBehandlung", "mnuEinstellungen3", "mnuEinstellungen4", "mnuArtikelDownload"})
    EXPECT_FALSE(item(name)->isVisible()) << name;
  for (const char* name : nurDeutsch) EXPECT_TRUE(item(name)->isVisible()) << name;
  EXPECT_EQ(item("mnuMitarbeiterMenueItem")->text(), QStringLiteral("I n t e r n"));
}

TEST_F(MainForm, ItemsOfTheGermanEditionOnly) {
  langCode = QStringLiteral("en");
  erzeugen();
  for (const char* name : nurDeutsch) EXPECT_FALSE(item(name)->isVisible()) << name;
  EXPECT_TRUE(item("mnuSyncItem")->isVisible());
  EXPECT_TRUE(item("mnuSyncAssistent")->isVisible());
}

TEST_F(MainForm, CommandsWithoutWindowStayDisabled) {
  erzeugen();
  EXPECT_FALSE(item("mnuAdressen")->isEnabled());
  EXPECT_TRUE(item("mnuBeenden")->isEnabled());
  mnu_Untermenue(mnu(), sekAdressen);
  EXPECT_LT(mnu()->List2[1].object.nImage, 0);

  int geoeffnet = 0;
  form->setBefehl(QStringLiteral("mnuAdressen"), [&geoeffnet] { ++geoeffnet; });
  EXPECT_TRUE(item("mnuAdressen")->isEnabled());
  mnu_Untermenue(mnu(), sekAdressen);
  EXPECT_EQ(mnu()->List2[1].object.nImage, 3);
  item("mnuAdressen")->trigger();
  EXPECT_EQ(geoeffnet, 1);
}

TEST_F(MainForm, PostcodeAndBankMenusFollowTheirDatabases) {
  ini().writeInteger(QStringLiteral("International"), QStringLiteral("PLZAuto"), 0);
  erzeugen();
  EXPECT_EQ(item("mnuPLZ")->text(), QStringLiteral("Postleitzahlen (aus)"));
  EXPECT_FALSE(item("mnuPLZ")->isEnabled());
  EXPECT_EQ(item("mnuBanken")->text(), QStringLiteral("Banken"));
}

TEST_F(MainForm, ChildWindowsKeepTheirTabs) {
  zeigen();
  fensterOeffnen(frmKind, QStringLiteral("Adressen"));
  fensterOeffnen(frmPferde, QStringLiteral("Tiere"));
  ASSERT_EQ(tabs()->count(), 2);
  EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Adressen"));
  EXPECT_EQ(tabs()->currentIndex(), 1);

  // A click on a tab brings its window to the front; "Pferde" also means the horse window.
  emit tabs()->tabBarClicked(0);
  EXPECT_EQ(form->findChild<QMdiArea*>()->activeSubWindow()->widget(), frmKind.data());
  EXPECT_EQ(tabs()->currentIndex(), 0);
  tabs()->setTabText(1, QStringLiteral("Pferde"));
  emit tabs()->tabBarClicked(1);
  EXPECT_EQ(form->findChild<QMdiArea*>()->activeSubWindow()->widget(), frmPferde.data());

  frmKind->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmKind.isNull());
  ASSERT_EQ(tabs()->count(), 1);
  EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Pferde"));
}

TEST_F(MainForm, TabOutsideTheListDoesNothing) {
  zeigen();
  fensterOeffnen(frmKind, QStringLiteral("Probe"));
  fensterOeffnen(frmPferde, QStringLiteral("Pferde"));
  emit tabs()->tabBarClicked(0);
  EXPECT_EQ(form->findChild<QMdiArea*>()->activeSubWindow()->widget(), frmPferde.data());
}

TEST_F(MainForm, StartsWithTheStoredPlacement) {
  IniFile i = ini();
  i.writeString(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert"), QStringLiteral("wsMaximized"));
  i.writeInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Breite"), 800);
  i.writeInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Hoehe"), 500);
  i.writeInteger(QStringLiteral("Allgemein"), QStringLiteral("Doppelklick"), 1);
  i.writeString(QStringLiteral("Allgemein"), QStringLiteral("FiBu"), QStringLiteral("Banana"));
  erzeugen();
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form->size(), QSize(800, 500));
  EXPECT_EQ(nDoppelklick, 1);
  EXPECT_TRUE(item("mnuFibuBanana")->isChecked());
  EXPECT_EQ(fibuZiel, QStringLiteral("Banana"));
}

TEST_F(MainForm, ClosingStoresPlacementAndClosesTheDatabase) {
  IniFile i = ini();
  i.writeInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Links"), 30);
  i.writeInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Oben"), 40);
  zeigen();
  form->resize(700, 520);
  nDoppelklick = 1;
  bDebug = true;
  form->close();

  EXPECT_TRUE(bBeenden);
  EXPECT_EQ(DB, nullptr);
  EXPECT_EQ(i.readString(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert")),
            QStringLiteral("wsNormal"));
  EXPECT_EQ(i.readInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Links"), -1), form->x());
  EXPECT_EQ(i.readInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Breite"), -1), 700);
  EXPECT_EQ(i.readInteger(QStringLiteral("Hauptfenster"), QStringLiteral("Hoehe"), -1), 520);
  EXPECT_EQ(i.readInteger(QStringLiteral("Allgemein"), QStringLiteral("Doppelklick"), -1), 1);
  EXPECT_EQ(i.readString(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win")), QStringLiteral("1"));
  EXPECT_FALSE(i.valueExists(QStringLiteral("Allgemein"), QStringLiteral("FiBu")));  // never chosen
}

TEST_F(MainForm, ClosingMaximisedStoresTheState) {
  zeigen();
  form->showMaximized();
  QApplication::processEvents();
  form->close();
  EXPECT_EQ(ini().readString(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert")),
            QStringLiteral("wsMaximized"));
}

TEST_F(MainForm, ChoosingAnAccountingTargetIsStored) {
  erzeugen();
  form->setBefehl(QStringLiteral("mnuGripsEinst"), [] {});
  form->setBefehl(QStringLiteral("mnuDatevEinst"), [] {});
  EXPECT_FALSE(item("mnuGripsEinst")->isEnabled());
  EXPECT_TRUE(item("mnuDatevEinst")->isEnabled());
  item("mnuFibuGrips")->trigger();
  EXPECT_EQ(ini().readString(QStringLiteral("Allgemein"), QStringLiteral("FiBu")), QStringLiteral("Grips"));
  EXPECT_TRUE(item("mnuFibuGrips")->isChecked());
  EXPECT_FALSE(item("mnuFibuDatevCsv")->isChecked());
  EXPECT_TRUE(item("mnuGripsEinst")->isEnabled());
  EXPECT_FALSE(item("mnuDatevEinst")->isEnabled());
}

TEST_F(MainForm, TooFewDecimalPlacesAreRaisedToTwo) {
  ini().writeInteger(QStringLiteral("Abrechnung"), QStringLiteral("Nachkommastellen"), 1);
  erzeugen();
  EXPECT_TRUE(boxes.texts().contains(
      QStringLiteral("Anzahl Nachkommastellen auf 2 (Minimum) gesetzt.\r\rs. Einstellungen - Rechnung 3")));
  EXPECT_EQ(ini().readInteger(QStringLiteral("Abrechnung"), QStringLiteral("Nachkommastellen"), 0), 2);
}

TEST_F(MainForm, ChosenWorkingDateShowsInTheStatusBar) {
  erzeugen();
  EXPECT_TRUE(form->arbeitsdatumWaehlen(QStringLiteral("24.12.2025")));
  EXPECT_EQ(periode.text, QStringLiteral("24.12.2025"));
  EXPECT_EQ(form->statusText(1), QStringLiteral("Mittwoch, 24.12.2025 / KW 52"));
  EXPECT_FALSE(form->arbeitsdatumWaehlen(QStringLiteral("kein Datum")));
  EXPECT_EQ(periode.text, QStringLiteral("24.12.2025"));
}

TEST_F(MainForm, DebugModeCollectsTheStartTrace) {
  ini().writeBool(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win"), true);
  zeigen();
  EXPECT_TRUE(bDebug);
  ASSERT_FALSE(form->debugTrace().isEmpty());
  EXPECT_TRUE(form->debugTrace().last().endsWith(QStringLiteral(" Main: FormShow()...")));
}

TEST_F(MainForm, WindowMenuMinimisesEveryChild) {
  zeigen();
  fensterOeffnen(frmKind, QStringLiteral("Adressen"));
  fensterOeffnen(frmPferde, QStringLiteral("Pferde"));
  item("mnuAlleVerkleinern")->trigger();
  EXPECT_TRUE(frmKind->subWindow()->isMinimized());
  EXPECT_TRUE(frmPferde->subWindow()->isMinimized());
  item("mnuNebeneinander")->trigger();  // tiles only the windows that are not minimised
  EXPECT_TRUE(frmKind->subWindow()->isMinimized());
}

TEST_F(MainForm, QuickSearchListsCustomersAndHorses) {
  DB->execSQL(
      QStringLiteral("INSERT INTO besitzer (id, name, vorname, telefon, papierkorb) VALUES "
                     "(1, 'Müller', 'Jana', '0171 22', 0), (2, 'Mühlberg', 'Ole', '', 0), "
                     "(3, 'Maier', 'Udo', '0172', 0), (4, 'M_x', 'Kurt', '', 0)"));
  DB->execSQL(QStringLiteral("INSERT INTO pferd (id, name) VALUES (7, 'Mücke'), (8, 'Amigo')"));
  zeigen();
  auto* suche = form->findChild<TNV_List*>(QStringLiteral("lstSuche"));
  const auto tippen = [this](const QString& zeichen, int taste = 0) {
    QKeyEvent e(QEvent::KeyPress, taste ? taste : Qt::Key_A, Qt::NoModifier, zeichen);
    QApplication::sendEvent(mnu(), &e);
  };
  tippen(QStringLiteral("M"));
  EXPECT_FALSE(suche->isVisible());
  tippen(QStringLiteral("ü"));
  ASSERT_TRUE(suche->isVisible());
  QStringList texte;
  for (const TNV_ListEntry& e : suche->List) texte << e.text;
  EXPECT_EQ(texte, (QStringList{QStringLiteral("[ Pfd ] - Mücke"), QStringLiteral("[ Kd ] - Mühlberg, Ole;"),
                                QStringLiteral("[ Kd ] - Müller, Jana;0171 22")}));
  EXPECT_EQ(suche->List[0].value, 7);

  tippen({}, Qt::Key_Escape);
  EXPECT_FALSE(suche->isVisible());
  tippen(QStringLiteral("0"));
  tippen(QStringLiteral("1"));
  EXPECT_EQ(suche->List.size(), 2);  // the first phone numbers that start with the digits

  tippen({}, Qt::Key_Escape);
  tippen(QStringLiteral("M"));
  tippen(QStringLiteral("_"));
  ASSERT_EQ(suche->List.size(), 1);  // typed wildcards match only themselves
  EXPECT_EQ(suche->List[0].value, 4);
}

TEST(StatusPanel, PanelUnderTheMouse) {
  const QVector<int> breiten{145, 175, 95};
  const std::pair<int, int> faelle[] = {{0, 0},   {144, 0}, {145, 1},  {319, 1},
                                        {320, 2}, {414, 2}, {415, -1}, {-3, 0}};
  for (const auto& [x, panel] : faelle) EXPECT_EQ(statusPanelBeiX(x, breiten), panel) << x;
}

}  // namespace
