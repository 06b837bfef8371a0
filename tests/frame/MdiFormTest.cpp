#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>

#include "WindowKit.h"
#include "datastore/uTranslate.h"
#include "frame/ui/uFormMasterDetail.h"
#include "platform/IniFile.h"

using windowkit::TempMainIni;

namespace {

// A list window as the program builds them: sized and placed in its constructor, layout saved on close.
class TfrmProbe : public TFormMasterDetail {
 public:
  static inline int created = 0;
  static inline int activations = 0;
  static inline bool mayClose = true;

  explicit TfrmProbe(QWidget* parent = nullptr) : TFormMasterDetail(parent) {
    ++created;
    setObjectName("frmProbe");
    auto* layout = new QVBoxLayout(this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName("editName");
    layout->addWidget(edit);
    resize(scaleDPI(400), scaleDPI(300));
    fensterPositionLaden(this);
  }

 protected:
  void FormActivate() override { ++activations; }
  bool FormCloseQuery() override { return mayClose; }
  void FormClose() override { fensterPositionSpeichern(this); }
};

QPointer<TfrmProbe> frmProbe;

class MdiWindows : public ::testing::Test {
 protected:
  TempMainIni ini;
  QMdiArea area;
  QStringList calls;

  void SetUp() override {
    setScreenDpi(96);
    area.resize(900, 700);
    windowkit::showActive(&area);
    setMdiArea(&area);
    onTabHinzu = [this](const QString& c) { calls << "add " + c; };
    onTabEntfernen = [this](const QString& c) { calls << "remove " + c; };
    onTabWaehlen = [this](const QString& c) { calls << "select " + c; };
    TfrmProbe::created = TfrmProbe::activations = 0;
    TfrmProbe::mayClose = true;
  }
  void TearDown() override {
    delete frmProbe;
    setMdiArea(nullptr);
    onTabHinzu = nullptr;
    onTabEntfernen = nullptr;
    onTabWaehlen = nullptr;
    setScreenDpi(0);
  }
  static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(MdiWindows, SecondOpenBringsTheOpenWindowToTheFront) {
  TfrmProbe* first = fensterOeffnen(frmProbe, "Adressen");
  ASSERT_TRUE(first);
  EXPECT_EQ(frmProbe, first);
  ASSERT_TRUE(first->subWindow());
  EXPECT_EQ(first->subWindow()->mdiArea(), &area);

  QMdiSubWindow* other = area.addSubWindow(new QWidget);
  other->show();
  area.setActiveSubWindow(other);
  ASSERT_NE(area.activeSubWindow(), first->subWindow());

  EXPECT_EQ(fensterOeffnen(frmProbe, "Adressen"), first);
  EXPECT_EQ(TfrmProbe::created, 1);
  EXPECT_EQ(area.activeSubWindow(), first->subWindow());
  EXPECT_EQ(calls.count("add " + _("Adressen")), 1);
}

TEST_F(MdiWindows, TabHooksGetTheTranslatedCaption) {
  fensterOeffnen(frmProbe, "Adressen");
  const QString tab = _("Adressen");
  ASSERT_GE(calls.size(), 2);
  EXPECT_EQ(calls[0], "add " + tab);  // added before the window shows and selects it
  EXPECT_EQ(calls[1], "select " + tab);
  EXPECT_EQ(TfrmProbe::activations, 1);

  calls.clear();
  frmProbe->close();
  flushDeletes();
  EXPECT_EQ(calls, QStringList{"remove " + tab});
  EXPECT_TRUE(frmProbe.isNull());  // freed, and the window variable cleared
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(MdiWindows, ReopenedWindowComesBackWhereItWas) {
  fensterOeffnen(frmProbe, "Adressen");
  const QSize client = frmProbe->size();
  EXPECT_EQ(client, QSize(400, 300));  // the frame was sized around the window
  frmProbe->subWindow()->setGeometry(37, 41, 500, 350);
  frmProbe->close();
  flushDeletes();
  EXPECT_EQ(IniFile(ini.path()).readString("frmProbe", "Fenster"), "41,37,350,500");

  fensterOeffnen(frmProbe, "Adressen");
  EXPECT_EQ(frmProbe->subWindow()->geometry(), QRect(37, 41, 500, 350));

  frmProbe->subWindow()->showMaximized();
  frmProbe->subWindow()->close();  // closed through its frame
  flushDeletes();
  EXPECT_EQ(IniFile(ini.path()).readString("frmProbe", "Fenster"), "-1,-1,-1,-1");
  fensterOeffnen(frmProbe, "Adressen");
  EXPECT_TRUE(frmProbe->subWindow()->isMaximized());
}

TEST_F(MdiWindows, EscClosesUnlessTheWindowObjects) {
  fensterOeffnen(frmProbe, "Adressen");
  frmProbe->findChild<QLineEdit*>("editName")->setFocus();
  TfrmProbe::mayClose = false;
  windowkit::pressKey(Qt::Key_Escape);
  flushDeletes();
  ASSERT_FALSE(frmProbe.isNull());
  EXPECT_TRUE(frmProbe->subWindow()->isVisible());
  EXPECT_FALSE(calls.contains("remove " + _("Adressen")));

  TfrmProbe::mayClose = true;
  windowkit::pressKey(Qt::Key_Escape);
  flushDeletes();
  EXPECT_TRUE(frmProbe.isNull());
  EXPECT_TRUE(calls.contains("remove " + _("Adressen")));
}

TEST_F(MdiWindows, WithoutMdiAreaTheWindowStandsAlone) {
  setMdiArea(nullptr);
  fensterOeffnen(frmProbe, "Notizen");
  ASSERT_TRUE(frmProbe);
  EXPECT_EQ(frmProbe->subWindow(), nullptr);
  EXPECT_TRUE(frmProbe->isWindow());
  frmProbe->close();
  flushDeletes();
  EXPECT_TRUE(frmProbe.isNull());
  EXPECT_TRUE(calls.contains("remove " + _("Notizen")));
}
