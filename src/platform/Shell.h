#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// Opening documents, folders and links with the desktop's programs, and starting programs. Every
// call goes through the current ShellPort; tests install a fake that records what would be opened.
// Programs are started directly, never through a shell, so blanks and quotes in paths stay intact.
class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // Opens a file, folder or link with the desktop's default program; false when refused.
  virtual bool openUrl(const QUrl& url) = 0;
  // Starts a program and returns at once; false when it cannot be started.
  virtual bool startDetached(const QString& program, const QStringList& args) = 0;
  // Starts a program in the current folder and waits for its end. Returns its exit code, or -1
  // when it cannot be started (errorText then tells why) or crashed. With keepResponsive the
  // windows keep processing their events while waiting.
  virtual int runAndWait(const QString& program, const QStringList& args, bool keepResponsive,
                         QString* errorText) = 0;
};

ShellPort& shellPort();
// Installs a port in place of the desktop's; nullptr restores the real one. Returns the old one.
ShellPort* setShellPort(ShellPort* port);

// A file path or a link ("https:", "mailto:", "skype:", "file:") as a URL for the desktop.
QUrl documentUrl(const QString& fileOrLink);

// Opens a file or link with its associated program and returns at once; failures are not reported.
void openDocument(const QString& fileOrLink);
// Opens a folder in the file manager; failures are not reported.
void exploreFolder(const QString& path);
// Starts a command line (program and arguments, quoted where they hold blanks) and waits without a
// time limit, blocking the windows. Returns the exit code, -1 when it cannot be started or crashed.
int runAndWait(const QString& cmdLine);
// Opens a file and waits for the started process while the windows stay responsive: a program file
// runs itself, a shell script runs through /bin/sh, anything else through the desktop's opener.
// When the start fails, the system's error text is shown. Returns the exit code, or -1.
int shellOpenAndWait(const QString& file);
// Writes commandLine as the only line of the script "tmp.sh" in dir (replacing it) and runs that
// script with shellOpenAndWait. Returns the exit code, or -1 when the script could not be written
// (shown to the user) or run.
int runBatch(const QString& commandLine, const QString& dir);
// Starts a command line and returns at once; failures are not reported.
void winExecProgram(const QString& cmdLine);
