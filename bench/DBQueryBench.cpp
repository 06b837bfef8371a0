// Reading 100,000 rows: TDBase::query (the whole result into a TDBTable) against stepping the same
// statement through SQLite's C API and reading every column.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include "datastore/uDB.h"

namespace {

constexpr int kRows = 100000;
const char* const kSelect = "SELECT id, name, vorname, ort, betrag, datum, papierkorb FROM besitzer";

struct Data {
  QTemporaryDir dir;
  QString path;
  std::unique_ptr<TDBase> db;

  Data() {
    path = dir.filePath("bench.db3");
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    sqlite3_exec(
        raw,
        "CREATE TABLE besitzer (id INTEGER, name TEXT, vorname TEXT, ort TEXT, betrag REAL, "
        "datum REAL, papierkorb INTEGER);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO besitzer SELECT i, 'Name ' || i, 'Vorname ' || (i % 97), 'Ortschaft ' || (i % 13), "
        "i * 0.25, 45000 + i % 3650, 0 FROM n;",
        nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    db = std::make_unique<TDBase>(path);
  }
};

Data& data() {
  static Data d;
  return d;
}

void BM_TDBaseQuery(benchmark::State& state) {
  TDBase& db = *data().db;
  for (auto _ : state) {
    TDBTable t = db.query(QString::fromLatin1(kSelect));
    if (t.rowCount() != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(t);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawStep(benchmark::State& state) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(data().path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, kSelect, -1, &st, nullptr);
    const int width = sqlite3_column_count(st);
    qint64 sink = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < width; ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER: sink += sqlite3_column_int64(st, c); break;
          case SQLITE_FLOAT: sink += static_cast<qint64>(sqlite3_column_double(st, c)); break;
          default: sink += *sqlite3_column_text(st, c) + sqlite3_column_bytes(st, c); break;
        }
      }
      ++rows;
    }
    sqlite3_finalize(st);
    if (rows != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sink);
  }
  sqlite3_close(raw);
  state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_RawStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TDBaseQuery)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
