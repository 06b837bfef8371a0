#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/Machine.h"
#include "support/FakeMachine.h"

TEST(Machine, IdentifierIsStablePerMachineAndAccount) {
  const QString a = rechnerIDFrom("4c4c4544-0042", "anna");
  EXPECT_EQ(a, rechnerIDFrom("4c4c4544-0042\n", "anna"));
  EXPECT_NE(a, rechnerIDFrom("4c4c4544-0043", "anna"));
  EXPECT_NE(a, rechnerIDFrom("4c4c4544-0042", "bernd"));
  EXPECT_NE(rechnerIDFrom("ab", "c"), rechnerIDFrom("a", "bc"));
  // Only digits, capitals and hyphens: the scrambling alphabet, and no "_" of the computer key.
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{4}(-[0-9A-F]{4}){3}$").match(a).hasMatch()) << a.toStdString();

  const QString real = getRechnerID();
  EXPECT_EQ(real, getRechnerID());
  testsupport::FakeMachine fake;
  EXPECT_EQ(getRechnerID(), rechnerIDFrom(fake.id, fake.user));
}

TEST(Machine, DebuggerIsSeenInTheProcessStatus) {
  EXPECT_TRUE(statusShowsTracer("Name:\tzaumora\nTracerPid:\t4711\nUid:\t0\n"));
  EXPECT_FALSE(statusShowsTracer("Name:\tzaumora\nTracerPid:\t0\n"));
  EXPECT_FALSE(statusShowsTracer("Name:\tzaumora\n"));
  EXPECT_FALSE(isDebugRun());
  testsupport::FakeMachine fake;
  fake.debugger = true;
  EXPECT_TRUE(isDebugRun());
}
