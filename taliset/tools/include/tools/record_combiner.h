// The record combiner: appends to the catalogue bearing.sav every plausible
// bearing of another catalogue file whose model it does not hold yet.
#pragma once

#include <QWidget>

#include <array>
#include <filesystem>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace taliset::tools {

class RecordCombiner : public QWidget {
  Q_OBJECT

 public:
  // `folder` is where bearing.sav lives.  The window is discarded when it
  // closes, so every opening counts the catalogue afresh.
  RecordCombiner(suiteui::DialogSeam& dialogs, std::filesystem::path folder, QWidget* parent = nullptr);

 private:
  // Every control of the window, built in one place.
  struct Ui {
    QGroupBox* fraFiles = nullptr;
    std::array<QLabel*, 2> Label1{};  // 源文件, 目标文件
    QLineEdit* txtResource = nullptr;     // the chosen source
    QPushButton* cmdOpenFile = nullptr;   // <<<
    QLineEdit* txtDestination = nullptr;  // bearing.sav
    QLabel* lblView = nullptr;            // record counts
    QPushButton* cmdStart = nullptr;      // 开 始
    QPushButton* cmdExit = nullptr;       // 退 出>>
  };

  void SetupUi();
  void CreateConnections();

  void OnChooseSourceClicked();  // <<<
  void OnSourceChanged();
  void OnMergeClicked();         // 开 始
  void OnExitClicked();          // 退 出>>

  Ui ui_;
  suiteui::DialogSeam& dialogs_;
  const std::filesystem::path target_;
  std::filesystem::path sourcePath_;  // the file last chosen in the dialog
};

}  // namespace taliset::tools
