#include "talisetui/start_up.h"

#include "suiteui/dialogs.h"
#include "talisetui/main_window.h"

namespace taliset {

bool AnotherCopyRuns(suiteui::DialogSeam& dialogs) {
  if (!dialogs.OtherCopyRunning(QStringLiteral("taliset"))) return false;
  suiteui::ShowMessage(dialogs, nullptr, MainWindow::Caption(), QStringLiteral("已有一个程序实例运行"));
  return true;
}

}  // namespace taliset
