#include "datastore/uDB.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

#include <sqlite3.h>

#include "datastore/uDB_Private.h"
#include "datastore/uDatum.h"
#include "platform/Codec.h"
#include "platform/FormatSettings.h"

std::unique_ptr<TDBase> DB;
std::unique_ptr<TDBase> dbPLZ;
std::unique_ptr<TDBase> dbBLZ;
bool dbClosed = false;
QString dbName;
QString dbPfad;
QString dbDir;
double dbVersion = 0;
QString progVersion;
QString sFelder;
QString sWerte;

namespace {

// "<phase> "<statement>" : <SQLite's message>"
ESQLiteException sqlError(sqlite3* db, const char* phase, const QString& sql) {
  const int code = db ? sqlite3_errcode(db) : SQLITE_ERROR;
  QString text = QString::fromLatin1(phase) + QLatin1String(" \"") + sql + u'"';
  if (db && code != SQLITE_OK) text += QLatin1String(" : ") + QString::fromUtf8(sqlite3_errmsg(db));
  return ESQLiteException(text, code);
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};

int typeCode(const char* decl) {
  if (!decl) return 0;
  if (std::strcmp(decl, "INTEGER") == 0) return 1;
  if (std::strcmp(decl, "REAL") == 0) return 2;
  if (std::strcmp(decl, "TEXT") == 0) return 3;
  if (std::strcmp(decl, "BLOB") == 0) return 4;
  if (std::strcmp(decl, "NULL") == 0) return 5;
  return 0;
}

// Declared type -> storage kind; -1 for a column without declared type (an expression).
int kindOf(const char* decl) {
  if (!decl) return -1;
  for (const char* t : {"INTEGER", "BOOLEAN"})
    if (std::strcmp(decl, t) == 0) return SQLITE_INTEGER;
  for (const char* t : {"NUMERIC", "FLOAT", "DOUBLE", "REAL"})
    if (std::strcmp(decl, t) == 0) return SQLITE_FLOAT;
  if (std::strcmp(decl, "BLOB") == 0) return SQLITE_BLOB;
  return SQLITE_TEXT;
}

// Only blanks and semicolons left after a statement.
bool onlySeparators(const char* p, const char* end) {
  for (; p < end; ++p)
    if (*p != ';' && !std::isspace(static_cast<unsigned char>(*p))) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDBTable

bool TDBTable::next() {
  if (eof()) return false;
  ++row_;
  return true;
}

bool TDBTable::first() {
  if (rows_ == 0) return false;
  row_ = 0;
  return true;
}

bool TDBTable::last() {
  if (rows_ == 0) return false;
  row_ = rows_ - 1;
  return true;
}

int TDBTable::columnType(int i) const {
  return i >= 0 && i < static_cast<int>(types_.size()) ? types_[i] : 0;
}

int TDBTable::columnIndex(const QString& name) const {
  if (names_.isEmpty()) throw ESQLiteException(QStringLiteral("Field ") + name + " Not found. Empty dataset");
  if (eof()) throw ESQLiteException(QStringLiteral("Table is at End of File"));
  const qsizetype i = names_.indexOf(name.toUpper());
  if (i < 0) throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name);
  return static_cast<int>(i);
}

const TDBTable::Cell& TDBTable::cellAt(int column) const {
  return cells_[static_cast<size_t>(row_) * width_ + column];
}

QString TDBTable::textOf(const Cell& c) const {
  switch (c.kind) {
    case Kind::Null: return {};
    case Kind::Integer: return QString::number(c.i);
    case Kind::Float: return floatToStr(c.d);
    case Kind::Text:
    case Kind::Blob: return decodeStoredText(QByteArrayView(bytes_.constData() + c.offset, c.size));
  }
  return {};
}

QString TDBTable::literalAt(int column) const {
  const Cell& c = cellAt(column);
  switch (c.kind) {
    case Kind::Null: return QStringLiteral("null");
    case Kind::Float: return u'\'' + floatToSQLDot(c.d) + u'\'';
    case Kind::Blob:
      return QLatin1String("X'") +
             QString::fromLatin1(
                 QByteArrayView(bytes_.constData() + c.offset, c.size).toByteArray().toHex()) +
             u'\'';
    default: return sqlLiteral(textOf(c));
  }
}

QVariant TDBTable::fieldByName(const QString& name) const {
  return textOf(cellAt(columnIndex(name)));
}

QVariant TDBTable::fieldByIndex(int i) const {
  const QString name = QString::number(i);
  if (names_.isEmpty()) throw ESQLiteException(QStringLiteral("Field ") + name + " Not found. Empty dataset");
  if (eof()) throw ESQLiteException(QStringLiteral("Table is at End of File"));
  if (i < 0 || i >= width_) throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name);
  return textOf(cellAt(i));
}

