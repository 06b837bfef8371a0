#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/Messages.h"
#include "platform/PortSlot.h"

namespace {

class DesktopShell : public ShellPort {
 public:
  bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

  bool startDetached(const QString& program, const QStringList& args) override {
    return QProcess::startDetached(program, args);
  }

  int runAndWait(const QString& program, const QStringList& args, bool keepResponsive,
                 QString* errorText) override {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    if (!p.waitForStarted(-1)) {
      if (errorText) *errorText = p.errorString();
      return -1;
    }
    if (keepResponsive) {
      while (!p.waitForFinished(50)) {
        if (p.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
      }
    } else {
      p.waitForFinished(-1);
    }
    // A crashed program has no exit code worth trusting; it must not read as success.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
};

PortSlot<ShellPort>& slot() {
  static DesktopShell real;
  static PortSlot<ShellPort> s(&real);
  return s;
}

bool splitCommandLine(const QString& cmdLine, QString& program, QStringList& args) {
  args = QProcess::splitCommand(cmdLine);
  if (args.isEmpty()) return false;
  program = args.takeFirst();
  return true;
}

}  // namespace

ShellPort& shellPort() {
  return slot().get();
}

ShellPort* setShellPort(ShellPort* port) {
  return slot().set(port);
}

QUrl documentUrl(const QString& fileOrLink) {
  // A scheme of two or more letters marks a link; a local path (or a drive-like "c:") is a file.
  const QUrl url(fileOrLink, QUrl::TolerantMode);
  if (url.scheme().size() > 1 && !fileOrLink.startsWith(u'/')) return url;
  return QUrl::fromLocalFile(QFileInfo(fileOrLink).absoluteFilePath());
}

void openDocument(const QString& fileOrLink) {
  if (fileOrLink.isEmpty()) return;
  shellPort().openUrl(documentUrl(fileOrLink));
}

void exploreFolder(const QString& path) {
  if (path.isEmpty()) return;
  shellPort().openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

int runAndWait(const QString& cmdLine) {
  QString program;
  QStringList args;
  if (!splitCommandLine(cmdLine, program, args)) return -1;
  return shellPort().runAndWait(program, args, false, nullptr);
}

int shellOpenAndWait(const QString& file) {
  const QFileInfo info(file);
  QString program = QStringLiteral("xdg-open");
  QStringList args{file};
  if (info.suffix().compare(QLatin1String("sh"), Qt::CaseInsensitive) == 0) {
    program = QStringLiteral("/bin/sh");
  } else if (info.isFile() && info.isExecutable()) {
    program = file;
    args.clear();
  }
  QString error;
  const int code = shellPort().runAndWait(program, args, true, &error);
  if (code == -1 && !error.isEmpty()) msg::show({msg::Kind::Error, msg::Buttons::Ok, {}, error});
  return code;
}

int runBatch(const QString& commandLine, const QString& dir) {
  const QString script = QDir(dir).filePath(QStringLiteral("tmp.sh"));
  QFile f(script);
  // An old script left behind must never run in place of this command.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write((commandLine + u'\n').toUtf8()) < 0 ||
      !f.flush()) {
    f.close();
    QFile::remove(script);
    msg::show({msg::Kind::Error, msg::Buttons::Ok, {}, f.errorString() + QStringLiteral(": ") + script});
    return -1;
  }
  f.close();
  return shellOpenAndWait(script);
}

void winExecProgram(const QString& cmdLine) {
  QString program;
  QStringList args;
  if (splitCommandLine(cmdLine, program, args)) shellPort().startDetached(program, args);
}
