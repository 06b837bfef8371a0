#include <gtest/gtest.h>

#include <QUrlQuery>

#include "datastore/uWindoze.h"
#include "support/FakeShell.h"
#include "support/Support.h"

TEST(SendEMail, EmptyAddressIsRefusedWithAMessage) {
  testsupport::FakeShell shell;
  testsupport::MessageRecorder rec;
  EXPECT_FALSE(sendEMail("  ", "Betreff", "Text"));
  EXPECT_EQ(rec.texts(), QStringList{"Keine e-Mail Adresse angegeben"});
  EXPECT_TRUE(shell.calls().empty());
}

TEST(SendEMail, OpensAMailtoLinkWithSubjectAndBodyWhole) {
  testsupport::FakeShell shell;
  EXPECT_TRUE(sendEMail("info@stall.de"));
  EXPECT_TRUE(sendEMail("anna@example.org", "Rechnung #17 & Mahnung", "Zeile 1\nZeile 2 = 100%"));
  ASSERT_EQ(shell.opened().size(), 2);
  EXPECT_EQ(shell.opened()[0], "mailto:info@stall.de");
  const QUrl url = shell.calls()[1].url;
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(url.path(), "anna@example.org");
  EXPECT_TRUE(url.fragment().isEmpty());
  const QUrlQuery q(url);
  EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Rechnung #17 & Mahnung");
  EXPECT_EQ(q.queryItemValue("Body", QUrl::FullyDecoded), "Zeile 1\nZeile 2 = 100%");
}
