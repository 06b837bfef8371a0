#include "FakeMachine.h"

namespace testsupport {

FakeMachine::FakeMachine(QByteArray i, QString u)
    : id(std::move(i)), user(std::move(u)), previous_(setMachinePort(this)) {}

FakeMachine::~FakeMachine() {
  setMachinePort(previous_);
}

}  // namespace testsupport
