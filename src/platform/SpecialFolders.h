#pragma once

#include <QString>

// The user's special folders, through the current SpecialFoldersPort; tests install a fake with
// folders of their own.
class SpecialFoldersPort {
 public:
  virtual ~SpecialFoldersPort() = default;
  virtual QString desktop() = 0;
  // The application-data folder: the environment variable APPDATA when set, else the XDG data home.
  virtual QString appData() = 0;
};

SpecialFoldersPort& specialFoldersPort();
// Installs a port in place of the system's; nullptr restores the real one. Returns the old one.
SpecialFoldersPort* setSpecialFoldersPort(SpecialFoldersPort* port);

// The desktop folder without a trailing separator; the home folder on desktops without one.
// Raises std::runtime_error when neither exists.
QString getDesktopDir();
// The application-data folder without a trailing separator (the data folder is its subfolder).
QString getAppDataDir();
