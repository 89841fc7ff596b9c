// The roller chain drive design window: a sheet of nine numbered steps with
// their boxes, advice texts and buttons, and a strip for the reference
// tables, the parameter file and the exit.  Every quantity comes from the
// chain drive core; the window moves texts between its boxes and the core
// and keeps the sheet's state: the assumed speed band, which boxes are
// unlocked, whether the static check is open.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "corvane/chain_drive.h"
#include "corvane/sheet_report.h"
#include "suiteui/dialogs.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvane {

class TablePicture;

// The window's caption, also the title of its message boxes.
inline constexpr const char* kFormCaption = "滚子Corvane设计";

// One running copy of corvane per user; a second copy shows the critical
// message "程序正在运行，不能重复加载！" and ends.
suiteui::SingleCopyRule SingleCopy();

class FormLian : public QWidget {
  Q_OBJECT

 public:
  explicit FormLian(suiteui::DialogSeam& dialogs, QWidget* parent = nullptr);
  ~FormLian() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Every control of the sheet, named as in the design.
  struct Ui {
    // Step one
    QLineEdit* Textp = nullptr;
    QLineEdit* Textn1 = nullptr;
    QLineEdit* Textzp = nullptr;
    QLineEdit* Textn2 = nullptr;
    // Step two
    QLineEdit* Texti = nullptr;
    QLineEdit* Textv = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Textz1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Textz2 = nullptr;
    // Step three
    QLineEdit* Texta = nullptr;
    QLineEdit* Textlp = nullptr;
    // Step four
    QLineEdit* Textka = nullptr;
    QLabel* Label14 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QButtonGroup* loadKinds = nullptr;
    QLineEdit* Textkz = nullptr;
    QLineEdit* Textkm = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Textpc = nullptr;
    // Step five
    QLineEdit* Textjieju = nullptr;
    QLineEdit* Textshia = nullptr;
    // Step six
    QPushButton* Command2 = nullptr;
    QLabel* Label22 = nullptr;
    // Step seven
    QLineEdit* Textf1 = nullptr;
    QLineEdit* Textfq = nullptr;
    QPushButton* Command3 = nullptr;
    // Step eight
    QLabel* Label42 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    QButtonGroup* lubrications = nullptr;
    // Step nine
    QGroupBox* stepNine = nullptr;
    QLineEdit* TextQ = nullptr;
    QLineEdit* Textqq = nullptr;
    QLineEdit* Textjiao = nullptr;
    QLineEdit* Textkf = nullptr;
    QLineEdit* Texts = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label35 = nullptr;
    // Bottom strip
    QLabel* Label41 = nullptr;
    QComboBox* Cmb = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    std::array<TablePicture*, 5> Pic{};
  };

  // ---- construction: the window, then each step of the sheet in its frame
  void SetupUi();
  QGroupBox* BuildKnownParameters();  // 一
  QGroupBox* BuildToothNumbers();     // 二
  QGroupBox* BuildCentreDistance();   // 三
  QGroupBox* BuildDesignPower();      // 四
  QGroupBox* BuildPitch();            // 五
  QGroupBox* BuildSpeedCheck();       // 六
  QGroupBox* BuildTension();          // 七
  QGroupBox* BuildLubrication();      // 八
  QGroupBox* BuildStaticCheck();      // 九
  QLayout* BuildBottomStrip();        // tables, parameter file, end
  void SetupTabOrder();
  void CreateConnections();

  // Change reactions (typing and program writes alike).
  using Reaction = void (FormLian::*)();
  void OnTextvChanged();
  void OnTextz1Changed();
  void OnTextaChanged();
  void OnTextlpChanged();
  void OnTextjiejuChanged();
  void OnTextf1Changed();
  void OnTextjiaoChanged();
  // Focus reactions, for focus moving inside the window.
  void OnTextvGotFocus();
  void OnSpeedCheckLostFocus();
  // Options and buttons.
  void OnLoadKindClicked(int kind);
  void OnLubricationClicked(int method);
  void OnDesignPowerClicked();
  void OnSpeedCheckClicked();
  void OnTensionClicked();
  void OnStaticCheckClicked();
  void OnEndClicked();
  void OnSaveClicked();
  void OnPictureChosen(int entry);
  void OnClearChartsHovered();
  void OnSessionEnding();
  // The key rule of the numeric boxes, before the key reaches `box`.
  void OnNumericKey(QLineEdit* box, char32_t character);

  // A program write into a box.  Qt raises no change when the text stays as
  // it was; the box's change reaction runs all the same, as it does for a
  // write that changes the text.
  void WriteBox(QLineEdit* box, const QString& text);
  // The results that no longer belong to the inputs on screen: a result only
  // a button (or the entry into the speed box) computes is cleared; a result
  // the sheet keeps by its own rules is struck out until it is recomputed.
  void ReviewResults();
  void ClearResultsNoLongerCurrent();
  void MarkKeptResults();
  void OnRatioFieldTyped(RatioField field);
  QLineEdit* RatioBox(RatioField field) const;
  // The box's text where it is shown as current, else empty.
  static std::string CurrentText(const QLineEdit* box);

  void ShowTable(int table);
  void HideTables();
  void SaveMainParameters(const QString& path);
  // The sheet as a PDF report, for a name ending in .pdf.
  void SaveSheetReport(const QString& path);
  SheetTexts CurrentSheet() const;
  // Replaces the file at `path` atomically; a failure is shown.
  void WriteFile(const QString& path, std::string_view bytes);
  void Unlock(QLineEdit* box, bool& unlocked);
  bool IsNumericBox(const QObject* object) const;

  suiteui::DialogSeam& dialogs_;
  Ui ui_;
  // The fourteen boxes under the numeric key rule.
  std::array<QLineEdit*, 14> numericBoxes_{};
  // The boxes whose change sets off a reaction of the sheet.
  std::vector<std::pair<QLineEdit*, Reaction>> changeReactions_;
  // The one of n1, n2 and i that the entry into the speed box filled, while
  // the other two still give it.
  std::optional<RatioField> ratioFill_;
  bool reviewing_ = false;
  bool reviewAgain_ = false;
  SpeedBand assumedBand_ = kInitialAssumedBand;
  bool z1Unlocked_ = false;
  bool kaUnlocked_ = false;
  bool mayClose_ = false;  // set by 结束 and by the end of the desktop session
};

}  // namespace corvane
