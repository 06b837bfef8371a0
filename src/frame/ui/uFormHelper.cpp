#include "frame/ui/uFormHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

#include "datastore/uTranslate.h"
#include "frame/uSettings.h"
#include "frame/ui/ReportListView.h"
#include "frame/ui/uFormMasterDetail.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"

namespace {
int g_fixedDpi = 0;
QString g_mainIni;
QRect g_mainRect;
QPoint g_mainCentre;
int g_listRowHeight = 0;
QPointer<QMdiArea> g_mdiArea;

const char* const kTagProperty = "tag";
const char* const kDefaultProperty = "defaultButton";
const char* const kCancelProperty = "cancelButton";

QString iniOrMain(const QString& iniPath) {
  return iniPath.isEmpty() ? mainIniPath() : iniPath;
}

QString formName(const QWidget* form) {
  return form->objectName().isEmpty() ? QString::fromLatin1(form->metaObject()->className())
                                      : form->objectName();
}
}  // namespace

bool bEnterAlsTab = false;
TabHook onTabHinzu;
TabHook onTabEntfernen;
TabHook onTabWaehlen;

// ---------------------------------------------------------------------------------------------
// Sizes and placement

int screenDpi() {
  if (g_fixedDpi > 0) return g_fixedDpi;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void setScreenDpi(int dpi) {
  g_fixedDpi = dpi;
}

int scaleDPI(int n, int dpi) {
  return n * dpi / 96;
}

int scaleDPI(int n) {
  return scaleDPI(n, screenDpi());
}

void setMainIniPath(const QString& path) {
  g_mainIni = path;
}

QString mainIniPath() {
  return g_mainIni.isEmpty() ? hauptIniPfad() : g_mainIni;
}

void setHauptfensterRect(const QRect& rect) {
  g_mainRect = rect;
  g_mainCentre = QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2);
}

QRect hauptfensterRect() {
  return g_mainRect;
}

QPoint hauptfensterMitte() {
  return g_mainCentre;
}

int listZeilenHoehe() {
  return g_listRowHeight > 0 ? g_listRowHeight : scaleDPI(17);
}

void setListZeilenHoehe(int pixels) {
  g_listRowHeight = pixels;
}

void formZentrieren(QWidget* form) {
  if (!form || g_mainCentre.x() == 0) return;
  form->move(g_mainCentre.x() - form->width() / 2, g_mainCentre.y() - form->height() / 2);
}

// ---------------------------------------------------------------------------------------------
// MDI children

void setMdiArea(QMdiArea* area) {
  g_mdiArea = area;
}

QMdiArea* mdiArea() {
  return g_mdiArea;
}

void mdiFensterZeigen(TMdiForm* form, const QString& caption) {
  // The child selects and removes its tab with the same translated caption.
  form->setTabCaption(_(caption));
  onTabHinzu(form->tabCaption());
  form->zeigen();
}

