// The drive-shaft checker's window: inputs of the intermediate shaft and of
// the spline shaft on the left, results with their verdicts on the right,
// "计算分析" runs both checks, "退出" ends the program.
#pragma once

#include <QWidget>

#include <array>

#include "quenby/drive_shaft.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace quenby {

class VerdictLabel;

// Every control of the window, built in one place.
struct Form1Ui {
  std::array<QLineEdit*, kBoxCount> edits{};  // null for the two verdict labels
  std::array<QLabel*, kBoxCount> labels{};    // the caption beside each box; null for the verdicts
  std::array<VerdictLabel*, 2> verdicts{};    // Label10_0, Label10_1
  QGroupBox* groupShaftInputs = nullptr;
  QGroupBox* groupSplineInputs = nullptr;
  QGroupBox* groupShaftResults = nullptr;
  QGroupBox* groupSplineResults = nullptr;
  QPushButton* Command1 = nullptr;  // 计算分析
  QPushButton* Command2 = nullptr;  // 退出

  void SetupUi(QWidget* form);
  QLineEdit* Edit(Box box) const { return edits[static_cast<std::size_t>(box)]; }
};

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

  // The window's caption, also the title of its messages.
  static QString Caption();

 private:
  void CreateConnections();

  void OnInputReturnPressed(Box box);  // Enter: the next input; in the last one, compute
  void OnInputChanged();
  void OnCommand1Clicked();
  void OnCommand2Clicked();

  // Every result box empty, the verdicts empty on the button face.
  void ClearResults();
  // Results and verdicts plain (they belong to the inputs on screen) or
  // struck through (they were worked out from earlier inputs).
  void ShowResultsAsCurrent(bool current);

  Form1Ui ui_;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace quenby
