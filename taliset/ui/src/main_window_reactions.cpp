// frmMain: what each event does.  Change reactions, bearing-type switching,
// compute, clear, load and shutdown.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "talisetui/key_box.h"
#include "talisetui/main_window.h"
#include "talisetui/window_print.h"
#include "tools/data_manager.h"
#include "tools/modified_life_window.h"
#include "tools/record_combiner.h"

namespace taliset {

namespace {

using suiteui::Q;
using suiteui::U8;

// An option button of a pair that may be left with neither selected.
void Unselect(QRadioButton* option) {
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

int SelectedIndex(const std::array<QRadioButton*, 2>& pair) {
  if (pair[0]->isChecked()) return kDirectionLeft;
  if (pair[1]->isChecked()) return kDirectionRight;
  return kDirectionNone;
}

template <std::size_t N>
std::array<std::string, N> Texts(const std::array<QLineEdit*, N>& boxes) {
  std::array<std::string, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = U8(boxes[i]->text());
  return texts;
}

}  // namespace

ShaftInputs MainWindow::CurrentInputs() const {
  ShaftInputs in;
  in.txtParameter = Texts(ui_.txtParameter);
  in.txtGear = Texts(ui_.txtGear);
  in.txtBearingA = Texts(ui_.txtBearingA);
  in.txtBearingB = Texts(ui_.txtBearingB);
  in.txtWeight = U8(ui_.txtWeight->text());
  in.cboTypeA = ui_.cboTypeA->currentIndex();
  in.cboTypeB = ui_.cboTypeB->currentIndex();
  in.optDirection1 = SelectedIndex(ui_.optDirection1);
  in.optDirection2 = SelectedIndex(ui_.optDirection2);
  in.chkWeight = ui_.chkWeight->isChecked();
  in.optAssembleA = ui_.optAssembleA->isChecked();
  in.optAssembleB = ui_.optAssembleB->isChecked();
  return in;
}

void MainWindow::SelectBearingType(Bearing bearing, int code) {
  if (!IsBearingTypeCode(code)) return;
  QComboBox* list = bearing == Bearing::A ? ui_.cboTypeA : ui_.cboTypeB;
  if (list->currentIndex() != code) {
    list->setCurrentIndex(code);  // the list's change signal runs the switching
  } else if (bearing == Bearing::A) {
    OnTypeAChanged(code);  // Qt stays silent when the entry is already shown
  } else {
    OnTypeBChanged(code);
  }
}

// ------------------------------------------------------------ compute --

void MainWindow::OnComputeClicked() {
  // Results from earlier inputs must not be saved while this run decides;
  // only a completed run enables the result commands again.
  SetSaveResultEnabled(false);
  SetSaveParameterEnabled(false);
  ComputeLife(CurrentInputs(), state_, *this, suiteui::UserNumberLocale());
}

void MainWindow::ShowInformation(std::string_view text) {
  suiteui::ShowMessage(dialogs_, this, Q(kMessageTitle), Q(text), suiteui::MessageIcon::Information);
}

void MainWindow::SetLifeCaption(LifeOf bearing, std::string_view caption) {
  (bearing == LifeOf::BearingA ? ui_.lblResultA : ui_.lblResultB)->setText(Q(caption));
}

void MainWindow::OfferResult(ResultUse use) {
  switch (use) {
    case ResultUse::ResultReport: SetResultReportEnabled(true); break;
    case ResultUse::SaveParameters: SetSaveParameterEnabled(true); break;
    case ResultUse::DetailedExport: ui_.Test->setEnabled(true); break;
  }
}

void MainWindow::SetSaveResultEnabled(bool enabled) {
  // The result report, the detailed export and the calculation report all
  // write the last run.
  SetResultReportEnabled(enabled);
  ui_.Test->setEnabled(enabled);
}

void MainWindow::SetResultReportEnabled(bool enabled) {
  ui_.mnuSaveResult->setEnabled(enabled);  // and the button 保存结果 with it
  ui_.mnuModifiedLife->setEnabled(enabled);  // opened on current results only
  ui_.mnuExportPdf->setEnabled(enabled);
  ui_.mnuPrintReport->setEnabled(enabled);
}

void MainWindow::SetSaveParameterEnabled(bool enabled) {
  ui_.mnuSaveParameter->setEnabled(enabled);  // and the button 保存参数 with it
}

// ----------------------------------------------------- change reactions --

void MainWindow::OnInputChanged() {
  if (modifiedLife_) modifiedLife_->ShaftSystemChanged();
  ShowNoLives();
  SetSaveResultEnabled(false);
  SetSaveParameterEnabled(false);
}

void MainWindow::OnGearChanged() {
  // A gear edit makes the last result stale; saving the parameters stays
  // offered.
  if (modifiedLife_) modifiedLife_->ShaftSystemChanged();
  ShowNoLives();
  SetSaveResultEnabled(false);
}

// The lives shown belong to the inputs of the last run.  Once an input they
// depend on changes, the captions show no life, as after clear, rather than
// a life of inputs no longer on the screen.
void MainWindow::ShowNoLives() {
  ui_.lblResultA->setText(QStringLiteral("A轴承"));
  ui_.lblResultB->setText(QStringLiteral("B轴承"));
}

void MainWindow::OnWeightClicked() {
  ui_.txtWeight->setEnabled(ui_.chkWeight->isChecked());
  OnInputChanged();
}

void MainWindow::OnKeyBoxLeft(KeyBox* box) {
  const QString upper = UpperKeepingWidth(box->text());
  if (upper != box->text()) box->setText(upper);
}

// ------------------------------------------------------ type switching --

void MainWindow::OnTypeAChanged(int code) {
  if (!IsBearingTypeCode(code)) return;
  const TypeASetting& row = kTypeASettings[static_cast<std::size_t>(code)];
  SelectBearingType(Bearing::B, row.typeB);
  if (row.faceToFace) {
    ui_.optAssembleA->setText(QStringLiteral("面对面安装"));
    ui_.optAssembleB->setText(QStringLiteral("背对背安装"));
  } else {
    ui_.optAssembleA->setText(QStringLiteral("A 轴承游动"));
    ui_.optAssembleB->setText(QStringLiteral("B 轴承游动"));
  }
  switch (row.mounting) {
    case Mounting::None:
      Unselect(ui_.optAssembleA);
      Unselect(ui_.optAssembleB);
      break;
    case Mounting::AssembleA: ui_.optAssembleA->setChecked(true); break;
    case Mounting::AssembleB: ui_.optAssembleB->setChecked(true); break;
  }
  ApplyFieldPattern(Bearing::A, code);
  OnInputChanged();  // another type makes the last result and the saved parameters stale
}

void MainWindow::SetMounting(bool assembleA, bool assembleB) {
  if (assembleA) ui_.optAssembleA->setChecked(true);
  if (assembleB) ui_.optAssembleB->setChecked(true);
  if (!assembleA && !assembleB) {
    Unselect(ui_.optAssembleA);
    Unselect(ui_.optAssembleB);
  }
}

void MainWindow::OnTypeBChanged(int code) {
  if (!IsBearingTypeCode(code)) return;
  ApplyFieldPattern(Bearing::B, code);
  OnInputChanged();
}

void MainWindow::ApplyFieldPattern(Bearing bearing, int code) {
  auto& labels = bearing == Bearing::A ? ui_.lblBearingA : ui_.lblBearingB;
  auto& boxes = bearing == Bearing::A ? ui_.txtBearingA : ui_.txtBearingB;
  for (std::size_t i = 1; i <= 3; ++i) {  // e, Y1, Y2
    const bool used = TypeUsesFactor(code, i);
    if (!used) boxes[i]->clear();
    labels[i]->setEnabled(used);
    boxes[i]->setEnabled(used);
  }
}

// ------------------------------------------------------- clear and load --

void MainWindow::OnClearClicked() {
  for (auto* boxes : {&ui_.txtBearingA, &ui_.txtBearingB})
    for (QLineEdit* box : *boxes) box->clear();
  for (QLineEdit* box : ui_.txtParameter) box->clear();
  for (QLineEdit* box : ui_.txtGear) box->clear();
  ui_.txtWeight->clear();
  for (QRadioButton* option : {ui_.optAssembleA, ui_.optAssembleB, ui_.optDirection1[0], ui_.optDirection1[1],
                               ui_.optDirection2[0], ui_.optDirection2[1]})
    Unselect(option);

  ui_.txtParameter[4]->setText(QStringLiteral("180"));
  ui_.txtGear[3]->setText(QStringLiteral("20"));
  ui_.txtGear[7]->setText(QStringLiteral("20"));
  SelectBearingType(Bearing::A, 0);
  SelectBearingType(Bearing::B, 0);
  ui_.chkWeight->setChecked(false);
  ui_.txtWeight->setEnabled(false);
  ShowNoLives();
  // The result commands follow the captions: nothing left to save.
  SetSaveResultEnabled(false);
  SetSaveParameterEnabled(false);
}

void MainWindow::LoadWindow() {
  SelectBearingType(Bearing::A, 0);
  SelectBearingType(Bearing::B, 0);
  state_.Fa1Dir = -1;
  state_.Fa2Dir = -1;
  ui_.txtWeight->setEnabled(false);
  SetSaveResultEnabled(false);
  SetSaveParameterEnabled(false);
  ui_.cmdView->setFocus();  // the first control of the tab order
}

// ------------------------------------------------------------ shutdown --

void MainWindow::OnExitClicked() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  for (QPointer<QWidget>* tool : {&combiner_, &editer_})
    if (*tool) (*tool)->close();
  if (viewer_) viewer_->close();
  if (modifiedLife_) modifiedLife_->close();
  event->accept();
}

// ------------------------------------------------------------------ help --

void MainWindow::OnExplainClicked() {
  // The same key press as the user's F1, so the help opens exactly as then.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
}

// ------------------------------------- commands of the record tools --

namespace {

// One window of a tool at a time: shown again when it is open, made anew
// when it is not (closing a tool window discards it).  A new one stands
// beside the main window, moved left as far as needed to stay on the screen.
template <class Tool>
void OpenTool(QPointer<QWidget>& slot, suiteui::DialogSeam& dialogs, const std::filesystem::path& folder,
              QWidget* main) {
  if (!slot) {
    slot = new Tool(dialogs, folder, main);
    slot->adjustSize();
    QPoint place = main->frameGeometry().topRight() + QPoint(suiteui::Twips(120), 0);
    if (const QScreen* screen = main->screen()) {
      const QRect room = screen->availableGeometry();
      place.setX(std::max(room.left(), std::min(place.x(), room.right() - slot->width())));
    }
    slot->move(place);
  }
  slot->show();
  slot->raise();
  slot->activateWindow();
}

}  // namespace

// 查找: the record viewer, one for the life of the window; it keeps its
// lists and place while hidden.
void MainWindow::OnViewClicked() {
  if (!viewer_) viewer_ = new tools::RecordViewer(dialogs_, dataFolder_, *this, this);
  viewer_->Open();
}

QRect MainWindow::MainWindowFrame() const { return frameGeometry(); }

void MainWindow::PushShaftNumber(const QString& number) {
  raise();
  activateWindow();
  ui_.txtParameter[0]->setText(number);
  ui_.txtParameter[0]->setFocus(Qt::OtherFocusReason);
  OnNumberEnter();  // exactly as Enter in the box
}

void MainWindow::PushBearing(tools::PushedBearing bearing, const records::BearingPush& push) {
  // Model, the four values, then the type, each raising its reactions.
  const bool a = bearing == tools::PushedBearing::A;
  auto& boxes = a ? ui_.txtBearingA : ui_.txtBearingB;
  boxes[0]->setText(Q(push.model));
  for (int i = 0; i < 4; ++i) boxes[i + 1]->setText(Q(push.texts.values[i]));
  SelectBearingType(a ? Bearing::A : Bearing::B, push.texts.type);
}

// 修正寿命…: the modified life of the shaft system on screen; the window
// reads the main window's inputs whenever it computes and is told of every
// change of them.
void MainWindow::OnModifiedLifeClicked() {
  if (!modifiedLife_) {
    modifiedLife_ = new tools::ModifiedLifeWindow(dialogs_, [this] { return CurrentInputs(); }, this);
    modifiedLife_->adjustSize();
    QPoint place = frameGeometry().topLeft() + QPoint(suiteui::Twips(240), suiteui::Twips(240));
    if (const QScreen* s = screen()) {
      const QRect room = s->availableGeometry();
      place.setX(std::max(room.left(), std::min(place.x(), room.right() - modifiedLife_->width())));
      place.setY(std::max(room.top(), std::min(place.y(), room.bottom() - modifiedLife_->height())));
    }
    modifiedLife_->move(place);
  }
  modifiedLife_->show();
  modifiedLife_->raise();
  modifiedLife_->activateWindow();
}

void MainWindow::OnToolsCombinerClicked() {
  OpenTool<tools::RecordCombiner>(combiner_, dialogs_, dataFolder_, this);
}

void MainWindow::OnToolsEditerClicked() { OpenTool<tools::DataManager>(editer_, dialogs_, dataFolder_, this); }
void MainWindow::OnToolsPrintClicked() { PrintMainWindow(dialogs_, *this); }

}  // namespace taliset
