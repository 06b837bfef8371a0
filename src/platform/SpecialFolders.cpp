#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

#include "platform/PortSlot.h"

namespace {

class SystemFolders : public SpecialFoldersPort {
 public:
  QString desktop() override {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!d.isEmpty() && QFileInfo(d).isDir()) return d;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  }
  QString appData() override {
    const QString env = qEnvironmentVariable("APPDATA");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  }
};

PortSlot<SpecialFoldersPort>& slot() {
  static SystemFolders real;
  static PortSlot<SpecialFoldersPort> s(&real);
  return s;
}

QString withoutTrailingSeparator(QString path) {
  while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\'))) path.chop(1);
  return path;
}

}  // namespace

SpecialFoldersPort& specialFoldersPort() {
  return slot().get();
}

SpecialFoldersPort* setSpecialFoldersPort(SpecialFoldersPort* port) {
  return slot().set(port);
}

QString getDesktopDir() {
  const QString d = specialFoldersPort().desktop();
  if (d.isEmpty() || !QFileInfo(d).isDir()) throw std::runtime_error("Desktop folder not found");
  return withoutTrailingSeparator(QDir::cleanPath(d));
}

QString getAppDataDir() {
  return withoutTrailingSeparator(specialFoldersPort().appData());
}
