/*
 * Starts the chain drive program: sets up the Qt application, returns 0 when RefuseSecondCopy
 * reports another copy, then shows the sheet window with app-wide F1 help and runs the event loop.
 */
#include <QApplication>

#include "corvane/form_lian.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("corvane"));
  suiteui::QtDialogs dialogs;
  if (suiteui::RefuseSecondCopy(dialogs, corvane::SingleCopy())) return 0;
  corvane::FormLian window(dialogs);
  // F1 in any window opens the help, titled like the window.
  suiteui::HelpKey help(dialogs, QStringLiteral("corvane"), window.windowTitle());
  app.installEventFilter(&help);
  window.show();
  return app.exec();
}
