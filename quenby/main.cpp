#include <QApplication>

#include "quenby/form1.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("quenby"));
  suiteui::QtDialogs dialogs;
  quenby::Form1 window(dialogs);
  // F1 in any window opens the help, titled like the window.
  suiteui::HelpKey help(dialogs, QStringLiteral("quenby"), window.windowTitle());
  app.installEventFilter(&help);
  window.show();
  return app.exec();
}
