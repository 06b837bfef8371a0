#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Codec.h"

qint64 getFileSize(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!name.contains(u'*') && !name.contains(u'?')) return info.isFile() ? info.size() : -1;
  const QFileInfoList matches =
      info.dir().entryInfoList({name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  return matches.isEmpty() ? -1 : matches.first().size();
}

bool readTextLines(const QString& file, QStringList& list) {
  QFile f(file);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  qsizetype start = 0;
  for (qsizetype lf = bytes.indexOf('\n'); lf >= 0; lf = bytes.indexOf('\n', start)) {
    list << decodeStoredText(QByteArrayView(bytes).sliced(start, lf - start));
    start = lf + 1;
  }
  return true;
}
