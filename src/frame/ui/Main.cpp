#include "frame/ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

#include "accounting/fibuU.h"
#include "appointments/ui/uAufgaben.h"
#include "datastore/uDB.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "datastore/uWindoze.h"
#include "datastore/ui/Kalender.h"
#include "datastore/ui/uTranslateWindow.h"
#include "documents/druckU.h"
#include "documents/mahnungU.h"
#include "frame/uDB_Puffer.h"
#include "frame/uSettings.h"
#include "frame/ui/NV_List.h"
#include "frame/ui/NV_Menu.h"
#include "frame/ui/Seitenleiste.h"
#include "frame/ui/StatusLeiste.h"
#include "frame/ui/uFormHelper.h"
#include "frame/ui/uFormMasterDetail.h"
#include "horses/fuhrparkU.h"
#include "horses/pferdImpfungU.h"
#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/Messages.h"

namespace {

enum Panel { pnlBenutzer = 0, pnlDatum = 1, pnlAdressen = 2, pnlMandant = 3, pnlHinweis = 4 };

const QString herstellerEMail = QStringLiteral("support@zaumora.example");

// Tabs that bring their window to the front when clicked ("Tiere" and "Pferde" both mean the horse
// window).
const char* const tabFenster[] = {
    "Aktuell",       "Tiere",          "Pferde",          "Adressen",
    "Ställe",        "HBCI",           "Vorgänge",        "Artikel",
    "Leistungen",    "L+A-Gruppen",    "Telefonbuch",     "Lieferanten",
    "Terminplaner",  "Mitarbeiter",    "Mit.zeiten",      "Kasse",
    "Offene Posten", "FiBu",           "Statistik",       "Notizen",
    "Serienbrief",   "Ställe / Boxen", "Impfungen",       "Futterpläne",
    "Fuhrpark",      "Koppeln",        "Monatsübersicht", "Profil-Bestätigen-Abrechnen",
    "Programme"};

// Accounting targets and the menu item of each.
struct FibuZiel {
  const char* ziel;
  const char* item;
};
const FibuZiel fibuZiele[] = {{"DATEVCSV", "mnuFibuDatevCsv"},
                              {"DATEV", "mnuFibuDatev"},
                              {"Grips", "mnuFibuGrips"},
                              {"Banana", "mnuFibuBanana"},
                              {"FlexFibu", "mnuFibuFlex"}};

// Command of a side-menu entry: the menu item it runs.
struct SeitenBefehl {
  int sektion;
  int eintrag;
  const char* item;
};
const SeitenBefehl seitenBefehle[] = {
    {sekPferde, 1, "mnuPferde"},           {sekPferde, 3, "mnuProgramme"},
    {sekPferde, 5, "mnuFutterplaene"},     {sekPferde, 6, "mnuImpfungen"},
    {sekAdressen, 1, "mnuSchnelleingabe"}, {sekAdressen, 2, "mnuAdressen"},
    {sekAdressen, 3, "mnuLieferanten"},    {sekAdressen, 4, "mnuTelefonbuch"},
    {sekAdressen, 5, "mnuSerienbrief"},    {sekAdressen, 6, "mnuNotizen"},
    {sekStall, 1, "mnuStallBoxen"},        {sekStall, 2, "mnuKoppeln"},
    {sekStall, 3, "mnuMitarbeiter"},       {sekStall, 4, "mnuMitarbeiterZeiten"},
    {sekStall, 5, "mnuFuhrpark"},          {sekStall, 6, "mnuKundenStatistik"},
    {sekAbrechnung, 1, "mnuProfilNeu"},    {sekAbrechnung, 2, "mnuMonatlich"},
    {sekAbrechnung, 3, "mnuVorgaenge"},    {sekAbrechnung, 4, "mnuArtikel"},
    {sekAbrechnung, 5, "mnuLeistungen"},   {sekAbrechnung, 6, "mnuLeistgruppen"},
    {sekFinanzen, 1, "mnuKasse"},          {sekFinanzen, 2, "mnuOffenePosten"},
    {sekFinanzen, 3, "mnuHBCI"},           {sekFinanzen, 4, "mnuFibuErstellen"},
    {sekInOut, 1, "mnuAufStick"},          {sekInOut, 2, "mnuImportText"},
    {sekInOut, 4, "mnuImportOutlook"},     {sekInOut, 5, "mnuExportOutlook"},
    {sekInOut, 6, "mnuExportText"},        {sekInOut, 7, "mnuSyncAssistent"}};

// The entry the arrow beside a section opens.
int pfeilEintrag(int sektion) {
  switch (sektion) {
    case sekPferde: return 1;
    case sekAdressen: return 2;
    case sekStall: return 1;
    case sekFinanzen: return 2;
    case sekInOut: return 1;
    default: return -1;
  }
}

// Commands of the top row of the side menu (the last one opens the settings pop-up).
const char* const topBefehle[] = {"mnuNeueVersion", "mnuTerminplaner", "mnuStatistik"};

const char* const befehlEigenschaft = "zaumoraBefehl";

bool hatBefehl(const QAction* a) {
  return a && a->property(befehlEigenschaft).toBool();
}

QString fensterStatusText(Qt::WindowStates s) {
  if (s & Qt::WindowMaximized) return QStringLiteral("wsMaximized");
  if (s & Qt::WindowMinimized) return QStringLiteral("wsMinimized");
  return QStringLiteral("wsNormal");
}

}  // namespace

