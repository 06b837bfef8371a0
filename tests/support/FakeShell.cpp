#include "FakeShell.h"

namespace testsupport {

FakeShell::FakeShell() : previous_(setShellPort(this)) {}

FakeShell::~FakeShell() {
  setShellPort(previous_);
}

bool FakeShell::openUrl(const QUrl& url) {
  calls_.push_back({Kind::Open, url.toString(), url, {}});
  return !refuse;
}

bool FakeShell::startDetached(const QString& program, const QStringList& args) {
  calls_.push_back({Kind::Start, program, {}, args});
  return !refuse;
}

int FakeShell::runAndWait(const QString& program, const QStringList& args, bool keepResponsive,
                          QString* errorText) {
  calls_.push_back({Kind::Run, program, {}, args, keepResponsive});
  if (!startError.isEmpty()) {
    if (errorText) *errorText = startError;
    return -1;
  }
  if (whileRunning) whileRunning(calls_.back());
  return exitCode;
}

QStringList FakeShell::opened() const {
  QStringList out;
  for (const Call& c : calls_)
    if (c.kind == Kind::Open) out << c.target;
  return out;
}

}  // namespace testsupport
