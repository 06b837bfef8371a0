#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "frame/ui/NV_MenuLayout.h"

class QPainter;
class QTimer;

enum TNV_MenuMode { mmStd = 0, mmMessage = 1, mmSortier = 2 };

// The data of one menu item; the menu owns it together with the caption.
struct TNV_MenuObject {
  int nColor = 0;  // background R + 256 × G + 65536 × B; 0 = the level's colour
  int nID = 0;     // what the host switches on (reported through nL1 / nL2)
  int nImage = 0;  // > 0 picture, 127 no picture, 0 placeholder "FREI", < 0 disabled
};

struct TNV_MenuItem {
  QString text;  // caption; fields separated by ";"
  TNV_MenuObject object;
};
using TNV_MenuList = QList<TNV_MenuItem>;

// State field of a toggle caption: "T" or "F".
QString boolToTF(bool b);

// Owner-drawn two-level menu of large image buttons: the main window's side menu (vertical, with a
// top row and a search field) and the command bar of the list windows (horizontal). It draws, tracks
// the mouse and reports the choice; the host runs the command in its OnClick handler.
class TNV_Menu : public QWidget {
  Q_OBJECT

 public:
  explicit TNV_Menu(QWidget* parent = nullptr);
  ~TNV_Menu() override;

  TNV_MenuDirection Direction() const { return m_direction; }
  void setDirection(TNV_MenuDirection d);

  TNV_MenuMode Mode = mmStd;
  QString sMessage;  // shown in mode mmMessage
  QString sHeader;   // non-empty: a header band is kept free above the items
  bool bTopMenu = false;
  bool bSuchfeld = false;
  QString SuchText;
  TNV_MenuList ListTop, List, List2;  // top row, level 1, level 2
  int nTop = -1;                      // top-row entry under the mouse
  int nLevels = 2;
  int nL1 = -1, nL2 = -1;  // ids of the chosen items
  // Kept for the stored window layouts; they change nothing.
  int nFixHeight = 0;
  bool bAllowChangeType = true;
  bool bSortReverse = false;

  QList<QPixmap> Images, ImagesGrey;  // 32 × 32, the same pictures in colour and dimmed
  int nClickLevel = 0;                // level hit by the last SelectAtMouse: 0 or 1
  bool bPfeil = false;                // mouse over the hover arrow of a level-1 item

  void AddItem(int nLevel, const QString& sText, int nColor, int nID, int nImage);
  void ClearList(int nLevel);
  void SetItemText(int nLevel, int nIndex, const QString& sText);
  void SetItem(int nLevel, int nIndex, const QString& sText, int nColor);
  void SetItemColor(int nLevel, int nIndex, int nColor);
  void SelectAtMouse();
  void ShowLevel2();
  void CreateBuffer();
  void DrawBackground();
  void ResetHover();
  int ItemAt(int nPos, int nLevel) const;
  void Repaint();

  // Layout as the last background and paint left it.
  bool level2Shown() const { return m_level2Shown; }
  int itemStart() const { return m_itemStart; }
  nvmenu::Areas areas() const { return m_area; }
  int itemExtent(int level) const { return m_extent[level & 1]; }
  QRect itemRect(int level, int i) const;
  bool suchfeldAktiv() const { return m_suchAktiv; }

 signals:
  void OnClick();
  void OnKeyDown(int key, Qt::KeyboardModifiers shift);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TNV_MenuList& levelList(int level);
  const TNV_MenuList& levelList(int level) const;
  QColor levelColor(int level) const;
  QColor itemBackground(int level, const TNV_MenuObject& o) const;
  int dpi() const;
  int scaled(int n) const;

  void paintBuffer();
  void drawLevel(QPainter& p, int level);
  void drawItem(QPainter& p, int level, int i, bool hot);
  void drawToggle(QPainter& p, int left, int extent, int top, const QString& text, bool on, QColor fg,
                  QColor bg);
  void drawArrow(QPainter& p, QPoint anchor, QColor c);
  void drawNotch(QPainter& p, int x, int top, QColor c);
  bool arrowAnchor(int i, QPoint* anchor) const;
  void drawTopRow(QPainter& p);
  void drawTopEntry(QPainter& p, int i, bool hot);
  void drawSearchField(QPainter& p);
  void redraw(int level, int i, bool hot);
  void flush();

  void mouseMoveAt(QPoint pos);
  void showHover(int hitLevel, QPoint pos);
  void mouseDown();
  void click();
  void caretTick();

  TNV_MenuDirection m_direction = mdHorizontal;
  QImage m_buffer;
  bool m_needPaint = true;
  nvmenu::Areas m_area;
  bool m_level2Shown = false;
  int m_itemStart = 0;
  int m_topRowEnd = 0;
  int m_searchTop = 0;
  int m_extent[2] = {0, 0};
  int m_hot[2] = {-1, -1};
  int m_lastHot[2] = {-1, -1};
  int m_prevTop = -1;
  bool m_suchAktiv = false;
  bool m_caretPhase = false;
  int m_agHeight = 0;
  QTimer* m_caretTimer = nullptr;
  QPoint m_mouse;
  bool m_clickPending = false;
};