QPointer<TMainForm> MainForm;

// ---------------------------------------------------------------------------------------------
// Creation

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  MainForm = this;
  setupUi();
  FormCreate();
}

TMainForm::~TMainForm() {
  if (MainForm == this) {
    onTabHinzu = TabHook::Fn();
    onTabEntfernen = TabHook::Fn();
    onTabWaehlen = TabHook::Fn();
    seitenleisteBefehlBereit = nullptr;
  }
  if (mdiArea() == mdi) setMdiArea(nullptr);
  // Destroyed without being closed: the databases still go.
  if (!bBeenden) {
    closeAndFree(dbPLZ);
    closeAndFree(dbBLZ);
    closeAndFree(DB);
  }
}

void TMainForm::setupUi() {
  setObjectName(QStringLiteral("MainForm"));
  auto* zentral = new QWidget(this);
  auto* spalte = new QVBoxLayout(zentral);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  splitL = new QSplitter(Qt::Horizontal, zentral);
  splitL->setObjectName(QStringLiteral("splitL"));
  splitL->setChildrenCollapsible(false);
  mnu = new TNV_Menu(splitL);
  mnu->setObjectName(QStringLiteral("mnu"));
  mnu->setDirection(mdVertical);
  mnu->setMaximumWidth(scaleDPI(200));
  mnu->setMinimumWidth(scaleDPI(40));

  auto* rechts = new QWidget(splitL);
  auto* zeile = new QHBoxLayout(rechts);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(0);
  lstSuche = new TNV_List(rechts);
  lstSuche->setObjectName(QStringLiteral("lstSuche"));
  sucheListeAnordnen(lstSuche);
  lstSuche->hide();
  mdi = new QMdiArea(rechts);
  mdi->setObjectName(QStringLiteral("MDIClient"));
  mdi->setBackground(QColor(171, 171, 171));
  // The task panel on the right stays out of view.
  pnl = new QWidget(rechts);
  pnl->setObjectName(QStringLiteral("pnl"));
  auto* pnlSpalte = new QVBoxLayout(pnl);
  auto* lblBeta = new QLabel(QStringLiteral("ßeta"), pnl);
  auto* btnA = new QPushButton(QStringLiteral("A"), pnl);
  btnA->setObjectName(QStringLiteral("btnA"));
  auto* btnT = new QPushButton(QStringLiteral("T"), pnl);
  btnT->setObjectName(QStringLiteral("btnT"));
  lst = new TNV_List(pnl);
  lst->setObjectName(QStringLiteral("lst"));
  pnlSpalte->addWidget(lblBeta);
  pnlSpalte->addWidget(btnA);
  pnlSpalte->addWidget(btnT);
  pnlSpalte->addWidget(lst, 1);
  pnl->setFixedWidth(0);
  pnl->hide();
  connect(btnA, &QPushButton::clicked, this, [this] {
    if (DB) fuelleAufgaben(lst);
  });
  zeile->addWidget(lstSuche);
  zeile->addWidget(mdi, 1);
  zeile->addWidget(pnl);
  splitL->addWidget(mnu);
  splitL->addWidget(rechts);
  splitL->setStretchFactor(1, 1);
  splitL->setSizes({scaleDPI(170), 820});
  connect(splitL, &QSplitter::splitterMoved, this, [this] { mnu->Repaint(); });

  tabOffen = new QTabBar(zentral);
  tabOffen->setObjectName(QStringLiteral("tabOffen"));
  tabOffen->setShape(QTabBar::RoundedSouth);
  tabOffen->setExpanding(false);
  tabOffen->setDrawBase(true);
  tabOffen->setFixedHeight(scaleDPI(25));
  connect(tabOffen, &QTabBar::tabBarClicked, this, &TMainForm::tabOffenClick);

  StatusBar = new TStatusLeiste(zentral);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  connect(StatusBar, &TStatusLeiste::panelGeklickt, this, &TMainForm::StatusBarMouseUp);
  connect(StatusBar, &TStatusLeiste::mausUeberPanel, this, [this](int panel) {
    StatusBar->setCursor(panel == pnlHinweis && updateVorhanden ? Qt::PointingHandCursor : Qt::ArrowCursor);
  });

  spalte->addWidget(splitL, 1);
  spalte->addWidget(tabOffen);
  spalte->addWidget(StatusBar);
  setCentralWidget(zentral);
  connect(mnu, &TNV_Menu::OnClick, this, &TMainForm::mnuClick);
  connect(mnu, &TNV_Menu::OnKeyDown, this, [this] { sucheAusfuehren(mnu, lstSuche); });
  baueMenues();
}

QAction* TMainForm::item(QMenu* m, const QString& name, const QString& caption, const QString& shortcut) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
  a->setEnabled(false);
  m->addAction(a);
  return a;
}

QMenu* TMainForm::menu(QMenu* parent, const QString& name, const QString& caption) {
  QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  m->setObjectName(name);
  m->menuAction()->setObjectName(name + QStringLiteral("Item"));
  return m;
}

