#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/FormatSettings.h"
#include "platform/Messages.h"

int main(int argc, char** argv) {
  // Every test process runs offscreen, in UTF-8, with a data folder and XDG homes of its own, so
  // no test ever reads or writes a real user's files.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "de_DE.UTF-8");
  // Child processes a test starts share their parent's folder, which the parent removes.
  QByteArray root = qgetenv("ZAUMORA_TEST_ROOT");
  QTemporaryDir home(QDir::tempPath() + "/zaumora-run-XXXXXX");
  if (root.isEmpty()) {
    root = home.path().toLocal8Bit();
    qputenv("ZAUMORA_TEST_ROOT", root);
  } else {
    home.remove();
  }
  qputenv("APPDATA", root + "/appdata");
  qputenv("XDG_DATA_HOME", root + "/data");
  qputenv("XDG_CONFIG_HOME", root + "/config");
  qputenv("XDG_RUNTIME_DIR", root + "/runtime");
  const QString runtime = QString::fromLocal8Bit(root) + "/runtime";
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  setGermanFormatSettings();
  // A box nobody expected must never block a run: answer it safely and say so.
  msg::setResponder([](const msg::Box& box) {
    fprintf(stderr, "[unexpected message box] %s\n", qPrintable(box.text));
    return box.buttons == msg::Buttons::Ok ? msg::Answer::Ok : msg::Answer::Cancel;
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
