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

namespace {

std::vector<taliset::BearingRecord> MakeCatalogue(int n) {
  const char* const prefixes[] = {"NSK", "SKF", "FAG", "NTN", "KOY", "TIM", "HRB", "ZWZ", "LYC", "INA", "NAC"};
  std::vector<taliset::BearingRecord> list;
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int i = 0; i < n; ++i) {
    taliset::BearingRecord r;
    char model[32];
    std::snprintf(model, sizeof model, "%s%05d", i % 7 == 3 ? "轴承" : prefixes[next() % 11], i);
    r.Model = std::string(model) + std::string(12 - std::min<std::size_t>(12, std::string(model).size()), ' ');
    r.Type = static_cast<std::uint8_t>(next() % 5);
    r.d = static_cast<std::int16_t>(10 + next() % 500);
    r.D = static_cast<std::int16_t>(r.d * 2);
    r.B = static_cast<std::int16_t>(r.d / 3 + 5);
    r.e = static_cast<float>(next() % 1000) / 1000.0f;
    r.Y1 = 1.0f + static_cast<float>(next() % 900) / 1000.0f;
    r.Y2 = 1.5f + static_cast<float>(next() % 900) / 1000.0f;
    r.Cr = 10.0f + static_cast<float>(next() % 90000) / 10.0f;
    list.push_back(r);
  }
  return list;
}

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
    if (auto r = taliset::records::RewriteCatalogue(folder, MakeCatalogue(std::atoi(argv[4]))); !r) {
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