void TMainForm::baueMenues() {
  const auto L = [](const char* s) { return QString::fromUtf8(s); };
  const auto trenner = [this](QMenu* m, const char* name) {
    QAction* s = m->addSeparator();
    s->setObjectName(QLatin1String(name));
  };

  QMenu* datei = menu(nullptr, L("mnuDatei"), L("Datei"));
  item(datei, L("mnuErsteSchritte"), L("Erste Schritte ..."));
  item(datei, L("mnuAktuell"), L("Aktuell"));
  item(datei, L("mnuPapierkorb"), L("Papierkorb"));
  item(datei, L("mnuBeschlagstermine"), L("Beschlagstermine"))->setVisible(false);
  datei->addSeparator();
  item(datei, L("mnuMandanten"), L("Mandant(en)"));
  QMenu* exp = menu(datei, L("mnuExportieren"), L("Exportieren"));
  item(exp, L("mnuExportOutlook"), L("MS Outlook"));
  item(exp, L("mnuExportText"), L("TXT-/CSV-Datei"));
  QMenu* imp = menu(datei, L("mnuImportieren"), L("Importieren"));
  item(imp, L("mnuImportOutlook"), L("MS Outlook"));
  item(imp, L("mnuImportText"), L("TXT / CSV-Datei"));
  item(datei, L("mnuNeueVersion"), L("Neue Version prüfen"));
  QMenu* sync = menu(datei, L("mnuSync"), L("S-Y-N-C"));
  item(sync, L("mnuSyncAssistent"), L("Assistent"));
  trenner(sync, "mnuSyncTrenner1");
  item(sync, L("mnuSyncAufStick"), L("auf USB-Stick (->)"));
  item(sync, L("mnuSyncVonStick"), L("von USB-Stick (<-)"));
  trenner(sync, "mnuSyncTrenner2");
  item(sync, L("mnuSyncAufServer"), L("auf Server (->)"));
  item(sync, L("mnuSyncVonServer"), L("von Server (<-)"));
  item(sync, L("mnuSyncVonDatei"), L("von Datei (<-)"));
  QMenu* sich = menu(datei, L("mnuSicherung"), L("Sicherung"));
  item(sich, L("mnuAutomatik"), L("Automatik"));
  item(sich, L("mnuAufStick"), L("Daten auf USB-Stick (->)"));
  item(sich, L("mnuVonStick"), L("Daten von USB-Stick (<-)"));
  item(datei, L("mnuDatenEMail"), L("Daten per EMail an ..."));
  datei->addSeparator();
  item(datei, L("mnuBeenden"), L("Beenden"));

  QMenu* kunden = menu(nullptr, L("mnuKunden"), L("Kunden"));
  item(kunden, L("mnuSchnelleingabe"), L("Schnelleingabe"));
  item(kunden, L("mnuAdressen"), L("Adressen"), L("Ctrl+D"));
  item(kunden, L("mnuPferde"), L("Pferde"), L("Ctrl+P"));
  item(kunden, L("mnuProgramme"), L("Programme"));
  item(kunden, L("mnuTerminplaner"), L("Terminplaner"), L("Ctrl+T"));
  item(kunden, L("mnuKundenStatistik"), L("Statistik"));
  item(kunden, L("mnuBehandlung"), L("Behandlung"));
  item(kunden, L("mnuPferdEditor"), L("Pferd-Editor"));
  item(kunden, L("mnuPferdZahnarzt"), L("Pferd-Zahnarzt"));
  item(kunden, L("mnuStaelle"), L("Ställe"));

  QMenu* intern = menu(nullptr, L("mnuMitarbeiterMenue"), L("Mitarbeiter"));
  item(intern, L("mnuStallBoxen"), L("Ställe / Boxen"));
  item(intern, L("mnuKoppeln"), L("Koppeln"));
  item(intern, L("mnuFutterplaene"), L("Futterpläne"));
  item(intern, L("mnuFutterplanVorlagen"), L("Futterplan-Vorlagen"));
  item(intern, L("mnuImpfungen"), L("Impfungen, Wurmkuren"));
  item(intern, L("mnuMitarbeiter"), L("Mitarbeiter"), L("Ctrl+M"));
  item(intern, L("mnuMitarbeiterZeiten"), L("Mitarbeiter Zeiten"));
  item(intern, L("mnuFuhrpark"), L("Fuhrpark"));
  item(intern, L("mnuInternStatistik"), L("Statistik"));
  item(intern, L("mnuStallPreise"), L("Ställe- / Boxen-Preis"));

  menu(nullptr, L("mnuKalkulation"), L("Kalkulation"));

  QMenu* abr = menu(nullptr, L("mnuAbrechnung"), L("Abrechnung"));
  item(abr, L("mnuSchnelleingabe2"), L("Schnelleingabe"));
  item(abr, L("mnuProfilNeu"), L("Profil - Bestätigen - Abrechnen"));
  item(abr, L("mnuNeueRechnung"), L("Neue Rechnung"), L("Ctrl+N"));
  item(abr, L("mnuMonatlich"), L("Monatsübersicht"));
  item(abr, L("mnuVorgaenge"), L("Vorgänge"), L("Ctrl+G"));
  item(abr, L("mnuHBCI"), L("HBCI Buchen"));
  item(abr, L("mnuOffenePosten"), L("Offene Posten"), L("Ctrl+O"));
  item(abr, L("mnuLeistungen"), L("Leistungen"));
  item(abr, L("mnuArtikel"), L("Artikel"));
  item(abr, L("mnuLeistgruppen"), L("L+A Gruppen"));
  item(abr, L("mnuLieferanten"), L("Lieferanten"));
  item(abr, L("mnuAbrechnungStatistik"), L("Statistik"));
  item(abr, L("mnuFakturierung"), L("Fakturierung ( Rechnungen )"))->setVisible(false);
  item(abr, L("mnuArtikelDownload"), L("Artikelliste downloaden ..."));

  QMenu* extras = menu(nullptr, L("mnuExtras"), L("Extras"));
  item(extras, L("mnuKasse"), L("Kasse"), L("Ctrl+K"));
  item(extras, L("mnuExtrasStatistik"), L("Statistik"));
  item(extras, L("mnuBanken"), L("Banken"));
  item(extras, L("mnuPLZ"), L("Postleitzahlen"));
  item(extras, L("mnuSerienbrief"), L("Serienbrief"));
  item(extras, L("mnuTelefonbuch"), L("Telefonbuch"));
  item(extras, L("mnuNotizen"), L("Notizen"));
  trenner(extras, "mnuKarteTrenner");
  item(extras, L("mnuKarte"), L("Übersichtskarte"));

  QMenu* opt = menu(nullptr, L("mnuOptionen"), L("Optionen"));
  item(opt, L("mnuEinstellungen1"), L("Einstellungen [1]"));
  item(opt, L("mnuEinstellungen2"), L("Einstellungen [2]"));
  item(opt, L("mnuEinstellungen3"), L("Einstellungen [3] - Beschl.zeiträume"));
  item(opt, L("mnuEinstellungen4"), L("Einstellungen [4]"));
  item(opt, L("mnuEinstStall"), L("Einstellungen Stall"));
  item(opt, L("mnuDruckereinstellungen"), L("Druckereinstellungen"));
  QMenu* fibu = menu(opt, L("mnuFiBu"), L("FiBu"));
  fibuGruppe = new QActionGroup(this);
  for (const auto& [text, name] : {std::pair{"DATEV-CSV (neu)", "mnuFibuDatevCsv"},
                                   {"DATEV-SELF", "mnuFibuDatev"},
                                   {"Grips", "mnuFibuGrips"},
                                   {"Banana", "mnuFibuBanana"},
                                   {"FlexFibu", "mnuFibuFlex"}}) {
    QAction* a = item(fibu, L(name), L(text));
    a->setCheckable(true);
    a->setEnabled(true);
    fibuGruppe->addAction(a);
  }
  item(fibu, L("mnuFibuWeitere"), L("...weitere Buchhaltungen auf Anfrage"));
  fibu->addSeparator();
  item(fibu, L("mnuDatevEinst"), L("Grundeinstellungen ( DATEV )"));
  item(fibu, L("mnuDatevEinst2"), L("Grundeinstellungen ( DATEV ) 2"));
  item(fibu, L("mnuGripsEinst"), L("Grundeinstellungen ( Grips )"));
  item(fibu, L("mnuBananaEinst"), L("Grundeinstellungen ( Banana )"));
  item(fibu, L("mnuKontenrahmen"), L("Kontenrahmen"));
  item(fibu, L("mnuFibuErstellen"), L("-> Erstellen"));
  item(fibu, L("mnuFibuUebersicht"), L("Übersicht"));
  item(opt, L("mnuKennwort"), L("Benutzer + Zugriffsrechte"));

  QMenu* fenster = menu(nullptr, L("mnuFenster"), L("&Fenster"));
  item(fenster, L("mnuUeberlappend"), L("Ü&berlappend"));
  item(fenster, L("mnuNebeneinander"), L("&Nebeneinander"));
  item(fenster, L("mnuUntereinander"), L("&Untereinander"));
  item(fenster, L("mnuSymbole"), L("&Symbole anordnen"));
  item(fenster, L("mnuAlleVerkleinern"), L("&Alle verkleinern"));

  QMenu* hilfe = menu(nullptr, L("mnuHilfe"), L("Hilfe"));
  item(hilfe, L("mnuService"), L("Service"));
  item(hilfe, L("mnuSymbolleiste"), L("Symbolleiste anpassen"));
  item(hilfe, L("mnuHilfethemen"), L("Hilfethemen"));
  item(hilfe, L("mnuEMailHersteller"), L("e-Mail an den Hersteller"));
  item(hilfe, L("mnuInfo"), L("Info"));

  // Commands the main window runs itself.
  setBefehl(L("mnuBeenden"), [this] { close(); });
  setBefehl(L("mnuUeberlappend"), [this] { mdi->cascadeSubWindows(); });
  setBefehl(L("mnuNebeneinander"), [this] { fensterAnordnen(Qt::Horizontal); });
  setBefehl(L("mnuUntereinander"), [this] { fensterAnordnen(Qt::Vertical); });
  setBefehl(L("mnuSymbole"), [this] { symboleAnordnen(); });
  setBefehl(L("mnuAlleVerkleinern"), [this] { alleVerkleinern(); });
  setBefehl(L("mnuEMailHersteller"), [] { sendEMail(herstellerEMail); });
  setBefehl(L("mnuDruckereinstellungen"), [this] {
    QPrinter drucker;
    QPageSetupDialog dlg(&drucker, this);
    dlg.exec();
  });
  for (const FibuZiel& z : fibuZiele) {
    const QString ziel = QLatin1String(z.ziel);
    connect(befehl(QLatin1String(z.item)), &QAction::triggered, this,
            [this, ziel] { fibuZielWaehlen(ziel); });
  }
}

