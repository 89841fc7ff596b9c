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

// Every control of the window, built in one place.
struct Form1Ui {
  QLineEdit* txt1 = nullptr;  // cutting speed
  QLineEdit* txt2 = nullptr;  // workpiece diameter
  QLineEdit* txt3 = nullptr;  // feed per tooth
  QLineEdit* txt4 = nullptr;  // number of cutting edges
  QLabel* lab1 = nullptr;     // S and F
  QPushButton* cmd1 = nullptr;  // 计 算
  QPushButton* cmd3 = nullptr;  // 清 除
  QPushButton* cmd2 = nullptr;  // 退 出

  void SetupUi(QWidget* form);
};

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

 private:
  void CreateConnections();

  void OnTxt1ReturnPressed();
  void OnTxt2ReturnPressed();
  void OnTxt3ReturnPressed();
  void OnTxt4ReturnPressed();
  void OnInputChanged();  // any change of an input text, typed or written by 清 除
  void OnCmd1Clicked();  // 计 算
  void OnCmd3Clicked();  // 清 除
  void OnCmd2Clicked();  // 退 出

  // Moves the focus into `box` with its text selected, so typing replaces it.
  static void FocusBox(QLineEdit* box);

  Form1Ui ui_;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace pellan
