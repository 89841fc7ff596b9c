// The cutting speed window: four boxes filled from the keyboard, Enter after
// each, Enter on 计 算 to compute, Enter on 清 除 to start the next case.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace pellan {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

 private:
  void Compute();  // 计 算
  void Clear();    // 清 除
  // Moves the focus into `box` with its text selected, so typing replaces it.
  static void FocusBox(QLineEdit* box);

  QLineEdit* txt1_ = nullptr;
  QLineEdit* txt2_ = nullptr;
  QLineEdit* txt3_ = nullptr;
  QLineEdit* txt4_ = nullptr;
  QLabel* lab1_ = nullptr;
  QPushButton* cmd1_ = nullptr;
  QPushButton* cmd2_ = nullptr;
  suiteui::DialogSeam& dialogs_;
  QPushButton* cmd3_ = nullptr;
};

}  // namespace pellan
