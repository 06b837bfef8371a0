#include "TestDataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

#include "datastore/uDB.h"

namespace testsupport {

QString emptyDataSetFile() {
  return QDir(programDir()).filePath(QStringLiteral("trabolux_d.db3"));
}

QString demoDataSetFile() {
  return QDir(programDir()).filePath(QStringLiteral("trabolux_demo.db3"));
}

QString dataSourceFile(const QString& name) {
  return QDir(QStringLiteral(ZAUMORA_DATA_SOURCE_DIR)).filePath(name);
}

TestDataSet::TestDataSet(const QString& source) {
  const QString name = QFileInfo(source).fileName();
  path_ = dir_.file(name);
  if (!QFile::copy(source, path_))
    throw std::runtime_error("cannot copy the data set " + source.toStdString() + " (not built?)");
  QFile::setPermissions(path_, QFile::permissions(path_) | QFileDevice::WriteOwner);
  DB = std::make_unique<TDBase>(path_);
  dbDir = dir_.path() + u'/';
  dbName = name;
  clearFields();
}

TestDataSet::~TestDataSet() {
  closeAndFree(DB);
}

}  // namespace testsupport
