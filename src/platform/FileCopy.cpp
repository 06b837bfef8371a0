#include "platform/FileCopy.h"

#include <QFile>
#include <QFileInfo>

bool copyFileReplacing(const QString& from, const QString& to) {
  const QString tmp = to + QStringLiteral(".part");
  QFile::remove(tmp);
  bool ok = QFile::copy(from, tmp) && QFileInfo(tmp).size() == QFileInfo(from).size();
  if (ok) {
    QFile::setPermissions(tmp, QFile::permissions(tmp) | QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(to);
    ok = QFile::rename(tmp, to);
  }
  if (!ok) QFile::remove(tmp);
  return ok;
}
