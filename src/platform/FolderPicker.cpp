#include "platform/FolderPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/PortSlot.h"

namespace {

class FolderDialog : public FolderPickerPort {
 public:
  std::optional<QString> pick(QWidget* owner, const QString& title, const QString& root,
                              const QString& preselect) override {
    QString start = QDir::homePath();
    if (!preselect.isEmpty() && QFileInfo(preselect).isDir())
      start = preselect;
    else if (!root.isEmpty() && QFileInfo(root).isDir())
      start = root;
    QFileDialog dialog(owner, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }
};

PortSlot<FolderPickerPort>& slot() {
  static FolderDialog real;
  static PortSlot<FolderPickerPort> s(&real);
  return s;
}

}  // namespace

FolderPickerPort& folderPickerPort() {
  return slot().get();
}

FolderPickerPort* setFolderPickerPort(FolderPickerPort* port) {
  return slot().set(port);
}

bool browseForFolder(QWidget* owner, QString& folder, const QString& title, const QString& root) {
  const std::optional<QString> chosen = folderPickerPort().pick(owner, title, root, folder);
  if (!chosen || chosen->isEmpty()) return false;
  folder = *chosen;
  return true;
}
