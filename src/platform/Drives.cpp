#include "platform/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include "platform/Errors.h"
#include "platform/PortSlot.h"

namespace {

// The kernel's view of a block device: removable media, or any disk that hangs on a USB port (USB
// hard disks and many sticks report themselves as fixed).
bool kernelSaysRemovable(const QString& device) {
  if (!device.startsWith(QLatin1String("/dev/"))) return false;
  const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
  if (name.isEmpty()) return false;
  const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
  if (sysPath.isEmpty()) return false;
  if (sysPath.contains(QLatin1String("/usb"))) return true;
  QString disk = sysPath;
  if (QFile::exists(sysPath + QStringLiteral("/partition"))) disk = QFileInfo(sysPath).absolutePath();
  QFile f(disk + QStringLiteral("/removable"));
  return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

Volume toVolume(const QStorageInfo& s) {
  Volume v;
  v.rootPath = s.rootPath();
  v.device = QString::fromLocal8Bit(s.device());
  v.fileSystemType = QString::fromLocal8Bit(s.fileSystemType());
  v.label = s.name();
  v.ready = s.isValid() && s.isReady();
  if (v.ready) {
    v.bytesTotal = s.bytesTotal();
    v.bytesAvailable = s.bytesAvailable();
  }
  // Desktops mount plugged media below /media or /run/media.
  v.removable = kernelSaysRemovable(v.device) || v.rootPath.startsWith(QLatin1String("/media/")) ||
                v.rootPath.startsWith(QLatin1String("/run/media/"));
  return v;
}

class SystemVolumes : public VolumePort {
 public:
  QList<Volume> mountedVolumes() override {
    QList<Volume> out;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) out << toVolume(s);
    return out;
  }
  Volume volumeOf(const QString& path) override {
    const QStorageInfo s(path);
    if (!s.isValid()) return {};
    return toVolume(s);
  }
};

PortSlot<VolumePort>& slot() {
  static SystemVolumes real;
  static PortSlot<VolumePort> s(&real);
  return s;
}

bool isFloppy(const Volume& v) {
  static const QRegularExpression re(QStringLiteral("^/dev/fd\\d+$"));
  return re.match(v.device).hasMatch();
}

// The medium of a drive, or an empty volume when there is none.
Volume readableVolume(const QString& drive) {
  if (drive.isEmpty()) return {};
  Volume v = volumePort().volumeOf(drive);
  if (v.rootPath.isEmpty() || !v.ready || v.bytesTotal <= 0) return {};
  return v;
}

}  // namespace

VolumePort& volumePort() {
  return slot().get();
}

VolumePort* setVolumePort(VolumePort* port) {
  return slot().set(port);
}

DriveType driveTypeOf(const Volume& v) {
  if (v.rootPath.isEmpty()) return DriveType::NoRootDir;
  const QString fs = v.fileSystemType.toLower();
  static const QStringList remote{"nfs",        "nfs4", "cifs", "smb3",  "smbfs",     "sshfs",
                                  "fuse.sshfs", "9p",   "afs",  "davfs", "fuse.davfs"};
  if (remote.contains(fs)) return DriveType::Remote;
  if (fs == QLatin1String("iso9660") || fs == QLatin1String("udf") ||
      v.device.startsWith(QLatin1String("/dev/sr")))
    return DriveType::CdRom;
  if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs")) return DriveType::RamDisk;
  if (v.removable || isFloppy(v)) return DriveType::Removable;
  return DriveType::Fixed;
}

quint8 getDrivesOfType(DriveType driveType, QStringList& list) {
  list.clear();
  for (const Volume& v : volumePort().mountedVolumes()) {
    if (list.size() == 255) break;
    if (isFloppy(v) || driveTypeOf(v) != driveType) continue;
    list << v.rootPath;
  }
  return static_cast<quint8>(list.size());
}

bool diskInDrive(const QString& drive) {
  if (drive.isEmpty() || QDir::isRelativePath(drive))
    throw EConvertError(QStringLiteral("Not a valid drive ID"));
  return !readableVolume(drive).rootPath.isEmpty();
}

QString getVolumeLabel(const QString& drive) {
  return QStringLiteral("[") + readableVolume(drive).label + QStringLiteral("]");
}

qint64 driveFreeSpace(const QString& drive) {
  const Volume v = readableVolume(drive);
  return v.rootPath.isEmpty() ? -1 : v.bytesAvailable;
}

qint64 driveTotalSpace(const QString& drive) {
  const Volume v = readableVolume(drive);
  return v.rootPath.isEmpty() ? -1 : v.bytesTotal;
}
