#include "tools/modified_life_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/modified_life.h"
#include "list_look.h"
#include "suiteui/grounds.h"
#include "suiteui/look.h"
#include "suiteui/model_view.h"

namespace taliset::tools {

using lifemodel::Box;
using lifemodel::Field;
using lifemodel::ModifiedLifeModel;
using suiteui::Q;
using suiteui::Twips;
using suiteui::U8;

// The main window's inputs, asked for whenever the model needs them.
class ModifiedLifeWindow::Source : public lifemodel::ShaftSystemSource {
 public:
  explicit Source(std::function<ShaftInputs()> f) : f_(std::move(f)) {}
  ShaftInputs ShaftSystem() const override { return f_(); }

 private:
  std::function<ShaftInputs()> f_;
};

namespace {

constexpr const char* kTag[2] = {"A", "B"};

QLineEdit* NumberBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMinimumWidth(Twips(900));
  suiteui::SetFixedGround(box, QPalette::Base, kLightGreen);
  return box;
}

QLabel* Caption(const QString& text, QLineEdit* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);  // the box's name for screen readers
  return label;
}

QRadioButton* Option(const QString& name, const QString& caption, QWidget* parent) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  return option;
}

QLabel* Shown(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}


}  // namespace

ModifiedLifeWindow::ModifiedLifeWindow(suiteui::DialogSeam& dialogs, std::function<ShaftInputs()> shaftSystem,
                                       QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), shaftSystem_(std::move(shaftSystem)) {
  source_ = std::make_unique<Source>(shaftSystem_);
  model_ = std::make_unique<ModifiedLifeModel>(*source_, suiteui::UserNumberLocale());
  port_ = std::make_unique<suiteui::SeamPort>(dialogs_, this);
  SetupUi();
  CreateConnections();
  model_->SetUserPort(port_.get());
  model_->SetListener(this);
  ModelChanged(suitemodel::kAllParts);
}

ModifiedLifeWindow::~ModifiedLifeWindow() { model_->SetListener(nullptr); }

void ModifiedLifeWindow::ShaftSystemChanged() { model_->ShaftSystemChanged(); }

// ------------------------------------------------------------- controls --

void ModifiedLifeWindow::SetupUi() {
  SetUpToolWindow(*this, QStringLiteral("frmModifiedLife"), Q(lifemodel::kWindowTitle));

  auto* top = new QHBoxLayout;
  auto* lblReliability = new QLabel(QStringLiteral("可靠度"), this);
  ui_.cboReliability = new QComboBox(this);
  ui_.cboReliability->setObjectName(QStringLiteral("cboReliability"));
  for (const life::ReliabilityRow& row : life::kReliabilityRows)
    ui_.cboReliability->addItem(QStringLiteral("%1 %（%2，a1 = %3）")
                                    .arg(Q(row.percent), Q(row.life), QString::number(row.a1)));
  lblReliability->setBuddy(ui_.cboReliability);
  ui_.chkAiso = new QCheckBox(QStringLiteral("计入寿命修正系数 aISO（润滑、污染、疲劳载荷极限）"), this);
  ui_.chkAiso->setObjectName(QStringLiteral("chkAiso"));
  ui_.txtRequiredLife = NumberBox(QStringLiteral("txtRequiredLife"), this);
  ui_.txtRequiredLife->setToolTip(QStringLiteral("留空则不作判定"));
  ui_.txtRequiredLife->setMinimumWidth(Twips(1500));
  auto* lblRequired = Caption(QStringLiteral("要求寿命"), ui_.txtRequiredLife, this);
  top->addWidget(lblReliability);
  top->addWidget(ui_.cboReliability);
  top->addSpacing(Twips(240));
  top->addWidget(ui_.chkAiso);
  top->addStretch(1);
  top->addWidget(lblRequired);
  top->addWidget(ui_.txtRequiredLife);
  top->addWidget(new QLabel(QStringLiteral("h"), this));

  auto* bearings = new QHBoxLayout;
  bearings->addWidget(BuildBearing(0));
  bearings->addWidget(BuildBearing(1));

  auto* left = new QVBoxLayout;
  left->addLayout(top);
  left->addLayout(bearings);

  auto* right = new QVBoxLayout;
  right->addWidget(BuildDuty());
  ui_.picCurve = new LifeCurveView(this);
  ui_.picCurve->setObjectName(QStringLiteral("picCurve"));
  ui_.picCurve->setAccessibleName(QStringLiteral("寿命曲线"));
  ui_.lblHover = Shown(QStringLiteral("lblHover"), this);
  right->addWidget(ui_.picCurve, 1);
  right->addWidget(ui_.lblHover);

  auto* upper = new QHBoxLayout;
  upper->addLayout(left, 0);
  upper->addLayout(right, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ui_.cmdCompute = ToolButton(QStringLiteral("计  算"), QStringLiteral("cmdCompute"), 1215, this);
  ui_.cmdExit = ToolButton(QStringLiteral("关  闭"), QStringLiteral("cmdExit"), 1215, this);
  buttons->addWidget(ui_.cmdCompute);
  buttons->addWidget(ui_.cmdExit);

  auto* layout = new QVBoxLayout(this);
  const int margin = Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->addLayout(upper, 1);
  layout->addWidget(BuildResults());
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);  // never squeezed below what its controls need
}

