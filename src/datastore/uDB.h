#pragma once

// The database layer, the one road to the data: TDBase wraps one SQLite connection, TDBase::query
// returns the whole result as an in-memory TDBTable, TDBase::execSQL writes. Nothing else talks to
// SQLite.
//
// Texts go to SQLite as UTF-8; a stored text that is not valid UTF-8 (data sets of the earlier
// Windows version) is read as Windows-1252. SQL literals come from the helpers of uDB_Help.h.
// Errors of SQLite raise ESQLiteException: phase text, the statement in double quotes, " : " and
// SQLite's message, for example
//   Error executing SQL "SELECT x FROM besitzer" : no such column: x

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include "datastore/uDB_Help.h"
#include "platform/Errors.h"

struct sqlite3;

// A statement SQLite rejected, a failed open, or a field access error of TDBTable.
class ESQLiteException : public EProgramError {
 public:
  explicit ESQLiteException(const QString& message, int sqliteCode = 0)
      : EProgramError(message), code_(sqliteCode) {}
  int sqliteCode() const { return code_; }

 private:
  int code_;
};

// The journal file could not be written.
class EJournalError : public EProgramError {
 public:
  using EProgramError::EProgramError;
};

// A query result held wholly in memory. The cursor starts on row 0. Field access works on the
// current row; names are matched without regard to case. Field access raises ESQLiteException:
// "Field <name> Not found. Empty dataset" when the result has no rows, "Table is at End of File"
// past the last row, "Field not found in dataset: <name>" for a name the result lacks.
//
// Text form of a value: an integer in decimal, a REAL with the decimal separator of the regional
// settings (a comma under German settings), a text as stored, NULL as the empty text.
// Column kinds come from the exact declared type: INTEGER, BOOLEAN -> integer; NUMERIC, FLOAT,
// DOUBLE, REAL -> number; BLOB -> blob; any other -> text; an expression column keeps what SQLite
// gives for each value.
class TDBTable {
 public:
  TDBTable() = default;  // an empty, failed table

  bool failed() const { return failed_; }  // the query did not run (database closed)
  bool eof() const { return failed_ || row_ >= rows_; }
  bool next();   // one row on; false at the end
  bool first();  // false (cursor unchanged) when there are no rows
  bool last();
  // Rows of the result; 0 once the cursor has passed the last row.
  int count() const { return eof() ? 0 : rows_; }
  int rowCount() const { return rows_; }  // rows of the result wherever the cursor is

  int columnCount() const { return static_cast<int>(names_.size()); }  // 0 for an empty result
  QString columnName(int i) const { return names_.value(i); }          // upper case
  // From the declared type: INTEGER 1, REAL 2, TEXT 3, BLOB 4, NULL 5, anything else or none 0.
  int columnType(int i) const;

  QVariant fieldByName(const QString& name) const;  // the text form, as a text
  QVariant fieldByIndex(int i) const;
  QString fieldAsString(const QString& name) const;
  // NULL gives 0; integers as they are, numbers truncated; texts and blobs raise
  // "Not an integer or numeric field".
  int fieldAsInteger(const QString& name) const;
  double fieldAsDouble(const QString& name) const;
  // The day number in the short date format; 0 and NULL give the empty text.
  QString fieldAsDateStr(const QString& name) const;
  bool fieldIsNull(const QString& name) const;
  // The raw bytes of a text or blob value.
  QByteArray fieldAsBytes(const QString& name) const;

  void close();  // releases the result; the table is at its end afterwards

 private:
  friend class TDBase;
  enum class Kind : quint8 { Null, Integer, Float, Text, Blob };
  struct Cell {
    Kind kind = Kind::Null;
    quint32 size = 0;
    union {
      qint64 i = 0;
      double d;
      quint64 offset;
    };
  };

  int columnIndex(const QString& name) const;
  const Cell& cellAt(int column) const;
  QString textOf(const Cell& c) const;
  // The value as SQL literal: null, a blob as X'..', anything else quoted, numbers with '.'.
  QString literalAt(int column) const;

  QStringList names_;       // upper case, taken at the first row
  std::vector<int> types_;  // columnType of every column of the statement
  std::vector<Cell> cells_;
  QByteArray bytes_;  // texts and blobs of all cells
  int width_ = 0;     // columns of the statement
  int rows_ = 0;
  int row_ = 0;
  bool failed_ = true;
};

