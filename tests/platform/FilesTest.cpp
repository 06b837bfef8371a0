#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/Support.h"

TEST(Files, SizeOfTheFirstMatchingFile) {
  testsupport::TempDir dir;
  dir.write("b_journal.sql", "12345");
  dir.write("a_journal.sql", "123");
  dir.write("sub/x.txt", "");
  EXPECT_EQ(getFileSize(dir.file("b_journal.sql")), 5);
  EXPECT_EQ(getFileSize(dir.file("*_journal.sql")), 3);
  EXPECT_EQ(getFileSize(dir.file("?_journal.sql")), 3);
  EXPECT_EQ(getFileSize(dir.file("fehlt.sql")), -1);
  EXPECT_EQ(getFileSize(dir.file("*.db3")), -1);
  EXPECT_EQ(getFileSize(dir.file("sub")), -1);
}

TEST(Files, ReadsCompleteLinesOnly) {
  testsupport::TempDir dir;
  QStringList list{"vorher"};
  EXPECT_TRUE(readTextLines(dir.write("a.txt", "eins\r\nzwei\n\ndrei ohne Ende"), list));
  EXPECT_EQ(list, QStringList({"vorher", "eins\r", "zwei", ""}));

  list.clear();
  EXPECT_TRUE(readTextLines(dir.write("b.txt",
                                      "Gr\xfc\xdf"
                                      "e\nK\xc3\xb6ln\n"),
                            list));
  EXPECT_EQ(list, QStringList({"Grüße", "Köln"}));

  list = {"bleibt"};
  EXPECT_FALSE(readTextLines(dir.file("fehlt.txt"), list));
  EXPECT_EQ(list, QStringList{"bleibt"});
}