QWidget* ModifiedLifeWindow::BuildBearing(int b) {
  BearingUi& u = ui_.bearing[static_cast<std::size_t>(b)];
  const QString tag = QLatin1String(kTag[b]);
  u.frame = new QGroupBox(b == 0 ? QStringLiteral("A 轴承") : QStringLiteral("B 轴承"), this);
  u.frame->setObjectName(QStringLiteral("fraLife") + tag);
  QWidget* f = u.frame;
  auto* grid = new QGridLayout(u.frame);
  u.lblBearing = Shown(QStringLiteral("lblBearing") + tag, f);
  grid->addWidget(u.lblBearing, 0, 0, 1, 4);

  auto box = [&](Field field, int row, int column) {
    QLineEdit* edit = NumberBox(Q(lifemodel::BoxName({field, b})), f);
    const std::string_view unit = lifemodel::FieldUnit(field);
    QLabel* caption = Caption(Q(lifemodel::FieldCaption(field)) +
                                  (unit.empty() ? QString() : QStringLiteral(" (%1)").arg(Q(unit))),
                              edit, f);
    u.captions.push_back(caption);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
  };
  u.txtBore = box(Field::Bore, 1, 0);
  u.txtOutside = box(Field::Outside, 1, 2);
  u.lblDm = Shown(QStringLiteral("lblDm") + tag, f);
  grid->addWidget(u.lblDm, 2, 1, 1, 3);
  u.txtC0 = box(Field::C0, 3, 0);

  u.optCuEstimate = Option(QStringLiteral("optCuEstimate") + tag, QStringLiteral("Cu 估算"), f);
  u.optCuEnter = Option(QStringLiteral("optCuEnter") + tag, QStringLiteral("Cu 输入"), f);
  auto* cuGroup = new QButtonGroup(f);
  cuGroup->addButton(u.optCuEstimate);
  cuGroup->addButton(u.optCuEnter);
  grid->addWidget(u.optCuEstimate, 4, 0, 1, 2);
  grid->addWidget(u.optCuEnter, 4, 2, 1, 2);
  u.txtCu = box(Field::Cu, 5, 0);
  u.lblCu = Shown(QStringLiteral("lblCu") + tag, f);
  grid->addWidget(u.lblCu, 5, 2, 1, 2);

  u.optNuDirect = Option(QStringLiteral("optNuDirect") + tag, QStringLiteral("粘度 ν 输入"), f);
  u.optNuGrades = Option(QStringLiteral("optNuGrades") + tag, QStringLiteral("由 ν40、ν100 与温度"), f);
  auto* nuGroup = new QButtonGroup(f);
  nuGroup->addButton(u.optNuDirect);
  nuGroup->addButton(u.optNuGrades);
  grid->addWidget(u.optNuDirect, 6, 0, 1, 2);
  grid->addWidget(u.optNuGrades, 6, 2, 1, 2);
  u.txtNu = box(Field::Nu, 7, 0);
  u.lblNu = Shown(QStringLiteral("lblNu") + tag, f);
  grid->addWidget(u.lblNu, 7, 2, 1, 2);
  u.txtNu40 = box(Field::Nu40, 8, 0);
  u.txtNu100 = box(Field::Nu100, 8, 2);
  u.txtTemperature = box(Field::Temperature, 9, 0);

  u.optEcTable = Option(QStringLiteral("optEcTable") + tag, QStringLiteral("按清洁度等级"), f);
  u.optEcDirect = Option(QStringLiteral("optEcDirect") + tag, QStringLiteral("eC 直接输入"), f);
  auto* ecGroup = new QButtonGroup(f);
  ecGroup->addButton(u.optEcTable);
  ecGroup->addButton(u.optEcDirect);
  grid->addWidget(u.optEcTable, 10, 0, 1, 2);
  grid->addWidget(u.optEcDirect, 10, 2, 1, 2);
  u.cboCleanliness = new QComboBox(f);
  u.cboCleanliness->setObjectName(QStringLiteral("cboCleanliness") + tag);
  for (const life::CleanlinessLevel& level : life::kCleanlinessLevels) {
    u.cboCleanliness->addItem(Q(level.name));
    u.cboCleanliness->setItemData(u.cboCleanliness->count() - 1, Q(level.meaning), Qt::ToolTipRole);
  }
  auto* lblLevel = new QLabel(QStringLiteral("清洁度"), f);
  lblLevel->setBuddy(u.cboCleanliness);
  grid->addWidget(lblLevel, 11, 0);
  grid->addWidget(u.cboCleanliness, 11, 1, 1, 3);
  u.txtEc = box(Field::EC, 12, 0);
  u.lblEcRange = Shown(QStringLiteral("lblEcRange") + tag, f);
  grid->addWidget(u.lblEcRange, 12, 2, 1, 2);
  grid->setRowStretch(13, 1);
  return u.frame;
}