QAction* TMainForm::befehl(const QString& name) const {
  return findChild<QAction*>(name);
}

void TMainForm::setBefehl(const QString& name, std::function<void()> fn) {
  QAction* a = befehl(name);
  if (!a) return;
  a->setProperty(befehlEigenschaft, true);
  connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
  a->setEnabled(true);
  // The accounting settings items stay off unless they belong to the chosen target.
  fibuFreigaben();
}

void TMainForm::trace(const QString& text) {
  if (bDebug) trace_ << zeitstempel() + text;
}

// Items hidden for good, and those of the German edition only.
void TMainForm::menueSichtbarkeit() {
  for (const char* name :
       {"mnuKalkulationItem", "mnuSymbolleiste", "mnuSyncTrenner1", "mnuSyncAufStick", "mnuSyncVonStick",
        "mnuSyncTrenner2", "mnuSyncAufServer", "mnuSyncVonServer", "mnuSyncVonDatei", "mnuAutomatik",
        "mnuPferdEditor", "mnuPferdZahnarzt", "mnuKarte", "mnuKarteTrenner", "mnuArtikelDownload",
        "mnuStallPreise", "mnuStaelle", "mnuBehandlung"})
    if (QAction* a = befehl(QLatin1String(name))) a->setVisible(false);
  befehl(QStringLiteral("mnuMitarbeiterMenueItem"))->setText(QStringLiteral("I n t e r n"));
  if (langCode.isEmpty() || langCode == QLatin1String("de")) return;
  for (const char* name :
       {"mnuErsteSchritte", "mnuSchnelleingabe2", "mnuService", "mnuBanken", "mnuPLZ", "mnuNotizen"})
    befehl(QLatin1String(name))->setVisible(false);
}

