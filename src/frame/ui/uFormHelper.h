#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QImage;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QTableWidget;
class QWidget;
class ReportListView;
class TMdiForm;

// ---------------------------------------------------------------------------------------------
// Sizes and placement

// Sizes in code are designed at 96 dpi: value × pixels per inch div 96.
int scaleDPI(int n);
int scaleDPI(int n, int dpi);
// The screen's pixels per inch; tests may fix it (0 = ask the screen again).
int screenDpi();
void setScreenDpi(int dpi);

// The main ini file that the window helpers read and write: data folder + main ini name unless
// a path was set (tests).
void setMainIniPath(const QString& path);
QString mainIniPath();

// Last place of the main window; its centre places the dialogs. The centre stays (0, 0) until
// the main window has reported its rectangle.
void setHauptfensterRect(const QRect& rect);
QRect hauptfensterRect();
QPoint hauptfensterMitte();

// Item height of the owner-drawn lists; 17 pixels at 96 dpi until the program start sets it.
int listZeilenHoehe();
void setListZeilenHoehe(int pixels);

// Places a dialog centred on the main window; without a known main window the platform places it.
void formZentrieren(QWidget* form);

// ---------------------------------------------------------------------------------------------
// MDI children and the main window's tab bar

// A hook of the main window's tab bar, called with the caption as shown on the tab. Calling a hook
// that nobody installed does nothing.
class TabHook {
 public:
  using Fn = std::function<void(const QString& caption)>;
  TabHook& operator=(Fn fn) {
    fn_ = std::move(fn);
    return *this;
  }
  void operator()(const QString& caption) const {
    if (fn_) fn_(caption);
  }
  explicit operator bool() const { return bool(fn_); }

 private:
  Fn fn_;
};

// Installed by the main window: add a tab (and select it), remove the tab with this caption,
// select the tab with this caption.
extern TabHook onTabHinzu;
extern TabHook onTabEntfernen;
extern TabHook onTabWaehlen;

// The main window's MDI area; MDI children open in it (on their own while there is none).
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea();

// Shows a window created for the MDI area: its tab gets the translated caption, the tab is added
// and the window shown in the MDI area with the place and size it set while being built.
void mdiFensterZeigen(TMdiForm* form, const QString& caption);
// Brings an open window (MDI child or not) to the front.
void fensterNachVorn(QWidget* form);

// Opens the MDI child of class T into its program-wide window variable, or brings the open one to
// the front. The caption is the German tab caption; it is translated here. The window builds
// itself in its constructor; the variable is set as soon as that returns, before the window is
// shown or activated, and clears itself when the window is freed. The window's tab is selected
// on activation and removed on close by TMdiForm, so windows need not call the hooks themselves.
template <class T>
T* fensterOeffnen(QPointer<T>& fenster, const QString& caption) {
  if (fenster) {
    fensterNachVorn(fenster);
    return fenster;
  }
  T* form = new T();
  fenster = form;
  mdiFensterZeigen(form, caption);
  return form;
}

// ---------------------------------------------------------------------------------------------
// Window positions, column widths and sort state in the main ini

// Restores the position stored under the window's object name, key "Fenster" = top, left, height,
// width ("-1,-1,-1,-1" = maximised). Windows that are not MDI children are first centred on the
// screen. Height and width are taken only for resizable windows. A missing or unreadable entry
// changes nothing more. Returns 0 when a position was applied, -1 otherwise.
int fensterPositionLaden(QWidget* form);
// Stores the window's position; -1 for no window, else 0.
int fensterPositionSpeichern(QWidget* form);

// Column widths under [form name + "." + list name], keys "width_" + column. An empty ini path
// means the main ini. A stored width that is not a number keeps the current width.
void lvSpaltenbreitenSpeichern(QWidget* form, ReportListView* lv, const QString& iniPath = {});
void lvSpaltenbreitenLaden(QWidget* form, ReportListView* lv, const QString& iniPath = {});
void spaltenbreitenSpeichern(const QString& formName, const QString& listName, const QVector<int>& widths,
                             const QString& iniPath = {});

// Sort state of a list window: [section] Sort-Feld, Sort-Dir (default 1), Zeige_Alle (default 0).
struct Sortierung {
  QString feld;
  int richtung = 1;
  int zeigeAlle = 0;
};
Sortierung leseSortierungWerte(const QString& section);
// The same as one text: field + ";" + direction + ";" + show-all.
QString leseSortierung(const QString& section);
// Writes into the section named after the window; -1 for no window, else 0.
int speichereSortierung(QWidget* window, const QString& feld, int richtung, int zeigeAlle);

// ---------------------------------------------------------------------------------------------
// Lists

// Report view with row select and one column per caption (translated); widths are designed at
// 96 dpi and scaled here. The owner-drawn variant also takes the program's list row height.
void initAdvListView(ReportListView* lv, const QStringList& captions, const QVector<int>& widths);
void initListView(ReportListView* lv, const QStringList& captions, const QVector<int>& widths);
// Widens the last visible column to fill the list; columns never shrink.
void lvLetzteSpalteAnpassen(ReportListView* lv);
// Moves the selection one row up or down and returns the record id (first sub-item) of the row
// then selected; -1 when the list is empty or nothing is selected. A row whose id is "-1" is
// never stepped onto downwards.
int lvVorherigerEintrag(ReportListView* lv);
int lvNaechsterEintrag(ReportListView* lv);

