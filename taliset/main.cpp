/*
 * Starts the taliset Qt application: it refuses a second running copy, installs the help key for
 * every window, then shows the main window on its data folder and runs the event loop.
 */
#include <QApplication>

#include "suiteui/data_folder.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"
#include "suiteui/look.h"
#include "talisetui/main_window.h"
#include "talisetui/start_up.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("taliset"));
  suiteui::QtDialogs dialogs;
  // A refused second copy still ends the process with exit code 0.
  if (suiteui::RefuseSecondCopy(dialogs, taliset::SingleCopy())) return 0;
  suiteui::HelpKey help(dialogs, QStringLiteral("taliset"), taliset::MainWindow::Caption());
  app.installEventFilter(&help);
  taliset::MainWindow window(dialogs, suiteui::DataFolder(QStringLiteral("taliset")));
  window.show();
  return app.exec();
}
