#include <gtest/gtest.h>

#include <QLineEdit>

#include "datastore/ui/uMwSt.h"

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
