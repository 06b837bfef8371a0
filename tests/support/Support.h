#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <vector>

#include "platform/FormatSettings.h"
#include "platform/Messages.h"

namespace testsupport {

// A temporary folder removed with the object.
class TempDir {
 public:
  TempDir();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Writes bytes to a file below the folder and returns its path.
  QString write(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
};

// Records every message box while it lives and answers from a queue (then the default answer).
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void answer(msg::Answer a) { answers_.push_back(a); }
  // The answer once the queue is empty (Yes for questions unless set otherwise).
  void setDefault(msg::Answer a) { fallback_ = a; }

  const std::vector<msg::Box>& boxes() const { return boxes_; }
  QStringList texts() const;
  QString last() const { return boxes_.empty() ? QString() : boxes_.back().text; }
  void clear() { boxes_.clear(); }

 private:
  std::vector<msg::Box> boxes_;
  std::deque<msg::Answer> answers_;
  msg::Answer fallback_ = msg::Answer::Yes;
  msg::Responder previous_;
};

// Sets German format settings and restores the previous ones afterwards.
class GermanFormat {
 public:
  GermanFormat() : saved_(formatSettings()) { setGermanFormatSettings(); }
  ~GermanFormat() { formatSettings() = saved_; }

 private:
  FormatSettings saved_;
};

// The build's program folder (executable, shipped data sets, catalogues).
QString programDir();

}  // namespace testsupport
