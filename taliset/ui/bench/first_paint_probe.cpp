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

#include <cstdio>
#include <cstring>
#include <memory>

#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "talisetui/main_window.h"

namespace {

// Ends the program once the window's first frame has been painted and
// flushed: the update request paints every widget before it returns.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(const QElapsedTimer& clock) : clock_(clock) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        std::printf("%.2f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  if (!bare) suiteui::PrepareApplication(app, QStringLiteral("taliset"));
  suiteui::QtDialogs dialogs;
  FirstFrame frame(clock);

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
    window = std::make_unique<taliset::MainWindow>(dialogs);
  }
  window->installEventFilter(&frame);
  window->show();
  if (!bare) std::fprintf(stderr, "%dx%d\n", window->width(), window->height());
  return app.exec();
}
