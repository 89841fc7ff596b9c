#include "tools/record_combiner.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "records/catalogue.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "list_look.h"

namespace taliset::tools {

namespace rec = taliset::records;
using suiteui::Q;
using suiteui::Twips;

namespace {

constexpr int kButtonTwips = 1215;  // the buttons' least width

QString PathText(const std::filesystem::path& p) { return QDir::toNativeSeparators(QString::fromStdString(p.string())); }

QLineEdit* PathBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMinimumWidth(Twips(5535));
  suiteui::SetFixedGround(box, QPalette::Base, kListGrey);
  return box;
}

}  // namespace

RecordCombiner::RecordCombiner(suiteui::DialogSeam& dialogs, std::filesystem::path folder, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), target_(rec::BearingPath(folder)) {
  setAttribute(Qt::WA_DeleteOnClose);
  ui_.SetupUi(this);
  CreateConnections();

  ui_.txtDestination->setText(PathText(target_));
  const auto counted = rec::CountRecords(target_, rec::kBearingSlot);
  if (counted) {
    ui_.lblView->setText(Q(rec::CombinerCountText(counted.value)));
  } else {
    ui_.lblView->clear();  // no count rather than a wrong one
    suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(counted.error.Message()), suiteui::MessageIcon::Warning);
  }
}

void RecordCombinerUi::SetupUi(QWidget* form) {
  form->setObjectName(QStringLiteral("frmCombiner"));
  form->setWindowTitle(QStringLiteral("合并记录"));
  form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  form->setFont(suiteui::SongFont(10.5));

  fraFiles = new QGroupBox(form);
  fraFiles->setObjectName(QStringLiteral("fraFiles"));
  Label1[0] = new QLabel(QStringLiteral("源文件"), fraFiles);
  Label1[0]->setObjectName(QStringLiteral("Label1_0"));
  txtResource = PathBox(QStringLiteral("txtResource"), fraFiles);
  cmdOpenFile = new QPushButton(QStringLiteral("<<<"), fraFiles);
  cmdOpenFile->setObjectName(QStringLiteral("cmdOpenFile"));
  cmdOpenFile->setToolTip(QStringLiteral("打开文件"));
  cmdOpenFile->setAutoDefault(true);
  Label1[1] = new QLabel(QStringLiteral("目标文件"), fraFiles);
  Label1[1]->setObjectName(QStringLiteral("Label1_1"));
  txtDestination = PathBox(QStringLiteral("txtDestination"), fraFiles);
  txtDestination->setReadOnly(true);
  Label1[0]->setBuddy(txtResource);
  Label1[1]->setBuddy(txtDestination);

  auto* files = new QGridLayout(fraFiles);
  files->addWidget(Label1[0], 0, 0, 1, 2);
  files->addWidget(txtResource, 1, 0);
  files->addWidget(cmdOpenFile, 1, 1);
  files->addWidget(Label1[1], 2, 0, 1, 2);
  files->addWidget(txtDestination, 3, 0);

  lblView = new QLabel(form);
  lblView->setObjectName(QStringLiteral("lblView"));
  lblView->setTextFormat(Qt::PlainText);
  lblView->setMinimumWidth(Twips(3600));
  cmdStart = ToolButton(QStringLiteral("开 始"), QStringLiteral("cmdStart"), kButtonTwips, form);
  cmdStart->setEnabled(false);
  cmdExit = ToolButton(QStringLiteral("退 出>>"), QStringLiteral("cmdExit"), kButtonTwips, form);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblView, 1);
  bottom->addWidget(cmdStart);
  bottom->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(form);
  const int margin = Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(Twips(120));
  layout->addWidget(fraFiles);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecordCombiner::CreateConnections() {
  connect(ui_.cmdOpenFile, &QPushButton::clicked, this, &RecordCombiner::OnCmdOpenFileClicked);
  connect(ui_.txtResource, &QLineEdit::textChanged, this, &RecordCombiner::OnTxtResourceTextChanged);
  connect(ui_.cmdStart, &QPushButton::clicked, this, &RecordCombiner::OnCmdStartClicked);
  connect(ui_.cmdExit, &QPushButton::clicked, this, &RecordCombiner::OnCmdExitClicked);
}

void RecordCombiner::OnCmdOpenFileClicked() {
  suiteui::FileRequest request;
  request.filter = Q(rec::kCombinerFilter);
  const QString chosen = dialogs_.OpenFileName(this, request);
  if (chosen.isEmpty()) return;  // cancelled
  sourcePath_ = std::filesystem::path(chosen.toStdString());
  ui_.txtResource->setText(QDir::toNativeSeparators(chosen));
}

void RecordCombiner::OnTxtResourceTextChanged() { ui_.cmdStart->setEnabled(true); }

// The merge reads the file chosen in the dialog; text typed into the source
// box only enables the button.
void RecordCombiner::OnCmdStartClicked() {
  const rec::MergeOutcome out = rec::MergeCatalogue(sourcePath_, target_);
  if (out.sourceMissing) return;
  if (out.error.failed()) {
    // Nothing was appended; the label shows what the catalogue holds now.
    const auto counted = rec::CountRecords(target_, rec::kBearingSlot);
    if (counted)
      ui_.lblView->setText(Q(rec::CombinerResultText(counted.value, out.addedCount)));
    else
      ui_.lblView->clear();
    suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(out.error.Message()), suiteui::MessageIcon::Warning);
    return;
  }
  ui_.lblView->setText(Q(rec::CombinerResultText(out.targetCount, out.addedCount)));
  if (out.limitReached)
    suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(rec::CombinerLimitText(out.targetCount, out.addedCount)),
                         suiteui::MessageIcon::Warning);
}

void RecordCombiner::OnCmdExitClicked() { close(); }

}  // namespace taliset::tools
