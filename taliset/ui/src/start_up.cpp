/*
 * Builds the single-copy rule from a fixed key, the main window's caption and a message.
 */
#include "talisetui/start_up.h"

#include "talisetui/main_window.h"

namespace taliset {

suiteui::SingleCopyRule SingleCopy() {
  return {QStringLiteral("taliset"), MainWindow::Caption(), QStringLiteral("已有一个程序实例运行")};
}

}  // namespace taliset
