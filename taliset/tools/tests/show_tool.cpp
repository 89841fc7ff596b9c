// Shows the data manager or the record combiner on a catalogue folder, for a
// look at the window (screenshots) and for timing how long a full catalogue
// takes to appear.  `--make N` first fills the folder with N bearings.
//   taliset_tools_show <folder> editer|combiner [--make N]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/catalogue.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "tools/data_manager.h"
#include "tools/record_combiner.h"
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("taliset"));
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder> editer|combiner [--make N]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string which = argv[2];
  if (argc >= 5 && std::string(argv[3]) == "--make") {
    if (auto r = taliset::records::RewriteCatalogue(folder, taliset::tools::sample::MakeCatalogue(std::atoi(argv[4]))); !r) {
      std::fprintf(stderr, "%s\n", r.error.Message().c_str());
      return 1;
    }
  }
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