// The letter buttons of the list windows: "123", "A" ... "YZ" and, with sch, "Sch". The buttons
// are named prefix + number, counting from firstNumber, and call onLetter with their caption.
QWidget* buchstabenLeiste(QWidget* parent, bool sch, const std::function<void(const QString&)>& onLetter,
                          const QString& prefix = QStringLiteral("SpeedButton"), int firstNumber = 6);
// A letter button was pressed: the search column becomes "Name"; in jump mode the first row whose
// caption starts with one of the letters is selected, otherwise the search field gets the pattern
// ("A", "Sch", or "I**J" for the button "IJ"), which starts the window's own search.
void alphabetSuche(const QString& buchstaben, QString& suchSpalte, QComboBox* spaltenWahl,
                   QLineEdit* suchFeld, QCheckBox* springen, ReportListView* lv);

// The notes grid of the detail windows: columns id (hidden), mark, "Datum", "Text"; the header
// row holds the captions, three empty rows below it.
void notizGridInit(QTableWidget* grid);
void notizGridResize(QTableWidget* grid);

// ---------------------------------------------------------------------------------------------
// Keys: Enter moves on, Esc closes

// Enter moves to the next control while this is on (the program start switches it on).
extern bool bEnterAlsTab;

// The Tag of a control (0 when none); Tag 99 keeps Enter in a multi-line field.
int widgetTag(const QWidget* w);
void setWidgetTag(QWidget* w, int tag);
// The button that Enter presses (outside multi-line fields) instead of moving on; Qt's own
// default-button choice of dialogs plays no part.
void setDefaultButton(QWidget* button);
// A button that Esc presses instead of closing the window.
void setCancelButton(QWidget* button);

// A key handler of a window: true when it consumed the key.
using KeyHandler = std::function<bool(QKeyEvent* e)>;
// Key preview: the window sees every key meant for one of its controls first. keyDown gets every
// key; then a focused push button takes Enter, the default button takes Enter outside multi-line
// fields and the cancel button takes Esc; then keyPress gets the keys
// that carry a character (Enter, Esc, Backspace, letters). Either handler may be empty.
void installKeyPreview(QWidget* form, KeyHandler keyDown, KeyHandler keyPress);
void removeKeyPreview(QWidget* form);
// The shared handlers: Enter moves the focus to the next control (it stays in a control with Tag
// 99); Esc closes the window. formKeyDown takes no action.
bool formKeyPress(QWidget* form, QKeyEvent* e);
bool formKeyDown(QWidget* form, QKeyEvent* e);
// Moves the focus to the next control of the window in tab order.
void naechstesControl(QWidget* form);
// One call for dialogs: the shared key handlers, then centring on the main window.
void dialogTastenEinrichten(QWidget* dialog, bool zentrieren = true);

// ---------------------------------------------------------------------------------------------
// Pictures and colours

// The no-picture mark: white with two red diagonals.
QPixmap keinBildPixmap(const QSize& size);
void keinBildZeichnen(QLabel* image);
// Grey values (0.3 red + 0.6 green + 0.1 blue) × factor, capped at 255; alpha is kept.
QImage bitmapGraustufen(const QImage& image, double factor);

// "RRGGBB" (upper case) and back; an empty or unreadable text gives black. A leading "#" is
// allowed and anything after the six digits is ignored.
QString farbeZuHex(const QColor& colour);
QColor hexZuFarbe(const QString& text);
// Colours stored in the database and in list cells: R + 256 × G + 65536 × B. System colour
// numbers of the earlier version (0xFF0000nn) map to the palette.
QColor zahlZuFarbe(qint64 value);
int farbeZuZahl(const QColor& colour);
// The stored number of the system colour "button face".
constexpr int clBtnFace = int(0xFF00000Fu);

// The program's palette.
inline const QColor farbeWarnung{249, 153, 136};
inline const QColor farbeMarkiert{255, 255, 128};
inline const QColor farbePositiv{184, 255, 113};
inline const QColor farbeStatus[] = {{177, 179, 255}, {255, 187, 0},   {255, 255, 128},
                                     {51, 182, 232},  {183, 234, 255}, {34, 191, 57},
                                     {156, 237, 138}, {180, 163, 112}, {209, 199, 167}};
// Lists band their rows in pairs: rows with index mod 4 of 0 or 1 are light, their first columns
// darker; the first columns of the other rows have their own shade.
inline const QColor farbeListeHell{238, 245, 255};
inline const QColor farbeListeSpalte1{183, 211, 255};
inline const QColor farbeListeSpalte2{202, 223, 255};
inline const QColor farbeWeiss{255, 255, 255};
// Input fields: red text on yellow when invalid.
inline const QColor farbeUngueltigText{255, 0, 0};
inline const QColor farbeUngueltigGrund{255, 255, 0};

// Marks an input field invalid (red on yellow) or gives it its normal colours back.
void feldMarkieren(QWidget* field, bool gueltig);
