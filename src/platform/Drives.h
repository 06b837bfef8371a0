#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Drives are mounted volumes, named by their mount path ("/media/anna/STICK"). The volumes come
// from the current VolumePort; tests install a fake with a fixed set.

// The kinds of drive, numbered as the Windows drive types the stored settings speak of.
enum class DriveType {
  Unknown = 0,
  NoRootDir = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6
};

struct Volume {
  QString rootPath;        // mount path
  QString device;          // "/dev/sdb1"; empty for virtual file systems
  QString fileSystemType;  // "vfat", "ext4", "nfs", ...
  QString label;           // volume label, empty when it has none
  qint64 bytesTotal = -1;
  qint64 bytesAvailable = -1;  // free bytes this user may write
  bool ready = false;          // the medium can be read
  bool removable = false;      // the kernel reports the device removable, or it hangs on USB
};

class VolumePort {
 public:
  virtual ~VolumePort() = default;
  virtual QList<Volume> mountedVolumes() = 0;
  // The volume that holds path (a mount path or any folder on it); rootPath empty when none.
  virtual Volume volumeOf(const QString& path) = 0;
};

VolumePort& volumePort();
// Installs a port in place of the system's; nullptr restores the real one. Returns the old one.
VolumePort* setVolumePort(VolumePort* port);

DriveType driveTypeOf(const Volume& volume);

// Clears list and adds the mount path of every volume of the given type, floppy drives excepted;
// returns the number added.
quint8 getDrivesOfType(DriveType driveType, QStringList& list);
// True when the drive (its mount path, or a folder on it) holds a readable medium. A path that names
// no drive (empty or relative) raises EConvertError.
bool diskInDrive(const QString& drive);
// "[" + the volume label + "]"; "[]" for an unreadable drive.
QString getVolumeLabel(const QString& drive);
// Free bytes the user may write, and total bytes, of the drive; -1 when it cannot be queried.
qint64 driveFreeSpace(const QString& drive);
qint64 driveTotalSpace(const QString& drive);
