#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "datastore/ui/uMwSt.h"
#include "frame/uSettings.h"

namespace {
struct Fields {
  QString source;
  QString target;
};

Fields run(void (*convert)(QLineEdit*, QLineEdit*, bool, int, double), Fields in, bool onlyWhenEmpty,
           int digits, double rate) {
  QLineEdit source(in.source), target(in.target);
  convert(&source, &target, onlyWhenEmpty, digits, rate);
  return {source.text(), target.text()};
}
}  // namespace

TEST(MwSt, ConvertsBetweenNetAndGross) {
  struct Case {
    Fields in;
    bool onlyWhenEmpty;
    int digits;
    double rate;
    Fields out;
  } net[] = {
      {{"100", ""}, false, 2, 19, {"100,00", "119,00"}},
      {{"100", "0"}, true, 2, 19, {"100,00", "119,00"}},
      {{"100", "0,00"}, true, 2, 19, {"100,00", "119,00"}},
      {{"100", "50,00"}, true, 2, 19, {"100", "50,00"}},
      {{"100", "50,00"}, false, 2, 7, {"100,00", "107,00"}},
      {{"", "50,00"}, false, 2, 19, {"", "50,00"}},
      {{"12,5 €", ""}, false, 4, 7.7, {"12,5000", "13,4625"}},
      // Large amounts keep every cent, never an exponent.
      {{"1234567,89", ""}, false, 2, 19, {"1234567,89", "1469135,79"}},
  };
  for (const Case& c : net) {
    const Fields r = run(nettoZuBrutto, c.in, c.onlyWhenEmpty, c.digits, c.rate);
    EXPECT_EQ(r.source, c.out.source) << c.in.source.toStdString();
    EXPECT_EQ(r.target, c.out.target) << c.in.source.toStdString();
  }
  const Fields back = run(bruttoZuNetto, {"119", ""}, false, 2, 19);
  EXPECT_EQ(back.source, "119,00");
  EXPECT_EQ(back.target, "100,00");
  const Fields text = run(bruttoZuNetto, {"abc", "5"}, false, 2, 19);
  EXPECT_EQ(text.source, "abc");
  EXPECT_EQ(text.target, "5");
}

namespace {
// VAT rates and currency factor of the test, restored afterwards.
class MwStSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    mwSt = 19;
    mwSt2 = 7;
    euroFaktor1 = 1.95583;
  }
  void TearDown() override {
    mwSt = saved_[0];
    mwSt2 = saved_[1];
    euroFaktor1 = saved_[2];
  }
  const double saved_[3] = {mwSt, mwSt2, euroFaktor1};
};
}  // namespace

TEST_F(MwStSettings, VatComboOffersTheRatesAndKeepsOthersOnce) {
  QComboBox combo;
  fuelleMwStCombo(&combo);
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(1), "19");
  EXPECT_EQ(combo.itemText(2), "7");
  EXPECT_EQ(combo.currentIndex(), 1);
  struct Case {
    double rate;
    int index;
    int count;
  } cases[] = {{7, 2, 3}, {0, 0, 3}, {19, 1, 3}, {16, 3, 4}, {7.7, 4, 5}, {16, 3, 5}};
  for (const Case& c : cases) {
    setzeMwStCombo(&combo, c.rate);
    EXPECT_EQ(combo.currentIndex(), c.index) << c.rate;
    EXPECT_EQ(combo.count(), c.count) << c.rate;
  }
  EXPECT_EQ(combo.itemText(4), "7,7");
}

TEST_F(MwStSettings, CurrencyConversionFillsOnlyAnEmptyTarget) {
  QLineEdit dm("195,583"), euro;
  dmZuEuro(&dm, &euro, 2);
  EXPECT_EQ(dm.text(), "195,58");
  EXPECT_EQ(euro.text(), "100,00");
  QLineEdit euro2("50"), dm2("12,00");
  euroZuDM(&euro2, &dm2, 2);
  EXPECT_EQ(dm2.text(), "12,00");
  dm2.setText("0");
  euroZuDM(&euro2, &dm2, 2);
  EXPECT_EQ(dm2.text(), "97,79");
}