QWidget* ModifiedLifeWindow::BuildDuty() {
  auto* frame = new QGroupBox(QStringLiteral("工作循环（最多 20 个工况）"), this);
  frame->setObjectName(QStringLiteral("fraDuty"));
  ui_.grdDuty = new QTableWidget(0, 3, frame);
  ui_.grdDuty->setObjectName(QStringLiteral("grdDuty"));
  ui_.grdDuty->setHorizontalHeaderLabels({QStringLiteral("功率 P (kW)"), QStringLiteral("转速 n (r/min)"),
                                          QStringLiteral("时间份额 (%)")});
  ui_.grdDuty->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  ui_.grdDuty->setAccessibleName(QStringLiteral("工作循环"));
  ui_.grdDuty->setMinimumHeight(Twips(1500));
  ui_.cmdAddRow = ToolButton(QStringLiteral("添加工况"), QStringLiteral("cmdAddRow"), 1095, frame);
  ui_.cmdRemoveRow = ToolButton(QStringLiteral("删除工况"), QStringLiteral("cmdRemoveRow"), 1095, frame);
  ui_.cmdPaste = ToolButton(QStringLiteral("粘贴表格"), QStringLiteral("cmdPaste"), 1095, frame);
  ui_.cmdPaste->setToolTip(QStringLiteral("从电子表格复制的制表符分隔数据，从当前单元格起粘贴（Ctrl+V）"));

  ui_.optCurveSpeed = Option(QStringLiteral("optCurveSpeed"), QStringLiteral("对转速"), frame);
  ui_.optCurvePower = Option(QStringLiteral("optCurvePower"), QStringLiteral("对功率"), frame);
  auto* curveGroup = new QButtonGroup(frame);
  curveGroup->addButton(ui_.optCurveSpeed);
  curveGroup->addButton(ui_.optCurvePower);
  ui_.txtCurveFrom = NumberBox(QStringLiteral("txtCurveFrom"), frame);
  ui_.txtCurveTo = NumberBox(QStringLiteral("txtCurveTo"), frame);
  auto* lblFrom = Caption(QStringLiteral("曲线：从"), ui_.txtCurveFrom, frame);
  auto* lblTo = Caption(QStringLiteral("到"), ui_.txtCurveTo, frame);

  auto* rows = new QHBoxLayout;
  rows->addWidget(ui_.cmdAddRow);
  rows->addWidget(ui_.cmdRemoveRow);
  rows->addWidget(ui_.cmdPaste);
  rows->addStretch(1);
  auto* curve = new QHBoxLayout;
  curve->addWidget(lblFrom);
  curve->addWidget(ui_.txtCurveFrom);
  curve->addWidget(lblTo);
  curve->addWidget(ui_.txtCurveTo);
  curve->addWidget(ui_.optCurveSpeed);
  curve->addWidget(ui_.optCurvePower);
  curve->addStretch(1);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(ui_.grdDuty, 1);
  layout->addLayout(rows);
  layout->addLayout(curve);
  return frame;
}

