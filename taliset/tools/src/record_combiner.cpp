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
  SetupUi();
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

void RecordCombiner::SetupUi() {
  SetUpToolWindow(*this, QStringLiteral("frmCombiner"), QStringLiteral("合并记录"));

  ui_.fraFiles = new QGroupBox(this);
  ui_.fraFiles->setObjectName(QStringLiteral("fraFiles"));
  ui_.Label1[0] = new QLabel(QStringLiteral("源文件"), ui_.fraFiles);
  ui_.Label1[0]->setObjectName(QStringLiteral("Label1_0"));
  ui_.txtResource = PathBox(QStringLiteral("txtResource"), ui_.fraFiles);
  ui_.cmdOpenFile = new QPushButton(QStringLiteral("<<<"), ui_.fraFiles);
  ui_.cmdOpenFile->setObjectName(QStringLiteral("cmdOpenFile"));
  ui_.cmdOpenFile->setToolTip(QStringLiteral("打开文件"));
  ui_.cmdOpenFile->setAutoDefault(true);
  ui_.Label1[1] = new QLabel(QStringLiteral("目标文件"), ui_.fraFiles);
  ui_.Label1[1]->setObjectName(QStringLiteral("Label1_1"));
  ui_.txtDestination = PathBox(QStringLiteral("txtDestination"), ui_.fraFiles);
  ui_.txtDestination->setReadOnly(true);
  ui_.Label1[0]->setBuddy(ui_.txtResource);
  ui_.Label1[1]->setBuddy(ui_.txtDestination);

  auto* files = new QGridLayout(ui_.fraFiles);
  files->addWidget(ui_.Label1[0], 0, 0, 1, 2);
  files->addWidget(ui_.txtResource, 1, 0);
  files->addWidget(ui_.cmdOpenFile, 1, 1);
  files->addWidget(ui_.Label1[1], 2, 0, 1, 2);
  files->addWidget(ui_.txtDestination, 3, 0);

  ui_.lblView = new QLabel(this);
  ui_.lblView->setObjectName(QStringLiteral("lblView"));
  ui_.lblView->setTextFormat(Qt::PlainText);
  ui_.lblView->setMinimumWidth(Twips(3600));
  ui_.cmdStart = ToolButton(QStringLiteral("开 始"), QStringLiteral("cmdStart"), kButtonTwips, this);
  ui_.cmdStart->setEnabled(false);
  ui_.cmdExit = ToolButton(QStringLiteral("退 出>>"), QStringLiteral("cmdExit"), kButtonTwips, this);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ui_.lblView, 1);
  bottom->addWidget(ui_.cmdStart);
  bottom->addWidget(ui_.cmdExit);
  auto* layout = new QVBoxLayout(this);
  const int margin = Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(Twips(120));
  layout->addWidget(ui_.fraFiles);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecordCombiner::CreateConnections() {
  connect(ui_.cmdOpenFile, &QPushButton::clicked, this, &RecordCombiner::OnChooseSourceClicked);
  connect(ui_.txtResource, &QLineEdit::textChanged, this, &RecordCombiner::OnSourceChanged);
  connect(ui_.cmdStart, &QPushButton::clicked, this, &RecordCombiner::OnMergeClicked);
  connect(ui_.cmdExit, &QPushButton::clicked, this, &RecordCombiner::OnExitClicked);
}

void RecordCombiner::OnChooseSourceClicked() {
  suiteui::FileRequest request;
  request.filter = Q(rec::kCombinerFilter);
  const QString chosen = dialogs_.OpenFileName(this, request);
  if (chosen.isEmpty()) return;  // cancelled
  sourcePath_ = std::filesystem::path(chosen.toStdString());
  ui_.txtResource->setText(QDir::toNativeSeparators(chosen));
}

void RecordCombiner::OnSourceChanged() { ui_.cmdStart->setEnabled(true); }

// The merge reads the file chosen in the dialog; text typed into the source
// box only enables the button.
void RecordCombiner::OnMergeClicked() {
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

void RecordCombiner::OnExitClicked() { close(); }

}  // namespace taliset::tools
