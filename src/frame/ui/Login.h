#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

// The login dialog "Anmeldung": user, password and working date, and a chooser of the data sets
// in the database folder that the arrows beside "Wählen Sie eine Datenbank" show and hide. OK logs
// in (frame/loginU.h) and closes the dialog with the stop flag cleared; "Abbruch" closes every
// database and leaves the stop flag set, so that the program ends.
class TfrmLogin : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmLogin(QWidget* parent = nullptr);

  // Progress of a schema update during the login (phase 0 shows the bar and hides the entry
  // fields, phase 1 starts a unit of work, phase 2 moves the bar).
  void loginProgress(quint8 phase, quint16 total, quint16 index, quint16 count, quint16 position);

 public slots:
  // Closing the dialog in any other way is the same as "Abbruch".
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void btnOKClick();
  void btnAbbruchClick();
  void editDatumExit();
  void btnDatumClick();
  void btnHilfeClick();
  void updownDBClick(bool rechts);
  void lstDatenbankenDblClick();
  void btnAktualisierenClick();
  void btnWaehleVerzeichnisClick();
  void btnVerzeichnisClick();

 private:
  void setupUi();
  void FormCreate();
  void FormActivate();
  void dbListeFuellen();
  void dbAuswahlZeigen(bool zeigen);
  void fortschrittBeenden();

  QFrame* Shape1 = nullptr;
  QLabel* imgLogo = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDbEngine = nullptr;
  QLabel* lblLanguage = nullptr;
  QLabel* lblDatenbank = nullptr;
  QWidget* updownDB = nullptr;
  QToolButton* btnDBLinks = nullptr;
  QToolButton* btnDBRechts = nullptr;
  QProgressBar* pbFortschritt = nullptr;
  QLabel* lblFortschritt = nullptr;

  QFrame* pnlUnten = nullptr;
  QLineEdit* editBenutzer = nullptr;
  QLineEdit* editPasswort = nullptr;
  QLineEdit* editDatum = nullptr;
  QPushButton* btnDatum = nullptr;
  QPushButton* btnHilfe = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAbbruch = nullptr;

  QWidget* pnlDatenbanken = nullptr;
  QListWidget* lstDatenbanken = nullptr;
  QCheckBox* chkDBStandard = nullptr;
  QPushButton* btnAktualisieren = nullptr;
  QPushButton* btnWaehleVerzeichnis = nullptr;
  QPushButton* btnVerzeichnis = nullptr;

  int breite_ = 0;  // width without the chooser
  bool aktiviert_ = false;
  bool beendet_ = false;
};
