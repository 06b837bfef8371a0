#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "support/Support.h"

TEST(Messages, ResponderAnswersAndRecords) {
  testsupport::MessageRecorder rec;
  rec.answer(msg::Answer::No);
  EXPECT_FALSE(msg::confirm("Wirklich löschen?"));
  EXPECT_TRUE(msg::confirm("Noch einmal?"));
  rec.answer(msg::Answer::Cancel);
  EXPECT_EQ(msg::confirmCancel("Speichern?"), msg::Answer::Cancel);
  msg::error("Kaputt", "Titel");
  ASSERT_EQ(rec.boxes().size(), 4u);
  EXPECT_EQ(rec.boxes()[3].kind, msg::Kind::Error);
  EXPECT_EQ(rec.boxes()[3].title, "Titel");
  EXPECT_EQ(rec.texts().first(), "Wirklich löschen?");
}
