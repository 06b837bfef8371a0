#include "datastore/ui/Kalender.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "datastore/uTranslate.h"
#include "datastore/ui/uTranslateWindow.h"
#include "frame/ui/uFormHelper.h"

namespace {

constexpr int kWeekRows = 6;

QToolButton* yearButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setAutoRaise(true);
  return b;
}

QTableWidget* fixedGrid(QWidget* parent, const char* name, int rows, int columns, int cellWidth,
                        int cellHeight) {
  auto* g = new QTableWidget(rows, columns, parent);
  g->setObjectName(QLatin1String(name));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->horizontalHeader()->setDefaultSectionSize(cellWidth);
  g->verticalHeader()->setDefaultSectionSize(cellHeight);
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setMinimumSectionSize(1);
  const int frame = 2 * g->frameWidth();
  g->setFixedSize(columns * cellWidth + frame, rows * cellHeight + frame);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      g->setItem(r, c, item);
    }
  }
  return g;
}

int dpiSize(double inches) {
  return qRound(inches * screenDpi());
}

}  // namespace

TfrmKalender::TfrmKalender(QWidget* parent) : QDialog(parent) {
  setupUi();
  FormCreate();
}

void TfrmKalender::setupUi() {
  setObjectName(QStringLiteral("frmKalender"));
  setWindowTitle(QStringLiteral("Kalender"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  lblJahr = new QLabel(this);
  lblJahr->setObjectName(QStringLiteral("lblJahr"));
  lblJahr->setAlignment(Qt::AlignCenter);
  QFont bold = lblJahr->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  lblJahr->setFont(bold);
  lblJahr->setStyleSheet(QStringLiteral("color: grey"));
  SpeedButton3 = yearButton(this, "SpeedButton3", QStringLiteral("<<"));
  SpeedButton1 = yearButton(this, "SpeedButton1", QStringLiteral("<"));
  SpeedButton2 = yearButton(this, "SpeedButton2", QStringLiteral(">"));
  SpeedButton4 = yearButton(this, "SpeedButton4", QStringLiteral(">>"));

  grdMonth = fixedGrid(this, "grdMonth", 2, 6, dpiSize(0.62), dpiSize(0.19));
  grdMonth->setSelectionMode(QAbstractItemView::SingleSelection);
  grdMonth->setTextElideMode(Qt::ElideNone);
  QFont small = grdMonth->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);  // "September" fits the cell
  grdMonth->setFont(small);
  grdKW = fixedGrid(this, "grdKW", 1 + kWeekRows, 1, dpiSize(0.40625), dpiSize(0.25));
  grdKW->setSelectionMode(QAbstractItemView::NoSelection);
  grdKW->setFocusPolicy(Qt::NoFocus);
  // The week cells share the calendar's height, so each stands beside its row.
  grdKW->setMinimumHeight(0);
  grdKW->setMaximumHeight(QWIDGETSIZE_MAX);
  grdKW->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  Calendar1 = new QCalendarWidget(this);
  Calendar1->setObjectName(QStringLiteral("Calendar1"));
  Calendar1->setFirstDayOfWeek(Qt::Monday);
  Calendar1->setNavigationBarVisible(false);  // years and months have their own controls
  Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  Calendar1->setGridVisible(true);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // never cut the date short
  imgICO = new QLabel(this);
  imgICO->setObjectName(QStringLiteral("imgICO"));
  imgICO->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(scaleDPI(32)));
  btnHeute = new QPushButton(this);
  btnHeute->setObjectName(QStringLiteral("btnHeute"));
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);

  auto* years = new QHBoxLayout;
  years->addWidget(SpeedButton3);
  years->addWidget(SpeedButton1);
  years->addWidget(lblJahr, 1);
  years->addWidget(SpeedButton2);
  years->addWidget(SpeedButton4);
  auto* month = new QHBoxLayout;
  month->addWidget(grdKW);
  month->addWidget(Calendar1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imgICO);
  bottom->addWidget(Label1, 1);
  bottom->addWidget(btnHeute);
  bottom->addWidget(btnOK);
  auto* main = new QVBoxLayout(this);
  main->addLayout(years);
  main->addWidget(grdMonth, 0, Qt::AlignHCenter);
  main->addLayout(month, 1);
  main->addLayout(bottom);
  main->setSizeConstraint(QLayout::SetMinimumSize);  // grows when a long date text needs it
  resize(scaleDPI(397), scaleDPI(311));

  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmKalender::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TfrmKalender::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TfrmKalender::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TfrmKalender::SpeedButton4Click);
  connect(grdMonth, &QTableWidget::cellClicked, this, &TfrmKalender::grdMonthClick);
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TfrmKalender::Calendar1Change);
  connect(Calendar1, &QCalendarWidget::clicked, this, &TfrmKalender::Calendar1Click);
  connect(Calendar1, &QCalendarWidget::activated, this, &TfrmKalender::Calendar1DblClick);
  connect(btnHeute, &QPushButton::clicked, this, &TfrmKalender::btnHeuteClick);
  connect(btnOK, &QPushButton::clicked, this, &TfrmKalender::btnOKClick);
}

