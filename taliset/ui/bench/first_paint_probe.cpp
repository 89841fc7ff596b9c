// Times a window from the start of main() to the end of its first paint and
// prints the milliseconds.  "first_paint_probe main" shows taliset's main
// window as the program starts it (and prints its size on standard error),
// "first_paint_probe bare [WxH]" a plain Qt window with a few widgets (one
// Chinese label) and nothing else, for comparison, at its own size or at
// W x H pixels; run both alternately, each in a fresh process
// (scripts/first_paint.sh does).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>

#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "suiteui/data_folder.h"
#include "talisetui/main_window.h"

namespace {

// Stamps the end of the window's first frame and then ends the program.  The
// frame is painted and flushed while the window's first expose event is
// handled; the next event the program delivers, to whatever object, comes
// after that — and before anything the program put off until the window was
// on screen (the window icon), which the stamp therefore leaves out.
class FirstFrame : public QObject {
 public:
  FirstFrame(const QElapsedTimer& clock, const QWidget& window) : clock_(clock), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_) return false;
    if (exposed_) {
      done_ = true;
      std::printf("%.2f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    } else if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
               window_.windowHandle()->isExposed()) {
      exposed_ = true;
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  const QWidget& window_;
  bool exposed_ = false;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  if (!bare) suiteui::PrepareApplication(app, QStringLiteral("taliset"));
  suiteui::QtDialogs dialogs;

  std::unique_ptr<QWidget> window;
  if (bare) {
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("功率(P)")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("计  算")));
    int width = 0, height = 0;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) == 2) window->resize(width, height);
  } else {
    window = std::make_unique<taliset::MainWindow>(dialogs, suiteui::DataFolder(QStringLiteral("taliset")));
  }
  FirstFrame frame(clock, *window);
  app.installEventFilter(&frame);  // ahead of the program's own filters
  window->show();
  if (!bare) std::fprintf(stderr, "%dx%d\n", window->width(), window->height());
  return app.exec();
}
