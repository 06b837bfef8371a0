#include <gtest/gtest.h>

#include "platform/Drives.h"
#include "platform/Errors.h"
#include "support/FakeVolumes.h"

using testsupport::FakeVolumes;

namespace {
QList<Volume> workstation() {
  Volume cd = FakeVolumes::volume("/media/anna/CDROM", "/dev/sr0", "iso9660", "AUDIO");
  cd.ready = false;  // drive without a disc
  cd.bytesTotal = cd.bytesAvailable = -1;
  return {
      FakeVolumes::volume("/", "/dev/nvme0n1p2", "ext4"),
      FakeVolumes::volume("/media/floppy", "/dev/fd0", "vfat", "DISK", true),
      FakeVolumes::volume("/media/anna/STICK", "/dev/sdb1", "vfat", "STICK", true),
      FakeVolumes::volume("/mnt/nas", "nas:/export", "nfs4"),
      FakeVolumes::volume("/run/user/1000", "tmpfs", "tmpfs"),
      cd,
  };
}
}  // namespace

TEST(Drives, ListsMountedVolumesByKindWithoutFloppies) {
  FakeVolumes fake(workstation());
  struct Case {
    DriveType type;
    QStringList paths;
  } cases[] = {
      {DriveType::Removable, {"/media/anna/STICK"}},
      {DriveType::Fixed, {"/"}},
      {DriveType::Remote, {"/mnt/nas"}},
      {DriveType::RamDisk, {"/run/user/1000"}},
      {DriveType::CdRom, {"/media/anna/CDROM"}},
      {DriveType::NoRootDir, {}},
  };
  for (const Case& c : cases) {
    QStringList list{"stale entry"};
    EXPECT_EQ(getDrivesOfType(c.type, list), c.paths.size());
    EXPECT_EQ(list, c.paths) << int(c.type);
  }
}

TEST(Drives, MediumLabelAndSpaceOfADrive) {
  FakeVolumes fake(workstation());
  EXPECT_TRUE(diskInDrive("/media/anna/STICK"));
  EXPECT_TRUE(diskInDrive("/media/anna/STICK/backup"));  // a folder on the stick
  EXPECT_FALSE(diskInDrive("/media/anna/CDROM"));
  EXPECT_EQ(getVolumeLabel("/media/anna/STICK"), "[STICK]");
  EXPECT_EQ(getVolumeLabel("/media/anna/CDROM"), "[]");
  EXPECT_EQ(getVolumeLabel(""), "[]");
  EXPECT_EQ(driveFreeSpace("/media/anna/STICK"), 1 << 29);
  EXPECT_EQ(driveTotalSpace("/media/anna/STICK"), 1 << 30);
  EXPECT_EQ(driveFreeSpace("/media/anna/CDROM"), -1);
  EXPECT_EQ(driveTotalSpace("/media/anna/CDROM"), -1);

  fake.volumes.clear();
  EXPECT_FALSE(diskInDrive("/media/anna/STICK"));
  EXPECT_EQ(driveFreeSpace("/media/anna/STICK"), -1);
}

TEST(Drives, APathThatNamesNoDriveRaises) {
  FakeVolumes fake(workstation());
  EXPECT_THROW(diskInDrive(""), EConvertError);
  EXPECT_THROW(diskInDrive("0"), EConvertError);
  EXPECT_THROW(diskInDrive("media/stick"), EConvertError);
}

TEST(Drives, TheSystemRootIsAReadableFixedDrive) {
  EXPECT_TRUE(diskInDrive("/"));
  EXPECT_GT(driveTotalSpace("/"), 0);
  QStringList list;
  getDrivesOfType(DriveType::Removable, list);
  EXPECT_FALSE(list.contains("/"));
}
