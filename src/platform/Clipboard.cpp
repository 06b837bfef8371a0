#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/PortSlot.h"

namespace {

class SystemClipboard : public ClipboardPort {
 public:
  void setText(const QString& text) override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
  }
};

PortSlot<ClipboardPort>& slot() {
  static SystemClipboard real;
  static PortSlot<ClipboardPort> s(&real);
  return s;
}

}  // namespace

ClipboardPort& clipboardPort() {
  return slot().get();
}

ClipboardPort* setClipboardPort(ClipboardPort* port) {
  return slot().set(port);
}

void textToClipboard(const QString& text) {
  clipboardPort().setText(text);
}
