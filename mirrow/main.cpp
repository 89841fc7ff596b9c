#include <QApplication>

#include "mirrow/form1.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("mirrow"));
  suiteui::QtDialogs dialogs;
  mirrow::Form1 window(dialogs);
  // F1 in any window opens the help, titled like the window.
  suiteui::HelpKey help(dialogs, QStringLiteral("mirrow"), window.windowTitle());
  app.installEventFilter(&help);
  window.show();
  return app.exec();
}
