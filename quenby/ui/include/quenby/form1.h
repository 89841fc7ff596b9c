// The drive-shaft checker's window: inputs of the intermediate shaft and of
// the spline shaft on the left, results with their verdicts on the right,
// "计算分析" runs both checks, "退出" ends the program.
#pragma once

#include <QWidget>

#include <array>

#include "quenby/drive_shaft.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace quenby {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

  // The window's caption, also the title of its messages.
  static QString Caption();

 private:
  void Command1Click();
  void Command2Click();
  void BuildWindow();

  QLineEdit* BoxEdit(Box box) const;

  std::array<QLineEdit*, kBoxCount> edits_{};  // null for the two verdict labels
  QLabel* verdicts_[2] = {nullptr, nullptr};     // Label10_0, Label10_1
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace quenby
