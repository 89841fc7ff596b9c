// Shows the data manager, the record combiner or the record viewer on a
// data folder, for a look at the window (screenshots) and for timing how long
// full files take to appear.  `--make N` first fills the folder with N
// bearings (and, for the viewer, N shaft systems).
//   taliset_tools_show <folder> editer|combiner|viewer [--make N] [--bearings]
// The viewer is timed from each user action to the list's next picture:
// opening (after a stand-in main window has been shown, so the toolkit's
// start-up is not counted), switching views, filtering; `--bearings` leaves
// it showing the bearing list.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "records/catalogue.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "tools/data_manager.h"
#include "tools/record_combiner.h"
#include "tools/record_viewer.h"
#include "sample_catalogue.h"

namespace {

class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// The main window as the viewer sees it: a window at the top left of the
// screen, shown before the viewer as the real one is.
class StandInMainWindow : public taliset::tools::ViewerTarget {
 public:
  StandInMainWindow() : label_(QStringLiteral("主窗口")) {
    label_.setFont(suiteui::SongFont(10.5));
    label_.setGeometry(0, 0, 160, 400);
  }
  QWidget& Window() { return label_; }
  QRect MainWindowFrame() const override { return label_.frameGeometry(); }
  void PushShaftNumber(const QString& number) override {
    std::printf("pushed number %s\n", number.toUtf8().constData());
    std::fflush(stdout);
  }
  void PushBearing(taliset::tools::PushedBearing bearing, const taliset::records::BearingPush& push) override {
    std::printf("pushed bearing %c: %s %s %s %s %s type %d\n", bearing == taliset::tools::PushedBearing::A ? 'A' : 'B',
                push.model.c_str(), push.texts.values[0].c_str(), push.texts.values[1].c_str(),
                push.texts.values[2].c_str(), push.texts.values[3].c_str(), push.texts.type);
    std::fflush(stdout);
  }

 private:
  QLabel label_;
};

// Runs `action` and waits for the list's next picture; the time in between.
double UntilPainted(FirstPaint& paint, const std::function<void()>& action) {
  QCoreApplication::processEvents();
  paint.painted = false;
  QElapsedTimer timer;
  timer.start();
  action();
  while (!paint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

int ShowViewer(const std::filesystem::path& folder, bool bearings) {
  suiteui::QtDialogs dialogs;
  StandInMainWindow main;
  FirstPaint paint;
  main.Window().installEventFilter(&paint);
  main.Window().show();
  while (!paint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  main.Window().removeEventFilter(&paint);
  auto* viewer = new taliset::tools::RecordViewer(dialogs, folder, main);
  auto* shafts = viewer->findChild<QListView*>(QStringLiteral("lstGear"));
  auto* list = viewer->findChild<QListView*>(QStringLiteral("lstBearing"));
  shafts->viewport()->installEventFilter(&paint);
  list->viewport()->installEventFilter(&paint);
  auto* optShafts = viewer->findChild<QRadioButton*>(QStringLiteral("optParameter_1"));
  auto* optBearings = viewer->findChild<QRadioButton*>(QStringLiteral("optParameter_0"));
  auto* dia = viewer->findChild<QLineEdit*>(QStringLiteral("txtDia"));
  auto* select = viewer->findChild<QPushButton*>(QStringLiteral("cmdSelect"));
  auto report = [](const char* what, double ms) {
    std::printf("%-40s %7.1f ms\n", what, ms);
    std::fflush(stdout);
  };
  report("open (load shaft systems, show, paint)", UntilPainted(paint, [&] { viewer->Open(); }));
  std::printf("  %zu shaft systems listed\n", viewer->ListedShafts().size());
  for (int i = 0; i < 3; ++i) {
    report("switch to the bearings", UntilPainted(paint, [&] { optBearings->click(); }));
    report("filter 120", UntilPainted(paint, [&] { dia->setText(QStringLiteral("120")); select->click(); }));
    std::printf("  %zu bearings of bore 120\n", viewer->ListedBearings().size());
    report("filter empty (all)", UntilPainted(paint, [&] { dia->clear(); select->click(); }));
    std::printf("  %zu bearings listed\n", viewer->ListedBearings().size());
    report("switch to the shaft systems", UntilPainted(paint, [&] { optShafts->click(); }));
  }
  if (bearings) {
    optBearings->click();
    list->setCurrentIndex(list->model()->index(2, 0));
  } else {
    shafts->setCurrentIndex(shafts->model()->index(2, 0));
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("taliset"));
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> editer|combiner|viewer [--make N] [--bearings]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string which = argv[2];
  if (argc >= 5 && std::string(argv[3]) == "--make") {
    if (auto r = taliset::records::RewriteCatalogue(folder, taliset::tools::sample::MakeCatalogue(std::atoi(argv[4]))); !r) {
      std::fprintf(stderr, "%s\n", r.error.Message().c_str());
      return 1;
    }
    if (which == "viewer") taliset::tools::sample::WriteShafts(folder, std::atoi(argv[4]));
  }
  if (which == "viewer") return ShowViewer(folder, std::string(argv[argc - 1]) == "--bearings");
  suiteui::QtDialogs dialogs;
  QElapsedTimer timer;
  timer.start();
  QWidget* window = nullptr;
  FirstPaint paint;
  if (which == "editer") {
    auto* editer = new taliset::tools::DataManager(dialogs, folder);
    editer->findChild<QListView*>(QStringLiteral("lstBearing"))->viewport()->installEventFilter(&paint);
    window = editer;
  } else {
    window = new taliset::tools::RecordCombiner(dialogs, folder);
    window->installEventFilter(&paint);
  }
  window->show();
  window->activateWindow();
  while (!paint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  std::printf("shown and painted after %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
  // Coming back to the window reloads the catalogue and repaints the list.
  for (int i = 0; i < 5; ++i) {
    paint.painted = false;
    timer.restart();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    window->update();
    while (!paint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("activation: reloaded and repainted after %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::fflush(stdout);
  return app.exec();
}