QWidget* ModifiedLifeWindow::BuildResults() {
  auto* frame = new QGroupBox(QStringLiteral("计算结果"), this);
  frame->setObjectName(QStringLiteral("fraLifeResult"));
  ui_.grdResults = new QTableWidget(0, static_cast<int>(lifemodel::kResultHeader.size()), frame);
  ui_.grdResults->setObjectName(QStringLiteral("grdResults"));
  QStringList header;
  for (std::string_view h : lifemodel::kResultHeader) header << Q(h);
  ui_.grdResults->setHorizontalHeaderLabels(header);
  ui_.grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui_.grdResults->verticalHeader()->hide();
  ui_.grdResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ui_.grdResults->setMinimumHeight(Twips(1700));
  auto* grid = new QGridLayout;
  for (int b = 0; b < 2; ++b) {
    const QString tag = QLatin1String(kTag[b]);
    ui_.lblL10[static_cast<std::size_t>(b)] = Shown(QStringLiteral("lblL10") + tag, frame);
    ui_.lblLnm[static_cast<std::size_t>(b)] = Shown(QStringLiteral("lblLnm") + tag, frame);
    ui_.lblFactors[static_cast<std::size_t>(b)] = Shown(QStringLiteral("lblFactors") + tag, frame);
    ui_.lblVerdict[static_cast<std::size_t>(b)] = Shown(QStringLiteral("lblVerdict") + tag, frame);

    QFont bold = ui_.lblLnm[static_cast<std::size_t>(b)]->font();
    bold.setBold(true);
    ui_.lblLnm[static_cast<std::size_t>(b)]->setFont(bold);
    grid->addWidget(new QLabel(QStringLiteral("L10h（Miner）"), frame), 0, b * 2);
    grid->addWidget(ui_.lblL10[static_cast<std::size_t>(b)], 0, b * 2 + 1);
    grid->addWidget(new QLabel(QStringLiteral("Lnm（Miner）"), frame), 1, b * 2);
    grid->addWidget(ui_.lblLnm[static_cast<std::size_t>(b)], 1, b * 2 + 1);
    grid->addWidget(ui_.lblVerdict[static_cast<std::size_t>(b)], 2, b * 2, 1, 2);
    grid->addWidget(ui_.lblFactors[static_cast<std::size_t>(b)], 3, b * 2, 1, 2);
  }
  ui_.lblNotes = Shown(QStringLiteral("lblNotes"), frame);

  auto* below = new QHBoxLayout;
  below->addLayout(grid, 3);
  below->addWidget(ui_.lblNotes, 2, Qt::AlignTop);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(ui_.grdResults, 1);
  layout->addLayout(below);
  return frame;
}

// ------------------------------------------------------------- events --