// One SQLite connection. Opening raises EAssertionFailed("Datenbank-Datei nicht gefunden!") for a
// missing file and ESQLiteException when SQLite cannot open it. A closed object (close()) keeps
// living: queries give failed tables, writes raise, nothing reaches the released connection.
class TDBase {
 public:
  explicit TDBase(const QString& dbFile);
  ~TDBase();  // releases the connection and sets dbClosed
  TDBase(const TDBase&) = delete;
  TDBase& operator=(const TDBase&) = delete;

  const QString& dbFile() const { return dbFile_; }
  bool isOpen() const { return conn_ != nullptr; }
  // Set at opening when the file is write-protected; the login sets it when its test write fails.
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on) { readOnly_ = on; }

  // Releases this object's connection and sets the program-wide dbClosed.
  void close();

  // Runs a reading statement. While dbClosed is set (or this object is closed) the result is an
  // empty, failed table and nothing reaches SQLite.
  TDBTable query(const QString& sql);
  // Runs the statement (every statement of the text, all or none); raises on failure; returns true.
  // "BEGIN", "COMMIT"/"END" and "ROLLBACK" statements open and close a transaction of this object
  // (see beginTransaction).
  bool execSQL(const QString& sql);

  qint64 lastInsertID() const;
  int changes() const;
  static QString getVersion();  // "SQLite 3.x.y"

  // Lower-case column names of a table of DB; the count.
  int getColumns(const QString& table, QStringList& names);

  // Record operations. They always work on DB, whatever object they are called on.
  //
  // Inserts the record of sFelder/sWerte (the caller has applied unmaskQuotesSQL to sWerte) and
  // gives it a new record ID (getNewId) in its column idColumn through
  //   UPDATE <table> SET <idColumn>=<id> WHERE rowid=<rowid>;
  // Journals the INSERT and that ID line with the placeholder " WHERE rowid=%d;" as a pair. All in
  // one transaction; raises on failure. Returns the new ID (0 when the statement inserted no row).
  int insertRecord(const QString& table, const QString& idColumn);
  // The same for a complete INSERT statement of the caller.
  int insertSQL(const QString& sql, const QString& table, const QString& idColumn);
  // Runs the caller's UPDATE of record id and journals only the columns of sFelder/sWerte whose
  // value differs from the stored one. Never raises: false when anything failed (then nothing
  // changed and nothing was journaled).
  bool updateSQL(const QString& sql, const QString& table, const QString& idColumn, int id);
  // The UPDATE of the changed columns only, or the empty text. Numbers are compared in their '.'
  // text form, texts exactly; a stored NULL differs from every value but the empty text.
  QString buildUpdateDiff(const QString& table, const QString& idColumn, int id);
  // Copies record id into a new record, leaving out the columns of exclude (at least idColumn);
  // returns the new ID, 0 when there is no such record. Overwrites sFelder and sWerte.
  int copyRecord(const QString& table, const QString& idColumn, const QStringList& exclude, int id);

  // Transactions nest (inner levels are savepoints). Journal lines written while one is open wait
  // in memory and reach the journal file in order when the outermost level commits; a rollback
  // drops the lines of its level together with its changes. Prefer the guard TDBTransaction.
  void beginTransaction();
  // Raises when the commit fails; the whole transaction is then rolled back and nothing journaled.
  void commitTransaction();
  void rollbackTransaction();
  bool inTransaction() const { return txDepth_ > 0; }
  // True when SQLite rolled the open transaction back by itself (an ON CONFLICT ROLLBACK, a full
  // disk); the next commit raises and the next rollback only tidies up.
  bool transactionLost() const;

  // The change journal: every change of the main database as one line of SQL, for the other
  // computers of a synchronised group. Path: the database file with the extension ".sql"; first
  // line "Rechner-ID=" + rechnerIDText + "_" + idBasis. Each statement is exactly one line
  // (line breaks inside literals are written as char(13) and char(10)), ended by CR LF and flushed
  // at once. execSQL journals a statement after it ran; the record operations journal their own.
  bool journalOn() const { return journalOn_; }
  const QString& journalFile() const { return journalFile_; }  // "undef." until first switched on
  // Switching on the first time sets journalFile and creates the file when it is missing.
  void setJournal(bool on);
  void createJournalFile();  // the file with its header line, when it is missing
  // Appends lines (an empty line writes nothing); a missing file is created with its header first.
  // Raises EJournalError when the file cannot be written.
  void journal(const QString& line);
  void journalInsert(const QString& line1, const QString& line2);

 private:
  void begin(const QString& outerStatement);
  void resetTransaction();
  void requireOpen(const QString& sql) const;
  void run(const QString& sql);
  void runAll(const QByteArray& utf8, const QString& sql);
  void releaseConnection();
  QString journalPath() const;
  void writeJournal(const QStringList& lines);
  qint64 appendJournal(const QStringList& lines);  // returns the size of the file before
  void truncateJournal(qint64 size);
  int insertWithNewId(const QString& insert, const QString& table, const QString& idColumn);

  QString dbFile_;
  sqlite3* conn_ = nullptr;
  bool readOnly_ = false;
  bool journalOn_ = false;
  QString journalFile_ = QStringLiteral("undef.");
  int txDepth_ = 0;
  QStringList txLines_;             // journal lines waiting for the outermost commit
  std::vector<qsizetype> txMarks_;  // size of txLines_ when each level began
};

