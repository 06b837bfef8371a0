#include "frame/ui/Login.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "datastore/uDB.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "datastore/ui/Kalender.h"
#include "datastore/ui/uDatumEdit.h"
#include "datastore/ui/uTranslateWindow.h"
#include "frame/loginU.h"
#include "frame/ui/uFormHelper.h"
#include "platform/FolderPicker.h"
#include "platform/LocaleSettings.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

namespace {

// Width of the dialog with the chooser shown: 6.55 inch.
int breiteMitAuswahl() {
  return qRound(6.55 * screenDpi());
}

template <class W>
W* benannt(W* w, const char* name) {
  w->setObjectName(QLatin1String(name));
  return w;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text) {
  return benannt(new QPushButton(text, parent), name);
}

// The program's name on a blue band, in place of a picture file.
QPixmap logoBild(const QSize& groesse) {
  QPixmap bild(groesse);
  bild.fill(QColor(36, 84, 150));
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(groesse.height() / 2);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Zaumora"));
  return bild;
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* parent) : QDialog(parent) {
  setupUi();
  FormCreate();
}

void TfrmLogin::setupUi() {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(QStringLiteral("Anmeldung"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette weiss = palette();
  weiss.setColor(QPalette::Window, Qt::white);
  setPalette(weiss);

  Shape1 = benannt(new QFrame(this), "Shape1");
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setLineWidth(2);
  auto* rahmen = new QVBoxLayout(this);
  rahmen->setContentsMargins(0, 0, 0, 0);
  rahmen->addWidget(Shape1);

  imgLogo = benannt(new QLabel(Shape1), "imgLogo");
  imgLogo->setPixmap(logoBild(QSize(scaleDPI(300), scaleDPI(70))));
  imgLogo->setAlignment(Qt::AlignCenter);
  lblVersion = benannt(new QLabel(Shape1), "lblVersion");
  lblDbEngine = benannt(new QLabel(Shape1), "lblDbEngine");
  lblLanguage = benannt(new QLabel(Shape1), "lblLanguage");
  for (QLabel* l : {lblVersion, lblDbEngine, lblLanguage}) TP_Ignore(l);

  pbFortschritt = benannt(new QProgressBar(Shape1), "pbFortschritt");
  pbFortschritt->setTextVisible(false);
  lblFortschritt = benannt(new QLabel(Shape1), "lblFortschritt");
  QFont fett = lblFortschritt->font();
  fett.setPointSize(9);
  fett.setBold(true);
  lblFortschritt->setFont(fett);
  lblFortschritt->setAlignment(Qt::AlignHCenter);
  lblFortschritt->hide();
  TP_Ignore(lblFortschritt);

  lblDatenbank = benannt(new QLabel(QStringLiteral("Wählen Sie eine Datenbank"), Shape1), "lblDatenbank");
  updownDB = benannt(new QWidget(Shape1), "updownDB");
  btnDBLinks = benannt(new QToolButton(updownDB), "btnDBLinks");
  btnDBLinks->setArrowType(Qt::LeftArrow);
  btnDBRechts = benannt(new QToolButton(updownDB), "btnDBRechts");
  btnDBRechts->setArrowType(Qt::RightArrow);
  auto* pfeile = new QHBoxLayout(updownDB);
  pfeile->setContentsMargins(0, 0, 0, 0);
  pfeile->setSpacing(0);
  pfeile->addWidget(btnDBLinks);
  pfeile->addWidget(btnDBRechts);
  auto* dbZeile = new QHBoxLayout;
  dbZeile->addWidget(lblDatenbank, 1);
  dbZeile->addWidget(updownDB);

  pnlUnten = benannt(new QFrame(Shape1), "pnlUnten");
  editBenutzer = benannt(new QLineEdit(pnlUnten), "editBenutzer");
  editPasswort = benannt(new QLineEdit(pnlUnten), "editPasswort");
  editPasswort->setEchoMode(QLineEdit::Password);
  editDatum = benannt(new QLineEdit(pnlUnten), "editDatum");
  btnDatum = knopf(pnlUnten, "btnDatum", QStringLiteral("..."));
  btnHilfe = knopf(pnlUnten, "btnHilfe", QStringLiteral("?"));
  btnOK = knopf(pnlUnten, "btnOK", QStringLiteral("OK"));
  btnAbbruch = knopf(pnlUnten, "btnAbbruch", QStringLiteral("Abbruch"));
  for (QPushButton* b : {btnDatum, btnHilfe}) b->setMaximumWidth(scaleDPI(28));
  auto* felder = new QGridLayout(pnlUnten);
  felder->addWidget(benannt(new QLabel(QStringLiteral("Benutzer"), pnlUnten), "lblBenutzer"), 0, 0);
  felder->addWidget(editBenutzer, 0, 1, 1, 2);
  felder->addWidget(benannt(new QLabel(QStringLiteral("Kennwort"), pnlUnten), "lblKennwort"), 1, 0);
  felder->addWidget(editPasswort, 1, 1, 1, 2);
  felder->addWidget(benannt(new QLabel(QStringLiteral("Datum"), pnlUnten), "lblDatum"), 2, 0);
  felder->addWidget(editDatum, 2, 1);
  felder->addWidget(btnDatum, 2, 2);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(btnHilfe);
  knoepfe->addStretch(1);
  knoepfe->addWidget(btnOK);
  knoepfe->addWidget(btnAbbruch);
  felder->addLayout(knoepfe, 3, 0, 1, 3);

  pnlDatenbanken = benannt(new QWidget(Shape1), "pnlDatenbanken");
  lstDatenbanken = benannt(new QListWidget(pnlDatenbanken), "lstDatenbanken");
  lstDatenbanken->setToolTip(QStringLiteral("Doppelklick!"));
  chkDBStandard =
      benannt(new QCheckBox(QStringLiteral("als Standard setzen"), pnlDatenbanken), "chkDBStandard");
  btnAktualisieren = knopf(pnlDatenbanken, "btnAktualisieren", QStringLiteral("Aktualisieren"));
  btnWaehleVerzeichnis = knopf(pnlDatenbanken, "btnWaehleVerzeichnis", QStringLiteral("..."));
  btnVerzeichnis = knopf(pnlDatenbanken, "btnVerzeichnis", QStringLiteral("Ordner"));
  auto* ordnerKnoepfe = new QHBoxLayout;
  ordnerKnoepfe->addWidget(btnAktualisieren);
  ordnerKnoepfe->addWidget(btnWaehleVerzeichnis);
  ordnerKnoepfe->addWidget(btnVerzeichnis);
  auto* auswahl = new QVBoxLayout(pnlDatenbanken);
  auswahl->setContentsMargins(0, 0, 0, 0);
  auswahl->addWidget(lstDatenbanken, 1);
  auswahl->addWidget(chkDBStandard);
  auswahl->addLayout(ordnerKnoepfe);

  auto* links = new QVBoxLayout;
  links->addWidget(imgLogo);
  links->addWidget(lblVersion);
  links->addWidget(lblDbEngine);
  links->addWidget(lblLanguage);
  links->addWidget(pbFortschritt);
  links->addSpacing(5);
  links->addWidget(lblFortschritt);
  links->addLayout(dbZeile);
  links->addWidget(pnlUnten);
  links->addStretch(1);
  auto* spalten = new QHBoxLayout(Shape1);
  spalten->addLayout(links);
  spalten->addWidget(pnlDatenbanken, 1);

  setDefaultButton(btnOK);
  setCancelButton(btnAbbruch);
  connect(btnOK, &QPushButton::clicked, this, &TfrmLogin::btnOKClick);
  connect(btnAbbruch, &QPushButton::clicked, this, &TfrmLogin::btnAbbruchClick);
  connect(editDatum, &QLineEdit::editingFinished, this, &TfrmLogin::editDatumExit);
  connect(btnDatum, &QPushButton::clicked, this, &TfrmLogin::btnDatumClick);
  connect(btnHilfe, &QPushButton::clicked, this, &TfrmLogin::btnHilfeClick);
  connect(btnDBLinks, &QToolButton::clicked, this, [this] { updownDBClick(false); });
  connect(btnDBRechts, &QToolButton::clicked, this, [this] { updownDBClick(true); });
  connect(lstDatenbanken, &QListWidget::itemDoubleClicked, this, &TfrmLogin::lstDatenbankenDblClick);
  connect(btnAktualisieren, &QPushButton::clicked, this, &TfrmLogin::btnAktualisierenClick);
  connect(btnWaehleVerzeichnis, &QPushButton::clicked, this, &TfrmLogin::btnWaehleVerzeichnisClick);
  connect(btnVerzeichnis, &QPushButton::clicked, this, &TfrmLogin::btnVerzeichnisClick);
}

void TfrmLogin::FormCreate() {
  TranslateProperties(this);
  dialogTastenEinrichten(this, false);
  btnHilfe->setVisible(langCode == QLatin1String("de"));
  loginInit();

  pnlDatenbanken->hide();
  pbFortschritt->hide();
  adjustSize();
  breite_ = width();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  if (aktBenutzer == QLatin1String("###")) aktBenutzer = kAdminBenutzer;
  editBenutzer->setText(aktBenutzer);
  editPasswort->clear();
  editDatum->setText(periode.text);
  lblVersion->setText(_("Version") + u' ' + versionText);
  lblDbEngine->setText(_("DBEngine") + u' ' + TDBase::getVersion());
  lblLanguage->setText(winSprache);
  setDBPfad();
  lblDatenbank->setToolTip(QDir::toNativeSeparators(dbDir));
  dbListeFuellen();
}

void TfrmLogin::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (aktiviert_) return;
  aktiviert_ = true;
  // After the window is on the screen, so that the message appears over it.
  QMetaObject::invokeMethod(this, &TfrmLogin::FormActivate, Qt::QueuedConnection);
}

void TfrmLogin::FormActivate() {
  editPasswort->setFocus();
  const QString db3 = dbDir + dbName.left(qMax(0, dbName.size() - 4)) + QStringLiteral(".db3");
  if (QFileInfo::exists(db3)) return;
  dbAuswahlZeigen(true);
  lblDatenbank->setStyleSheet(QStringLiteral("color: red"));
  msg::error(datenbankFehltText(dbDir + dbName));
}

void TfrmLogin::loginProgress(quint8 phase, quint16 total, quint16 index, quint16 count, quint16 position) {
  switch (phase) {
    case 0:
      pbFortschritt->show();
      lblFortschritt->setText(QStringLiteral("0 / %1").arg(total));
      lblFortschritt->show();
      pnlUnten->hide();
      break;
    case 1:
      lblFortschritt->setText(QStringLiteral("%1 / %2").arg(index).arg(total));
      pbFortschritt->setMaximum(count);
      pbFortschritt->setValue(0);
      break;
    case 2: pbFortschritt->setValue(position); break;
    default: break;
  }
}

// The entry fields come back whenever the dialog stays open after an update was shown.
void TfrmLogin::fortschrittBeenden() {
  pbFortschritt->hide();
  lblFortschritt->hide();
  pnlUnten->show();
}

void TfrmLogin::btnOKClick() {
  if (pnlDatenbanken->isVisible()) {
    const QListWidgetItem* item = lstDatenbanken->currentItem();
    selectDBAusListe(item ? item->text() : QString(), chkDBStandard->isChecked());
  }
  bool ok = false;
  try {
    ok = doLogin(editDatum->text(), editBenutzer->text(), editPasswort->text(),
                 [this](quint8 phase, quint16 total, quint16 index, quint16 count, quint16 position) {
                   loginProgress(phase, total, index, count, position);
                 });
  } catch (const std::exception& e) {
    fortschrittBeenden();
    msg::error(QString::fromStdString(e.what()));
    return;
  }
  fortschrittBeenden();
  if (ok) {
    bBeenden = false;
    beendet_ = true;
    accept();
    return;
  }
  dbAuswahlZeigen(true);
  editPasswort->setFocus();
}

void TfrmLogin::btnAbbruchClick() {
  bBeenden = true;
  datenbankenSchliessen();
  beendet_ = true;
  QDialog::reject();
}

void TfrmLogin::reject() {
  if (beendet_) {
    QDialog::reject();
    return;
  }
  btnAbbruchClick();
}

void TfrmLogin::editDatumExit() {
  datumEditPruefen(editDatum);
}

void TfrmLogin::btnDatumClick() {
  editDatum->setText(kalenderAuswahl(editDatum->text()));
}

void TfrmLogin::btnHilfeClick() {
  if (QFileInfo::exists(hilfeDatei)) openDocument(hilfeDatei);
}

void TfrmLogin::updownDBClick(bool rechts) {
  dbAuswahlZeigen(rechts);
}

void TfrmLogin::dbAuswahlZeigen(bool zeigen) {
  pnlDatenbanken->setVisible(zeigen);
  // The layouts take the chooser's size in or out now, not at the next event round.
  Shape1->layout()->activate();
  layout()->activate();
  resize(zeigen ? qMax(breiteMitAuswahl(), breite_) : breite_, height());
}

void TfrmLogin::lstDatenbankenDblClick() {
  btnOKClick();
}

void TfrmLogin::btnAktualisierenClick() {
  dbListeFuellen();
}

void TfrmLogin::btnWaehleVerzeichnisClick() {
  QString ordner = dbDir;
  if (!browseForFolder(this, ordner, _("Datenbank-Verzeichnis wählen"))) return;
  dbDir = QDir::fromNativeSeparators(ordner);
  if (!dbDir.endsWith(u'/')) dbDir += u'/';
  lblDatenbank->setToolTip(QDir::toNativeSeparators(dbDir));
  dbListeFuellen();
}

void TfrmLogin::btnVerzeichnisClick() {
  exploreFolder(dbDir);
}

void TfrmLogin::dbListeFuellen() {
  const DBListe liste = fillDBListe();
  lstDatenbanken->clear();
  lstDatenbanken->addItems(liste.namen);
  if (liste.auswahl >= 0) lstDatenbanken->setCurrentRow(liste.auswahl);
}