void TMainForm::rechteSichtbarkeit() {
  befehl(QStringLiteral("mnuPferde"))->setVisible(!rechtGesperrt(rechtPferde));
  befehl(QStringLiteral("mnuAdressen"))->setVisible(!rechtGesperrt(rechtAdressen));
  befehl(QStringLiteral("mnuAbrechnungItem"))->setVisible(!rechtGesperrt(rechtAbrechnung));
  befehl(QStringLiteral("mnuFiBuItem"))->setVisible(!rechtGesperrt(rechtFinanzen));
  befehl(QStringLiteral("mnuKasse"))->setVisible(!rechtGesperrt(rechtFinanzen));
}

void TMainForm::FormCreate() {
  bDebug = isDebugRun();
  trace(QStringLiteral("  Main: uDB_Puffer.puffer_..."));
  if (DB) {
    puffer_personentypen();
    puffer_beschlagsrhythmus();
    puffer_pferdestatus();
    puffer_mitarbeiterfarben();
    puffer_zahlungsarten();
    leseMandant(1, aktMandant);
    mahnungenZaehlen();
    faelligeImpfungen = anzFaelligeImpfungen(periode.datum);
    faelligeWartungen = anzFaelligeWartungen(periode.datum);
  }
  menueSichtbarkeit();

  trace(QStringLiteral(" Main: TranslateProperties()"));
  TranslateProperties(this);
  befehl(QStringLiteral("mnuEinstellungen3"))->setVisible(false);
  befehl(QStringLiteral("mnuEinstellungen4"))->setVisible(false);

  if (DB) leseBenutzerRechte();
  rechteSichtbarkeit();

  // The printer check tells about a missing printer once the window is up, so it never holds up
  // the start.
  trace(QStringLiteral(" Main: druckerVorhanden_und_OK()"));
  QTimer::singleShot(0, this, [] { druckerVorhanden_und_OK(); });
  erzeugen_ = true;
  trace(QStringLiteral(" Main: Application.HelpFile"));

  trace(QStringLiteral(" Main: mainU.mnu_Init()"));
  seitenleisteBefehlBereit = [this](int sektion, int eintrag) {
    QAction* a = seitenleisteBefehl(sektion, eintrag);
    return a && a->isEnabled();
  };
  mnu_Init(mnu);
  for (int i = 0; i < mnu->ListTop.size() && i < int(std::size(topBefehle)); ++i) {
    QAction* a = befehl(QLatin1String(topBefehle[i]));
    if (!(a && a->isEnabled())) mnu->ListTop[i].object.nImage = -mnu->ListTop[i].object.nImage;
  }
  mnu->bSuchfeld = true;

  setMdiArea(mdi);
  installiereTabHooks();
  pnl->setFixedWidth(0);

  const IniFile ini(mainIniPath());
  for (const auto& [key, name] : {std::pair{"PLZAuto", "mnuPLZ"}, {"BLZAuto", "mnuBanken"}}) {
    if (ini.readInteger(QStringLiteral("International"), QLatin1String(key), 1) == 1) continue;
    QAction* a = befehl(QLatin1String(name));
    a->setEnabled(false);
    a->setText(a->text() + QStringLiteral(" (") + _("aus") + u')');
  }

  trace(QStringLiteral(" Main: fuelleFeiertage()"));
  fuelleFeiertage(periode.datum, landCode);
  bEnterAlsTab = true;
  neuFuerAktKunde = false;
  verbindeMitAktKunde = false;

  resize(990, 650);
  setWindowTitle(baueTitel());
  if (!bBeenden) einstellungenLesen();

  const auto panel = [](int breite, const QString& text,
                        Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) {
    TStatusLeiste::Panel p;
    p.breite = scaleDPI(breite);
    p.text = text;
    p.ausrichtung = ausrichtung;
    return p;
  };
  StatusBar->Panels = {panel(145, QStringLiteral("  ") + _("Benutzer") + QStringLiteral(": ") + aktBenutzer),
                       panel(175, {}), panel(95, {}, Qt::AlignCenter), panel(210, {}), panel(240, {})};
  // The longest weekday and week number must fit the date panel in the font of this system.
  const int datumBreite =
      StatusBar->fontMetrics().horizontalAdvance(QStringLiteral("Donnerstag, 00.00.0000 / KW 00"));
  StatusBar->Panels[pnlDatum].breite = qMax(StatusBar->Panels[pnlDatum].breite, datumBreite + 16);
  adressenAnzeigen();
  StatusBar->Panels[pnlDatum].zeichnen = [this](QPainter& p, const QRect& r) { zeichneDatum(p, r); };
  StatusBar->Panels[pnlHinweis].zeichnen = [this](QPainter& p, const QRect& r) { zeichneHinweis(p, r); };
  StatusBar->update();

  merkePosition();
  seitenleiste = mnu;
  erzeugen_ = false;
  tabWechsel_ = false;
}

