// Builds the two shipped data sets through the database layer:
//   trabolux_d.db3     the schema catalogue and the seed rows (the empty data set),
//   trabolux_demo.db3  the same plus the demo stable.
// Each file is written under a temporary name inside one transaction and renamed at the end, so
// a failed build never leaves a half-written data set behind.
//
// Usage: mkdatasets <output folder> <schema.sql> <seed.sql> <demo.sql>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTime>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "datastore/uDB.h"
#include "datastore/uDB_Help.h"
#include "platform/Version.h"

namespace {

// The schema version the catalogue stands for; stored as the update steps store it, as the
// 32-bit value widened to double with 15 significant digits (8.60000038146973).
constexpr float kSchemaVersion = 8.6f;

QString readScript(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw EProgramError(QStringLiteral("cannot read ") + path);
  return QString::fromUtf8(f.readAll());
}

double dayNumberNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return QDate(1899, 12, 30).daysTo(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

// The record-ID column of a table (id or nID), empty when it has none.
QString idColumn(const QString& table) {
  QStringList columns;
  DB->getColumns(table, columns);
  for (const QString& c : columns)
    if (c == QLatin1String("id") || c == QLatin1String("nid")) return c;
  return {};
}

// One counter row per table with an ID column, standing at the highest ID the table holds, so
// that the next record the program inserts gets the next free ID.
void writeCounters() {
  TDBTable tables = DB->query(QStringLiteral(
      "SELECT name FROM sqlite_master WHERE type='table' AND name<>'_tblOffsets' ORDER BY name"));
  QStringList names;
  for (; !tables.eof(); tables.next()) names << tables.fieldAsString(QStringLiteral("name"));
  for (const QString& table : names) {
    const QString id = idColumn(table);
    if (id.isEmpty()) continue;
    TDBTable top = DB->query(QStringLiteral("SELECT MAX([%1]) AS m FROM [%2]").arg(id, table));
    const int idMax = top.fieldAsInteger(QStringLiteral("m"));
    DB->execSQL(QStringLiteral("INSERT INTO _tblOffsets (tbl, idMax) VALUES (%1, %2)")
                    .arg(sqlLiteral(table))
                    .arg(idMax));
  }
}

// The version row the schema update would have written after its last step.
void writeVersion() {
  const QString prog = QStringLiteral("%1.%2.%3.%4")
                           .arg(version::major)
                           .arg(version::minor)
                           .arg(version::release)
                           .arg(version::build);
  DB->execSQL(QStringLiteral("INSERT INTO _dbversion (db_version, prog_version, changedate, user, rechnerid) "
                             "VALUES (%1, %2, %3, 'vexor', '')")
                  .arg(QString::number(static_cast<double>(kSchemaVersion), 'g', 15), sqlLiteral(prog),
                       floatToSQLDot(dayNumberNow())));
  DB->execSQL(QStringLiteral("UPDATE _dbversion SET nID=%1 WHERE rowid=%1").arg(DB->lastInsertID()));
}

void build(const QString& target, const QStringList& scripts) {
  const QString part = target + QStringLiteral(".part");
  QFile::remove(part);
  QFile empty(part);
  if (!empty.open(QIODevice::WriteOnly)) throw EProgramError(QStringLiteral("cannot create ") + part);
  empty.close();

  DB = std::make_unique<TDBase>(part);
  try {
    TDBTransaction tx(*DB);
    for (const QString& script : scripts) DB->execSQL(readScript(script));
    writeVersion();
    writeCounters();
    tx.commit();
  } catch (...) {
    closeAndFree(DB);
    QFile::remove(part);
    throw;
  }
  closeAndFree(DB);
  std::filesystem::rename(part.toStdString(), target.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: mkdatasets <output folder> <schema.sql> <seed.sql> <demo.sql>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString schema = QString::fromLocal8Bit(argv[2]);
  const QString seed = QString::fromLocal8Bit(argv[3]);
  const QString demo = QString::fromLocal8Bit(argv[4]);
  try {
    out.mkpath(QStringLiteral("."));
    build(out.filePath(QStringLiteral("trabolux_d.db3")), {schema, seed});
    build(out.filePath(QStringLiteral("trabolux_demo.db3")), {schema, seed, demo});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkdatasets: %s\n", e.what());
    return 1;
  }
  return 0;
}
