// The data manager and the record viewer on files of 8192 to 32767 records,
// offscreen: what the user waits for until the list is painted.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "records/catalogue.h"
#include "sample_catalogue.h"
#include "suitetest/scripted_dialogs.h"
#include "tools/data_manager.h"
#include "tools/record_viewer.h"

namespace {

using taliset::tools::DataManager;

// Every benchmark shares one temporary directory, kept by the static for the whole run. Each size
// n gets its own subfolder holding n bearings and n shaft systems, written on the first call only,
// so later calls and repeated runs reuse the files and the generation is never timed.
std::filesystem::path Folder(int n) {
  static QTemporaryDir dir;
  const auto folder = std::filesystem::path(dir.path().toStdString()) / std::to_string(n);
  if (!std::filesystem::exists(folder)) {
    std::filesystem::create_directories(folder);
    auto list = taliset::tools::sample::MakeCatalogue(n);
    // Sorted before writing, so the timed loads read a file in the order an update leaves behind.
    taliset::records::SortCatalogue(list);  // as after an update
    taliset::records::RewriteCatalogue(folder, list);
    taliset::tools::sample::WriteShafts(folder, n);
  }
  return folder;
}

// repaint() paints at once instead of queuing the paint, so the time spent drawing the list falls
// inside the timed iteration.
void Paint(DataManager& window) {
  window.findChild<QListView*>(QStringLiteral("lstBearing"))->viewport()->repaint();
}

// Construct, show, load on activation, paint the list.
void BM_DataManagerOpen(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  for (auto _ : state) {
    // A fresh window each iteration, so construction, showing and the first load are timed
    // together; the delete below runs with the timer paused.
    auto* window = new DataManager(dialogs, folder);
    window->show();
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the activation synchronously, so the load it triggers has finished before
    // Paint runs.
    QApplication::sendEvent(window, &activate);
    Paint(*window);
    // Using the listed count keeps the work from being optimised away.
    benchmark::DoNotOptimize(window->ListedRecords().size());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  // Setting n to the record count lets Complexity() fit the times against the file size.
  state.SetComplexityN(state.range(0));
}

// Coming back to the window: reload and repaint.
void BM_DataManagerReload(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  // Built and shown once outside the loop, so each iteration measures only the reload on
  // activation plus the repaint.
  DataManager window(dialogs, folder);
  window.show();
  for (auto _ : state) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    Paint(window);
  }
  state.SetComplexityN(state.range(0));
}

// 更新 while viewing: sort, rewrite through temp.sav with fsync, repaint.
void BM_DataManagerUpdate(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  DataManager window(dialogs, folder);
  window.show();
  QEvent activate(QEvent::WindowActivate);
  // The catalogue is loaded once before the loop, so every timed click updates records already on
  // the list.
  QApplication::sendEvent(&window, &activate);
  auto* update = window.findChild<QPushButton*>(QStringLiteral("cmdUpdate"));
  for (auto _ : state) {
    update->click();
    Paint(window);
  }
  // Any message shown through the scripted dialogs is taken as a failed update; it is checked
  // once, after all the iterations.
  if (!dialogs.messages.empty()) state.SkipWithError("the update failed");
  state.SetComplexityN(state.range(0));
}

// The record viewer: a main window that only stands at the top left.
class StandIn : public taliset::tools::ViewerTarget {
 public:
  QRect MainWindowFrame() const override { return {0, 0, 100, 100}; }
  void PushShaftNumber(const QString&) override {}
  void PushBearing(taliset::tools::PushedBearing, const taliset::records::BearingPush&) override {}
};

void PaintList(QWidget& viewer, const char* list) {
  viewer.findChild<QListView*>(QLatin1String(list))->viewport()->repaint();
}

// The number is put into the object name: Option(viewer, 1) finds "optParameter_1", which lists
// the shaft systems, and 0 lists the bearings.
QRadioButton* Option(QWidget& viewer, int i) {
  return viewer.findChild<QRadioButton*>(QStringLiteral("optParameter_%1").arg(i));
}

// Construct, open (load the shaft systems), paint the list.
void BM_ViewerOpen(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  StandIn main;
  for (auto _ : state) {
    auto* viewer = new taliset::tools::RecordViewer(dialogs, folder, main);
    viewer->Open();
    PaintList(*viewer, "lstGear");
    benchmark::DoNotOptimize(viewer->ListedShafts().size());
    state.PauseTiming();
    delete viewer;
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

// A click on one of the two options: the other file is listed and painted.
void BM_ViewerSwitch(benchmark::State& state, int to) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  StandIn main;
  taliset::tools::RecordViewer viewer(dialogs, folder, main);
  viewer.Open();
  for (auto _ : state) {
    state.PauseTiming();
    // With the timer paused the other option is clicked first, so each timed click really switches
    // views. For to = 0: an untimed click on optParameter_1, then a timed click on optParameter_0
    // and a paint of lstBearing.
    Option(viewer, 1 - to)->click();
    state.ResumeTiming();
    Option(viewer, to)->click();
    PaintList(viewer, to == 1 ? "lstGear" : "lstBearing");
  }
  state.SetComplexityN(state.range(0));
}
void BM_ViewerShowShafts(benchmark::State& state) { BM_ViewerSwitch(state, 1); }
void BM_ViewerShowBearings(benchmark::State& state) { BM_ViewerSwitch(state, 0); }

// 筛 选 with the given text in the filter box, then paint.
void BM_ViewerFilter(benchmark::State& state, const QString& text) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suitetest::ScriptedDialogs dialogs;
  StandIn main;
  taliset::tools::RecordViewer viewer(dialogs, folder, main);
  viewer.Open();
  // The view is switched to the bearings and the filter text is set once, so each timed iteration
  // is only the select click and the paint.
  Option(viewer, 0)->click();
  viewer.findChild<QLineEdit*>(QStringLiteral("txtDia"))->setText(text);
  auto* select = viewer.findChild<QPushButton*>(QStringLiteral("cmdSelect"));
  for (auto _ : state) {
    select->click();
    PaintList(viewer, "lstBearing");
  }
  if (!dialogs.messages.empty()) state.SkipWithError("the listing failed");
  state.SetComplexityN(state.range(0));
}
void BM_ViewerFilterBore(benchmark::State& state) { BM_ViewerFilter(state, QStringLiteral("120")); }
// An empty filter text lists every bearing in the file.
void BM_ViewerFilterAll(benchmark::State& state) { BM_ViewerFilter(state, QString()); }

// Each benchmark runs at 8192, 16384 and 32767 records and reports milliseconds; Complexity() uses
// the n set by SetComplexityN.
BENCHMARK(BM_DataManagerOpen)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DataManagerReload)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DataManagerUpdate)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ViewerOpen)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ViewerShowShafts)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ViewerShowBearings)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ViewerFilterBore)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ViewerFilterAll)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