void TMainForm::einstellungenLesen() {
  trace(QStringLiteral(" Main: get settings from .db + ini"));
  if (DB) {
    standardkontenLaden();
    lastschriftNid = getLastschriftID();
  }
  IniFile ini(mainIniPath());
  ini_ = leseHauptfensterIni(ini, isDebugRun());
  useIniOffsets = ini_.offsetIni;
  idBasis = ini_.idBasis;
  bDebug = ini_.debug;
  ersteSchritte_ = ini_.ersteSchritte;
  hauptfensterEinstellungenUebernehmen(ini_);
  move(ini_.links, ini_.oben);
  resize(ini_.breite, ini_.hoehe);
  if (ini_.fensterStatus == QLatin1String("wsNormal"))
    setWindowState(Qt::WindowNoState);
  else if (ini_.fensterStatus == QLatin1String("wsMinimized"))
    setWindowState(Qt::WindowMinimized);
  else if (ini_.fensterStatus == QLatin1String("wsMaximized"))
    setWindowState(Qt::WindowMaximized);
  fibuZielWaehlen(ini_.fibu);
}

void TMainForm::fibuZielWaehlen(const QString& ziel) {
  const FibuZiel* gewaehlt = nullptr;
  for (const FibuZiel& z : fibuZiele)
    if (ziel == QLatin1String(z.ziel)) gewaehlt = &z;
  if (!gewaehlt) return;
  befehl(QLatin1String(gewaehlt->item))->setChecked(true);
  fibuZiel = ziel;
  if (!erzeugen_)
    IniFile(mainIniPath()).writeString(QStringLiteral("Allgemein"), QStringLiteral("FiBu"), ziel);
  fibuFreigaben();
}

void TMainForm::fibuFreigaben() {
  const QString& ziel = fibuZiel;
  const bool datev = ziel == QLatin1String("DATEVCSV") || ziel == QLatin1String("DATEV");
  const auto freigeben = [this](const char* name, bool erlaubt) {
    QAction* a = befehl(QLatin1String(name));
    a->setEnabled(erlaubt && hatBefehl(a));
  };
  freigeben("mnuDatevEinst", datev);
  freigeben("mnuDatevEinst2", datev);
  freigeben("mnuGripsEinst", ziel == QLatin1String("Grips"));
  freigeben("mnuBananaEinst", ziel == QLatin1String("Banana"));
}

void TMainForm::merkePosition() {
  setHauptfensterRect(QRect(pos(), size()));
}

// ---------------------------------------------------------------------------------------------
// First show

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!ersteAnzeige_) return;
  ersteAnzeige_ = false;
  FormShow();
}

void TMainForm::FormShow() {
  trace(QStringLiteral(" Main: FormShow()..."));
  if (!bBeenden) QCoreApplication::processEvents();
  if (mandantPruefen_) {
    mandantPruefen_ = false;
    pruefeMandant();
  }
}

