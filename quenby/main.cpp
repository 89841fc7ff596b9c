#include <QApplication>

#include "quenby/form1.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("quenby"));
  suiteui::QtDialogs dialogs;
  quenby::Form1 window(dialogs);
  window.show();
  return app.exec();
}
