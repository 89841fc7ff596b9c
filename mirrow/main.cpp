#include <QApplication>

#include "mirrow/form1.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  suiteui::PrepareApplication(app, QStringLiteral("mirrow"));
  suiteui::QtDialogs dialogs;
  mirrow::Form1 window(dialogs);
  window.show();
  return app.exec();
}