// Opens a transaction of db for its scope and rolls it back unless commit() was called:
//   TDBTransaction tx(*DB);
//   DB->execSQL(...); DB->insertRecord(...);
//   tx.commit();
class TDBTransaction {
 public:
  explicit TDBTransaction(TDBase& db);
  ~TDBTransaction();
  TDBTransaction(const TDBTransaction&) = delete;
  TDBTransaction& operator=(const TDBTransaction&) = delete;
  void commit();
  void rollback();

 private:
  TDBase* db_;
};

// The three databases of the program: the main data set, the postcode and the bank-code database.
extern std::unique_ptr<TDBase> DB;
extern std::unique_ptr<TDBase> dbPLZ;
extern std::unique_ptr<TDBase> dbBLZ;

// Destroys the object (releasing its connection), leaves the pointer empty and sets dbClosed.
void closeAndFree(std::unique_ptr<TDBase>& db);

// One flag for the whole program: set by closing any database, cleared by opening any. While it is
// set, every query of every database returns an empty, failed table (lists come up empty during a
// database exchange).
extern bool dbClosed;

extern QString dbName;       // database file name ([Allgemein] db_name)
extern QString dbPfad;       // configured database folder ([Allgemein] db_pfad)
extern QString dbDir;        // effective database folder with a trailing separator
extern double dbVersion;     // schema version of the open main database
extern QString progVersion;  // program version as stored in _dbversion

// True at the first column of the table (of DB) whose name equals column, ignoring case.
bool columnExists(const QString& table, const QString& column);

// The field and value lists through which a writer hands one record to the insert and update
// operations: sFelder holds the column names, each but the last followed by "%s "; sWerte the SQL
// literals of the same columns, each but the last followed by ", ", texts in single quotes with
// their own single quotes masked (maskQuotes). Column names that are SQL words stand in brackets
// ("[index]"). A writer clears both, fills them and hands them over at once.
extern QString sFelder;
extern QString sWerte;
inline const QString sqlWildcard = QStringLiteral("%");
inline const QString sqlIS = QStringLiteral("IS");

// Fills the two lists with the separators above.
void clearFields();
void addField(const QString& name, const QString& literal);
void addTextField(const QString& name, const QString& text);  // a text value, quoted and masked

// Record IDs: this computer's ID base plus a per-table counter, so that the computers of a
// synchronised group never hand out the same ID. The counter (the last value handed out) lives in
// table _tblOffsets (tbl, idMax), or with useIniOffsets in "tbloffset.ini" of the database folder,
// section [idMax], one key per lower-case table name. A table without a counter starts from the
// highest ID it holds in this computer's range. Counter changes are never journaled.
extern int idBasis;         // 0, 10000000, 20000000 or 30000000 ([DB] idBASIS)
extern bool useIniOffsets;  // counters from tbloffset.ini ([DB] bOffsetIni)

// The next record ID of a table. idColumn (id or nid) is found by itself when empty.
int getNewId(const QString& table, const QString& idColumn = {});
int nextIdFromTable(const QString& table, const QString& idColumn = {});
void incIdMax(const QString& table);
int nextIdFromIni(const QString& table, const QString& idColumn = {});

// Replays another computer's journal into DB with journaling off, in one transaction: header lines
// ("Rechner-ID...", "idBasis...") are skipped, an ID line gets the rowid of the row the line before
// inserted (and is skipped when that INSERT failed), failing lines are skipped and counted apart; a
// last line without its line break is an interrupted write and is left out; a file of a single
// line replays nothing. Shows "Keine Änderungen vorhanden." or "Fertig! %d Änderungen aus Journal
// übernommen." (with the failed count when there are any) unless silent. Returns the number of
// statements applied.
int applyJournal(const QString& file, bool silent, int* failedLines = nullptr);
