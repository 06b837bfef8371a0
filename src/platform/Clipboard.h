#pragma once

#include <QString>

// The clipboard, through the current ClipboardPort; tests install a fake that keeps the text.
class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  virtual void setText(const QString& text) = 0;
};

ClipboardPort& clipboardPort();
// Installs a port in place of the system's; nullptr restores the real one. Returns the old one.
ClipboardPort* setClipboardPort(ClipboardPort* port);

// Replaces the clipboard content with text as plain text; nothing happens without a clipboard.
void textToClipboard(const QString& text);
