// Record IDs and the record operations of TDBase.
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include "datastore/uDB.h"
#include "datastore/uDB_Private.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"

int idBasis = 0;
bool useIniOffsets = false;

namespace {

constexpr int kIdRange = 10000000;  // IDs of one computer: idBasis + 1 .. idBasis + 9999999
const QString kOffsets = QStringLiteral("\"_tblOffsets\"");

ESQLiteException closedError(const QString& sql) {
  return ESQLiteException(QStringLiteral("Database is closed \"") + sql + u'"');
}

// A query of DB that must run: an empty result while the database is closed would hand out IDs
// twice or drop a change from the journal.
TDBTable mustQuery(const QString& sql) {
  TDBTable t = mainDB().query(sql);
  if (t.failed()) throw closedError(sql);
  return t;
}

QString idColumnOf(const QString& table, const QString& idColumn) {
  if (!idColumn.isEmpty()) return idColumn;
  QStringList names;
  mainDB().getColumns(table, names);
  for (const char* candidate : {"id", "nid"})
    if (names.contains(QLatin1String(candidate))) return QString::fromLatin1(candidate);
  return {};
}

// The highest counter value this computer has used in a table, from the IDs it holds.
int highestOwnCounter(const QString& table, const QString& idColumn) {
  const QString column = idColumnOf(table, idColumn);
  if (column.isEmpty()) return 0;
  TDBTable t = mustQuery(QStringLiteral("SELECT MAX(%1) AS m FROM %2 WHERE %1 > %3 AND %1 < %4;")
                             .arg(column, table)
                             .arg(idBasis)
                             .arg(qint64(idBasis) + kIdRange));
  return t.fieldIsNull(QStringLiteral("m")) ? 0 : t.fieldAsInteger(QStringLiteral("m")) - idBasis;
}

QString offsetsIniPath() {
  const QString folder = dbDir.isEmpty() ? QFileInfo(mainDB().dbFile()).path() : dbDir;
  return QDir(folder).filePath(QStringLiteral("tbloffset.ini"));
}

// The field list split into names (brackets kept), the value list into literals (quotes kept).
QStringList fieldNames() {
  QStringList names = sFelder.split(QLatin1String("%s"));
  for (QString& n : names) n = n.trimmed();
  return names;
}

QStringList valueEntries() {
  QStringList out;
  QString current;
  QChar quote;
  for (qsizetype i = 0; i < sWerte.size(); ++i) {
    const QChar c = sWerte.at(i);
    if (quote.isNull()) {
      if (c == u',') {
        out << current;
        current.clear();
        continue;
      }
      if (c == u'\'' || c == u'"') quote = c;
    } else if (c == quote) {
      quote = QChar();  // a doubled quote closes and opens again
    }
    current += c;
  }
  out << current;
  return out;
}

// The value a literal of the value list stands for, in the text form of a stored value.
QString plainValue(const QString& entry) {
  QString t = entry.trimmed();
  if (t.size() >= 2 && (t.front() == u'\'' || t.front() == u'"') && t.back() == t.front()) {
    const QChar q = t.front();
    t = t.mid(1, t.size() - 2);
    t.replace(QString(2, q), QString(q));
  }
  return unmaskQuotes(t);
}

}  // namespace

int nextIdFromTable(const QString& table, const QString& idColumn) {
  const QString key = sqlLiteral(table.toLower());
  TDBTable t = mustQuery("SELECT idMax FROM " + kOffsets + " WHERE LOWER(tbl)=" + key +
                         " ORDER BY idMax DESC LIMIT 1;");
  if (!t.eof()) return idBasis + t.fieldAsInteger(QStringLiteral("idMax")) + 1;
  // No counter yet: start it where this computer's IDs of the table end.
  const int seed = highestOwnCounter(table, idColumn);
  mainDB().execSQL("INSERT INTO " + kOffsets + " (tbl, idMax) VALUES (" + key + ", " + QString::number(seed) +
                   ");");
  return idBasis + seed + 1;
}

void incIdMax(const QString& table) {
  mainDB().execSQL("UPDATE " + kOffsets +
                   " SET idMax=idMax+1 WHERE LOWER(tbl)=" + sqlLiteral(table.toLower()) + ";");
}

