#pragma once

#include <QDialog>

#include "datastore/uDatum.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

// The modal date picker: year buttons, the months of the year, the week numbers and a month
// calendar whose weeks start on Monday. A click on a day, a double click, OK or the today button
// choose the date; Esc leaves the preset.
class TfrmKalender : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmKalender(QWidget* parent = nullptr);

  // The date text shown at the start (empty or "0": the working date) and whether the choice
  // stays within that year.
  void setVorgabe(const QString& vorgabe, bool imJahr);
  // The chosen date in the short date format, or the preset when nothing was chosen.
  const QString& ergebnis() const { return ergebnis_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void grdMonthClick(int row, int column);
  void Calendar1Change();
  void Calendar1Click(const QDate& date);
  void Calendar1DblClick(const QDate& date);
  void btnHeuteClick();
  void btnOKClick();

 private:
  void setupUi();
  void FormCreate();
  void FormActivate();
  void jahrPlus(int jahre);
  void setDatum(const QDate& date);
  void aktualisieren();
  void feiertageZeigen(int jahr);
  void annehmen();

  QLabel* lblJahr = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QTableWidget* grdMonth = nullptr;
  QTableWidget* grdKW = nullptr;
  QCalendarWidget* Calendar1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* imgICO = nullptr;
  QPushButton* btnHeute = nullptr;
  QPushButton* btnOK = nullptr;

  QString ergebnis_;
  QString vorgabe_;
  bool imJahr_ = false;
  TDateTime startDatum_ = 0;
  int feiertageJahr_ = 0;
};

// Opens the date picker on a date text and returns the chosen date text (the preset on Esc).
QString kalenderAuswahl(const QString& vorgabe);
QString kalenderAuswahlEx(const QString& vorgabe, bool imJahr);
