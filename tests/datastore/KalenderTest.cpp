#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "datastore/uDatum.h"
#include "datastore/ui/Kalender.h"
#include "support/Support.h"

namespace {

// Opens the picker modally and lets `drive` work on it while it is shown.
QString pick(const QString& preset, bool withinYear, const std::function<void(TfrmKalender&)>& drive) {
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<TfrmKalender*>(QApplication::activeModalWidget());
    if (!dlg) {
      ADD_FAILURE() << "picker not shown";
      return;
    }
    drive(*dlg);
    if (dlg->isVisible()) {
      ADD_FAILURE() << "picker still open";
      dlg->reject();
    }
  });
  return kalenderAuswahlEx(preset, withinYear);
}

template <class T>
T* child(QWidget& dlg, const char* name) {
  T* w = dlg.findChild<T*>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

QStringList weekCells(QWidget& dlg) {
  QStringList cells;
  auto* grid = child<QTableWidget>(dlg, "grdKW");
  for (int r = 0; r < grid->rowCount(); ++r) cells << grid->item(r, 0)->text();
  return cells;
}

void press(QWidget& w, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

class Kalender : public ::testing::Test {
 protected:
  void SetUp() override { arbeitsdatumSetzen(encodeDate(2024, 7, 4)); }
  void TearDown() override { periode = saved_; }

 private:
  TDatum saved_ = periode;
};

}  // namespace

TEST_F(Kalender, ClickOnDayChoosesIt) {
  const QString result = pick(QStringLiteral("15.05.2024"), false, [](TfrmKalender& dlg) {
    EXPECT_EQ(child<QLabel>(dlg, "lblJahr")->text(), "2024");
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "15. Mai 2024");
    EXPECT_EQ(weekCells(dlg), QStringList({"KW", "18", "19", "20", "21", "22", "23"}));
    auto* months = child<QTableWidget>(dlg, "grdMonth");
    EXPECT_EQ(months->currentRow(), 0);
    EXPECT_EQ(months->currentColumn(), 4);
    EXPECT_EQ(months->item(1, 5)->text(), "Dezember");
    emit child<QCalendarWidget>(dlg, "Calendar1")->clicked(QDate(2024, 5, 20));
  });
  EXPECT_EQ(result, "20.05.2024");
}

TEST_F(Kalender, YearButtonsAndMonthCellsKeepTheDayValid) {
  const QString result = pick(QStringLiteral("31.01.2024"), false, [](TfrmKalender& dlg) {
    auto* months = child<QTableWidget>(dlg, "grdMonth");
    emit months->cellClicked(0, 1);  // February has no 31st
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "29. Februar 2024");
    child<QToolButton>(dlg, "SpeedButton2")->click();  // + 1 year: no 29th
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "28. Februar 2025");
    child<QToolButton>(dlg, "SpeedButton4")->click();
    EXPECT_EQ(child<QLabel>(dlg, "lblJahr")->text(), "2035");
    child<QToolButton>(dlg, "SpeedButton3")->click();
    child<QToolButton>(dlg, "SpeedButton1")->click();
    emit months->cellClicked(1, 0);
    child<QPushButton>(dlg, "btnOK")->click();
  });
  EXPECT_EQ(result, "28.07.2024");
}

TEST_F(Kalender, EscapeKeepsThePreset) {
  for (const char* preset : {"", "17.03.2023", "kein Datum", "0"}) {
    const QString result = pick(QString::fromUtf8(preset), false, [](TfrmKalender& dlg) {
      emit child<QTableWidget>(dlg, "grdMonth")->cellClicked(1, 1);
      press(dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(result, preset);
  }
}

TEST_F(Kalender, UnreadablePresetStartsAtTheWorkingDate) {
  const QString result = pick(QStringLiteral("kein Datum"), false, [](TfrmKalender& dlg) {
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "4. Juli 2024");
    emit child<QCalendarWidget>(dlg, "Calendar1")->activated(QDate(2024, 7, 9));  // double click
  });
  EXPECT_EQ(result, "09.07.2024");
}

TEST_F(Kalender, TodayButtonChoosesTheWorkingDate) {
  const QString result = pick(QStringLiteral("01.01.2020"), false, [](TfrmKalender& dlg) {
    auto* today = child<QPushButton>(dlg, "btnHeute");
    EXPECT_EQ(today->text(), "Heute  [ 04.07.2024 ]");
    EXPECT_EQ(dlg.windowTitle(), "Wählen Sie ein Datum aus");
    today->click();
  });
  EXPECT_EQ(result, "04.07.2024");
}

TEST_F(Kalender, WithinYearHidesYearButtonsAndToday) {
  const QString result = pick(QString(), true, [](TfrmKalender& dlg) {
    for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "btnHeute"}) {
      EXPECT_FALSE(child<QWidget>(dlg, name)->isVisible()) << name;
    }
    auto* calendar = child<QCalendarWidget>(dlg, "Calendar1");
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 7, 4));
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 12, 31));
    press(dlg, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(result, "04.07.2024");
}

TEST_F(Kalender, WeekCellsFollowTheCalendarRows) {
  // January 2024 starts on a Monday: the calendar then shows the week before in its first row.
  for (const char* preset : {"10.01.2024", "10.05.2024", "10.12.2024"}) {
    pick(QString::fromUtf8(preset), false, [preset](TfrmKalender& dlg) {
      auto* view = child<QCalendarWidget>(dlg, "Calendar1")->findChild<QTableView*>();
      ASSERT_NE(view, nullptr);
      const QStringList weeks = weekCells(dlg);
      const QDate selected = child<QCalendarWidget>(dlg, "Calendar1")->selectedDate();
      for (int row = 1; row <= 6; ++row) {
        // The Monday of each row, as the calendar shows it, lies in the week of that row's cell.
        const int day = view->model()->index(row, 0).data().toInt();
        QDate monday(selected.year(), selected.month(), day);
        if (row == 1 && day > 7) monday = monday.addMonths(-1);
        if (row >= 5 && day < 15) monday = monday.addMonths(1);
        EXPECT_EQ(weeks[row].toInt(), monday.weekNumber()) << preset << " row " << row;
      }
      press(dlg, Qt::Key_Escape);
    });
  }
}