int nextIdFromIni(const QString& table, const QString& idColumn) {
  IniFile ini(offsetsIniPath());
  const QString section = QStringLiteral("idMax");
  const QString key = table.toLower();
  const int n =
      ini.valueExists(section, key) ? ini.readInteger(section, key, 0) : highestOwnCounter(table, idColumn);
  if (!ini.writeInteger(section, key, n + 1))
    throw EProgramError(
        QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(ini.fileName()));
  return idBasis + n + 1;
}

int getNewId(const QString& table, const QString& idColumn) {
  JournalPause pause(mainDB());
  if (useIniOffsets) return nextIdFromIni(table, idColumn);
  const int id = nextIdFromTable(table, idColumn);
  incIdMax(table);
  return id;
}

int TDBase::insertRecord(const QString& table, const QString& idColumn) {
  const QString insert = "INSERT INTO " + table + " (" +
                         replaceStr(sFelder, QStringLiteral("%s"), QStringLiteral(",")) + ") VALUES (" +
                         sWerte + ");";
  return mainDB().insertWithNewId(insert, table, idColumn);
}

int TDBase::insertSQL(const QString& sql, const QString& table, const QString& idColumn) {
  return mainDB().insertWithNewId(sql, table, idColumn);
}

int TDBase::insertWithNewId(const QString& insert, const QString& table, const QString& idColumn) {
  TDBTransaction tx(*this);
  const bool journaling = journalOn_;
  int newId = 0;
  QString idLine;
  {
    JournalPause pause(*this);
    const int before = sqlite3_total_changes(conn_);
    run(insert);
    // No row inserted (INSERT OR IGNORE): the ID line would renumber an older row.
    if (sqlite3_total_changes(conn_) == before) return 0;
    const qint64 rowid = lastInsertID();
    newId = getNewId(table, idColumn);
    idLine = "UPDATE " + table + " SET " + idColumn + "=" + QString::number(newId) + " WHERE rowid=%d;";
    run(QString(idLine).replace(QLatin1String("rowid=%d"), "rowid=" + QString::number(rowid)));
  }
  if (journaling) journalInsert(insert, idLine);
  tx.commit();
  return newId;
}

QString TDBase::buildUpdateDiff(const QString& table, const QString& idColumn, int id) {
  ScopedDecimalSeparator dot;  // stored numbers in the value list's form
  TDBTable t = mustQuery("SELECT " + replaceStr(sFelder, QStringLiteral("%s"), QStringLiteral(",")) +
                         " FROM " + table + " WHERE " + idColumn + "=" + QString::number(id) + ";");
  if (t.eof()) return {};
  const QStringList names = fieldNames();
  const QStringList values = valueEntries();
  QString set;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (name.isEmpty()) continue;
    const QString column = QString(name).remove(u'[').remove(u']');
    const QString entry = values.value(i);
    if (t.fieldAsString(column) != plainValue(entry)) set += name + u'=' + entry.trimmed() + u',';
  }
  if (set.isEmpty()) return {};
  set.chop(1);
  return unmaskQuotesSQL("UPDATE " + table + " SET " + set + " WHERE " + idColumn + " = " +
                         QString::number(id));
}

bool TDBase::updateSQL(const QString& sql, const QString& table, const QString& idColumn, int id) {
  try {
    TDBase& db = mainDB();
    TDBTransaction tx(db);
    const QString diff = db.journalOn_ ? db.buildUpdateDiff(table, idColumn, id) : QString();
    db.run(sql);
    if (!diff.isEmpty()) db.journal(diff);
    tx.commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int TDBase::copyRecord(const QString& table, const QString& idColumn, const QStringList& exclude, int id) {
  TDBTable t = mustQuery("SELECT * FROM " + table + " WHERE " + idColumn + "=" + QString::number(id));
  if (t.eof()) return 0;
  clearFields();
  for (int c = 0; c < t.columnCount(); ++c) {
    const QString name = t.columnName(c);
    if (exclude.contains(name, Qt::CaseInsensitive)) continue;
    addField(u'[' + name + u']', t.literalAt(c));
  }
  return mainDB().insertRecord(table, idColumn);
}
