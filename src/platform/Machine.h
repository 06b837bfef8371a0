#pragma once

#include <QByteArray>
#include <QString>

// Facts about this computer and run, through the current MachinePort; tests install a fake.
class MachinePort {
 public:
  virtual ~MachinePort() = default;
  // The operating system's identifier of this installation; empty when it has none.
  virtual QByteArray machineId() = 0;
  // The account the program runs under.
  virtual QString userName() = 0;
  virtual bool debuggerAttached() = 0;
};

MachinePort& machinePort();
// Installs a port in place of the system's; nullptr restores the real one. Returns the old one.
MachinePort* setMachinePort(MachinePort* port);

// An opaque identifier of this computer and account, "XXXX-XXXX-XXXX-XXXX" of hex digits: the same on
// every call, different between computers and between accounts.
QString getRechnerID();
// The identifier for the given machine and account.
QString rechnerIDFrom(const QByteArray& machineId, const QString& userName);

// True when the program runs under a debugger.
bool isDebugRun();
// Whether a /proc status text names a tracing process.
bool statusShowsTracer(const QByteArray& procStatus);

// The program's version: major, minor, release, build.
void getVersionInfo(quint16& major, quint16& minor, quint16& release, quint16& build);

// The value of an environment variable, empty when it is not set.
QString getEnvVar(const QString& name);
