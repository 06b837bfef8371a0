#pragma once

// Shared by the source files of the database layer only.

#include <QString>

#include "datastore/uDB.h"

enum class TxControl { None, Begin, Commit, Rollback };
// A single BEGIN, COMMIT/END or ROLLBACK statement (not ROLLBACK TO a savepoint).
TxControl transactionControl(const QString& sql);

// The statement as one journal line: line breaks inside literals become char(13) and char(10),
// other line breaks blanks; "--" comments are dropped.
QString journalLine(const QString& statement);

// DB, raising when there is none.
TDBase& mainDB();

// Journaling of a database off for a scope.
class JournalPause {
 public:
  explicit JournalPause(TDBase& db) : db_(db), was_(db.journalOn()) { db.setJournal(false); }
  ~JournalPause() { db_.setJournal(was_); }
  JournalPause(const JournalPause&) = delete;
  JournalPause& operator=(const JournalPause&) = delete;

 private:
  TDBase& db_;
  bool was_;
};