QString TDBTable::fieldAsString(const QString& name) const {
  return textOf(cellAt(columnIndex(name)));
}

int TDBTable::fieldAsInteger(const QString& name) const {
  const Cell& c = cellAt(columnIndex(name));
  switch (c.kind) {
    case Kind::Null: return 0;
    case Kind::Integer: return static_cast<int>(c.i);
    case Kind::Float: return static_cast<int>(std::trunc(c.d));
    default: throw ESQLiteException(QStringLiteral("Not an integer or numeric field"));
  }
}

double TDBTable::fieldAsDouble(const QString& name) const {
  const Cell& c = cellAt(columnIndex(name));
  switch (c.kind) {
    case Kind::Null: return 0;
    case Kind::Integer: return static_cast<double>(c.i);
    case Kind::Float: return c.d;
    default: throw ESQLiteException(QStringLiteral("Not an integer or numeric field"));
  }
}

QString TDBTable::fieldAsDateStr(const QString& name) const {
  const Cell& c = cellAt(columnIndex(name));
  double x = 0;
  switch (c.kind) {
    case Kind::Null: return {};  // no date
    case Kind::Integer: x = static_cast<double>(c.i); break;
    case Kind::Float: x = c.d; break;
    default: {
      const QString text = textOf(c);
      if (!tryStrToFloat(text, x))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
  }
  return x == 0 ? QString() : dateToStr(std::trunc(x));
}

bool TDBTable::fieldIsNull(const QString& name) const {
  return cellAt(columnIndex(name)).kind == Kind::Null;
}

QByteArray TDBTable::fieldAsBytes(const QString& name) const {
  const Cell& c = cellAt(columnIndex(name));
  if (c.kind == Kind::Text || c.kind == Kind::Blob)
    return bytes_.mid(static_cast<qsizetype>(c.offset), c.size);
  return textOf(c).toUtf8();
}

void TDBTable::close() {
  *this = TDBTable();
}

// ---------------------------------------------------------------------------------------------
// TDBase

TDBase::TDBase(const QString& dbFile) : dbFile_(dbFile) {
  const QFileInfo info(dbFile);
  if (!info.isFile()) throw EAssertionFailed(QStringLiteral("Datenbank-Datei nicht gefunden!"));
  const int rc = sqlite3_open_v2(dbFile.toUtf8().constData(), &conn_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    const QString why = conn_ ? QString::fromUtf8(sqlite3_errmsg(conn_)) : QStringLiteral("unknown error");
    releaseConnection();
    throw ESQLiteException(QStringLiteral("Failed to open database \"") + dbFile + "\" : " + why, rc);
  }
  // Statements of older journals write texts in double quotes; SQLite must keep reading them as
  // strings where no column of that name exists.
  sqlite3_db_config(conn_, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
  sqlite3_db_config(conn_, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
  try {
    run(QStringLiteral("PRAGMA SYNCHRONOUS=NORMAL;"));
    run(QStringLiteral("PRAGMA temp_store = MEMORY;"));
  } catch (...) {
    releaseConnection();
    throw;
  }
  readOnly_ = !(info.permissions() & QFileDevice::WriteOwner) || sqlite3_db_readonly(conn_, "main") == 1;
  dbClosed = false;
}

TDBase::~TDBase() {
  releaseConnection();
  dbClosed = true;
}

void TDBase::releaseConnection() {
  resetTransaction();
  if (!conn_) return;
  sqlite3_close_v2(conn_);
  conn_ = nullptr;
}

void TDBase::close() {
  releaseConnection();
  dbClosed = true;
}

void TDBase::requireOpen(const QString& sql) const {
  if (!conn_) throw ESQLiteException(QStringLiteral("Database is closed \"") + sql + u'"');
}

TDBTable TDBase::query(const QString& sql) {
  TDBTable t;
  if (dbClosed || !conn_) return t;
  const QByteArray utf8 = sql.toUtf8();
  Statement s;
  if (sqlite3_prepare_v2(conn_, utf8.constData(), static_cast<int>(utf8.size()), &s.st, nullptr) != SQLITE_OK)
    throw sqlError(conn_, "Error executing SQL", sql);
  if (!s.st) throw sqlError(conn_, "Could not prepare SQL statement", sql);

  const int width = sqlite3_column_count(s.st);
  std::vector<int> kinds(width);
  t.types_.resize(width);
  for (int c = 0; c < width; ++c) {
    const char* decl = sqlite3_column_decltype(s.st, c);
    t.types_[c] = typeCode(decl);
    kinds[c] = kindOf(decl);
  }
  t.width_ = width;
  t.failed_ = false;

  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    if (t.rows_ == 0) {
      for (int c = 0; c < width; ++c) t.names_ << QString::fromUtf8(sqlite3_column_name(s.st, c)).toUpper();
    }
    for (int c = 0; c < width; ++c) {
      TDBTable::Cell cell;
      const int stored = sqlite3_column_type(s.st, c);
      const int kind = stored == SQLITE_NULL ? SQLITE_NULL : kinds[c] < 0 ? stored : kinds[c];
      switch (kind) {
        case SQLITE_INTEGER:
          cell.kind = TDBTable::Kind::Integer;
          cell.i = sqlite3_column_int64(s.st, c);
          break;
        case SQLITE_FLOAT:
          cell.kind = TDBTable::Kind::Float;
          cell.d = sqlite3_column_double(s.st, c);
          break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
          const void* p = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(s.st, c))
                                              : sqlite3_column_blob(s.st, c);
          cell.kind = kind == SQLITE_TEXT ? TDBTable::Kind::Text : TDBTable::Kind::Blob;
          cell.size = static_cast<quint32>(sqlite3_column_bytes(s.st, c));
          cell.offset = static_cast<quint64>(t.bytes_.size());
          t.bytes_.append(static_cast<const char*>(p), cell.size);
          break;
        }
        default: break;
      }
      t.cells_.push_back(cell);
    }
    ++t.rows_;
  }
  if (rc == SQLITE_BUSY) throw sqlError(conn_, "Could not prepare SQL statement", sql);
  if (rc != SQLITE_DONE) throw sqlError(conn_, "Could not retrieve data", sql);
  return t;
}

