#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

#include "frame/mainU.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;
class QSplitter;
class QTabBar;
class QTimer;
class TNV_List;
class TNV_Menu;
class TStatusLeiste;

// The program's MDI main window: side menu with quick search, the MDI area with the tab bar of the
// open windows, the menu bar and the status bar. Creating it runs the second part of the start
// (counts, rights, translation, printer check, side menu, tab hooks, holidays, main-ini settings);
// closing it stores the window placement and closes the databases.
//
// Menu commands are actions named as the menu items ("mnuAdressen", "mnuKasse"); a command whose
// window is not part of the program yet stays disabled, and so does its side-menu entry. Windows
// hook themselves in with setBefehl.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The action of a menu item by its object name; nullptr for an unknown name.
  QAction* befehl(const QString& name) const;
  // Gives a menu item its command and enables it (unless the accounting target keeps it off).
  void setBefehl(const QString& name, std::function<void()> fn);

  // Stores the window's rectangle and centre for placing dialogs.
  void merkePosition();
  // Sets the working date from a date text and redraws the status bar; false for no date.
  bool arbeitsdatumWaehlen(const QString& text);
  // Chooses the accounting export target ("DATEVCSV", "DATEV", "Grips", "Banana", "FlexFibu").
  void fibuZielWaehlen(const QString& ziel);

  // Creates a dialog owned by the main window into its variable, shows it modally and frees it.
  template <class T>
  void zeigeModal(QPointer<T>& fenster) {
    T* form = new T(this);
    fenster = form;
    form->exec();
    delete form;
  }

  // Panel 2 shows the number of customers again (after customers were added or removed).
  void adressenAnzeigen();
  // Text of a status panel (0..4), as drawn.
  QString statusText(int panel) const;
  void setStatusText(int panel, const QString& text);
  // Start-up trace lines collected in debug mode.
  const QStringList& debugTrace() const { return trace_; }

  // The update notice of the status bar (set by the update check).
  bool updateVorhanden = false;
  QString updateText;
  QPoint updatePanelPos;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private slots:
  void mnuClick();
  void tabOffenClick(int index);
  void StatusBarMouseUp(int panel);

 private:
  void setupUi();
  void baueMenues();
  void menueSichtbarkeit();
  void rechteSichtbarkeit();
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void einstellungenLesen();
  void fibuFreigaben();
  void trace(const QString& text);
  void installiereTabHooks();
  void tab_Hinzu(const QString& caption);
  void tab_Entfernen(const QString& caption);
  void tab_Waehlen(const QString& caption);
  void seitenleisteAusfuehren(int sektion, int eintrag);
  QAction* seitenleisteBefehl(int sektion, int eintrag) const;
  void pruefeMandant();
  void fensterAnordnen(Qt::Orientation richtung);
  void symboleAnordnen();
  void alleVerkleinern();
  void zeichneDatum(class QPainter& p, const QRect& r);
  void zeichneHinweis(class QPainter& p, const QRect& r);

  QAction* item(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});
  QMenu* menu(QMenu* parent, const QString& name, const QString& caption);

  TNV_Menu* mnu = nullptr;
  QSplitter* splitL = nullptr;
  TNV_List* lstSuche = nullptr;
  QMdiArea* mdi = nullptr;
  QTabBar* tabOffen = nullptr;
  TStatusLeiste* StatusBar = nullptr;
  QWidget* pnl = nullptr;
  TNV_List* lst = nullptr;
  QActionGroup* fibuGruppe = nullptr;

  QStringList trace_;
  bool tabWechsel_ = false;  // the program changes the tab bar: ignore tab clicks
  bool erzeugen_ = false;    // still being created: choosing the accounting target writes nothing
  bool ersteAnzeige_ = true;
  bool mandantPruefen_ = true;
  bool ersteSchritte_ = false;
  THauptfensterIni ini_;
};

// The main window while it exists.
extern QPointer<TMainForm> MainForm;
