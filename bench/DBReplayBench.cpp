// Replaying a journal of 50,000 statements (20,000 inserts with their ID lines, 10,000 updates):
// applyJournal against the sqlite3 shell running the same statements, rowids filled in, in one
// transaction with the same synchronous setting.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "datastore/uDB.h"

namespace {

constexpr int kInserts = 20000;

struct Data {
  QTemporaryDir dir;
  QString base, work, journal, script;

  Data() {
    base = dir.filePath("base.db3");
    work = dir.filePath("work.db3");
    journal = dir.filePath("pc2.sql");
    script = dir.filePath("pc2_shell.sql");
    sqlite3* raw = nullptr;
    sqlite3_open(base.toUtf8().constData(), &raw);
    sqlite3_exec(raw,
                 "CREATE TABLE besitzer (id INTEGER, name TEXT, vorname TEXT, ort TEXT, betrag REAL, "
                 "papierkorb INTEGER);"
                 "CREATE INDEX besitzer_id ON besitzer (id);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    QByteArray lines;
    QByteArray shell = "PRAGMA synchronous=NORMAL;\nPRAGMA temp_store=MEMORY;\nBEGIN;\n";
    for (int i = 1; i <= kInserts; ++i) {
      const QByteArray n = QByteArray::number(i);
      const QByteArray insert =
          "INSERT INTO besitzer (name, vorname, ort, betrag, papierkorb) VALUES ('Name " + n +
          "', 'Vorname', 'O''Ort', 12.5, 0);";
      const QByteArray idLine =
          "UPDATE besitzer SET id=" + QByteArray::number(10000000 + i) + " WHERE rowid=%d;";
      lines += insert + "\r\n" + idLine + "\r\n";
      shell += insert + "\n" + QByteArray(idLine).replace("%d", n) + "\n";
      if (i % 2 == 0) {
        const QByteArray update = "UPDATE besitzer SET ort='Neu " + n +
                                  "', betrag=3.5 WHERE id = " + QByteArray::number(10000000 + i / 2) + ";";
        lines += update + "\r\n";
        shell += update + "\n";
      }
    }
    shell += "COMMIT;\n";
    write(journal, "Rechner-ID=PC2_10000000\r\n" + lines);
    write(script, shell);
  }

  static void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }

  void freshCopy() {
    QFile::remove(work);
    QFile::copy(base, work);
  }

  static bool complete(const QString& path) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT COUNT(*) FROM besitzer WHERE id > 10000000 AND ort LIKE 'Neu%'", -1, &st,
                       nullptr);
    sqlite3_step(st);
    const int n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return n == kInserts / 2;
  }
};

Data& data() {
  static Data d;
  return d;
}

void BM_ApplyJournal(benchmark::State& state) {
  Data& d = data();
  for (auto _ : state) {
    state.PauseTiming();
    d.freshCopy();
    DB = std::make_unique<TDBase>(d.work);
    state.ResumeTiming();
    const int applied = applyJournal(d.journal, true);
    state.PauseTiming();
    closeAndFree(DB);
    if (applied != 5 * kInserts / 2 || !Data::complete(d.work)) state.SkipWithError("replay incomplete");
    state.ResumeTiming();
  }
}

void BM_Sqlite3Shell(benchmark::State& state) {
  Data& d = data();
  for (auto _ : state) {
    state.PauseTiming();
    d.freshCopy();
    state.ResumeTiming();
    QProcess shell;
    shell.setStandardInputFile(d.script);
    shell.start(QStringLiteral("sqlite3"), {d.work});
    shell.waitForFinished(-1);
    state.PauseTiming();
    if (shell.exitCode() != 0 || !Data::complete(d.work)) state.SkipWithError("shell run incomplete");
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_Sqlite3Shell)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyJournal)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
