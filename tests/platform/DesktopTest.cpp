#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

#include <stdexcept>

#include "platform/Clipboard.h"
#include "platform/FolderPicker.h"
#include "platform/SpecialFolders.h"
#include "support/FakeDesktop.h"
#include "support/Support.h"

TEST(Desktop, DesktopAndAppDataFolders) {
  testsupport::TempDir dir;
  {
    testsupport::FakeSpecialFolders fake(dir.path() + "/", dir.file("appdata/"));
    EXPECT_EQ(getDesktopDir(), dir.path());
    EXPECT_EQ(getAppDataDir(), dir.file("appdata"));
    fake.desktopDir = dir.file("fehlt");
    EXPECT_THROW(getDesktopDir(), std::runtime_error);
  }
  const QByteArray saved = qgetenv("APPDATA");
  qputenv("APPDATA", dir.file("roaming").toUtf8());
  EXPECT_EQ(getAppDataDir(), dir.file("roaming"));
  qunsetenv("APPDATA");
  EXPECT_EQ(getAppDataDir(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  if (!saved.isNull()) qputenv("APPDATA", saved);
}

TEST(Desktop, TextGoesToTheClipboard) {
  textToClipboard("Anna Muster\nHauptstr. 1\n50667 Köln");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Anna Muster\nHauptstr. 1\n50667 Köln");
  testsupport::FakeClipboard fake;
  textToClipboard("x");
  EXPECT_EQ(fake.text(), "x");
}

TEST(Desktop, FolderPickerChangesTheFolderOnlyWhenConfirmed) {
  testsupport::FakeFolderPicker picker;
  picker.choose("/media/anna/STICK");
  picker.cancel();
  QString folder = "/home/anna";
  EXPECT_TRUE(browseForFolder(nullptr, folder, "Bitte wählen Sie:", "/media"));
  EXPECT_EQ(folder, "/media/anna/STICK");
  EXPECT_FALSE(browseForFolder(nullptr, folder, "Bitte wählen Sie:"));
  EXPECT_EQ(folder, "/media/anna/STICK");
  ASSERT_EQ(picker.requests.size(), 2u);
  EXPECT_EQ(picker.requests[0].title, "Bitte wählen Sie:");
  EXPECT_EQ(picker.requests[0].root, "/media");
  EXPECT_EQ(picker.requests[0].preselect, "/home/anna");
  EXPECT_EQ(picker.requests[1].preselect, "/media/anna/STICK");
}
