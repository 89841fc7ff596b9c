// The yardstick: a plain Qt Widgets window with a few widgets and nothing
// else, started the way the suite's programs start.  "bare zh" gives the
// same window Chinese labels, as the suite's windows have.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool chinese = argc > 1 && QByteArray(argv[1]) == "zh";
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  auto* layout = new QVBoxLayout(&window);
  for (int i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel((chinese ? QStringLiteral("数值 %1") : QStringLiteral("Value %1")).arg(i)));
    row->addWidget(new QLineEdit);
    layout->addLayout(row);
  }
  layout->addWidget(new QLabel(chinese ? QStringLiteral("结果") : QStringLiteral("Result")));
  layout->addWidget(new QPushButton(chinese ? QStringLiteral("计算") : QStringLiteral("Compute")));
  window.show();
  return app.exec();
}
