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
  // Every control of the window, built in one place.
  struct Ui {
    QLineEdit* txt1 = nullptr;  // cutting speed
    QLineEdit* txt2 = nullptr;  // workpiece diameter
    QLineEdit* txt3 = nullptr;  // feed per tooth
    QLineEdit* txt4 = nullptr;  // number of cutting edges
    QLabel* lab1 = nullptr;     // S and F
    QPushButton* cmd1 = nullptr;  // 计 算
    QPushButton* cmd3 = nullptr;  // 清 除
    QPushButton* cmd2 = nullptr;  // 退 出
  };

  void SetupUi();
  void CreateConnections();

  // Enter in a box moves on to the next box; in the last one, to 计 算.
  void OnCuttingSpeedEntered();
  void OnDiameterEntered();
  void OnFeedPerToothEntered();
  void OnEdgesEntered();
  void OnInputChanged();  // any change of an input text, typed or written by 清 除
  void OnComputeClicked();
  void OnClearClicked();
  void OnExitClicked();

  // Moves the focus into `box` with its text selected, so typing replaces it.
  static void FocusBox(QLineEdit* box);

  Ui ui_;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace pellan
