// The change journal of TDBase and its replay.
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sqlite3.h>

#include "datastore/uDB.h"
#include "datastore/uDB_Private.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "platform/Codec.h"
#include "platform/Messages.h"

namespace {

const QString kUndefined = QStringLiteral("undef.");
const QString kIdPlaceholder = QStringLiteral("rowid=%d");

QByteArray headerLine() {
  return ("Rechner-ID=" + rechnerIDText + u'_' + QString::number(idBasis)).toUtf8() + "\r\n";
}

EJournalError writeError(const QFile& f) {
  return EJournalError(QStringLiteral("Die Journal-Datei \"%1\" kann nicht geschrieben werden: %2")
                           .arg(f.fileName(), f.errorString()));
}

// Appends a literal that holds line breaks as an expression of one line:
// 'a<CR><LF>b' -> ('a'||char(13)||char(10)||'b').
void appendLiteral(QString& out, QStringView literal) {
  if (!literal.contains(u'\n') && !literal.contains(u'\r')) {
    out += literal;
    return;
  }
  const QChar q = literal.front();
  const QStringView inner = literal.mid(1, literal.size() - 2);
  QStringList parts;
  QString run;
  const auto flush = [&] {
    if (!run.isEmpty()) parts << q + run + q;
    run.clear();
  };
  for (QChar c : inner) {
    if (c == u'\r' || c == u'\n') {
      flush();
      parts << (c == u'\r' ? QStringLiteral("char(13)") : QStringLiteral("char(10)"));
    } else {
      run += c;
    }
  }
  flush();
  out += u'(' + parts.join(QLatin1String("||")) + u')';
}

bool isInsert(const QString& line) {
  const QString t = line.trimmed();
  return t.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("REPLACE"), Qt::CaseInsensitive);
}

}  // namespace

QString journalLine(const QString& statement) {
  if (!statement.contains(u'\n') && !statement.contains(u'\r')) return statement;
  QString out;
  out.reserve(statement.size() + 32);
  const qsizetype n = statement.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = statement.at(i);
    if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
      // A literal or quoted name runs to its closing character; a doubled quote stays inside.
      const QChar close = c == u'[' ? QChar(u']') : c;
      qsizetype j = i + 1;
      for (; j < n; ++j) {
        if (statement.at(j) != close) continue;
        if (close != u']' && j + 1 < n && statement.at(j + 1) == close) {
          ++j;
          continue;
        }
        break;
      }
      const QStringView token = QStringView(statement).mid(i, qMin(j, n - 1) - i + 1);
      if (j < n && (c == u'\'' || c == u'"')) {
        appendLiteral(out, token);
      } else {
        QString flat = token.toString();
        flat.replace(u'\r', u' ').replace(u'\n', u' ');
        out += flat;
      }
      i = j;
    } else if (c == u'-' && i + 1 < n && statement.at(i + 1) == u'-') {
      while (i + 1 < n && statement.at(i + 1) != u'\n' && statement.at(i + 1) != u'\r') ++i;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < n && statement.at(i + 1) == u'\n') ++i;
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

QString TDBase::journalPath() const {
  if (journalFile_ != kUndefined) return journalFile_;
  const QFileInfo fi(dbFile_);
  return fi.path() + u'/' + fi.completeBaseName() + QLatin1String(".sql");
}

void TDBase::setJournal(bool on) {
  journalOn_ = on;
  if (!on || journalFile_ != kUndefined) return;
  journalFile_ = journalPath();
  createJournalFile();
}

void TDBase::createJournalFile() {
  QFile f(journalPath());
  if (f.exists()) return;
  const QByteArray header = headerLine();
  if (!f.open(QIODevice::WriteOnly) || f.write(header) != header.size() || !f.flush()) throw writeError(f);
}

void TDBase::journal(const QString& line) {
  if (!line.isEmpty()) writeJournal({line});
}

void TDBase::journalInsert(const QString& line1, const QString& line2) {
  writeJournal({line1, line2});
}

void TDBase::writeJournal(const QStringList& lines) {
  QStringList encoded;
  for (const QString& l : lines) encoded << journalLine(l);
  if (txDepth_ > 0) {
    txLines_ += encoded;
    return;
  }
  appendJournal(encoded);
}

qint64 TDBase::appendJournal(const QStringList& lines) {
  QFile f(journalPath());
  if (!f.open(QIODevice::ReadWrite)) throw writeError(f);
  qint64 size = f.size();
  char last = '\n';
  if (size > 0 && f.seek(size - 1) && f.getChar(&last) && last != '\n') {
    // An interrupted write left half a line: drop it, so it is never completed into a statement.
    f.seek(0);
    size = f.readAll().lastIndexOf('\n') + 1;
    f.resize(size);
  }
  QByteArray out;
  if (size == 0) out = headerLine();
  for (const QString& l : lines) out += l.toUtf8() + "\r\n";
  if (!f.seek(size) || f.write(out) != out.size() || !f.flush()) {
    const EJournalError error = writeError(f);
    f.resize(size);
    throw error;
  }
  return size;
}