void TfrmKalender::FormCreate() {
  TranslateProperties(this);
  ergebnis_.clear();
  setWindowTitle(_("Wählen Sie ein Datum aus"));
  for (int m = 1; m <= 12; ++m) grdMonth->item((m - 1) / 6, (m - 1) % 6)->setText(monatName(m));
  btnHeute->setText(_("Heute") + QStringLiteral("  [ %1 ]").arg(periode.text));
  grdKW->item(0, 0)->setText(_("KW"));
  startDatum_ = periode.datum;
}

void TfrmKalender::setVorgabe(const QString& vorgabe, bool imJahr) {
  vorgabe_ = vorgabe;
  ergebnis_ = vorgabe;
  imJahr_ = imJahr;
}

void TfrmKalender::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TfrmKalender::FormActivate() {
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2),
                     static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                     static_cast<QWidget*>(btnHeute)}) {
    w->setVisible(!imJahr_);
  }
  TDateTime start = startDatum_;
  if (!vorgabe_.isEmpty() && vorgabe_ != QLatin1String("0") && !tryStrToDateTime(vorgabe_, start)) {
    start = periode.datum;
  }
  const QDate date = daysToDate(start);
  if (imJahr_) Calendar1->setDateRange(QDate(date.year(), 1, 1), QDate(date.year(), 12, 31));
  setDatum(date);
}

void TfrmKalender::setDatum(const QDate& date) {
  Calendar1->setSelectedDate(date);
  Calendar1->setCurrentPage(date.year(), date.month());
  aktualisieren();
}

void TfrmKalender::jahrPlus(int jahre) {
  setDatum(Calendar1->selectedDate().addYears(jahre));
}

void TfrmKalender::aktualisieren() {
  const QDate date = Calendar1->selectedDate();
  lblJahr->setText(QString::number(date.year()));
  grdMonth->setCurrentCell((date.month() - 1) / 6, (date.month() - 1) % 6);
  // The calendar's first row holds the 1st, or shows the week before when the 1st is a Monday.
  const QDate first(date.year(), date.month(), 1);
  const int before = first.dayOfWeek() == 1 ? 7 : first.dayOfWeek() - 1;
  const QDate firstRow = first.addDays(-before);
  for (int row = 0; row < kWeekRows; ++row) {
    const quint8 week = kalenderwoche(dateToDays(firstRow.addDays(7 * row)));
    grdKW->item(1 + row, 0)->setText(QString::asprintf("%02d", week));
  }
  Label1->setText(QStringLiteral("%1. %2 %3").arg(date.day()).arg(monatName(date.month())).arg(date.year()));
  feiertageZeigen(date.year());
}

void TfrmKalender::feiertageZeigen(int jahr) {
  if (jahr == feiertageJahr_) return;
  feiertageJahr_ = jahr;
  Calendar1->setDateTextFormat(QDate(), QTextCharFormat());
  for (const TFeiertag& f : feiertageFuer(jahr, feiertageLand())) {
    if (f.datum == 0) continue;
    QTextCharFormat format;
    format.setBackground(QColor(farbeFeiertagHell));
    format.setToolTip(f.name);
    Calendar1->setDateTextFormat(daysToDate(f.datum), format);
  }
}

void TfrmKalender::annehmen() {
  ergebnis_ = dateToStr(dateToDays(Calendar1->selectedDate()));
  accept();
}

void TfrmKalender::SpeedButton1Click() {
  jahrPlus(-1);
}
void TfrmKalender::SpeedButton2Click() {
  jahrPlus(1);
}
void TfrmKalender::SpeedButton3Click() {
  jahrPlus(-10);
}
void TfrmKalender::SpeedButton4Click() {
  jahrPlus(10);
}

void TfrmKalender::grdMonthClick(int row, int column) {
  const QDate date = Calendar1->selectedDate();
  const int month = row * 6 + column + 1;
  setDatum(QDate(date.year(), month, qMin(date.day(), int(tageImMonat(date.year(), month)))));
}

void TfrmKalender::Calendar1Change() {
  aktualisieren();
}

void TfrmKalender::Calendar1Click(const QDate& date) {
  Calendar1->setSelectedDate(date);
  annehmen();
}

void TfrmKalender::Calendar1DblClick(const QDate& date) {
  Calendar1Click(date);
}

void TfrmKalender::btnHeuteClick() {
  setDatum(daysToDate(periode.datum));
  annehmen();
}

void TfrmKalender::btnOKClick() {
  annehmen();
}

QString kalenderAuswahlEx(const QString& vorgabe, bool imJahr) {
  TfrmKalender frm(QApplication::activeWindow());
  frm.setVorgabe(vorgabe, imJahr);
  frm.exec();
  return frm.ergebnis();
}

QString kalenderAuswahl(const QString& vorgabe) {
  return kalenderAuswahlEx(vorgabe, false);
}
