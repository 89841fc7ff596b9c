// The data manager on catalogues of 8192 to 32767 bearings, offscreen: what
// the user waits for until the list is painted.
#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "records/catalogue.h"
#include "sample_catalogue.h"
#include "suiteui/dialogs.h"
#include "tools/data_manager.h"

namespace {

using taliset::tools::DataManager;

std::filesystem::path Folder(int n) {
  static QTemporaryDir dir;
  const auto folder = std::filesystem::path(dir.path().toStdString()) / std::to_string(n);
  if (!std::filesystem::exists(folder)) {
    std::filesystem::create_directories(folder);
    auto list = taliset::tools::sample::MakeCatalogue(n);
    taliset::records::SortCatalogue(list);  // as after an update
    taliset::records::RewriteCatalogue(folder, list);
  }
  return folder;
}

void Paint(DataManager& window) {
  window.findChild<QListView*>(QStringLiteral("lstBearing"))->viewport()->repaint();
}

// Construct, show, load on activation, paint the list.
void BM_DataManagerOpen(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suiteui::ScriptedDialogs dialogs;
  for (auto _ : state) {
    auto* window = new DataManager(dialogs, folder);
    window->show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    Paint(*window);
    benchmark::DoNotOptimize(window->ListedRecords().size());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

// Coming back to the window: reload and repaint.
void BM_DataManagerReload(benchmark::State& state) {
  const auto folder = Folder(static_cast<int>(state.range(0)));
  suiteui::ScriptedDialogs dialogs;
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
  suiteui::ScriptedDialogs dialogs;
  DataManager window(dialogs, folder);
  window.show();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  auto* update = window.findChild<QPushButton*>(QStringLiteral("cmdUpdate"));
  for (auto _ : state) {
    update->click();
    Paint(window);
  }
  if (!dialogs.messages.empty()) state.SkipWithError("the update failed");
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_DataManagerOpen)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DataManagerReload)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DataManagerUpdate)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
