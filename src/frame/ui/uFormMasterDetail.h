#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class QKeyEvent;

// Base of the MDI children of the main window. It keeps the window's tab in the main window's tab
// bar: selected whenever the window is activated, removed when it closes. The window is freed
// when it closes, which clears its program-wide variable (a QPointer).
//
// A window builds itself in its constructor (size it with resize(), restore its place with
// fensterPositionLaden) and is opened with fensterOeffnen. close() closes it with its frame.
class TMdiForm : public QWidget {
  Q_OBJECT
 public:
  explicit TMdiForm(QWidget* parent = nullptr);

  // The caption of the window's tab, as shown (translated).
  const QString& tabCaption() const { return tabCaption_; }
  void setTabCaption(const QString& caption) { tabCaption_ = caption; }

  // The frame around the window in the MDI area; nullptr before it is shown there.
  QMdiSubWindow* subWindow() const { return sub_; }

  // Shows the window in the main window's MDI area (on its own while there is none) with the
  // place and size set while it was built.
  void zeigen();

  // The frame's place and size in the MDI area; set before the window is shown there, they are
  // taken over when it is.
  void setFramePosition(const QPoint& topLeft);
  void setFrameSize(const QSize& size);
  void setFrameMaximized();
  bool isFrameMaximized() const;
  QRect frameRect() const;

 protected:
  // The window became the active one; its tab has been selected already.
  virtual void FormActivate() {}
  // Asked before the window closes; false keeps it open.
  virtual bool FormCloseQuery() { return true; }
  // The window closes (save its layout here); its tab is removed afterwards.
  virtual void FormClose() {}

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void activated();

  QString tabCaption_;
  QPointer<QMdiSubWindow> sub_;
  std::optional<QPoint> pendingPos_;
  std::optional<QSize> pendingSize_;
  bool pendingMaximized_ = false;
  bool closed_ = false;
};

// Base of the list-and-detail windows: a list of records on one side, the detail fields of the
// chosen record on the other. It brings the shared keys: Enter moves to the next control (unless
// the control's Tag is 99), Esc closes the window. Windows replace FormKeyPress to give the keys
// their own meaning and may call the base for the rest.
class TFormMasterDetail : public TMdiForm {
  Q_OBJECT
 public:
  explicit TFormMasterDetail(QWidget* parent = nullptr);

 protected:
  // True when the key was consumed.
  virtual bool FormKeyPress(QKeyEvent* event);
  virtual bool FormKeyDown(QKeyEvent* event);
};