void TMainForm::pruefeMandant() {
  const TMandantName m = DB ? leseMandantName() : TMandantName();
  if (DB && istBeispielMandant(m) &&
      msg::confirm(_("Sie haben noch keine Mandanten-Angaben eingetragen.") + u'\r' +
                   _("Möchten Sie dies jetzt tun?"))) {
    if (QAction* a = befehl(QStringLiteral("mnuMandanten")); a && a->isEnabled()) a->trigger();
  }
  const TMandantName jetzt = DB ? leseMandantName() : TMandantName();
  setStatusText(pnlMandant, QStringLiteral("  ") + _("Mandant") + QStringLiteral(": ") + jetzt.name +
                                QStringLiteral(", ") + jetzt.vorname);
}

// ---------------------------------------------------------------------------------------------
// Closing

void TMainForm::closeEvent(QCloseEvent* e) {
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

bool TMainForm::FormCloseQuery() {
  bBeenden = true;
  return true;
}

void TMainForm::FormClose() {
  closeAndFree(dbPLZ);
  closeAndFree(dbBLZ);
  IniFile ini(mainIniPath());
  ini.writeBool(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win"), bDebug);
  const QString haupt = QStringLiteral("Hauptfenster");
  ini.writeString(haupt, QStringLiteral("maximiert"), fensterStatusText(windowState()));
  ini.writeInteger(haupt, QStringLiteral("Links"), x());
  ini.writeInteger(haupt, QStringLiteral("Oben"), y());
  ini.writeInteger(haupt, QStringLiteral("Breite"), width());
  ini.writeInteger(haupt, QStringLiteral("Hoehe"), height());
  ini.writeInteger(QStringLiteral("Allgemein"), QStringLiteral("Doppelklick"), nDoppelklick);
  puffer_freePersonentypen();
  bBeenden = true;
  closeAndFree(DB);
}

// ---------------------------------------------------------------------------------------------
// Resizing and moving

void TMainForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  setWindowTitle(baueTitel() + QStringLiteral(" %1 x %2").arg(width()).arg(height()));
  sucheListeAnordnen(lstSuche);
  if (!erzeugen_) merkePosition();
}

void TMainForm::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  merkePosition();
}

// ---------------------------------------------------------------------------------------------
// Tab bar

void TMainForm::installiereTabHooks() {
  onTabHinzu = [this](const QString& c) { tab_Hinzu(c); };
  onTabEntfernen = [this](const QString& c) { tab_Entfernen(c); };
  onTabWaehlen = [this](const QString& c) { tab_Waehlen(c); };
}

void TMainForm::tab_Hinzu(const QString& caption) {
  tabWechsel_ = true;
  tabOffen->setCurrentIndex(tabOffen->addTab(caption));
  tabWechsel_ = false;
}

void TMainForm::tab_Entfernen(const QString& caption) {
  tabWechsel_ = true;
  for (int i = 0; i < tabOffen->count(); ++i) {
    if (tabOffen->tabText(i) != caption) continue;
    tabOffen->removeTab(i);
    break;
  }
  tabWechsel_ = false;
}

void TMainForm::tab_Waehlen(const QString& caption) {
  tabWechsel_ = true;
  for (int i = 0; i < tabOffen->count(); ++i) {
    if (tabOffen->tabText(i) != caption) continue;
    tabOffen->setCurrentIndex(i);
    break;
  }
  tabWechsel_ = false;
}