void TDBase::runAll(const QByteArray& utf8, const QString& sql) {
  const char* p = utf8.constData();
  const char* end = p + utf8.size();
  while (p < end) {
    Statement s;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(conn_, p, static_cast<int>(end - p), &s.st, &tail) != SQLITE_OK)
      throw sqlError(conn_, "Error executing SQL", sql);
    if (!s.st) break;  // only blanks or comments left
    if (sqlite3_step(s.st) != SQLITE_DONE) throw sqlError(conn_, "Error executing SQL statement", sql);
    p = tail;
  }
}

void TDBase::run(const QString& sql) {
  requireOpen(sql);
  const QByteArray utf8 = sql.toUtf8();
  const char* end = utf8.constData() + utf8.size();
  Statement s;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(conn_, utf8.constData(), static_cast<int>(utf8.size()), &s.st, &tail) != SQLITE_OK)
    throw sqlError(conn_, "Error executing SQL", sql);
  if (!s.st) throw sqlError(conn_, "Could not prepare SQL statement", sql);
  if (!tail || onlySeparators(tail, end)) {
    if (sqlite3_step(s.st) != SQLITE_DONE) throw sqlError(conn_, "Error executing SQL statement", sql);
    return;
  }
  sqlite3_finalize(s.st);
  s.st = nullptr;
  // A text of several statements runs as a whole or not at all.
  runAll(QByteArrayLiteral("SAVEPOINT several_statements;"), sql);
  try {
    runAll(utf8, sql);
  } catch (...) {
    sqlite3_exec(conn_, "ROLLBACK TO several_statements; RELEASE several_statements;", nullptr, nullptr,
                 nullptr);
    throw;
  }
  runAll(QByteArrayLiteral("RELEASE several_statements;"), sql);
}

