#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Machine.h"

namespace testsupport {

// A computer of the test's choosing while it lives.
class FakeMachine : public MachinePort {
 public:
  explicit FakeMachine(QByteArray id = "0123456789abcdef0123456789abcdef", QString user = "anna");
  ~FakeMachine() override;
  FakeMachine(const FakeMachine&) = delete;
  FakeMachine& operator=(const FakeMachine&) = delete;

  QByteArray machineId() override { return id; }
  QString userName() override { return user; }
  bool debuggerAttached() override { return debugger; }

  QByteArray id;
  QString user;
  bool debugger = false;

 private:
  MachinePort* previous_;
};

}  // namespace testsupport
