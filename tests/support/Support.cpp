#include "Support.h"

#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempDir::TempDir() : dir_(QDir::tempPath() + "/zaumora-test-XXXXXX") {}

QString TempDir::write(const QString& name, const QByteArray& bytes) const {
  const QString path = file(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

MessageRecorder::MessageRecorder() {
  previous_ = msg::setResponder([this](const msg::Box& box) {
    boxes_.push_back(box);
    msg::Answer a = fallback_;
    if (!answers_.empty()) {
      a = answers_.front();
      answers_.pop_front();
    }
    if (box.buttons == msg::Buttons::Ok) return msg::Answer::Ok;
    if (box.buttons == msg::Buttons::OkCancel && a == msg::Answer::Yes) return msg::Answer::Ok;
    return a;
  });
}

MessageRecorder::~MessageRecorder() {
  msg::setResponder(std::move(previous_));
}

QStringList MessageRecorder::texts() const {
  QStringList out;
  for (const auto& b : boxes_) out << b.text;
  return out;
}

QString programDir() {
  const QByteArray env = qgetenv("ZAUMORA_PROGRAM_DIR");
  return env.isEmpty() ? QString(ZAUMORA_PROGRAM_DIR_BUILD) : QString::fromLocal8Bit(env);
}

}  // namespace testsupport