void fensterNachVorn(QWidget* form) {
  if (!form) return;
  auto* mdi = qobject_cast<TMdiForm*>(form);
  if (QMdiSubWindow* sub = mdi ? mdi->subWindow() : nullptr) {
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    sub->raise();
    return;
  }
  QWidget* window = form->window();
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Positions, widths, sort state

namespace {

bool isMdiChild(QWidget* form) {
  return qobject_cast<TMdiForm*>(form) != nullptr;
}

bool isResizable(const QWidget* form) {
  return form->minimumSize() != form->maximumSize();
}

// "top,left,height,width": false unless four numbers.
bool parsePosition(const QString& text, int v[4]) {
  const QStringList parts = text.split(u',');
  if (parts.size() < 4) return false;
  for (int i = 0; i < 4; ++i) {
    qint64 n = 0;
    if (!tryStrToInt(parts[i], n)) return false;
    v[i] = int(n);
  }
  return true;
}

void centreOnScreen(QWidget* form) {
  const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  form->move(s.left() + (s.width() - form->width()) / 2, s.top() + (s.height() - form->height()) / 2);
}

}  // namespace

int fensterPositionLaden(QWidget* form) {
  if (!form) return -1;
  const bool mdi = isMdiChild(form);
  if (!mdi) centreOnScreen(form);
  const QString stored = IniFile(mainIniPath()).readString(formName(form), QStringLiteral("Fenster"));
  int v[4];
  if (stored.trimmed().isEmpty() || !parsePosition(stored, v)) return -1;
  const int top = v[0], left = v[1], height = v[2], width = v[3];
  const bool maximised = top == -1 && left == -1 && height == -1 && width == -1;
  if (mdi) {
    auto* child = static_cast<TMdiForm*>(form);
    if (maximised) {
      child->setFrameMaximized();
      return 0;
    }
    child->setFramePosition(QPoint(left, top));
    if (isResizable(form) && height > 0 && width > 0) child->setFrameSize(QSize(width, height));
    return 0;
  }
  if (maximised) {
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
    return 0;
  }
  form->move(left, top);
  if (isResizable(form) && height > 0 && width > 0) form->resize(width, height);
  return 0;
}

int fensterPositionSpeichern(QWidget* form) {
  if (!form) return -1;
  QString value;
  auto* child = qobject_cast<TMdiForm*>(form);
  if (child ? child->isFrameMaximized() : form->isMaximized()) {
    value = QStringLiteral("-1,-1,-1,-1");
  } else {
    const QRect r = child ? child->frameRect() : QRect(form->pos(), form->size());
    value = QStringLiteral("%1,%2,%3,%4").arg(r.top()).arg(r.left()).arg(r.height()).arg(r.width());
  }
  IniFile(mainIniPath()).writeString(formName(form), QStringLiteral("Fenster"), value);
  return 0;
}

void lvSpaltenbreitenSpeichern(QWidget* form, ReportListView* lv, const QString& iniPath) {
  if (!form || !lv) return;
  QVector<int> widths;
  for (int i = 0; i < lv->columnCount(); ++i) widths << lv->columnWidth(i);
  spaltenbreitenSpeichern(formName(form), lv->objectName(), widths, iniPath);
}

void lvSpaltenbreitenLaden(QWidget* form, ReportListView* lv, const QString& iniPath) {
  if (!form || !lv) return;
  const IniFile ini(iniOrMain(iniPath));
  const QString section = formName(form) + u'.' + lv->objectName();
  for (int i = 0; i < lv->columnCount(); ++i) {
    const int width = ini.readInteger(section, QStringLiteral("width_%1").arg(i), lv->columnWidth(i));
    if (width >= 0) lv->setColumnWidth(i, width);
  }
}

void spaltenbreitenSpeichern(const QString& formName, const QString& listName, const QVector<int>& widths,
                             const QString& iniPath) {
  IniFile ini(iniOrMain(iniPath));
  const QString section = formName + u'.' + listName;
  for (int i = 0; i < widths.size(); ++i)
    ini.writeInteger(section, QStringLiteral("width_%1").arg(i), widths[i]);
}

Sortierung leseSortierungWerte(const QString& section) {
  const IniFile ini(mainIniPath());
  Sortierung s;
  s.feld = ini.readString(section, QStringLiteral("Sort-Feld"));
  s.richtung = qint16(ini.readInteger(section, QStringLiteral("Sort-Dir"), 1));
  s.zeigeAlle = ini.readInteger(section, QStringLiteral("Zeige_Alle"), 0);
  return s;
}

QString leseSortierung(const QString& section) {
  const Sortierung s = leseSortierungWerte(section);
  return s.feld + u';' + QString::number(s.richtung) + u';' + QString::number(s.zeigeAlle);
}

int speichereSortierung(QWidget* window, const QString& feld, int richtung, int zeigeAlle) {
  if (!window) return -1;
  IniFile ini(g_mainIni);
  const QString section = formName(window);
  ini.writeString(section, QStringLiteral("Sort-Feld"), feld);
  ini.writeInteger(section, QStringLiteral("Sort-Dir"), richtung);
  ini.writeInteger(section, QStringLiteral("Zeige_Alle"), zeigeAlle);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Lists

void initListView(ReportListView* lv, const QStringList& captions, const QVector<int>& widths) {
  lv->clearColumns();
  lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int i = 0; i < captions.size(); ++i)
    lv->addColumn(_(captions[i]), scaleDPI(i < widths.size() ? widths[i] : 0));
  lvLetzteSpalteAnpassen(lv);
}

void initAdvListView(ReportListView* lv, const QStringList& captions, const QVector<int>& widths) {
  lv->setItemHeight(listZeilenHoehe());
  initListView(lv, captions, widths);
}

void lvLetzteSpalteAnpassen(ReportListView* lv) {
  int last = -1;
  int sum = 0;
  for (int i = 0; i < lv->columnCount(); ++i) {
    sum += lv->columnWidth(i);
    if (lv->columnWidth(i) > 0) last = i;
  }
  if (last < 0) return;
  const int client = lv->width() - 2 * lv->frameWidth();
  const int grow = client - sum - lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lv);
  if (grow > 0) lv->setColumnWidth(last, lv->columnWidth(last) + grow);
}

