#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class TNV_Menu;

// Content of the main window's side menu: the top row, the six sections and the commands of the
// open section.

// Section ids of level 1.
enum SeitenleisteSektion {
  sekPferde = 5,
  sekAdressen = 6,
  sekStall = 7,
  sekAbrechnung = 10,
  sekFinanzen = 11,
  sekInOut = 12,
};

// Colours of side-menu entries as stored numbers (R + 256 × G + 65536 × B).
inline constexpr int farbeFaellig = 0x0080FFFF;       // something is due
inline constexpr int farbeOffenePosten = 0x008899F9;  // invoices due for dunning
inline constexpr int farbeGrau = 0x00BCBCBC;          // nothing due; divider of two-part captions

// The side menu of the main window, for the windows that refresh its entries.
extern QPointer<TNV_Menu> seitenleiste;

// Whether the command of a level-2 entry can run now; entries without one are drawn disabled.
// The main window installs it; without it every entry is disabled.
extern std::function<bool(int sektion, int eintrag)> seitenleisteBefehlBereit;

// The picture of a side-menu image name, 32 × 32 ("MAINICON" stands in for a missing one).
QPixmap menuBild(const QString& name);

// Loads the pictures, switches the top row on and adds the top row and the sections; sections the
// user's rights lock show the placeholder.
void mnu_Init(TNV_Menu* mnu);
// Clears level 2 and fills it with the commands of the section; an unknown id leaves it unchanged.
void mnu_Untermenue(TNV_Menu* mnu, int sektion);
// Refreshes "Finanzen" and, while that section is open, its "Offene Posten" entry from the count of
// invoices due for dunning.
void mnu_UpdateOP();

class TNV_List;

// Quick search from the menu's search field: from two typed characters on, the hit list shows the
// customers whose name or first phone number and the horses whose name start with the text.
void sucheAusfuehren(TNV_Menu* mnu, TNV_List* lst);
// Caption and layout of the hit list.
void sucheListeAnordnen(TNV_List* lst);
