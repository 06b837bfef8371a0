#include "frame/ui/uFormMasterDetail.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/ui/uFormHelper.h"

TMdiForm::TMdiForm(QWidget* parent) : QWidget(parent) {}

void TMdiForm::zeigen() {
  QMdiArea* area = mdiArea();
  if (!area) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (pendingPos_) move(*pendingPos_);
    if (pendingSize_) resize(*pendingSize_);
    if (pendingMaximized_)
      showMaximized();
    else
      show();
    return;
  }
  const QSize client = size();
  sub_ = area->addSubWindow(this);
  sub_->setAttribute(Qt::WA_DeleteOnClose);
  connect(sub_, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((now & Qt::WindowActive) && !(before & Qt::WindowActive)) activated();
          });
  if (pendingSize_) {
    sub_->resize(*pendingSize_);
  } else {
    const QMargins m = sub_->contentsMargins();
    sub_->resize(client.width() + m.left() + m.right(), client.height() + m.top() + m.bottom());
  }
  if (pendingPos_) sub_->move(*pendingPos_);
  if (pendingMaximized_)
    sub_->showMaximized();
  else
    sub_->show();
  area->setActiveSubWindow(sub_);
}

void TMdiForm::setFramePosition(const QPoint& topLeft) {
  pendingMaximized_ = false;
  if (sub_) {
    if (sub_->isMaximized()) sub_->showNormal();
    sub_->move(topLeft);
  } else {
    pendingPos_ = topLeft;
  }
}

void TMdiForm::setFrameSize(const QSize& size) {
  if (sub_)
    sub_->resize(size);
  else
    pendingSize_ = size;
}

void TMdiForm::setFrameMaximized() {
  if (sub_)
    sub_->showMaximized();
  else
    pendingMaximized_ = true;
}

bool TMdiForm::isFrameMaximized() const {
  return sub_ ? sub_->isMaximized() : pendingMaximized_;
}

QRect TMdiForm::frameRect() const {
  if (sub_) return sub_->geometry();
  return QRect(pendingPos_.value_or(pos()), pendingSize_.value_or(size()));
}

void TMdiForm::activated() {
  onTabWaehlen(tabCaption_);
  FormActivate();
}

void TMdiForm::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  closed_ = true;
  FormClose();
  onTabEntfernen(tabCaption_);
  event->accept();
  // Closing the window alone would leave its empty frame behind.
  if (sub_) sub_->close();
}

void TMdiForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // On its own (no MDI area) the window is activated like any top-level window.
  if (event->type() == QEvent::ActivationChange && !sub_ && isWindow() && isActiveWindow()) activated();
}

TFormMasterDetail::TFormMasterDetail(QWidget* parent) : TMdiForm(parent) {
  installKeyPreview(
      this, [this](QKeyEvent* e) { return FormKeyDown(e); },
      [this](QKeyEvent* e) { return FormKeyPress(e); });
}

bool TFormMasterDetail::FormKeyPress(QKeyEvent* event) {
  return formKeyPress(this, event);
}

bool TFormMasterDetail::FormKeyDown(QKeyEvent* event) {
  return formKeyDown(this, event);
}
