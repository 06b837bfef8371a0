#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "WindowKit.h"
#include "frame/ui/uFormMasterDetail.h"

using windowkit::pressKey;

namespace {

// A window with two edits, a multi-line field in between and a push button at the end.
template <class Base>
struct Fields {
  QLineEdit* first;
  QPlainTextEdit* memo;
  QLineEdit* second;
  QPushButton* ok;

  void build(Base* form) {
    auto* layout = new QVBoxLayout(form);
    first = new QLineEdit(form);
    memo = new QPlainTextEdit(form);
    second = new QLineEdit(form);
    ok = new QPushButton("OK", form);
    for (QWidget* w : std::initializer_list<QWidget*>{first, memo, second, ok}) layout->addWidget(w);
  }
};

class Keys : public ::testing::Test {
 protected:
  void SetUp() override { bEnterAlsTab = true; }
  void TearDown() override { bEnterAlsTab = false; }
};

}  // namespace

TEST_F(Keys, DialogEnterMovesOnAndEscCloses) {
  QDialog dlg;
  Fields<QDialog> f;
  f.build(&dlg);
  dialogTastenEinrichten(&dlg);
  windowkit::showActive(&dlg);
  f.first->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.memo);
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.second);
  EXPECT_TRUE(f.memo->toPlainText().isEmpty());  // no Tag 99: Enter does not stay

  // Enter-as-Tab off: dialogs still move on.
  bEnterAlsTab = false;
  f.first->setFocus();
  pressKey(Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), f.memo);

  bool rejected = false;
  QObject::connect(&dlg, &QDialog::rejected, [&] { rejected = true; });
  pressKey(Qt::Key_Escape);
  EXPECT_TRUE(rejected);
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(Keys, TagNinetyNineKeepsTheLineBreak) {
  // In the list-and-detail windows and, so that multi-line entries stay possible, in dialogs too.
  QDialog dlg;
  Fields<QDialog> f;
  f.build(&dlg);
  setWidgetTag(f.memo, 99);
  dialogTastenEinrichten(&dlg);
  windowkit::showActive(&dlg);
  f.memo->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.memo);
  EXPECT_EQ(f.memo->toPlainText(), "\n");

  TFormMasterDetail form;
  form.setObjectName("frmAuftrag");
  Fields<TFormMasterDetail> g;
  g.build(&form);
  setWidgetTag(g.memo, 99);
  windowkit::showActive(&form);
  g.memo->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(g.memo->toPlainText(), "\n");
  g.first->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), g.memo);
}

TEST_F(Keys, NamedListWindowsFollowTheEnterSwitch) {
  TFormMasterDetail form;
  form.setObjectName("frmBesitzer");
  Fields<TFormMasterDetail> f;
  f.build(&form);
  windowkit::showActive(&form);
  f.memo->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.second);

  bEnterAlsTab = false;
  f.memo->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.memo);
  EXPECT_EQ(f.memo->toPlainText(), "\n");  // the key went on to the control
}

TEST_F(Keys, ButtonsTakeEnterAndEscBeforeTheWindow) {
  QDialog dlg;
  Fields<QDialog> f;
  f.build(&dlg);
  auto* cancel = new QPushButton("Abbrechen", &dlg);
  dlg.layout()->addWidget(cancel);
  setDefaultButton(f.ok);
  setCancelButton(cancel);
  int okClicks = 0, cancelClicks = 0;
  QObject::connect(f.ok, &QPushButton::clicked, [&] { ++okClicks; });
  QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
  dialogTastenEinrichten(&dlg);
  windowkit::showActive(&dlg);

  f.first->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(QApplication::focusWidget(), f.first);

  f.memo->setFocus();  // a multi-line field keeps Enter from the default button
  pressKey(Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);

  cancel->setFocus();  // a focused button is pressed by Enter
  pressKey(Qt::Key_Return);
  EXPECT_EQ(cancelClicks, 1);

  f.first->setFocus();
  pressKey(Qt::Key_Escape);
  EXPECT_EQ(cancelClicks, 2);
  EXPECT_TRUE(dlg.isVisible());  // the cancel button decides
}

TEST_F(Keys, OtherKeysReachTheControlsAndWindowHandlersMayTakeThem) {
  QDialog dlg;
  Fields<QDialog> f;
  f.build(&dlg);
  QString seen;
  installKeyPreview(&dlg, nullptr, [&](QKeyEvent* e) {
    seen += e->text();
    if (e->text() == "x") return true;
    return formKeyPress(&dlg, e);
  });
  windowkit::showActive(&dlg);
  f.first->setFocus();
  pressKey(Qt::Key_A, "a");
  pressKey(Qt::Key_X, "x");
  EXPECT_EQ(seen, "ax");
  EXPECT_EQ(f.first->text(), "a");
  removeKeyPreview(&dlg);
  pressKey(Qt::Key_X, "x");
  EXPECT_EQ(f.first->text(), "ax");
}

TEST_F(Keys, EnterSkipsHiddenAndDisabledControlsAndWraps) {
  QDialog dlg;
  Fields<QDialog> f;
  f.build(&dlg);
  f.memo->setEnabled(false);
  f.ok->hide();
  dialogTastenEinrichten(&dlg);
  windowkit::showActive(&dlg);
  f.first->setFocus();
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.second);
  pressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.first);
}