namespace {

int stepTo(ReportListView* lv, int row) {
  lv->selectRow(row);
  return int(lv->rowId(row, -1));
}

}  // namespace

int lvVorherigerEintrag(ReportListView* lv) {
  const int row = lv ? lv->selectedRow() : -1;
  if (row < 0) return -1;
  return stepTo(lv, row > 0 ? row - 1 : row);
}

int lvNaechsterEintrag(ReportListView* lv) {
  const int row = lv ? lv->selectedRow() : -1;
  if (row < 0) return -1;
  const bool canStep = row + 1 < lv->rowCount() && lv->subItem(row + 1, 0) != QLatin1String("-1");
  return stepTo(lv, canStep ? row + 1 : row);
}

QWidget* buchstabenLeiste(QWidget* parent, bool sch, const std::function<void(const QString&)>& onLetter,
                          const QString& prefix, int firstNumber) {
  static const char* const letters[] = {"123", "A", "B", "C",  "D", "E", "F", "G",  "H",  "IJ", "K",  "L",
                                        "M",   "N", "O", "PQ", "R", "S", "T", "UV", "WX", "YZ", "Sch"};
  auto* bar = new QWidget(parent);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  const int count = sch ? 23 : 22;
  for (int i = 0; i < count; ++i) {
    auto* button = new QToolButton(bar);
    const QString letter = QString::fromLatin1(letters[i]);
    button->setText(letter);
    button->setObjectName(prefix + QString::number(firstNumber + i));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    QObject::connect(button, &QToolButton::clicked, bar, [onLetter, letter] { onLetter(letter); });
    layout->addWidget(button);
  }
  layout->addStretch();
  return bar;
}

void alphabetSuche(const QString& buchstaben, QString& suchSpalte, QComboBox* spaltenWahl,
                   QLineEdit* suchFeld, QCheckBox* springen, ReportListView* lv) {
  if (buchstaben.isEmpty()) return;
  if (spaltenWahl) {
    for (int i = 0; i < spaltenWahl->count(); ++i) {
      if (spaltenWahl->itemText(i).toLower() == QLatin1String("name")) {
        // Choosing the column here is no user's choice: the window's own change handler stays quiet.
        const QSignalBlocker quiet(spaltenWahl);
        spaltenWahl->setCurrentIndex(i);
        break;
      }
    }
    suchSpalte = spaltenWahl->currentText();
  }
  if (springen && springen->isChecked()) {
    if (!lv) return;
    const QChar first = buchstaben[0];
    const QChar second = buchstaben.size() > 1 ? buchstaben[1] : first;
    for (int r = 0; r < lv->rowCount(); ++r) {
      const QString caption = lv->caption(r);
      if (caption.isEmpty()) continue;
      const QChar c = caption[0].toUpper();
      if (c == first || c == second) {
        lv->selectRow(r);
        return;
      }
    }
    return;
  }
  if (!suchFeld) return;
  if (buchstaben.size() >= 2 && buchstaben != QLatin1String("Sch"))
    suchFeld->setText(buchstaben.left(1) + QStringLiteral("**") + buchstaben.mid(1, 1));
  else
    suchFeld->setText(buchstaben);
}

void notizGridInit(QTableWidget* grid) {
  QPalette p = grid->palette();
  p.setColor(QPalette::Highlight, QColor(255, 128, 0));
  grid->setPalette(p);
  grid->setShowGrid(false);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setMinimumSectionSize(0);
  grid->verticalHeader()->setDefaultSectionSize(scaleDPI(18));
  grid->horizontalHeader()->setMinimumSectionSize(0);
  grid->horizontalHeader()->setStretchLastSection(false);
  grid->setColumnCount(4);
  grid->setRowCount(3);
  grid->setHorizontalHeaderLabels({QString(), QString(), _("Datum"), _("Text")});
  grid->setColumnWidth(0, 0);
  grid->setColumnWidth(1, scaleDPI(18));
  grid->setColumnWidth(2, scaleDPI(62));
  notizGridResize(grid);
}

void notizGridResize(QTableWidget* grid) {
  if (grid->columnCount() < 4) return;
  const int rest =
      grid->width() - grid->columnWidth(0) - grid->columnWidth(1) - grid->columnWidth(2) - scaleDPI(17);
  grid->setColumnWidth(3, std::max(0, rest));
}

// ---------------------------------------------------------------------------------------------
// Keys

int widgetTag(const QWidget* w) {
  return w ? w->property(kTagProperty).toInt() : 0;
}

void setWidgetTag(QWidget* w, int tag) {
  if (w) w->setProperty(kTagProperty, tag);
}