void TMainForm::tabOffenClick(int index) {
  if (tabWechsel_ || index < 0) return;
  const QString text = tabOffen->tabText(index);
  const QString tiere = _("Tiere"), pferde = _("Pferde");
  bool bekannt = false;
  for (const char* c : tabFenster) bekannt = bekannt || text == _(c);
  if (!bekannt) return;
  for (QMdiSubWindow* sub : mdi->subWindowList()) {
    auto* form = qobject_cast<TMdiForm*>(sub->widget());
    if (!form) continue;
    const QString& t = form->tabCaption();
    const bool pferdeFenster = (text == tiere || text == pferde) && (t == tiere || t == pferde);
    if (t == text || pferdeFenster) {
      fensterNachVorn(form);
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Window menu

void TMainForm::fensterAnordnen(Qt::Orientation richtung) {
  QList<QMdiSubWindow*> fenster;
  for (QMdiSubWindow* sub : mdi->subWindowList())
    if (!sub->isMinimized() && sub->isVisible()) fenster << sub;
  if (fenster.isEmpty()) return;
  const QRect flaeche = mdi->viewport()->rect();
  const int n = int(fenster.size());
  for (int i = 0; i < n; ++i) {
    fenster[i]->showNormal();
    if (richtung == Qt::Horizontal) {
      const int b = flaeche.width() / n;
      fenster[i]->setGeometry(i * b, 0, b, flaeche.height());
    } else {
      const int h = flaeche.height() / n;
      fenster[i]->setGeometry(0, i * h, flaeche.width(), h);
    }
  }
}

void TMainForm::symboleAnordnen() {
  int x = 0;
  const int unten = mdi->viewport()->height();
  for (QMdiSubWindow* sub : mdi->subWindowList()) {
    if (!sub->isMinimized()) continue;
    sub->move(x, unten - sub->height());
    x += sub->width();
  }
}

void TMainForm::alleVerkleinern() {
  const QList<QMdiSubWindow*> fenster = mdi->subWindowList(QMdiArea::CreationOrder);
  for (auto it = fenster.crbegin(); it != fenster.crend(); ++it) (*it)->showMinimized();
}

// ---------------------------------------------------------------------------------------------
// Side menu

QAction* TMainForm::seitenleisteBefehl(int sektion, int eintrag) const {
  for (const SeitenBefehl& b : seitenBefehle)
    if (b.sektion == sektion && b.eintrag == eintrag) return befehl(QLatin1String(b.item));
  return nullptr;
}

void TMainForm::seitenleisteAusfuehren(int sektion, int eintrag) {
  QAction* a = seitenleisteBefehl(sektion, eintrag);
  if (a && a->isEnabled()) a->trigger();
}

void TMainForm::mnuClick() {
  if (mnu->nTop < 0) {
    mnu->SelectAtMouse();
    if (mnu->nL1 < 0) return;
    const bool pfeil = mnu->bPfeil && mnu->nClickLevel == 0;
    if (mnu->width() < scaleDPI(90)) {
      QList<int> breiten = splitL->sizes();
      const int mehr = 2 * scaleDPI(85) - breiten[0];
      breiten[0] += mehr;
      breiten[1] -= mehr;
      splitL->setSizes(breiten);
      mnu->CreateBuffer();
    }
    mnu->ResetHover();
    mnu_Untermenue(mnu, mnu->nL1);
    mnu->DrawBackground();
    mnu->Repaint();
    seitenleisteAusfuehren(mnu->nL1, pfeil ? pfeilEintrag(mnu->nL1) : mnu->nL2);
    return;
  }
  if (mnu->nTop < int(std::size(topBefehle))) {
    QAction* a = befehl(QLatin1String(topBefehle[mnu->nTop]));
    if (a && a->isEnabled()) a->trigger();
    return;
  }
  // The settings pop-up beside the menu.
  QMenu popup(this);
  popup.setObjectName(QStringLiteral("PopupMenu1"));
  for (const char* name : {"mnuMandanten", "mnuEinstellungen1", "mnuEinstellungen2", "mnuKennwort"})
    popup.addAction(befehl(QLatin1String(name)));
  const QPoint ort = centralWidget()->mapToGlobal(
      QPoint(splitL->handle(1)->x() - mnu->width() / 4 - 1, splitL->y() + scaleDPI(50) + 1));
  popup.exec(ort);
}

// ---------------------------------------------------------------------------------------------
// Status bar

QString TMainForm::statusText(int panel) const {
  if (panel == pnlDatum)
    return wochentagName(wochentag(periode.datum)) + QStringLiteral(", ") + periode.text +
           QStringLiteral(" / KW ") + QString::number(periode.kw);
  if (panel == pnlHinweis) {
    if (DB && DB->readOnly()) return _("Datenbank schreibgeschützt / kein Schreibzugriff");
    if (updateVorhanden) return updateText;
  }
  return panel >= 0 && panel < StatusBar->Panels.size() ? StatusBar->Panels[panel].text : QString();
}

void TMainForm::adressenAnzeigen() {
  setStatusText(pnlAdressen, QStringLiteral("%1 Adresse(n)").arg(countBesitzer()));
}

void TMainForm::setStatusText(int panel, const QString& text) {
  StatusBar->setText(panel, text);
}

void TMainForm::zeichneDatum(QPainter& p, const QRect& r) {
  if (periode.datum != heute()) p.fillRect(r, QColor(0, 255, 255));
  p.setPen(Qt::black);
  p.drawText(r.adjusted(10, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, statusText(pnlDatum));
}

void TMainForm::zeichneHinweis(QPainter& p, const QRect& r) {
  QFont f = p.font();
  const QRect text = r.adjusted(20, 2, 0, 0);
  if (DB && DB->readOnly()) {
    p.fillRect(r, Qt::red);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
  } else if (updateVorhanden) {
    p.fillRect(r, QColor(255, 187, 0));
    f.setBold(true);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(Qt::blue);
    updatePanelPos = r.topLeft();
  } else {
    p.setPen(palette().color(QPalette::WindowText));
  }
  p.drawText(text, Qt::AlignLeft | Qt::AlignTop, statusText(pnlHinweis));
}

bool TMainForm::arbeitsdatumWaehlen(const QString& text) {
  TDateTime datum = 0;
  if (!tryStrToDate(text, datum)) return false;
  arbeitsdatumSetzen(datum);
  StatusBar->update();
  return true;
}

void TMainForm::StatusBarMouseUp(int panel) {
  switch (panel) {
    case pnlBenutzer:
      if (QAction* a = befehl(QStringLiteral("mnuKennwort")); a->isEnabled()) a->trigger();
      break;
    case pnlDatum: {
      TfrmKalender kalender(this);
      kalender.setVorgabe(periode.text, false);
      kalender.exec();
      arbeitsdatumWaehlen(kalender.ergebnis());
      break;
    }
    case pnlAdressen:
      if (QAction* a = befehl(QStringLiteral("mnuAdressen")); a->isEnabled()) a->trigger();
      break;
    case pnlMandant:
      if (QAction* a = befehl(QStringLiteral("mnuMandanten")); a->isEnabled()) a->trigger();
      break;
    default: break;
  }
}
