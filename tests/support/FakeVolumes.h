#pragma once

#include <QList>

#include "platform/Drives.h"

namespace testsupport {

// A fixed set of mounted volumes while it lives. volumeOf answers with the volume whose mount path
// is the longest that holds the path.
class FakeVolumes : public VolumePort {
 public:
  explicit FakeVolumes(QList<Volume> volumes = {});
  ~FakeVolumes() override;
  FakeVolumes(const FakeVolumes&) = delete;
  FakeVolumes& operator=(const FakeVolumes&) = delete;

  QList<Volume> mountedVolumes() override { return volumes; }
  Volume volumeOf(const QString& path) override;

  // A ready volume with the given mount path, device, file system and label, 1 GB of which half free.
  static Volume volume(const QString& rootPath, const QString& device, const QString& fs = "vfat",
                       const QString& label = {}, bool removable = false);

  QList<Volume> volumes;

 private:
  VolumePort* previous_;
};

}  // namespace testsupport
