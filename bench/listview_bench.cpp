// Filling the report list of a list window with 10,000 customers (12 columns), as a list window
// does after its query: clear, add every row, select the first one.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "frame/ui/ReportListView.h"

namespace {

constexpr int kRows = 10000;

struct Table {
  std::vector<QStringList> rows;
  Table() {
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
      rows.push_back({QStringLiteral("Mustermann %1").arg(i), QString::number(100000 + i),
                      QString::number(20000 + i), QStringLiteral("Max"),
                      QStringLiteral("Hauptstraße %1").arg(i % 200), QStringLiteral("D"),
                      QString::number(10000 + i % 90000), QStringLiteral("Musterstadt"),
                      QStringLiteral("0123 4567%1").arg(i % 100), QString::number(i % 7 * 1000),
                      QStringLiteral("max%1@example.org").arg(i), QString::number(i % 3)});
  }
};

const Table& table() {
  static const Table t;
  return t;
}

ReportListView* makeList() {
  auto* lv = new ReportListView;
  const char* captions[] = {"Name", "ID",  "Kunden-Nr.", "Vorname", "Straße", "Land",
                            "PLZ",  "Ort", "Telefon",    "Status",  "Email",  "TAG"};
  const int widths[] = {115, 0, 70, 100, 120, 50, 60, 100, 80, 0, 80, 0};
  for (int c = 0; c < 12; ++c) lv->addColumn(QString::fromUtf8(captions[c]), widths[c]);
  lv->setItemHeight(17);
  lv->setBanding(4);
  lv->resize(900, 600);
  lv->show();
  QApplication::processEvents();
  return lv;
}

void fill(ReportListView* lv, bool batched) {
  if (batched) lv->beginUpdate();
  lv->clear();
  for (const QStringList& row : table().rows) lv->addRow(row[0], row.mid(1));
  if (batched) lv->endUpdate();
  lv->selectRow(0);
}

void BM_Fill10000Rows(benchmark::State& state) {
  ReportListView* lv = makeList();
  const bool batched = state.range(0) != 0;
  for (auto _ : state) {
    fill(lv, batched);
    benchmark::DoNotOptimize(lv->rowCount());
  }
  state.SetLabel(batched ? "between beginUpdate and endUpdate" : "row by row");
  delete lv;
}
BENCHMARK(BM_Fill10000Rows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Filling and then painting the first screen, as the user sees it.
void BM_Fill10000RowsAndPaint(benchmark::State& state) {
  ReportListView* lv = makeList();
  for (auto _ : state) {
    fill(lv, true);
    benchmark::DoNotOptimize(lv->grab());
  }
  delete lv;
}
BENCHMARK(BM_Fill10000RowsAndPaint)->Unit(benchmark::kMillisecond);

void BM_Sort10000Rows(benchmark::State& state) {
  ReportListView* lv = makeList();
  fill(lv, true);
  int column = 0;
  for (auto _ : state) {
    lv->sortRows(column, Qt::AscendingOrder);
    column = column == 0 ? 6 : 0;  // text, then numbers
  }
  delete lv;
}
BENCHMARK(BM_Sort10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  table();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
