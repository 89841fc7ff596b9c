// The modified-life window (修正寿命): the view of lifemodel's
// ModifiedLifeModel.  It builds the controls, hands every event to the model
// and mirrors what the model says changed; it decides nothing itself.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "suitemodel/form_model.h"
#include "taliset/modified_life_model.h"
#include "tools/life_curve.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace suiteui {
class DialogSeam;
class SeamPort;
}

namespace taliset::tools {

class ModifiedLifeWindow : public QWidget, private suitemodel::Listener {
  Q_OBJECT

 public:
  // `shaftSystem` gives the main window's inputs as they are whenever the
  // window needs them.
  ModifiedLifeWindow(suiteui::DialogSeam& dialogs, std::function<ShaftInputs()> shaftSystem,
                     QWidget* parent = nullptr);
  ~ModifiedLifeWindow() override;

  // The main window's inputs changed: the results are no longer current.
  void ShaftSystemChanged();

  lifemodel::ModifiedLifeModel& Model() { return *model_; }
  const lifemodel::ModifiedLifeModel& Model() const { return *model_; }
  // The curve as the window draws it (also for the report).
  CurvePicture Picture() const;

 private:
  struct BearingUi {
    QGroupBox* frame = nullptr;
    QLabel* lblBearing = nullptr;  // type, kind, Cr
    QLineEdit* txtBore = nullptr;
    QLineEdit* txtOutside = nullptr;
    QLabel* lblDm = nullptr;
    QLineEdit* txtC0 = nullptr;
    QRadioButton* optCuEstimate = nullptr;
    QRadioButton* optCuEnter = nullptr;
    QLineEdit* txtCu = nullptr;
    QLabel* lblCu = nullptr;
    QRadioButton* optNuDirect = nullptr;
    QRadioButton* optNuGrades = nullptr;
    QLineEdit* txtNu = nullptr;
    QLineEdit* txtNu40 = nullptr;
    QLineEdit* txtNu100 = nullptr;
    QLineEdit* txtTemperature = nullptr;
    QLabel* lblNu = nullptr;
    QRadioButton* optEcTable = nullptr;
    QRadioButton* optEcDirect = nullptr;
    QComboBox* cboCleanliness = nullptr;
    QLineEdit* txtEc = nullptr;
    QLabel* lblEcRange = nullptr;
    std::vector<QLabel*> captions;  // the labels in front of the boxes
  };
  struct Ui {
    QComboBox* cboReliability = nullptr;
    QCheckBox* chkAiso = nullptr;
    QLineEdit* txtRequiredLife = nullptr;
    std::array<BearingUi, 2> bearing;
    QTableWidget* grdDuty = nullptr;
    QPushButton* cmdAddRow = nullptr;
    QPushButton* cmdRemoveRow = nullptr;
    QPushButton* cmdPaste = nullptr;
    QRadioButton* optCurveSpeed = nullptr;
    QRadioButton* optCurvePower = nullptr;
    QLineEdit* txtCurveFrom = nullptr;
    QLineEdit* txtCurveTo = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdExit = nullptr;
    QTableWidget* grdResults = nullptr;
    std::array<QLabel*, 2> lblL10{};
    std::array<QLabel*, 2> lblLnm{};
    std::array<QLabel*, 2> lblFactors{};
    std::array<QLabel*, 2> lblVerdict{};
    QLabel* lblNotes = nullptr;
    LifeCurveView* picCurve = nullptr;
    QLabel* lblHover = nullptr;
  };

  void SetupUi();
  QWidget* BuildBearing(int b);
  QWidget* BuildDuty();
  QWidget* BuildResults();
  void CreateConnections();

  // Events, handed to the model.
  void OnBoxEdited(QLineEdit* box, const lifemodel::Box& which);
  void OnDutyCellChanged(int row, int column);
  void OnPasteClicked();
  void OnRemoveRowClicked();
  void OnComputeClicked();
  void OnCurveHovered(LifeCurveView::Hit hit);

  // What the model said changed, onto the controls.
  void ModelChanged(suitemodel::Parts parts) override;
  void MirrorTexts();
  void MirrorChoices();
  void MirrorEnabled();
  void MirrorRows();
  void MirrorShaft();
  void MirrorResults();
  QLineEdit* BoxOf(const lifemodel::Box& box) const;

  Ui ui_;
  suiteui::DialogSeam& dialogs_;
  std::function<ShaftInputs()> shaftSystem_;
  class Source;
  std::unique_ptr<Source> source_;
  std::unique_ptr<suiteui::SeamPort> port_;
  std::unique_ptr<lifemodel::ModifiedLifeModel> model_;
  bool mirroring_ = false;
};

}  // namespace taliset::tools
