#include <QApplication>

#include "quenby/form1.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::UseToolkitNumberLocale();
  quenby::Form1 window;
  window.show();
  return app.exec();
}
