#include "FakeDesktop.h"

namespace testsupport {

FakeSpecialFolders::FakeSpecialFolders(QString desktop, QString appData)
    : desktopDir(std::move(desktop)),
      appDataDir(std::move(appData)),
      previous_(setSpecialFoldersPort(this)) {}

FakeSpecialFolders::~FakeSpecialFolders() {
  setSpecialFoldersPort(previous_);
}

FakeClipboard::FakeClipboard() : previous_(setClipboardPort(this)) {}

FakeClipboard::~FakeClipboard() {
  setClipboardPort(previous_);
}

FakeFolderPicker::FakeFolderPicker() : previous_(setFolderPickerPort(this)) {}

FakeFolderPicker::~FakeFolderPicker() {
  setFolderPickerPort(previous_);
}

std::optional<QString> FakeFolderPicker::pick(QWidget*, const QString& title, const QString& root,
                                              const QString& preselect) {
  requests.push_back({title, root, preselect});
  if (answers_.empty()) return std::nullopt;
  const QString a = answers_.front();
  answers_.pop_front();
  if (a.isNull()) return std::nullopt;
  return a;
}

}  // namespace testsupport
