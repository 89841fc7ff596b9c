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

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

  // The window's caption, also the title of its messages.
  static QString Caption();

 private:
  // Every control of the window, built in one place.  A box and its caption
  // stand at the index of the quantity they show.
  struct Ui {
    std::array<QLineEdit*, kQuantityCount> edits{};  // Text1_0 ... Text13; null for the two verdicts
    std::array<QLabel*, kQuantityCount> labels{};    // the caption beside each box; null for the verdicts
    std::array<VerdictLabel*, 2> verdicts{};          // Label10_0, Label10_1
    QGroupBox* groupShaftInputs = nullptr;
    QGroupBox* groupSplineInputs = nullptr;
    QGroupBox* groupShaftResults = nullptr;
    QGroupBox* groupSplineResults = nullptr;
    QPushButton* Command1 = nullptr;  // 计算分析
    QPushButton* Command2 = nullptr;  // 退出
  };

  void SetupUi();
  void CreateConnections();
  QLineEdit* Edit(Quantity quantity) const { return ui_.edits[static_cast<std::size_t>(quantity)]; }

  void OnInputEntered(Quantity input);  // Enter: the next input; in the last one, compute
  void OnInputChanged();
  void OnComputeClicked();
  void OnExitClicked();

  // Every result box empty, the verdicts empty on the button face.
  void ClearResults();
  // Results and verdicts plain (they belong to the inputs on screen) or
  // struck through (they were worked out from earlier inputs).
  void ShowResultsAsCurrent(bool current);

  Ui ui_;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace quenby
