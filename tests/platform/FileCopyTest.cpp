#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/FileCopy.h"
#include "support/Support.h"

namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(FileCopy, ReplacesTargetOnlyWithAWholeWritableCopy) {
  testsupport::TempDir tmp;
  const QString from = tmp.write("neu.db3", "new contents");
  const QString to = tmp.write("alt.db3", "old");
  QFile::setPermissions(from, QFile::ReadOwner);

  ASSERT_TRUE(copyFileReplacing(from, to));
  EXPECT_EQ(contents(to), "new contents");
  EXPECT_TRUE(QFileInfo(to).isWritable());

  EXPECT_FALSE(copyFileReplacing(tmp.file("fehlt.db3"), to));
  EXPECT_EQ(contents(to), "new contents");
  EXPECT_FALSE(copyFileReplacing(from, tmp.file("kein/ordner.db3")));
  EXPECT_FALSE(QFileInfo::exists(to + ".part"));
}

}  // namespace
