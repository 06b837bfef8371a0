#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

#include "platform/Shell.h"

namespace testsupport {

// Stands in for the desktop while it lives: records every document, folder or link that would be
// opened and every program that would be started, and answers runs with a set exit code.
class FakeShell : public ShellPort {
 public:
  enum class Kind { Open, Start, Run };
  struct Call {
    Kind kind;
    QString target;  // the URL text for Open, the program for Start and Run
    QUrl url;        // the URL for Open
    QStringList args;
    bool keepResponsive = false;
  };

  FakeShell();
  ~FakeShell() override;
  FakeShell(const FakeShell&) = delete;
  FakeShell& operator=(const FakeShell&) = delete;

  bool openUrl(const QUrl& url) override;
  bool startDetached(const QString& program, const QStringList& args) override;
  int runAndWait(const QString& program, const QStringList& args, bool keepResponsive,
                 QString* errorText) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The URLs opened, in order.
  QStringList opened() const;
  void clear() { calls_.clear(); }

  bool refuse = false;                            // openUrl and startDetached report failure
  int exitCode = 0;                               // what a run returns
  QString startError;                             // when set, runs fail to start with this text
  std::function<void(const Call&)> whileRunning;  // called during a run, e.g. to look at files

 private:
  std::vector<Call> calls_;
  ShellPort* previous_;
};

}  // namespace testsupport
