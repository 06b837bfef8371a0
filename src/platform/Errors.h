#pragma once

#include <QString>

#include <stdexcept>

// An error of the program's own with a (German) message for the user.
class EProgramError : public std::runtime_error {
 public:
  explicit EProgramError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromStdString(what()); }
};

// A consistency check that failed: the operation stops and the caller reports the message.
class EAssertionFailed : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

// A text that should hold a number and does not.
class EConvertError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};
