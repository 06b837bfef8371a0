#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Shell.h"
#include "support/FakeShell.h"
#include "support/Support.h"

using testsupport::FakeShell;

TEST(Shell, OpensFilesFoldersAndLinksWithTheDesktop) {
  FakeShell shell;
  const QString cwd = QDir::currentPath();
  struct Case {
    QString given;
    QString opened;
  } cases[] = {
      {"/tmp/Rechnung 17.pdf", "file:///tmp/Rechnung 17.pdf"},
      {"brief.odt", "file://" + cwd + "/brief.odt"},
      {"https://maps.example.org/maps?q=Köln,Hauptstr. 1&z=12",
       "https://maps.example.org/maps?q=Köln,Hauptstr. 1&z=12"},
      {"skype:0221 123?call", "skype:0221 123?call"},
  };
  for (const Case& c : cases) openDocument(c.given);
  exploreFolder("/media/anna/STICK");
  openDocument("");
  QStringList expected;
  for (const Case& c : cases) expected << c.opened;
  expected << "file:///media/anna/STICK";
  EXPECT_EQ(shell.opened(), expected);
}

TEST(Shell, StartsProgramsWithoutAShell) {
  FakeShell shell;
  winExecProgram("\"/opt/grips/buch.exe\" -x \"Datei mit Blank.txt\"");
  winExecProgram("   ");
  ASSERT_EQ(shell.calls().size(), 1u);
  EXPECT_EQ(shell.calls()[0].kind, FakeShell::Kind::Start);
  EXPECT_EQ(shell.calls()[0].target, "/opt/grips/buch.exe");
  EXPECT_EQ(shell.calls()[0].args, QStringList({"-x", "Datei mit Blank.txt"}));

  shell.clear();
  shell.exitCode = 3;
  EXPECT_EQ(runAndWait("damo32 \"/data/fibu/datev/a b.ini\""), 3);
  EXPECT_EQ(runAndWait(""), -1);
  ASSERT_EQ(shell.calls().size(), 1u);
  EXPECT_FALSE(shell.calls()[0].keepResponsive);
  EXPECT_EQ(shell.calls()[0].args, QStringList{"/data/fibu/datev/a b.ini"});

  testsupport::MessageRecorder rec;
  shell.startError = "No such file or directory";
  EXPECT_EQ(runAndWait("fehlt"), -1);
  EXPECT_TRUE(rec.boxes().empty());
}

TEST(Shell, OpenAndWaitPicksTheRunnerAndShowsStartFailures) {
  testsupport::TempDir dir;
  const QString doc = dir.write("liste.html", "<p>x</p>");
  const QString prog = dir.write("tool", "#!/bin/sh\n");
  QFile(prog).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString script = dir.write("run.sh", "true\n");

  FakeShell shell;
  shell.exitCode = 0;
  EXPECT_EQ(shellOpenAndWait(doc), 0);
  EXPECT_EQ(shellOpenAndWait(prog), 0);
  EXPECT_EQ(shellOpenAndWait(script), 0);
  ASSERT_EQ(shell.calls().size(), 3u);
  EXPECT_EQ(shell.calls()[0].target, "xdg-open");
  EXPECT_EQ(shell.calls()[0].args, QStringList{doc});
  EXPECT_EQ(shell.calls()[1].target, prog);
  EXPECT_TRUE(shell.calls()[1].args.isEmpty());
  EXPECT_EQ(shell.calls()[2].target, "/bin/sh");
  EXPECT_EQ(shell.calls()[2].args, QStringList{script});
  for (const auto& c : shell.calls()) EXPECT_TRUE(c.keepResponsive);

  testsupport::MessageRecorder rec;
  shell.startError = "Programm nicht gefunden";
  EXPECT_EQ(shellOpenAndWait(doc), -1);
  EXPECT_EQ(rec.texts(), QStringList{"Programm nicht gefunden"});
}

TEST(Shell, RunBatchWritesOneLineAndRunsIt) {
  testsupport::TempDir dir;
  dir.write("tmp.sh", "rm -rf old command\nsecond line\n");
  FakeShell shell;
  QByteArray seen;
  shell.whileRunning = [&](const FakeShell::Call& c) {
    QFile f(c.args.value(0));
    if (f.open(QIODevice::ReadOnly)) seen = f.readAll();
  };
  shell.exitCode = 7;
  EXPECT_EQ(runBatch("zip -j \"/data/journal_Anna Muster.zip\" \"/data/x.sql\"", dir.path() + "/"), 7);
  ASSERT_EQ(shell.calls().size(), 1u);
  EXPECT_EQ(shell.calls()[0].target, "/bin/sh");
  EXPECT_EQ(shell.calls()[0].args, QStringList{dir.file("tmp.sh")});
  EXPECT_EQ(seen, "zip -j \"/data/journal_Anna Muster.zip\" \"/data/x.sql\"\n");
}

TEST(Shell, RunBatchRunsNothingWhenTheScriptCannotBeWritten) {
  testsupport::TempDir dir;
  const QString notAFolder = dir.write("datei", "x");
  QDir().mkpath(dir.file("voll"));
  QFile::link("/dev/full", dir.file("voll/tmp.sh"));  // opens, but every write fails
  for (const QString& target : {notAFolder, dir.file("voll")}) {
    FakeShell shell;
    testsupport::MessageRecorder rec;
    EXPECT_EQ(runBatch("echo neu", target), -1);
    EXPECT_TRUE(shell.calls().empty());
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
  }
}

TEST(Shell, RealProcessesReportExitCodesStartFailuresAndCrashes) {
  struct Case {
    QString cmd;
    int code;
  } cases[] = {
      {"/bin/sh -c \"exit 0\"", 0},
      {"/bin/sh -c \"exit 42\"", 42},
      {"/nonexistent/program", -1},
      {"/bin/sh -c \"kill -SEGV $$\"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(runAndWait(c.cmd), c.code) << c.cmd.toStdString();
}