void setDefaultButton(QWidget* button) {
  if (!button) return;
  button->setProperty(kDefaultProperty, true);
  if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

void setCancelButton(QWidget* button) {
  if (button) button->setProperty(kCancelProperty, true);
}

namespace {

// The windows whose Enter follows the Enter-as-Tab switch; every other window always moves on.
bool followsEnterSwitch(const QWidget* form) {
  static const QStringList names = {"frmBesitzer",  "frmPferde",    "frmStall",      "frmMitarbeiter",
                                    "frmAuftrag",   "frmArtikel",   "frmLeistungen", "frmLeistgruppen",
                                    "frmLieferant", "frmBehandlung"};
  return names.contains(form->objectName());
}

// The control that has the focus, seen as a whole (a combo box rather than its inner edit).
QWidget* activeControl(QWidget* form) {
  QWidget* w = QApplication::focusWidget();
  if (!w || (w != form && !form->isAncestorOf(w))) return nullptr;
  while (w != form && w->parentWidget() && w->parentWidget() != form && w->parentWidget()->focusProxy() == w)
    w = w->parentWidget();
  return w;
}

bool keepsEnter(QWidget* form) {
  const QWidget* control = activeControl(form);
  for (const QWidget* w = QApplication::focusWidget(); w && w != form; w = w->parentWidget()) {
    if (widgetTag(w) == 99) return true;
    if (w == control) break;
  }
  return false;
}

bool isEnter(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
         !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

bool isEscape(const QKeyEvent* e) {
  return e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
}

bool takesReturns(const QWidget* w) {
  if (auto* edit = qobject_cast<const QPlainTextEdit*>(w)) return !edit->isReadOnly();
  if (auto* edit = qobject_cast<const QTextEdit*>(w)) return !edit->isReadOnly();
  return false;
}

bool usable(const QWidget* w) {
  return w->isVisible() && w->isEnabled();
}

bool clickMarked(QWidget* form, const char* property) {
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
    if (b->property(property).toBool() && usable(b) && b->window() == form->window()) {
      b->click();
      return true;
    }
  return false;
}

// The buttons see Enter and Esc before the window's key-press handler, as on the earlier platform.
bool buttonTakesKey(QWidget* form, QKeyEvent* e) {
  if (isEnter(e)) {
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused && form->isAncestorOf(focused) && usable(focused)) {
      focused->click();
      return true;
    }
    if (takesReturns(QApplication::focusWidget())) return false;
    return clickMarked(form, kDefaultProperty);
  }
  return isEscape(e) && clickMarked(form, kCancelProperty);
}

struct Preview {
  KeyHandler keyDown;
  KeyHandler keyPress;
};

// One application-wide filter finds the window a key is meant for and lets it see the key first.
class KeyPreviewFilter : public QObject {
 public:
  using QObject::QObject;

  static KeyPreviewFilter* instance() {
    static QPointer<KeyPreviewFilter> filter;
    if (!filter) {
      filter = new KeyPreviewFilter(qApp);
      qApp->installEventFilter(filter);
    }
    return filter;
  }

  QHash<QWidget*, Preview> forms;

  bool eventFilter(QObject* obj, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || forms.isEmpty() || !obj->isWidgetType()) return false;
    auto* receiver = static_cast<QWidget*>(obj);
    // A key travels up to the parents when nobody takes it; the window sees it once.
    QWidget* focus = QApplication::focusWidget();
    if (focus && receiver != focus) return false;
    QWidget* form = formOf(receiver);
    if (!form) return false;
    const Preview preview = forms.value(form);
    auto* e = static_cast<QKeyEvent*>(event);
    QPointer<QWidget> alive(form);
    if (preview.keyDown && preview.keyDown(e)) return true;
    if (!alive) return true;
    if (buttonTakesKey(form, e)) return true;
    if (e->text().isEmpty() || !preview.keyPress) return false;
    return preview.keyPress(e);
  }

 private:
  // The innermost window with key preview that holds w; popups and other windows stop the search.
  QWidget* formOf(QWidget* w) const {
    for (; w; w = w->parentWidget()) {
      if (forms.contains(w)) return w;
      if (w->isWindow()) return nullptr;
    }
    return nullptr;
  }
};

}  // namespace

void installKeyPreview(QWidget* form, KeyHandler keyDown, KeyHandler keyPress) {
  if (!form) return;
  KeyPreviewFilter* filter = KeyPreviewFilter::instance();
  if (!filter->forms.contains(form))
    QObject::connect(form, &QObject::destroyed, filter, [filter, form] { filter->forms.remove(form); });
  filter->forms.insert(form, {std::move(keyDown), std::move(keyPress)});
}