void TDBase::truncateJournal(qint64 size) {
  QFile f(journalPath());
  if (f.open(QIODevice::ReadWrite)) f.resize(size);
}

// ---------------------------------------------------------------------------------------------
// Replay

namespace {

struct ReplayCounts {
  int applied = 0;
  int failed = 0;
};

bool tryRun(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ESQLiteException&) {
    return false;
  }
}

// Runs lines[start..] on db. A transaction of the journal's own becomes a nested level. Returns
// false when SQLite rolled back the transaction open around the replay (stopWhenLost).
bool replayLines(TDBase& db, const QStringList& lines, int start, bool stopWhenLost, ReplayCounts& n) {
  int ownLevels = 0;  // transactions the journal opened itself
  bool lastInserted = false;
  for (int i = start; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty()) continue;
    bool ok = false;
    if (line.contains(QLatin1String(" WHERE ") + kIdPlaceholder)) {
      // The ID line belongs to the INSERT before it; without that row it would renumber another.
      if (lastInserted) {
        QString filled = line;
        filled.replace(kIdPlaceholder, "rowid=" + QString::number(db.lastInsertID()));
        ok = tryRun([&] { db.execSQL(filled); });
      }
      lastInserted = false;
    } else {
      lastInserted = false;
      switch (transactionControl(line)) {
        case TxControl::Begin:
          ok = tryRun([&] { db.beginTransaction(); });
          ownLevels += ok ? 1 : 0;
          break;
        case TxControl::Commit:
          ok = ownLevels > 0 && tryRun([&] { db.commitTransaction(); });
          ownLevels -= ok ? 1 : 0;
          break;
        case TxControl::Rollback:
          ok = ownLevels > 0 && tryRun([&] { db.rollbackTransaction(); });
          ownLevels -= ok ? 1 : 0;
          break;
        case TxControl::None:
          ok = tryRun([&] { db.execSQL(line); });
          lastInserted = ok && isInsert(line) && db.changes() > 0;
          break;
      }
    }
    ++(ok ? n.applied : n.failed);
    if (!ok && db.transactionLost()) {
      if (stopWhenLost) return false;
      db.rollbackTransaction();  // only tidies up
      ownLevels = 0;
    }
  }
  for (; ownLevels > 0; --ownLevels) db.commitTransaction();
  return true;
}

int firstStatementLine(const QStringList& lines) {
  if (lines.size() > 1 && lines[1].startsWith(QLatin1String("idBasis"))) return 2;
  if (lines[0].startsWith(QLatin1String("Rechner-ID"))) return 1;
  return 0;
}

}  // namespace

int applyJournal(const QString& file, bool silent, int* failedLines) {
  if (failedLines) *failedLines = 0;
  QByteArray bytes;
  QFile f(file);
  if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
  if (bytes.isEmpty()) {
    if (!silent) msg::information(_("Keine Änderungen vorhanden."));
    return 0;
  }
  QList<QByteArray> raw = bytes.split('\n');
  raw.removeLast();  // empty after the last line break, or a line whose writing was interrupted
  QStringList lines;
  for (QByteArray& l : raw) {
    if (l.endsWith('\r')) l.chop(1);
    lines << decodeStoredText(l);
  }

  TDBase& db = mainDB();
  ReplayCounts n;
  {
    JournalPause pause(db);
    if (lines.size() >= 2) {
      const int start = firstStatementLine(lines);
      const bool nested = db.inTransaction();
      bool done;
      {
        TDBTransaction tx(db);
        done = replayLines(db, lines, start, true, n);
        if (done) tx.commit();
      }
      if (!done) {
        // A line made SQLite drop the whole transaction: replay again, statement by statement.
        if (nested)
          throw ESQLiteException(QStringLiteral("Journal replay rolled back: ") + file,
                                 SQLITE_ABORT_ROLLBACK);
        n = ReplayCounts();
        replayLines(db, lines, start, false, n);
      }
    }
  }
  if (failedLines) *failedLines = n.failed;
  if (!silent) {
    QString text = _("Fertig! %d Änderungen aus Journal übernommen.")
                       .replace(QLatin1String("%d"), QString::number(n.applied));
    if (n.failed > 0)
      text += u'\n' + _("%d Änderungen konnten nicht übernommen werden.")
                          .replace(QLatin1String("%d"), QString::number(n.failed));
    msg::information(text);
  }
  return n.applied;
}
