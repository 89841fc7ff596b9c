// The gear geometry window: the eight inputs of a gear pair, the transverse
// parameters and proposed shift coefficients (recomputed at every keystroke),
// the geometry of both gears on "计算", and the twenty-line printout on
// "打印".
//
// Results are never shown or printed for inputs other than the ones on the
// screen: an input change (or an edit of a shift coefficient) empties the
// geometry boxes and forgets the geometry until the next "计算", "计算"
// refuses to work from inputs whose transverse step failed, items 1 to 6 are
// struck through while they belong to earlier inputs, and "打印" prints only
// the values that belong to the texts on the screen.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string_view>

#include "mirrow/gear_geometry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace mirrow {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);

  // The window's caption.
  static QString Caption();
  // The program's title, which every message box of the program carries.
  static QString Title();

 private:
  // Every control of the window, built in one place.
  struct Ui {
    QGroupBox* Frame1 = nullptr;  // 初始参数
    QGroupBox* Frame2 = nullptr;  // 取变位系数
    QGroupBox* Frame3 = nullptr;  // 计算结果

    // Inputs, in the order the transverse step reads them.
    QLineEdit* Text1 = nullptr;   // Mn
    QLineEdit* Text2 = nullptr;   // Alpha
    QLineEdit* Text5 = nullptr;   // Beta
    QLineEdit* Text8 = nullptr;   // Z1
    QLineEdit* Text9 = nullptr;   // Z2
    QLineEdit* Text10 = nullptr;  // Han*
    QLineEdit* Text11 = nullptr;  // Cn*
    QLineEdit* Text3 = nullptr;   // B

    // The two chosen shift coefficients of item 7 (the other boxes of items
    // 1 to 20 are reached by name through `boxes`).
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text16 = nullptr;

    QPushButton* Command1 = nullptr;  // 计算
    QPushButton* Command3 = nullptr;  // 打印
    QPushButton* Command2 = nullptr;  // 退出

    QHash<QString, QLineEdit*> boxes;  // every text box by its name
  };

  void SetupUi();
  void CreateConnections();
  void FormLoad();

  QList<QLineEdit*> InputBoxes() const;
  QList<QLineEdit*> TransverseResultBoxes() const;  // items 1 to 6
  QList<QLineEdit*> GeometryBoxes() const;          // items 8 to 20, in the order they are written
  // The box showing a quantity of items 1 to 20 ("Mt" ... "Wkn2").
  QLineEdit* BoxOf(std::string_view quantity) const;

  void OnInputChanged();
  void OnXn1Changed();  // the chosen shift coefficients of item 7
  void OnXn2Changed();
  void OnComputeClicked();
  void OnPrintClicked();
  void OnExitClicked();

  // The transverse step on the current input texts; shows items 1 to 7 when
  // it succeeds.
  void RunTransverse();
  void ShowTransverse();
  void ShowGeometry();
  // Items 8 to 20 back to "not computed": empty boxes, unset values.
  void ForgetResults();
  void ShowInputDataWrong();
  // What of the state belongs to the texts on the screen: everything after
  // a successful transverse step (but a coefficient whose box could not be
  // read), nothing after a failed one.
  GearState PrintableState() const;
  // What "打印" sends to the printer at this moment: one entry a line.
  QStringList PrintoutLines() const;

  Ui ui_;
  GearState state_;
  // False while the inputs on the screen have not passed the transverse step,
  // or while a shift coefficient box holds a text that could not be read:
  // the state then no longer matches what the screen shows.
  bool transverseCurrent_ = false;
  bool xn1Read_ = true;
  bool xn2Read_ = true;
  suiteui::DialogSeam& dialogs_;
};

}  // namespace mirrow
