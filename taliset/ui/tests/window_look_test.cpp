// The main window's looks with its tool windows open: printing gives the
// printable look to the main window alone and leaves nothing changed; on a
// dark desktop the named grounds stay as they are, the shaft diagram stands
// on the window's ground, and every text on a fixed ground is dark.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main_window_controls.h"
#include "numtext/numtext.h"
#include "records/record_files.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "talisetui/main_window.h"

namespace taliset {
namespace {

using suitetest::Control;
using suitetest::GroundAndInk;
using suiteui::MessageAnswer;

const QColor kWhite(255, 255, 255), kLightCyan(192, 255, 255), kLightGreen(192, 255, 192), kGrey(192, 192, 192);
// The dark desktop's window ground: the border grey of that desktop.
const QColor kDarkWindow(49, 54, 59);

std::string Rgb(const QColor& c) { return c.name().toStdString(); }

// What the eye sees of every control of `top`'s window: shown or hidden,
// enabled or not, and its grounds and texts in the state it is in.
std::vector<std::string> Looks(const QWidget& top, const QStringList& except = {}) {
  std::vector<std::string> looks;
  for (const QWidget* w : top.findChildren<QWidget*>()) {
    if (w->window() != &top || except.contains(w->objectName())) continue;
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    std::string look = w->objectName().toStdString() + " " + w->metaObject()->className() +
                       (w->isHidden() ? " hidden" : " shown") + (w->isEnabled() ? "" : " disabled");
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                     QPalette::Button, QPalette::ButtonText})
      look += " " + Rgb(w->palette().color(group, role));
    looks.push_back(look);
  }
  return looks;
}

// Each control whose look is not as it was, as it was and as it is.
void ExpectSameLooks(const std::vector<std::string>& before, const std::vector<std::string>& now,
                     const std::string& what) {
  ASSERT_EQ(before.size(), now.size()) << what;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] != now[i]) ADD_FAILURE() << what << ":\n  was " << before[i] << "\n  now " << now[i];
}

// Scripted answers, and a look around while the print question is open.
class LookingDialogs : public suitetest::ScriptedDialogs {
 public:
  MessageAnswer Message(QWidget* parent, const suiteui::MessageRequest& request) override {
    if (atQuestion && request.text == QStringLiteral("确定要打印当前窗口?")) atQuestion();
    return ScriptedDialogs::Message(parent, request);
  }
  std::function<void()> atQuestion;
};

class LookTest : public ::testing::Test, protected testing::MainWindowControls {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    BearingRecord bearing;
    bearing.Model = numtext::FixedCharacters("SKF6205", 12);
    bearing.d = 25;
    bearing.e = 0.42f;
    bearing.Y1 = 1.4f;
    bearing.Cr = 14.8f;
    ASSERT_TRUE(records::AppendBearing(records::BearingPath(folder.path().toStdString()), bearing).ok());
    window = std::make_unique<MainWindow>(dialogs, folder.path());
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }
  QWidget& Window() override { return *window; }

  // The record viewer, the data manager and the combiner, as the user opens them.
  void OpenTools() {
    Click("cmdView");
    Action("mnuToolsEditer")->trigger();
    Action("mnuToolsCombiner")->trigger();
    for (const char* name : {"frmView", "frmEditer", "frmCombiner"}) ASSERT_TRUE(Tool(name)->isVisible()) << name;
  }
  QWidget* Tool(const char* name) { return Control<QWidget>(window.get(), QString::fromLatin1(name)); }
  template <class T>
  T* InTool(const char* tool, const char* name) {
    return Control<T>(Tool(tool), QString::fromLatin1(name));
  }
  void Activate(const char* tool) {
    ASSERT_TRUE(suitetest::ShowActive(*Tool(tool))) << tool;
  }
  void Print(MessageAnswer answer) {
    dialogs.messageAnswers = {answer};
    Action("mnuToolsPrint")->trigger();
  }

  QTemporaryDir folder;
  LookingDialogs dialogs;
  std::unique_ptr<MainWindow> window;
};

using PrintLookTest = LookTest;

TEST_F(PrintLookTest, OnlyTheMainWindowTakesThePrintableLookAndNothingStaysChanged) {
  OpenTools();
  const char* const tools[] = {"frmView", "frmEditer", "frmCombiner"};
  std::vector<std::vector<std::string>> before;
  for (const char* tool : tools) before.push_back(Looks(*Tool(tool)));
  // The own-weight box alone comes back in the working look's window colour.
  const QStringList weight = {QStringLiteral("txtWeight")};
  const std::vector<std::string> mainBefore = Looks(*window, weight);

  for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    SCOPED_TRACE(answer == MessageAnswer::Ok ? "printed" : "cancelled");
    int questions = 0;
    dialogs.atQuestion = [&] {
      ++questions;
      EXPECT_TRUE(Button("cmdCompute")->isHidden()) << "the main window is not in its printable look";
      for (std::size_t i = 0; i < std::size(tools); ++i)
        ExpectSameLooks(before[i], Looks(*Tool(tools[i])), std::string(tools[i]) + " while printing");
    };
    Print(answer);
    EXPECT_EQ(questions, 1);
    for (std::size_t i = 0; i < std::size(tools); ++i)
      ExpectSameLooks(before[i], Looks(*Tool(tools[i])), std::string(tools[i]) + " after printing");
    ExpectSameLooks(mainBefore, Looks(*window, weight), "frmMain after printing");
  }
  EXPECT_EQ(dialogs.printed.size(), 1u);
}

// A dark desktop theme from before the window is made, as the desktop gives it.
class DarkDesktopTest : public LookTest {
 protected:
  suitetest::DarkDesktop dark;
};

