#include "FakeVolumes.h"

#include <QDir>

namespace testsupport {

FakeVolumes::FakeVolumes(QList<Volume> v) : volumes(std::move(v)), previous_(setVolumePort(this)) {}

FakeVolumes::~FakeVolumes() {
  setVolumePort(previous_);
}

Volume FakeVolumes::volumeOf(const QString& path) {
  const QString p = QDir::cleanPath(path);
  Volume best;
  for (const Volume& v : volumes) {
    const QString root = QDir::cleanPath(v.rootPath);
    const bool holds = p == root || p.startsWith(root.endsWith(u'/') ? root : root + u'/');
    if (holds && root.size() > best.rootPath.size()) best = v;
  }
  return best;
}

Volume FakeVolumes::volume(const QString& rootPath, const QString& device, const QString& fs,
                           const QString& label, bool removable) {
  Volume v;
  v.rootPath = rootPath;
  v.device = device;
  v.fileSystemType = fs;
  v.label = label;
  v.bytesTotal = 1 << 30;
  v.bytesAvailable = 1 << 29;
  v.ready = true;
  v.removable = removable;
  return v;
}

}  // namespace testsupport
