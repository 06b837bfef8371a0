#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

#include "platform/Clipboard.h"
#include "platform/FolderPicker.h"
#include "platform/SpecialFolders.h"

namespace testsupport {

// Special folders of the test's choosing while it lives.
class FakeSpecialFolders : public SpecialFoldersPort {
 public:
  FakeSpecialFolders(QString desktop, QString appData);
  ~FakeSpecialFolders() override;
  FakeSpecialFolders(const FakeSpecialFolders&) = delete;
  FakeSpecialFolders& operator=(const FakeSpecialFolders&) = delete;

  QString desktop() override { return desktopDir; }
  QString appData() override { return appDataDir; }

  QString desktopDir;
  QString appDataDir;

 private:
  SpecialFoldersPort* previous_;
};

// Keeps what is put on the clipboard while it lives.
class FakeClipboard : public ClipboardPort {
 public:
  FakeClipboard();
  ~FakeClipboard() override;
  FakeClipboard(const FakeClipboard&) = delete;
  FakeClipboard& operator=(const FakeClipboard&) = delete;

  void setText(const QString& text) override { texts << text; }
  QString text() const { return texts.isEmpty() ? QString() : texts.last(); }

  QStringList texts;

 private:
  ClipboardPort* previous_;
};

// Answers the folder picker from a queue (then cancels) and records each request.
class FakeFolderPicker : public FolderPickerPort {
 public:
  struct Request {
    QString title;
    QString root;
    QString preselect;
  };

  FakeFolderPicker();
  ~FakeFolderPicker() override;
  FakeFolderPicker(const FakeFolderPicker&) = delete;
  FakeFolderPicker& operator=(const FakeFolderPicker&) = delete;

  std::optional<QString> pick(QWidget* owner, const QString& title, const QString& root,
                              const QString& preselect) override;

  void choose(const QString& folder) { answers_.push_back(folder); }
  void cancel() { answers_.push_back(QString()); }
  std::vector<Request> requests;

 private:
  std::deque<QString> answers_;  // a null text cancels
  FolderPickerPort* previous_;
};

}  // namespace testsupport
