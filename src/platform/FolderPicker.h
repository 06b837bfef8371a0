#pragma once

#include <QString>

#include <optional>

class QWidget;

// The folder picker, through the current FolderPickerPort; tests install a fake that answers from
// a queue and records what was asked.
class FolderPickerPort {
 public:
  virtual ~FolderPickerPort() = default;
  // The chosen folder, or nothing when the user cancels.
  virtual std::optional<QString> pick(QWidget* owner, const QString& title, const QString& root,
                                      const QString& preselect) = 0;
};

FolderPickerPort& folderPickerPort();
// Installs a port in place of the dialog; nullptr restores the real one. Returns the old one.
FolderPickerPort* setFolderPickerPort(FolderPickerPort* port);

// Lets the user choose a folder, starting at folder when it exists, else at root (else the home
// folder). True and folder := the chosen path on confirmation; false, folder unchanged, on cancel.
bool browseForFolder(QWidget* owner, QString& folder, const QString& title, const QString& root = {});
