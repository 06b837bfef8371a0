#include "platform/Machine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include "platform/PortSlot.h"
#include "platform/Version.h"

namespace {

class SystemMachine : public MachinePort {
 public:
  QByteArray machineId() override {
    QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty()) id = QSysInfo::machineHostName().toUtf8();
    return id;
  }
  QString userName() override {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(geteuid());
  }
  bool debuggerAttached() override {
    QFile f(QStringLiteral("/proc/self/status"));
    return f.open(QIODevice::ReadOnly) && statusShowsTracer(f.readAll());
  }
};

PortSlot<MachinePort>& slot() {
  static SystemMachine real;
  static PortSlot<MachinePort> s(&real);
  return s;
}

}  // namespace

MachinePort& machinePort() {
  return slot().get();
}

MachinePort* setMachinePort(MachinePort* port) {
  return slot().set(port);
}

QString rechnerIDFrom(const QByteArray& machineId, const QString& userName) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  h.addData(machineId.trimmed());
  h.addData(QByteArrayView("\0", 1));
  h.addData(userName.toUtf8());
  const QByteArray hex = h.result().left(8).toHex().toUpper();
  QString out;
  for (int i = 0; i < hex.size(); i += 4) {
    if (i) out += u'-';
    out += QString::fromLatin1(hex.mid(i, 4));
  }
  return out;
}

QString getRechnerID() {
  return rechnerIDFrom(machinePort().machineId(), machinePort().userName());
}

bool isDebugRun() {
  return machinePort().debuggerAttached();
}

bool statusShowsTracer(const QByteArray& procStatus) {
  for (const QByteArray& line : procStatus.split('\n')) {
    if (!line.startsWith("TracerPid:")) continue;
    bool ok = false;
    const int pid = line.mid(10).trimmed().toInt(&ok);
    return ok && pid != 0;
  }
  return false;
}

void getVersionInfo(quint16& major, quint16& minor, quint16& release, quint16& build) {
  major = version::major;
  minor = version::minor;
  release = version::release;
  build = version::build;
}

QString getEnvVar(const QString& name) {
  return qEnvironmentVariable(name.toLocal8Bit().constData());
}
