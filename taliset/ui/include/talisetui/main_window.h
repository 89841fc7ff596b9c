// taliset's main window (frmMain): every input of a shaft-system calculation,
// the shaft diagram, the two lives, and the commands that open the tools.
//
// The class is large, so its code lives in several files:
//   main_window.cpp            controls, menus, connections, tab order
//   main_window_reactions.cpp  change reactions, type switching, compute,
//                              clear, load and shutdown
//   main_window_records.cpp    saving, the look-ups from the record files,
//                              the result report, the detailed export and
//                              the calculation report (PDF and printout)
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/life_reporter.h"
#include "engine/shaft_state.h"
#include "report/document.h"
#include "tools/life_curve.h"
#include "tools/record_viewer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace suiteui {
class DialogSeam;
}

namespace taliset {

namespace tools {
class ModifiedLifeWindow;
}

class KeyBox;
class ShaftDiagram;

// The two bearings of the shaft.
enum class Bearing { A, B };

class MainWindow : public QMainWindow, private LifeReporter, public tools::ViewerTarget {
  Q_OBJECT

 public:
  // `dataFolder` holds gear.sav and bearing.sav (the program's start-up
  // finds it with suiteui::DataFolder; tests hand in a folder of their own).
  MainWindow(suiteui::DialogSeam& dialogs, const QString& dataFolder, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's caption, also the title of its messages.
  static QString Caption();

  // The inputs as the window shows them now.
  ShaftInputs CurrentInputs() const;
  // What the last computation left (also what a partial run left).
  const ShaftSystemState& State() const { return state_; }

  // Selects a bearing type the way a user's choice does: the type switching
  // runs even when the list already shows that entry.
  void SelectBearingType(Bearing bearing, int code);

  // What the record viewer pushes into the window.
  QRect MainWindowFrame() const override;
  void PushShaftNumber(const QString& number) override;
  void PushBearing(tools::PushedBearing bearing, const records::BearingPush& push) override;

  // The number look-up, as Enter in the record-number box starts it: puts
  // `number` into the box and, when gear.sav holds that number (by the
  // records' key rule, whatever the case of its letters),
  // fills the window with the stored shaft system and its catalogue bearings.
  // Not found: nothing else changes.
  void LoadByNumber(const QString& number);

  const std::filesystem::path& DataFolderPath() const { return dataFolder_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Every control of the window, built in one place.
  struct Ui {
    QWidget* central = nullptr;
    QGroupBox* fraPicture = nullptr;
    ShaftDiagram* picA = nullptr;
    QGroupBox* fraParameter = nullptr;
    std::array<QLabel*, 11> lblParameter{};  // 0, 1, 2, 4, 5 names; 6, 7, 9, 10 units
    std::array<QLineEdit*, 5> txtParameter{};
    QGroupBox* fraAssemble = nullptr;
    QRadioButton* optAssembleA = nullptr;
    QRadioButton* optAssembleB = nullptr;
    QGroupBox* fraResult = nullptr;
    QLabel* lblResultA = nullptr;
    QLabel* lblResultB = nullptr;
    QGroupBox* fraGear = nullptr;
    std::array<QLabel*, 8> lblGear{};
    std::array<QLineEdit*, 8> txtGear{};
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QRadioButton*, 2> optDirection1{};
    std::array<QRadioButton*, 2> optDirection2{};
    QGroupBox* fraBearingA = nullptr;
    std::array<QLabel*, 7> lblBearingA{};  // 0..4 names, 6 the unit
    std::array<QLineEdit*, 5> txtBearingA{};
    QComboBox* cboTypeA = nullptr;
    QGroupBox* fraBearingB = nullptr;
    std::array<QLabel*, 7> lblBearingB{};
    std::array<QLineEdit*, 5> txtBearingB{};
    QComboBox* cboTypeB = nullptr;
    QCheckBox* chkWeight = nullptr;
    QLineEdit* txtWeight = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdSaveResult = nullptr;
    QPushButton* cmdSaveParameter = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;

    QMenu* MnuOperation = nullptr;
    QAction* mnuView = nullptr;
    QAction* mnuCompute = nullptr;
    QAction* mnuModifiedLife = nullptr;  // 修正寿命…
    QAction* mnuSaveResult = nullptr;
    QAction* mnuExportPdf = nullptr;
    QAction* mnuPrintReport = nullptr;
    QAction* mnuSaveParameter = nullptr;
    QAction* mnuClear = nullptr;
    QAction* mnuSpace1 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuToolsCombiner = nullptr;
    QAction* mnuToolsEditer = nullptr;
    QAction* mnuToolsPrint = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuExplain = nullptr;
    QAction* mnuSpace2 = nullptr;
    QAction* Test = nullptr;
  };

  // ---- construction (main_window.cpp)
  void SetupUi();
  QWidget* BuildPictureFrame();
  QWidget* BuildParameterFrame();
  QWidget* BuildAssembleAndResult();
  QWidget* BuildGearFrame();
  QWidget* BuildBearingFrame(Bearing bearing);
  QWidget* BuildButtonColumn();
  void CreateActions();
  void BindButtonsToActions();
  void CreateMenus();
  void CreateConnections();
  void SetTabOrder();

  // ---- reactions (main_window_reactions.cpp)
  void OnComputeClicked();
  void OnModifiedLifeClicked();   // the modified-life window, on the shaft system on screen
  void OnClearClicked();
  void OnExitClicked();
  void OnViewClicked();           // record viewer, with the records
  void OnSaveResultClicked();     // result report, with the reports
  void OnExportPdfClicked();      // the calculation report as a PDF file
  void OnPrintReportClicked();    // the calculation report on the printer
  void OnSaveParameterClicked();  // save parameters, with the records
  void OnToolsCombinerClicked();
  void OnToolsEditerClicked();
  void OnToolsPrintClicked();
  void OnExplainClicked();
  void OnTestClicked();           // detailed calculation export
  void OnNumberEnter();           // look-up by record number
  void OnModelAEnter();           // look-up by bearing model
  void OnModelBEnter();
  void OnKeyBoxLeft(KeyBox* box);
  void OnInputChanged();          // most inputs: both save commands go stale
  void OnGearChanged();           // gear data: the saved parameters stay valid
  void OnWeightClicked();
  void ShowNoLives();             // the captions without a life
  void OnTypeAChanged(int code);
  void OnTypeBChanged(int code);

  // What a computation tells the window.
  void ShowInformation(std::string_view text) override;
  void SetLifeCaption(LifeOf bearing, std::string_view caption) override;
  void OfferResult(ResultUse use) override;

  // ---- records and reports (main_window_records.cpp)
  void UpperCaseKeyBoxes();
  void SelectWholeNumber();
  // A catalogue bearing by its model key; a file failure is shown.  True when
  // found.
  bool FindCatalogueBearing(const std::string& key, BearingRecord& found);
  void ShowBearing(Bearing bearing, const BearingRecord& record);
  void FillBearing(Bearing bearing);
  void SetMounting(bool assembleA, bool assembleB);
  QString AskOutputPath(const QString& caption, const QString& proposedName);
  report::Document CurrentCalculationReport() const;
  // The modified life's curve for the report, while its results are current.
  std::optional<tools::CurvePicture> CurrentLifeCurve() const;
  void WriteOutputFile(const QString& path, const std::string& bytes);
  void ShowRecordFailure(const std::string& message);

  void LoadWindow();
  void ApplyFieldPattern(Bearing bearing, int code);
  // The result-dependent commands.  Each is one action; a button bound to
  // an action follows its enabled state.
  // 保存结果, the two report commands and the detailed export.
  void SetSaveResultEnabled(bool enabled);
  void SetResultReportEnabled(bool enabled);  // 保存结果 and the two reports
  void SetSaveParameterEnabled(bool enabled);

  Ui ui_;
  ShaftSystemState state_;
  suiteui::DialogSeam& dialogs_;
  std::filesystem::path dataFolder_;  // gear.sav, bearing.sav
  // The tool windows, single instances, opened by the later commands.
  QPointer<tools::RecordViewer> viewer_;
  QPointer<QWidget> editer_;
  QPointer<QWidget> combiner_;
  // The modified-life window: one for the life of the main window, so that
  // its inputs stay while it is closed.
  QPointer<tools::ModifiedLifeWindow> modifiedLife_;
};

}  // namespace taliset