TEST_F(DarkDesktopTest, BoxesKeepTheirGroundsAndTheTextOnThemIsDark) {
  TypeInto("txtBearingA_0", QStringLiteral("SKF23052"));
  TypeInto("txtParameter_1", QStringLiteral("7.5"));
  suitetest::ExpectInkOn(*Box("txtBearingA_0"), kLightCyan);
  suitetest::ExpectInkOn(*Box("txtParameter_1"), kLightGreen);
  Box("txtWeight")->setText(QStringLiteral("35"));  // shown while the box is disabled
  ASSERT_FALSE(Box("txtWeight")->isEnabled());
  suitetest::ExpectInkOn(*Box("txtWeight"), kLightGreen);
  suitetest::ExpectEveryTextReadable(*window);

  OpenTools();
  // The data manager, adding a bearing: the model box light cyan, the
  // dimension boxes light green, the catalogue on grey.
  Activate("frmEditer");
  QTest::mouseClick(InTool<QPushButton>("frmEditer", "cmdAdd"), Qt::LeftButton);
  auto typeInto = [](QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    suitetest::Type(text);
  };
  typeInto(InTool<QLineEdit>("frmEditer", "txtBearing_0"), QStringLiteral("NU2210E"));
  typeInto(InTool<QLineEdit>("frmEditer", "txtParameter_0"), QStringLiteral("50"));
  suitetest::ExpectInkOn(*InTool<QLineEdit>("frmEditer", "txtBearing_0"), kLightCyan);
  suitetest::ExpectInkOn(*InTool<QLineEdit>("frmEditer", "txtParameter_0"), kLightGreen);
  suitetest::ExpectInkOn(*InTool<QListView>("frmEditer", "lstBearing"), kGrey);
  suitetest::ExpectEveryTextReadable(*Tool("frmEditer"));

  // The viewer's bearing list and its bore box on grey.
  Activate("frmView");
  QTest::mouseClick(InTool<QRadioButton>("frmView", "optParameter_0"), Qt::LeftButton);
  typeInto(InTool<QLineEdit>("frmView", "txtDia"), QStringLiteral("25"));
  suitetest::ExpectInkOn(*InTool<QListView>("frmView", "lstBearing"), kGrey);
  suitetest::ExpectInkOn(*InTool<QLineEdit>("frmView", "txtDia"), kGrey);
  suitetest::ExpectEveryTextReadable(*Tool("frmView"));

  // The combiner's target path on grey.
  suitetest::ExpectInkOn(*InTool<QLineEdit>("frmCombiner", "txtDestination"), kGrey);
  suitetest::ExpectEveryTextReadable(*Tool("frmCombiner"));
}

TEST_F(DarkDesktopTest, TheDiagramStandsOnTheWindowsGroundNotOnTheBoxes) {
  QWidget* diagram = Control<QWidget>(window.get(), QStringLiteral("picA"));
  const GroundAndInk read = suitetest::ReadWidget(*diagram, 0);
  EXPECT_EQ(read.ground, kDarkWindow);
  EXPECT_GE(read.contrast, 4.5) << "lines " << Rgb(read.ink);
}

TEST_F(DarkDesktopTest, ThePrintedPictureIsWhiteWithDarkTextAndTheLookComesBack) {
  TypeInto("txtParameter_1", QStringLiteral("7.5"));
  dialogs.atQuestion = [&] {
    suitetest::ExpectEveryTextReadable(*window);
    // White behind every control, inside the boxes and the marks of the
    // options too (a dark mark would print as chosen).
    for (QWidget* w : window->centralWidget()->findChildren<QWidget*>()) {
      const bool boxOrMark = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
      const QPalette::ColorRole ground = boxOrMark ? QPalette::Base : QPalette::Window;
      if (w->isVisible() && !qobject_cast<QPushButton*>(w) && !w->objectName().startsWith(QLatin1String("qt_"))) {
        EXPECT_EQ(Rgb(w->palette().color(ground)), Rgb(kWhite)) << w->objectName().toStdString();
      }
    }
  };
  Print(MessageAnswer::Ok);
  ASSERT_EQ(dialogs.printed.size(), 1u);
  const QImage page = dialogs.printed[0].image;
  const qreal ratio = page.devicePixelRatio();
  auto printedArea = [&](const char* name) {
    QWidget* w = Control<QWidget>(window.get(), QString::fromLatin1(name));
    const QRect onClient(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size());
    return QRect(onClient.topLeft() * ratio, onClient.size() * ratio).adjusted(2, 2, -2, -2);
  };
  // The diagram, a plain label, a label of a required quantity and a box;
  // white, but for the trace of shade the style gives a frame's inside.
  for (const char* name : {"picA", "lblParameter_0", "lblParameter_1", "txtParameter_1"}) {
    const GroundAndInk read = suitetest::ReadArea(page, printedArea(name));
    EXPECT_GE(std::min({read.ground.red(), read.ground.green(), read.ground.blue()}), 250)
        << name << ": ground " << Rgb(read.ground);
    EXPECT_GE(read.contrast, 4.5) << name << ": ink " << Rgb(read.ink);
  }

  // The working look again: the diagram on the dark window ground, the
  // boxes in their colours, every text readable.
  EXPECT_EQ(suitetest::ReadWidget(*Control<QWidget>(window.get(), QStringLiteral("picA")), 0).ground, kDarkWindow);
  suitetest::ExpectInkOn(*Box("txtParameter_1"), kLightGreen);
  suitetest::ExpectEveryTextReadable(*window);
}

}  // namespace
}  // namespace taliset