void ModifiedLifeWindow::CreateConnections() {
  const auto edits = [this](QLineEdit* box, Box which) {
    connect(box, &QLineEdit::textChanged, this, [this, box, which] { OnBoxEdited(box, which); });
  };
  edits(ui_.txtRequiredLife, {Field::RequiredLife});
  edits(ui_.txtCurveFrom, {Field::CurveFrom});
  edits(ui_.txtCurveTo, {Field::CurveTo});
  for (int b = 0; b < 2; ++b) {
    BearingUi& u = ui_.bearing[static_cast<std::size_t>(b)];
    edits(u.txtBore, {Field::Bore, b});
    edits(u.txtOutside, {Field::Outside, b});
    edits(u.txtC0, {Field::C0, b});
    edits(u.txtCu, {Field::Cu, b});
    edits(u.txtNu, {Field::Nu, b});
    edits(u.txtNu40, {Field::Nu40, b});
    edits(u.txtNu100, {Field::Nu100, b});
    edits(u.txtTemperature, {Field::Temperature, b});
    edits(u.txtEc, {Field::EC, b});
    connect(u.optCuEstimate, &QRadioButton::clicked, this, [this, b] { model_->ChooseCuEstimated(b, true); });
    connect(u.optCuEnter, &QRadioButton::clicked, this, [this, b] { model_->ChooseCuEstimated(b, false); });
    connect(u.optNuDirect, &QRadioButton::clicked, this, [this, b] { model_->ChooseViscosityFromGrades(b, false); });
    connect(u.optNuGrades, &QRadioButton::clicked, this, [this, b] { model_->ChooseViscosityFromGrades(b, true); });
    connect(u.optEcTable, &QRadioButton::clicked, this, [this, b] { model_->ChooseEcFromTable(b, true); });
    connect(u.optEcDirect, &QRadioButton::clicked, this, [this, b] { model_->ChooseEcFromTable(b, false); });
    connect(u.cboCleanliness, &QComboBox::activated, this, [this, b](int level) { model_->ChooseCleanliness(b, level); });
  }
  connect(ui_.cboReliability, &QComboBox::activated, this, [this](int row) { model_->ChooseReliability(row); });
  connect(ui_.chkAiso, &QCheckBox::clicked, this, [this](bool on) { model_->SetWithAiso(on); });
  connect(ui_.optCurveSpeed, &QRadioButton::clicked, this, [this] { model_->ChooseCurveOverPower(false); });
  connect(ui_.optCurvePower, &QRadioButton::clicked, this, [this] { model_->ChooseCurveOverPower(true); });
  connect(ui_.grdDuty, &QTableWidget::cellChanged, this, &ModifiedLifeWindow::OnDutyCellChanged);
  connect(ui_.cmdAddRow, &QPushButton::clicked, this, [this] { model_->AddRow(); });
  connect(ui_.cmdRemoveRow, &QPushButton::clicked, this, &ModifiedLifeWindow::OnRemoveRowClicked);
  connect(ui_.cmdPaste, &QPushButton::clicked, this, &ModifiedLifeWindow::OnPasteClicked);
  auto* paste = new QShortcut(QKeySequence::Paste, ui_.grdDuty, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(paste, &QShortcut::activated, this, &ModifiedLifeWindow::OnPasteClicked);
  connect(ui_.cmdCompute, &QPushButton::clicked, this, &ModifiedLifeWindow::OnComputeClicked);
  connect(ui_.cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(ui_.picCurve, &LifeCurveView::Hovered, this, &ModifiedLifeWindow::OnCurveHovered);
}

void ModifiedLifeWindow::OnBoxEdited(QLineEdit* box, const Box& which) {
  if (mirroring_) return;
  model_->TypeText(which, U8(box->text()));
}

void ModifiedLifeWindow::OnDutyCellChanged(int row, int column) {
  if (mirroring_ || column < 0 || column >= 3) return;
  const QTableWidgetItem* item = ui_.grdDuty->item(row, column);
  model_->TypeText({lifemodel::kDutyColumns[static_cast<std::size_t>(column)], 0, row},
                   item ? U8(item->text()) : std::string());
}

void ModifiedLifeWindow::OnPasteClicked() {
  const int row = std::max(ui_.grdDuty->currentRow(), 0);
  const int column = std::max(ui_.grdDuty->currentColumn(), 0);
  model_->Paste(row, column, U8(QApplication::clipboard()->text()));
}

void ModifiedLifeWindow::OnRemoveRowClicked() {
  const int row = ui_.grdDuty->currentRow();
  model_->RemoveRow(row >= 0 ? row : static_cast<int>(model_->Inputs().duty.size()) - 1);
}

void ModifiedLifeWindow::OnComputeClicked() { model_->Compute(); }

void ModifiedLifeWindow::OnCurveHovered(LifeCurveView::Hit hit) {
  if (hit.mark) ui_.lblHover->setText(Q(model_->ConditionPointText(*hit.mark)));
  else if (hit.point) ui_.lblHover->setText(Q(model_->CurvePointText(*hit.point)));
  else ui_.lblHover->clear();
}

// ------------------------------------------------------------- mirror --

QLineEdit* ModifiedLifeWindow::BoxOf(const Box& box) const {
  const BearingUi& u = ui_.bearing[box.bearing == 1 ? 1 : 0];
  switch (box.field) {
    case Field::RequiredLife: return ui_.txtRequiredLife;
    case Field::Bore: return u.txtBore;
    case Field::Outside: return u.txtOutside;
    case Field::C0: return u.txtC0;
    case Field::Cu: return u.txtCu;
    case Field::Nu: return u.txtNu;
    case Field::Nu40: return u.txtNu40;
    case Field::Nu100: return u.txtNu100;
    case Field::Temperature: return u.txtTemperature;
    case Field::EC: return u.txtEc;
    case Field::CurveFrom: return ui_.txtCurveFrom;
    case Field::CurveTo: return ui_.txtCurveTo;
    default: return nullptr;
  }
}

void ModifiedLifeWindow::ModelChanged(suitemodel::Parts parts) {
  mirroring_ = true;
  if (parts & ModifiedLifeModel::kRows) MirrorRows();
  if (parts & (ModifiedLifeModel::kTexts | ModifiedLifeModel::kRows)) MirrorTexts();
  if (parts & ModifiedLifeModel::kChoices) MirrorChoices();
  if (parts & ModifiedLifeModel::kEnabled) MirrorEnabled();
  if (parts & ModifiedLifeModel::kShaft) MirrorShaft();
  if (parts & ModifiedLifeModel::kResults) MirrorResults();
  mirroring_ = false;
}

void ModifiedLifeWindow::MirrorTexts() {
  for (Field f : {Field::RequiredLife, Field::CurveFrom, Field::CurveTo}) suiteui::MirrorText(*BoxOf({f}), model_->Text({f}));
  for (int b = 0; b < 2; ++b)
    for (Field f : {Field::Bore, Field::Outside, Field::C0, Field::Cu, Field::Nu, Field::Nu40, Field::Nu100,
                    Field::Temperature, Field::EC})
      suiteui::MirrorText(*BoxOf({f, b}), model_->Text({f, b}));
  const QSignalBlocker block(ui_.grdDuty);
  for (int row = 0; row < ui_.grdDuty->rowCount(); ++row)
    for (int column = 0; column < 3; ++column) {
      const QString text = Q(model_->Text({lifemodel::kDutyColumns[static_cast<std::size_t>(column)], 0, row}));
      QTableWidgetItem* item = ui_.grdDuty->item(row, column);
      if (!item) ui_.grdDuty->setItem(row, column, new QTableWidgetItem(text));
      else if (item->text() != text) item->setText(text);
    }
}

void ModifiedLifeWindow::MirrorChoices() {
  const lifemodel::ModifiedLifeInputs& in = model_->Inputs();
  const QSignalBlocker b1(ui_.cboReliability), b2(ui_.chkAiso);
  ui_.cboReliability->setCurrentIndex(in.reliability);
  ui_.chkAiso->setChecked(in.withAiso);
  for (int b = 0; b < 2; ++b) {
    BearingUi& u = ui_.bearing[static_cast<std::size_t>(b)];
    const lifemodel::BearingInputs& bi = in.bearings[static_cast<std::size_t>(b)];
    (bi.cuEstimated ? u.optCuEstimate : u.optCuEnter)->setChecked(true);
    (bi.viscosityFromGrades ? u.optNuGrades : u.optNuDirect)->setChecked(true);
    (bi.eCFromTable ? u.optEcTable : u.optEcDirect)->setChecked(true);
    const QSignalBlocker block(u.cboCleanliness);
    u.cboCleanliness->setCurrentIndex(bi.cleanliness);
  }
  (in.curveOverPower ? ui_.optCurvePower : ui_.optCurveSpeed)->setChecked(true);
}

void ModifiedLifeWindow::MirrorEnabled() {
  for (int b = 0; b < 2; ++b) {
    BearingUi& u = ui_.bearing[static_cast<std::size_t>(b)];
    for (Field f : {Field::Bore, Field::Outside, Field::C0, Field::Cu, Field::Nu, Field::Nu40, Field::Nu100,
                    Field::Temperature, Field::EC}) {
      QLineEdit* box = BoxOf({f, b});
      const bool on = model_->Enabled({f, b});
      box->setEnabled(on);
      for (QLabel* caption : u.captions)
        if (caption->buddy() == box) caption->setEnabled(on);
    }
    const bool choices = model_->BearingChoicesEnabled();
    for (QRadioButton* o : {u.optCuEstimate, u.optCuEnter, u.optNuDirect, u.optNuGrades, u.optEcTable, u.optEcDirect})
      o->setEnabled(choices);
    u.cboCleanliness->setEnabled(model_->CleanlinessListEnabled(b));
  }
  ui_.cmdAddRow->setEnabled(model_->AddRowEnabled());
  ui_.cmdRemoveRow->setEnabled(model_->RemoveRowEnabled());
}

void ModifiedLifeWindow::MirrorRows() {
  const QSignalBlocker block(ui_.grdDuty);
  const int rows = static_cast<int>(model_->Inputs().duty.size());
  ui_.grdDuty->setRowCount(rows);
  QStringList names;
  for (int r = 1; r <= rows; ++r) names << QString::number(r);
  ui_.grdDuty->setVerticalHeaderLabels(names);
}

void ModifiedLifeWindow::MirrorShaft() {
  for (int b = 0; b < 2; ++b) {
    BearingUi& u = ui_.bearing[static_cast<std::size_t>(b)];
    u.lblBearing->setText(Q(model_->BearingText(b)));
    u.lblDm->setText(Q(model_->DiameterText(b)));
    u.lblCu->setText(Q(model_->CuText(b)));
    u.lblNu->setText(Q(model_->ViscosityText(b)));
    u.lblEcRange->setText(QStringLiteral("范围 ") + Q(model_->CleanlinessRangeText(b)));
  }
}

CurvePicture ModifiedLifeWindow::Picture() const {
  CurvePicture picture;
  picture.points = model_->Curve();
  picture.overPower = model_->CurveOverPower();
  if (const auto& out = model_->Outcome()) {
    const auto& conditions = model_->ComputedCase().duty.conditions;
    for (std::size_t k = 0; k < out->conditions.size() && k < conditions.size(); ++k)
      picture.marks.push_back({picture.overPower ? conditions[k].P1 : conditions[k].n,
                               {out->conditions[k].bearings[0].Lnmh, out->conditions[k].bearings[1].Lnmh}});
  }
  return picture;
}

void ModifiedLifeWindow::MirrorResults() {
  const lifemodel::ShownResults& r = model_->Results();
  ui_.grdResults->setRowCount(static_cast<int>(r.rows.size()));
  for (std::size_t k = 0; k < r.rows.size(); ++k)
    for (std::size_t c = 0; c < r.rows[k].size(); ++c) {
      auto* item = new QTableWidgetItem(Q(r.rows[k][c]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      ui_.grdResults->setItem(static_cast<int>(k), static_cast<int>(c), item);
    }
  for (std::size_t b = 0; b < 2; ++b) {
    ui_.lblL10[b]->setText(Q(r.combinedL10[b]));
    ui_.lblLnm[b]->setText(Q(r.combinedLnm[b]));
    ui_.lblFactors[b]->setText(Q(r.factors[b]));
    ui_.lblVerdict[b]->setText(Q(r.verdict[b]));
  }
  QString notes;
  for (const std::string& note : r.notes) notes += (notes.isEmpty() ? QString() : QStringLiteral("\n")) + Q(note);
  ui_.lblNotes->setText(notes);
  ui_.picCurve->SetPicture(Picture());
  // Results of other inputs stay readable, struck through.
  const bool current = !model_->HasResults() || model_->ResultsCurrent();
  for (QWidget* w : std::initializer_list<QWidget*>{ui_.grdResults, ui_.lblL10[0], ui_.lblL10[1], ui_.lblLnm[0],
                                                    ui_.lblLnm[1], ui_.lblFactors[0], ui_.lblFactors[1],
                                                    ui_.lblVerdict[0], ui_.lblVerdict[1], ui_.lblNotes, ui_.picCurve})
    suiteui::ShowAsCurrent(*w, current);
  if (const auto& box = model_->ProblemBox()) {
    if (QLineEdit* edit = BoxOf(*box)) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    } else {
      ui_.grdDuty->setCurrentCell(box->row, lifemodel::DutyColumn(box->field));
      ui_.grdDuty->setFocus(Qt::OtherFocusReason);
    }
  }
}

}  // namespace taliset::tools
