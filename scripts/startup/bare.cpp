// The yardstick: a plain Qt Widgets window with a few widgets and nothing
// else, started the way the suite's programs start.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  auto* layout = new QVBoxLayout(&window);
  for (int i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Value %1").arg(i)));
    row->addWidget(new QLineEdit);
    layout->addLayout(row);
  }
  layout->addWidget(new QLabel(QStringLiteral("Result")));
  layout->addWidget(new QPushButton(QStringLiteral("Compute")));
  window.show();
  return app.exec();
}
