// frmMain and the record files: saving the shaft system, the look-ups by
// record number and by bearing model, the result report and the detailed
// export.  The decisions and texts come from the records and reports
// libraries; this file asks the user and fills the boxes.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QRadioButton>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"
#include "records/lookups.h"
#include "records/record_files.h"
#include "reports/calculation_report.h"
#include "reports/modified_life_report.h"
#include "reports/reports.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "talisetui/key_box.h"
#include "talisetui/main_window.h"
#include "talisetui/report_document.h"
#include "tools/modified_life_window.h"

namespace taliset {

namespace {

using suiteui::Q;
using suiteui::U8;

// The key a look-up searches for: the box's text folded by the key rule, as
// the box shows it when the focus leaves.  The look-ups compare by the same
// rule, so a key is found whichever window stored it.
std::string LookupKey(const QLineEdit* box) { return records::FoldKey(U8(box->text())); }

}  // namespace

// ---------------------------------------------------------------- saving --

void MainWindow::UpperCaseKeyBoxes() {
  for (QLineEdit* box : {ui_.txtParameter[0], ui_.txtBearingA[0], ui_.txtBearingB[0]})
    OnKeyBoxLeft(static_cast<KeyBox*>(box));
}

void MainWindow::ShowRecordFailure(const std::string& message) {
  suiteui::ShowMessage(dialogs_, this, Caption(), Q(message), suiteui::MessageIcon::Critical);
}

void MainWindow::SelectWholeNumber() {
  QLineEdit* box = ui_.txtParameter[0];
  box->setFocus(Qt::OtherFocusReason);
  box->home(false);  // Home
  box->end(true);    // Shift+End
}

void MainWindow::OnSaveParameterClicked() {
  // A key typed in lower case is stored as the look-ups will search for it.
  UpperCaseKeyBoxes();
  // The inputs are read into a copy, so that saving never changes what the
  // last computation left for the report and the export.
  ShaftSystemState read = state_;
  if (!ReadInputs(CurrentInputs(), read)) {
    suiteui::ShowMessage(dialogs_, this, Caption(), Q(kMsgOverflow), suiteui::MessageIcon::Information);
    return;
  }
  const records::SavePlan plan = records::PlanSave(dataFolder_, read.shaftRecord);
  if (plan.error.failed()) {
    ShowRecordFailure("参数没有保存。" + plan.error.Message());
    return;
  }
  if (plan.existing) {
    const suiteui::MessageAnswer answer = dialogs_.Message(
        this, {Caption(), Q(plan.question), suiteui::MessageIcon::Information, suiteui::MessageButtons::YesNo});
    if (answer != suiteui::MessageAnswer::Yes) {
      SelectWholeNumber();
      return;
    }
  }
  const records::SaveOutcome outcome =
      records::CommitSave(dataFolder_, read.shaftRecord, plan.existing, read.bearingRecordA, read.bearingRecordB);
  if (outcome.failed) {
    ShowRecordFailure(outcome.message);
    return;
  }
  suiteui::ShowMessage(dialogs_, this, Caption(), Q(outcome.message), suiteui::MessageIcon::Information);
}

// --------------------------------------------------------------- look-ups --

bool MainWindow::FindCatalogueBearing(const std::string& key, BearingRecord& found) {
  const auto result = records::FindBearing(dataFolder_, key, records::KeyMatch::Folded);
  if (!result) {
    ShowRecordFailure(result.error.Message());
    return false;
  }
  found = result.value;
  return records::BearingFound(found);
}

void MainWindow::ShowBearing(Bearing bearing, const BearingRecord& record) {
  auto& boxes = bearing == Bearing::A ? ui_.txtBearingA : ui_.txtBearingB;
  const records::BearingTexts texts = records::LoadedBearingTexts(record);
  for (std::size_t i = 0; i < texts.values.size(); ++i) boxes[i + 1]->setText(Q(texts.values[i]));
  // After the four values, so that the type switching sees them.
  SelectBearingType(bearing, texts.type);
}

void MainWindow::OnNumberEnter() { LoadByNumber(ui_.txtParameter[0]->text()); }

void MainWindow::LoadByNumber(const QString& number) {
  QLineEdit* numberBox = ui_.txtParameter[0];
  if (numberBox->text() != number) numberBox->setText(number);
  const auto result = records::FindShaft(dataFolder_, LookupKey(numberBox), records::KeyMatch::Folded);
  if (!result) {
    ShowRecordFailure(result.error.Message());
    return;
  }
  const ShaftRecord& record = result.value;
  if (!records::ShaftFound(record)) return;
  const records::ShaftTexts texts = records::LoadedShaftTexts(record);

  OnClearClicked();
  numberBox->setText(Q(texts.number));
  for (std::size_t i = 0; i < texts.params.size(); ++i) ui_.txtParameter[i + 1]->setText(Q(texts.params[i]));
  for (std::size_t k = 0; k < texts.gear.size(); ++k) ui_.txtGear[k]->setText(Q(texts.gear[k]));
  if (texts.direction1 >= 0) ui_.optDirection1[static_cast<std::size_t>(texts.direction1)]->setChecked(true);
  if (texts.direction2 >= 0) ui_.optDirection2[static_cast<std::size_t>(texts.direction2)]->setChecked(true);
  ui_.chkWeight->setChecked(texts.weight);
  if (texts.weight) ui_.txtWeight->setText(Q(texts.weightText));
  SetMounting(texts.assembleA, texts.assembleB);
  ui_.txtBearingA[0]->setText(Q(texts.modelA));
  ui_.txtBearingB[0]->setText(Q(texts.modelB));

  BearingRecord bearing;
  if (FindCatalogueBearing(record.ModelA, bearing)) ShowBearing(Bearing::A, bearing);
  if (FindCatalogueBearing(record.ModelB, bearing)) ShowBearing(Bearing::B, bearing);
  // Bearing A's type switching sets the mounting its type suggests; the
  // record's own mounting (a back-to-back pair, say) is what was saved.
  SetMounting(texts.assembleA, texts.assembleB);
  numberBox->setCursorPosition(static_cast<int>(numberBox->text().size()));
}

void MainWindow::FillBearing(Bearing bearing) {
  QLineEdit* model = bearing == Bearing::A ? ui_.txtBearingA[0] : ui_.txtBearingB[0];
  BearingRecord found;
  if (!FindCatalogueBearing(LookupKey(model), found)) return;
  ShowBearing(bearing, found);
  model->setCursorPosition(static_cast<int>(model->text().size()));
}

void MainWindow::OnModelAEnter() { FillBearing(Bearing::A); }

void MainWindow::OnModelBEnter() {
  if (!records::SameBearingKey(LookupKey(ui_.txtBearingA[0]), LookupKey(ui_.txtBearingB[0]))) {
    FillBearing(Bearing::B);
    return;
  }
  // The same model as A (or both empty): A's values as they stand.  B keeps
  // its type, so the boxes its type shuts stay empty.
  for (std::size_t i = 1; i < ui_.txtBearingA.size(); ++i) ui_.txtBearingB[i]->setText(ui_.txtBearingA[i]->text());
  if (const int type = ui_.cboTypeB->currentIndex(); IsBearingTypeCode(type)) ApplyFieldPattern(Bearing::B, type);
}

// ----------------------------------------------------- the two text files --

QString MainWindow::AskOutputPath(const QString& caption, const QString& proposedName) {
  // No default suffix: the name is used as the user typed it.
  return dialogs_.SaveFileName(this, {caption, {}, proposedName, Q(reports::kTextFileFilter), {}});
}

void MainWindow::WriteOutputFile(const QString& path, const std::string& bytes) {
  const std::string failure = reports::WriteTextFile(QFile::encodeName(path).toStdString(), bytes);
  if (!failure.empty()) ShowRecordFailure(failure);
}

void MainWindow::OnSaveResultClicked() {
  const QString path = AskOutputPath(QStringLiteral("保存结果"), ui_.txtParameter[0]->text());
  if (path.isEmpty()) return;  // cancelled: nothing is written
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  WriteOutputFile(path, reports::ResultReportBytes(state_, U8(ui_.txtParameter[0]->text()), U8(date)));
}

void MainWindow::OnTestClicked() {
  const QString path = AskOutputPath(QStringLiteral("详细计算数据"), {});
  if (path.isEmpty()) return;
  WriteOutputFile(path, reports::DetailedExportBytes(state_, U8(ui_.txtParameter[0]->text()),
                                                     ui_.optAssembleA->isChecked(), ui_.optAssembleB->isChecked()));
}

// ------------------------------------------------ the calculation report --

report::Document MainWindow::CurrentCalculationReport() const {
  reports::ReportContext context;
  context.number = U8(ui_.txtParameter[0]->text());
  context.assembleA = ui_.optAssembleA->isChecked();
  context.assembleB = ui_.optAssembleB->isChecked();
  context.dateTime = U8(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
  context.locale = suiteui::UserNumberLocale();
  report::Document doc = reports::CalculationReport(state_, context);
  // The modified life, when its window shows current results.
  if (modifiedLife_) reports::AddModifiedLifeSection(doc, modifiedLife_->Model());
  return doc;
}

std::optional<tools::CurvePicture> MainWindow::CurrentLifeCurve() const {
  if (!modifiedLife_ || !modifiedLife_->Model().ResultsCurrent()) return std::nullopt;
  return modifiedLife_->Picture();
}

void MainWindow::OnExportPdfClicked() {
  const QString path = dialogs_.SaveFileName(
      this, {QStringLiteral("导出PDF报告"), {}, Q(reports::ProposedPdfName(U8(ui_.txtParameter[0]->text()))),
             QStringLiteral("PDF文件(*.pdf)"), QStringLiteral("pdf")});
  if (path.isEmpty()) return;  // cancelled: nothing is written
  const auto curve = CurrentLifeCurve();
  const QByteArray pdf = CalculationReportPdf(CurrentCalculationReport(), nullptr, curve ? &*curve : nullptr);
  if (pdf.isEmpty()) {
    ShowRecordFailure("无法生成PDF报告。");
    return;
  }
  WriteOutputFile(path, pdf.toStdString());
}

void MainWindow::OnPrintReportClicked() {
  const report::Document document = CurrentCalculationReport();
  const auto curve = CurrentLifeCurve();
  const suiteui::PrintResult result =
      dialogs_.PrintPreview(this, QStringLiteral("打印报告"), [&document, &curve](QPrinter& printer, QString* error) {
        return PaintCalculationReport(printer, document, error, nullptr, curve ? &*curve : nullptr);
      });
  suiteui::ReportPrintFailure(dialogs_, this, Caption(), result);
}

}  // namespace taliset
