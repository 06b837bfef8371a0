#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// The schema version of the main data set and its step-by-step update. Every data set carries the
// versions it went through in table _dbversion; the login checks it before anything else reads the
// file, backs an old file up into "savebase" next to it, asks, and runs the update steps that are
// newer than the file.

// Progress of the update as the login window shows it: phase 0 makes the display visible ("0 / n"),
// phase 1 starts a unit of work (index / total, bar maximum count), phase 2 moves the bar to
// position. May be empty (automatic login): then nobody is told.
using TUpdateProgress =
    std::function<void(quint8 phase, quint16 total, quint16 index, quint16 count, quint16 position)>;

// What a step gets besides DB: the user who logged in and the progress display.
struct UpdateContext {
  QString user;
  TUpdateProgress progress;
};

// One step of the update: brings the schema to `version` with statements on DB and raises on
// failure. Runs inside a transaction together with its _dbversion row.
struct UpdateStep {
  float version;
  std::function<void(const UpdateContext&)> run;
};

// The steps the update runs, in ascending version order; the built-in schema steps unless replaced.
const std::vector<UpdateStep>& updateSteps();
// Replaces the steps (sorted by version, stable); returns the previous ones.
std::vector<UpdateStep> setUpdateSteps(std::vector<UpdateStep> steps);
// The built-in steps of the schema update.
std::vector<UpdateStep> schemaUpdateSteps();

// The version of DB from _dbversion: 1.0 without the table, 0.0 when it has no row, else the
// highest stored version (text order). A stored text that is no number raises EConvertError.
double leseDBVersion();
// Whether a data set at `version` may be used with a program that needs minVersion (tolerance 0.01).
bool dbVersionReicht(double version, double minVersion);

// Reads the version into dbVersion and decides. New enough: true at once. Older: copies the file
// into "savebase" next to it, asks, and on Yes runs the update. False when the user declines or the
// copy failed (the data set stays untouched and open). Errors of a step reach the caller.
bool checkDBUpdate(const QString& user, const TUpdateProgress& progress, double minVersion);
// Runs every step newer than dbVersion, in order, with journaling off; true when all ran.
bool updateDB(const QString& user, const TUpdateProgress& progress);
// Appends the _dbversion row of a finished step, for the user of the running update.
void writeDBVersion(float version);

// A step's version as stored in db_version: the 32-bit value widened, 15 significant digits, '.'
// ("2", "5.09999990463257", "8.60000038146973").
QString dbVersionText(float version);
// Time stamp of a backup copy: "2016-03-01-14- 5- 9" (time of day padded with blanks).
QString sicherungsZeitstempel(const QDateTime& when);
