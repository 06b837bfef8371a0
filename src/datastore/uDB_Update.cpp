#include "datastore/uDB_Update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "datastore/uDB.h"
#include "datastore/uDB_Help.h"
#include "datastore/uDatum.h"
#include "datastore/uGlobals.h"
#include "datastore/uTranslate.h"
#include "platform/Errors.h"
#include "platform/FileCopy.h"
#include "platform/FormatSettings.h"
#include "platform/Messages.h"

namespace {

std::vector<UpdateStep>& registry() {
  static std::vector<UpdateStep> steps = [] {
    std::vector<UpdateStep> s = schemaUpdateSteps();
    std::stable_sort(s.begin(), s.end(),
                     [](const UpdateStep& a, const UpdateStep& b) { return a.version < b.version; });
    return s;
  }();
  return steps;
}

// The user of the running update; writeDBVersion writes it into the version rows.
QString& updateUser() {
  static QString user;
  return user;
}

void verarbeiteNachrichten() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Copies the closed data set into "savebase" next to it.
bool sichereDatei(const QString& dbFile) {
  const QFileInfo info(dbFile);
  const QString ordner = info.absolutePath() + QStringLiteral("/savebase/");
  const bool ordnerDa = QDir().mkpath(ordner);
  verarbeiteNachrichten();
  if (!ordnerDa) return false;
  const QString ziel = ordner + sicherungsZeitstempel(QDateTime::currentDateTime()) + u'_' + info.fileName();
  const bool ok = copyFileReplacing(dbFile, ziel);
  verarbeiteNachrichten();
  return ok;
}

// Journaling stays off while the update runs and returns to its former state afterwards.
class JournalPause {
 public:
  JournalPause() : saved_(DB->journalOn()) { DB->setJournal(false); }
  ~JournalPause() {
    if (DB) DB->setJournal(saved_);
  }
  JournalPause(const JournalPause&) = delete;
  JournalPause& operator=(const JournalPause&) = delete;

 private:
  bool saved_;
};

// One step and its version row commit together, so an interrupted step leaves the data set at the
// version before it and the next start runs the step again.
void runStep(const UpdateStep& step, const UpdateContext& ctx) {
  TDBTransaction tx(*DB);
  step.run(ctx);
  writeDBVersion(step.version);
  tx.commit();
  dbVersion = step.version;
}

}  // namespace

const std::vector<UpdateStep>& updateSteps() {
  return registry();
}

std::vector<UpdateStep> setUpdateSteps(std::vector<UpdateStep> steps) {
  std::stable_sort(steps.begin(), steps.end(),
                   [](const UpdateStep& a, const UpdateStep& b) { return a.version < b.version; });
  std::swap(registry(), steps);
  return steps;
}

QString dbVersionText(float version) {
  return QString::asprintf("%.15g", static_cast<double>(version));
}

QString sicherungsZeitstempel(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  return QString::asprintf("%d-%.2d-%.2d-%2d-%2d-%2d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                           t.second());
}

double leseDBVersion() {
  TDBTable t =
      DB->query(QStringLiteral("SELECT * FROM sqlite_master WHERE type='table' AND name='_dbversion'"));
  if (t.eof()) return 1.0;
  t = DB->query(QStringLiteral("SELECT * FROM _dbversion ORDER BY db_version DESC LIMIT 1"));
  if (t.eof()) return 0.0;
  const QString text = t.fieldAsString(QStringLiteral("db_version"));
  double v = 0;
  ScopedDecimalSeparator punkt(u'.');
  if (!tryStrToFloat(text, v))
    throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
  return v;
}

bool dbVersionReicht(double version, double minVersion) {
  return static_cast<long double>(version) - static_cast<long double>(minVersion) >= -0.01L;
}

bool checkDBUpdate(const QString& user, const TUpdateProgress& progress, double minVersion) {
  if (!DB) throw EAssertionFailed(QStringLiteral("Datenbank-Datei nicht geöffnet!"));
  dbVersion = leseDBVersion();
  if (dbVersionReicht(dbVersion, minVersion)) return true;

  // "%.2f" always writes '.', whatever the regional settings say.
  const QString frage = QString::asprintf(
      _("Datenbank-Version = %.2f; mind. Version %.2f erforderlich!\r\rAnpassung jetzt vornehmen?")
          .toUtf8()
          .constData(),
      dbVersion, minVersion);

  const QString dbFile = DB->dbFile();
  closeAndFree(DB);
  const bool gesichert = sichereDatei(dbFile);
  DB = std::make_unique<TDBase>(dbFile);
  if (!gesichert) {
    // Never update a data set that has no backup.
    msg::error(_("Die Datenbank konnte nicht gesichert werden, sie wird nicht angepasst!") +
               QStringLiteral("\r\r") +
               QDir::toNativeSeparators(QFileInfo(dbFile).absolutePath() + QStringLiteral("/savebase/")));
    return false;
  }
  if (msg::show({msg::Kind::Information, msg::Buttons::YesNo, {}, frage}) != msg::Answer::Yes) return false;
  if (!updateDB(user, progress)) return false;
  if (dbVersionReicht(dbVersion, minVersion)) return true;
  // The steps this program knows did not reach the version it needs: never work on such a data set.
  msg::error(QString::asprintf(_("Die Datenbank konnte nicht auf Version %.2f angepasst werden (jetzt %.2f).")
                                   .toUtf8()
                                   .constData(),
                               minVersion, dbVersion));
  return false;
}

bool updateDB(const QString& user, const TUpdateProgress& progress) {
  JournalPause pause;
  updateUser() = user;
  const UpdateContext ctx{user, progress};
  for (const UpdateStep& step : updateSteps()) {
    if (static_cast<long double>(dbVersion) + 0.01L < static_cast<long double>(step.version))
      runStep(step, ctx);
  }
  return true;
}

void writeDBVersion(float version) {
  DB->execSQL(QStringLiteral(
                  "INSERT INTO \"_dbversion\" (db_version,prog_version,changedate,user,rechnerid) VALUES (") +
              dbVersionText(version) + u',' + sqlLiteral(progVersion) + u',' + floatToSQL(jetzt()) + u',' +
              sqlLiteral(updateUser()) + u',' + sqlLiteral(rechnerIDText) + u')');
  const qint64 r = DB->lastInsertID();
  DB->execSQL(QString::asprintf("UPDATE \"_dbversion\" SET nid=%lld WHERE rowid=%lld", r, r));
}
