#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/FormatSettings.h"
#include "platform/Messages.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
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