bool TDBase::execSQL(const QString& sql) {
  switch (transactionControl(sql)) {
    case TxControl::Begin: begin(sql); return true;
    case TxControl::Commit: commitTransaction(); return true;
    case TxControl::Rollback: rollbackTransaction(); return true;
    case TxControl::None: break;
  }
  run(sql);
  if (journalOn_) journal(sql);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Transactions

TxControl transactionControl(const QString& sql) {
  static const QRegularExpression begin(
      QStringLiteral("^\\s*BEGIN(\\s+(DEFERRED|IMMEDIATE|EXCLUSIVE))?(\\s+TRANSACTION)?\\s*;?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression commit(QStringLiteral("^\\s*(COMMIT|END)(\\s+TRANSACTION)?\\s*;?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression rollback(QStringLiteral("^\\s*ROLLBACK(\\s+TRANSACTION)?\\s*;?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
  const QString head = sql.trimmed().left(1).toUpper();
  if (head == u'B' && begin.match(sql).hasMatch()) return TxControl::Begin;
  if ((head == u'C' || head == u'E') && commit.match(sql).hasMatch()) return TxControl::Commit;
  if (head == u'R' && rollback.match(sql).hasMatch()) return TxControl::Rollback;
  return TxControl::None;
}

void TDBase::beginTransaction() {
  begin(QStringLiteral("BEGIN"));
}

void TDBase::begin(const QString& outerStatement) {
  if (txDepth_ == 0) {
    run(outerStatement);
    resetTransaction();
  } else {
    run(QStringLiteral("SAVEPOINT level%1").arg(txDepth_));
  }
  txMarks_.push_back(txLines_.size());
  ++txDepth_;
}

void TDBase::resetTransaction() {
  txDepth_ = 0;
  txLines_.clear();
  txMarks_.clear();
}

bool TDBase::transactionLost() const {
  return txDepth_ > 0 && conn_ && sqlite3_get_autocommit(conn_);
}

void TDBase::commitTransaction() {
  if (txDepth_ == 0) {
    run(QStringLiteral("COMMIT"));  // SQLite says what is wrong, or ends a transaction begun elsewhere
    return;
  }
  if (transactionLost()) {
    resetTransaction();
    throw ESQLiteException(QStringLiteral("Could not commit: the transaction was rolled back"), SQLITE_ABORT);
  }
  if (txDepth_ > 1) {
    run(QStringLiteral("RELEASE level%1").arg(txDepth_ - 1));
    txMarks_.pop_back();
    --txDepth_;
    return;
  }
  // The journal first, then the data: a failed commit takes the journal lines back.
  const QStringList lines = std::move(txLines_);
  resetTransaction();
  qint64 journalSize = -1;
  try {
    if (!lines.isEmpty()) journalSize = appendJournal(lines);
    run(QStringLiteral("COMMIT"));
  } catch (...) {
    if (journalSize >= 0) truncateJournal(journalSize);
    if (conn_ && !sqlite3_get_autocommit(conn_)) sqlite3_exec(conn_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void TDBase::rollbackTransaction() {
  if (txDepth_ == 0) {
    run(QStringLiteral("ROLLBACK"));
    return;
  }
  if (transactionLost() || !conn_) {
    resetTransaction();
    return;
  }
  if (txDepth_ > 1) {
    const QString level = QString::number(txDepth_ - 1);
    run("ROLLBACK TO level" + level);
    run("RELEASE level" + level);
    txLines_.resize(txMarks_.back());
    txMarks_.pop_back();
    --txDepth_;
    return;
  }
  resetTransaction();
  run(QStringLiteral("ROLLBACK"));
}

TDBTransaction::TDBTransaction(TDBase& db) : db_(&db) {
  db.beginTransaction();
}

TDBTransaction::~TDBTransaction() {
  if (!db_) return;
  try {
    db_->rollbackTransaction();
  } catch (...) {
    // Nothing left to undo; a destructor does not raise.
  }
}

void TDBTransaction::commit() {
  std::exchange(db_, nullptr)->commitTransaction();
}

void TDBTransaction::rollback() {
  std::exchange(db_, nullptr)->rollbackTransaction();
}

qint64 TDBase::lastInsertID() const {
  return conn_ ? sqlite3_last_insert_rowid(conn_) : 0;
}

int TDBase::changes() const {
  return conn_ ? sqlite3_changes(conn_) : 0;
}

QString TDBase::getVersion() {
  return QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion());
}

int TDBase::getColumns(const QString& table, QStringList& names) {
  names.clear();
  if (!DB) return 0;
  TDBTable t = DB->query(QStringLiteral("PRAGMA table_info(") + sqlLiteral(table) + ");");
  for (; !t.eof(); t.next()) names << t.fieldAsString(QStringLiteral("name")).toLower();
  return static_cast<int>(names.size());
}

TDBase& mainDB() {
  if (!DB) throw ESQLiteException(QStringLiteral("Database is closed"));
  return *DB;
}

void closeAndFree(std::unique_ptr<TDBase>& db) {
  db.reset();
  dbClosed = true;
}

bool columnExists(const QString& table, const QString& column) {
  if (!DB) return false;
  const QString wanted = column.toLower();
  TDBTable t = DB->query(QStringLiteral("PRAGMA table_info(") + sqlLiteral(table) + ");");
  for (; !t.eof(); t.next())
    if (t.fieldAsString(QStringLiteral("name")).toLower() == wanted) return true;
  return false;
}

void clearFields() {
  sFelder.clear();
  sWerte.clear();
}

void addField(const QString& name, const QString& literal) {
  if (!sFelder.isEmpty()) {
    sFelder += QLatin1String("%s ");
    sWerte += QLatin1String(", ");
  }
  sFelder += name;
  sWerte += literal;
}

void addTextField(const QString& name, const QString& text) {
  addField(name, u'\'' + maskQuotes(text) + u'\'');
}