void removeKeyPreview(QWidget* form) {
  KeyPreviewFilter::instance()->forms.remove(form);
}

void naechstesControl(QWidget* form) {
  QWidget* start = QApplication::focusWidget();
  if (!start || (start != form && !form->isAncestorOf(start))) start = form;
  QWidget* w = start;
  // The focus chain is a ring through the whole top-level window; take the next control of this form.
  for (int guard = 0; guard < 100000; ++guard) {
    w = w->nextInFocusChain();
    if (!w || w == start) return;
    if (!form->isAncestorOf(w) || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (w->isAncestorOf(start)) continue;  // the composite control the focus is in
    w->setFocus(Qt::TabFocusReason);
    return;
  }
}

bool formKeyPress(QWidget* form, QKeyEvent* e) {
  if (!form) return false;
  if (isEnter(e)) {
    if (followsEnterSwitch(form)) {
      if (!bEnterAlsTab || keepsEnter(form)) return false;
      naechstesControl(form);
      return true;
    }
    // Other windows always take Enter; a multi-line field with Tag 99 still gets its line break.
    if (keepsEnter(form)) return false;
    naechstesControl(form);
    return true;
  }
  if (isEscape(e)) {
    form->close();
    return true;
  }
  return false;
}

bool formKeyDown(QWidget*, QKeyEvent*) {
  return false;
}

void dialogTastenEinrichten(QWidget* dialog, bool zentrieren) {
  if (!dialog) return;
  installKeyPreview(
      dialog, [dialog](QKeyEvent* e) { return formKeyDown(dialog, e); },
      [dialog](QKeyEvent* e) { return formKeyPress(dialog, e); });
  if (zentrieren) formZentrieren(dialog);
}

// ---------------------------------------------------------------------------------------------
// Pictures and colours

QPixmap keinBildPixmap(const QSize& size) {
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  painter.setPen(QPen(QColor(255, 0, 0), 1));
  painter.drawLine(0, 0, pixmap.width() - 1, pixmap.height() - 1);
  painter.drawLine(0, pixmap.height() - 1, pixmap.width() - 1, 0);
  return pixmap;
}

void keinBildZeichnen(QLabel* image) {
  if (image) image->setPixmap(keinBildPixmap(image->size()));
}

QImage bitmapGraustufen(const QImage& image, double factor) {
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      // Rounds half to even, as the grey icons always have.
      const double v = std::nearbyint((0.3 * qRed(p) + 0.6 * qGreen(p) + 0.1 * qBlue(p)) * factor);
      const int g = int(std::min(v, 255.0));
      line[x] = qRgba(g, g, g, qAlpha(p));
    }
  }
  return out;
}

QString farbeZuHex(const QColor& colour) {
  return QStringLiteral("%1%2%3")
      .arg(colour.red(), 2, 16, QLatin1Char('0'))
      .arg(colour.green(), 2, 16, QLatin1Char('0'))
      .arg(colour.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

QColor hexZuFarbe(const QString& text) {
  // Only the first six digits count: texts cut out of HTML may carry the closing quote along.
  QString hex = text.trimmed();
  if (hex.startsWith(u'#')) hex.remove(0, 1);
  bool ok = false;
  const uint value = hex.left(6).toUInt(&ok, 16);
  if (hex.size() < 6 || !ok) return QColor(0, 0, 0);
  return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QColor zahlZuFarbe(qint64 value) {
  const quint32 v = quint32(value);
  if ((v & 0xFF000000u) == 0xFF000000u) {
    // System colours of the earlier version, by their index.
    const QPalette p = QApplication::palette();
    switch (v & 0xFFu) {
      case 5: return p.color(QPalette::Base);                       // window
      case 8: return p.color(QPalette::Text);                       // window text
      case 13: return p.color(QPalette::Highlight);                 // highlight
      case 14: return p.color(QPalette::HighlightedText);           // highlight text
      case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
      case 18: return p.color(QPalette::ButtonText);                // button text
      default: return p.color(QPalette::Button);                    // button face and the rest
    }
  }
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

int farbeZuZahl(const QColor& colour) {
  return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

void feldMarkieren(QWidget* field, bool gueltig) {
  if (!field) return;
  if (gueltig) {
    field->setPalette(QPalette());
    return;
  }
  QPalette p = field->palette();
  p.setColor(QPalette::Text, farbeUngueltigText);
  p.setColor(QPalette::Base, farbeUngueltigGrund);
  field->setPalette(p);
}
