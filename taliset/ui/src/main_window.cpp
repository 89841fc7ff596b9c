// frmMain: building the controls, the menus, the connections and the tab
// order.  The reactions are in main_window_reactions.cpp.
#include "talisetui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QGuiApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "engine/bearing_type.h"
#include "box_colours.h"
#include "suiteui/grounds.h"
#include "suiteui/look.h"
#include "talisetui/key_box.h"
#include "talisetui/shaft_diagram.h"
#include "talisetui/type_list.h"
#include "taliset/modified_life_model.h"

namespace taliset {

namespace {

using suiteui::Q;
using suiteui::Twips;


// The widest texts the key boxes take, in GBK bytes.
constexpr int kNumberBytes = 15;
constexpr int kModelBytes = 12;

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(index);
}

QGroupBox* Frame(const char* name, const QString& caption) {
  auto* frame = new QGroupBox(caption);
  frame->setObjectName(QString::fromLatin1(name));
  return frame;
}

QLabel* Label(const QString& name, const QString& caption) {
  auto* label = new QLabel(caption);
  label->setObjectName(name);
  return label;
}

QLineEdit* NumberBox(const QString& name, const QString& text = {}, const QString& tip = {}) {
  auto* box = new QLineEdit(text);
  box->setObjectName(name);
  box->setToolTip(tip);
  box->setMinimumWidth(Twips(735));
  suiteui::SetFixedGround(box, QPalette::Base, kLightGreen);
  return box;
}

KeyBox* KeyField(const QString& name, int maxBytes, const QString& tip) {
  auto* box = new KeyBox(maxBytes);
  box->setObjectName(name);
  box->setToolTip(tip);
  suiteui::SetFixedGround(box, QPalette::Base, kLightCyan);
  return box;
}

QRadioButton* Option(const QString& name, const QString& caption) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  return option;
}

QPushButton* Button(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(Twips(1095), Twips(495));
  button->setAutoDefault(true);  // Enter presses the focused button
  // Printing the window hides the buttons; the layout keeps their place.
  QSizePolicy policy = button->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  button->setSizePolicy(policy);
  return button;
}

}  // namespace

QString MainWindow::Caption() { return ProgramTitle(); }

MainWindow::MainWindow(suiteui::DialogSeam& dialogs, const QString& dataFolder, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), dataFolder_(QFile::encodeName(dataFolder).toStdString()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Caption());
  SetupUi();
  CreateActions();
  BindButtonsToActions();
  CreateMenus();
  CreateConnections();
  SetTabOrder();
  LoadWindow();
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::SetupUi() {
  ui_.central = new QWidget;
  ui_.central->setObjectName(QStringLiteral("central"));

  auto* top = new QHBoxLayout;
  top->addWidget(BuildPictureFrame());
  top->addWidget(BuildParameterFrame());
  top->addWidget(BuildAssembleAndResult());

  auto* gearColumn = new QVBoxLayout;
  gearColumn->addWidget(BuildGearFrame());
  auto* weight = new QHBoxLayout;
  ui_.chkWeight = new QCheckBox(QStringLiteral("考虑轴向自重影响 G="));
  ui_.chkWeight->setObjectName(QStringLiteral("chkWeight"));
  ui_.chkWeight->setToolTip(QStringLiteral("默认A端朝下"));
  ui_.txtWeight = NumberBox(QStringLiteral("txtWeight"), {}, QStringLiteral("单位:Kg"));
  // The check box in front of it is its label; only a QLabel can be a buddy.
  ui_.txtWeight->setAccessibleName(ui_.chkWeight->text());
  weight->addWidget(ui_.chkWeight);
  weight->addWidget(ui_.txtWeight, 1);
  gearColumn->addLayout(weight);

  auto* bottom = new QHBoxLayout;
  bottom->addLayout(gearColumn);
  bottom->addWidget(BuildBearingFrame(Bearing::A), 0, Qt::AlignTop);
  bottom->addWidget(BuildBearingFrame(Bearing::B), 0, Qt::AlignTop);
  bottom->addWidget(BuildButtonColumn());

  auto* outer = new QVBoxLayout(ui_.central);
  outer->addLayout(top);
  outer->addLayout(bottom);
  setCentralWidget(ui_.central);
  // A fixed window, as large as its contents need at the present font.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* MainWindow::BuildPictureFrame() {
  ui_.fraPicture = Frame("fraPicture", QString());
  ui_.fraPicture->setMinimumSize(Twips(3615), Twips(3135));
  ui_.picA = new ShaftDiagram;
  auto* layout = new QVBoxLayout(ui_.fraPicture);
  layout->addWidget(ui_.picA);
  return ui_.fraPicture;
}

QWidget* MainWindow::BuildParameterFrame() {
  ui_.fraParameter = Frame("fraParameter", QStringLiteral("参  数"));
  ui_.fraParameter->setMinimumSize(Twips(3045), Twips(3135));
  auto* grid = new QGridLayout(ui_.fraParameter);

  struct Row {
    int name;
    const char* caption;
    int unit;  // -1: none
    const char* unitCaption;
  };
  const Row rows[] = {
      {0, "编 号", -1, ""}, {1, "功率(P)", 6, "kW"}, {2, "转速(n)", 7, "rpm"},
      {4, "跨距(L)", 9, "mm"}, {5, "夹角(a)", 10, "度"},
  };
  for (int i = 0; i < 5; ++i) {
    const Row& row = rows[i];
    QLabel* name = Label(Indexed("lblParameter", row.name), Q(row.caption));
    ui_.lblParameter[static_cast<std::size_t>(row.name)] = name;
    grid->addWidget(name, i, 0);
    if (row.unit >= 0) {
      QLabel* unit = Label(Indexed("lblParameter", row.unit), Q(row.unitCaption));
      ui_.lblParameter[static_cast<std::size_t>(row.unit)] = unit;
      grid->addWidget(unit, i, 2);
    }
  }
  ui_.txtParameter[0] = KeyField(Indexed("txtParameter", 0), kNumberBytes, QStringLiteral("填完回车自动查找"));
  ui_.txtParameter[1] = NumberBox(Indexed("txtParameter", 1), {}, QStringLiteral("功率不同时P1/P2"));
  ui_.txtParameter[2] = NumberBox(Indexed("txtParameter", 2));
  ui_.txtParameter[3] = NumberBox(Indexed("txtParameter", 3));
  ui_.txtParameter[4] = NumberBox(Indexed("txtParameter", 4), QStringLiteral("180"));
  for (int i = 0; i < 5; ++i) {
    QLineEdit* box = ui_.txtParameter[static_cast<std::size_t>(i)];
    grid->addWidget(box, i, 1);
    ui_.lblParameter[static_cast<std::size_t>(rows[i].name)]->setBuddy(box);  // its name for screen readers
  }
  for (int highlighted : {1, 2, 4}) MarkRequired(ui_.lblParameter[static_cast<std::size_t>(highlighted)]);
  grid->setColumnStretch(1, 1);
  return ui_.fraParameter;
}

QWidget* MainWindow::BuildAssembleAndResult() {
  ui_.fraAssemble = Frame("fraAssemble", QStringLiteral("轴承安装方式"));
  ui_.fraAssemble->setMinimumSize(Twips(2415), Twips(1215));
  ui_.optAssembleA = Option(QStringLiteral("optAssembleA"), QStringLiteral("A 轴承游动"));
  ui_.optAssembleB = Option(QStringLiteral("optAssembleB"), QStringLiteral("B 轴承游动"));
  auto* assemble = new QVBoxLayout(ui_.fraAssemble);
  assemble->addWidget(ui_.optAssembleA);
  assemble->addWidget(ui_.optAssembleB);

  ui_.fraResult = Frame("fraResult", QStringLiteral("计算结果"));
  ui_.fraResult->setMinimumSize(Twips(2535), Twips(1695));
  MarkRequired(ui_.fraResult);
  ui_.lblResultA = Label(QStringLiteral("lblResultA"), QStringLiteral("A轴承"));
  ui_.lblResultB = Label(QStringLiteral("lblResultB"), QStringLiteral("B轴承"));
  auto* result = new QVBoxLayout(ui_.fraResult);
  for (QLabel* label : {ui_.lblResultA, ui_.lblResultB}) {
    suiteui::SetDesktopGround(label, QPalette::Window);  // only the frame caption is highlighted
    // Room for the longest caption a run can write, so the window keeps its size.
    const int longest = label->fontMetrics().horizontalAdvance(QStringLiteral("A轴承:1.234568E+07 万小时"));
    label->setMinimumWidth(std::max(Twips(2295), longest + label->margin() * 2 + 2));
    result->addWidget(label);
  }

  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("assembleAndResult"));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ui_.fraAssemble);
  layout->addWidget(ui_.fraResult);
  return column;
}

QWidget* MainWindow::BuildGearFrame() {
  ui_.fraGear = Frame("fraGear", QStringLiteral("齿轮参数"));
  ui_.fraGear->setMinimumSize(Twips(3495), Twips(3255));
  auto* grid = new QGridLayout(ui_.fraGear);

  const char* captions[8] = {"L1", "d1", "β1", "α1", "α2", "β2", "d2", "L2"};
  for (int i = 0; i < 8; ++i)
    ui_.lblGear[static_cast<std::size_t>(i)] = Label(Indexed("lblGear", i), Q(captions[i]));
  MarkRequired(ui_.lblGear[0]);
  MarkRequired(ui_.lblGear[1]);

  const char* tips[4] = {"齿轮跨距(mm)", "分度圆(mm)", "螺旋角", "压力角"};
  for (int i = 0; i < 8; ++i) {
    const QString text = (i % 4 == 3) ? QStringLiteral("20") : QString();
    ui_.txtGear[static_cast<std::size_t>(i)] = NumberBox(Indexed("txtGear", i), text, Q(tips[i % 4]));
  }
  // Gear 1 on the left (labels 0..3), gear 2 on the right (labels 7, 6, 5, 4).
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(ui_.lblGear[static_cast<std::size_t>(row)], row, 0);
    grid->addWidget(ui_.txtGear[static_cast<std::size_t>(row)], row, 1);
    grid->addWidget(ui_.lblGear[static_cast<std::size_t>(7 - row)], row, 2);
    grid->addWidget(ui_.txtGear[static_cast<std::size_t>(4 + row)], row, 3);
    ui_.lblGear[static_cast<std::size_t>(row)]->setBuddy(ui_.txtGear[static_cast<std::size_t>(row)]);
    ui_.lblGear[static_cast<std::size_t>(7 - row)]->setBuddy(ui_.txtGear[static_cast<std::size_t>(4 + row)]);
  }

  const char* frameCaptions[2] = {"1轮轴向力", "2轮轴向力"};
  std::array<QRadioButton*, 2>* options[2] = {&ui_.optDirection1, &ui_.optDirection2};
  const char* optionNames[2] = {"optDirection1", "optDirection2"};
  for (int f = 0; f < 2; ++f) {
    QGroupBox* frame = Frame("", Q(frameCaptions[f]));
    frame->setObjectName(Indexed("Frame1", f));
    ui_.Frame1[static_cast<std::size_t>(f)] = frame;
    auto* row = new QHBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
      QRadioButton* option = Option(Indexed(optionNames[f], i), i == 0 ? QStringLiteral("左") : QStringLiteral("右"));
      (*options[f])[static_cast<std::size_t>(i)] = option;
      row->addWidget(option);
    }
    grid->addWidget(frame, 4, f * 2, 1, 2);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return ui_.fraGear;
}

QWidget* MainWindow::BuildBearingFrame(Bearing bearing) {
  const bool a = bearing == Bearing::A;
  const char* tag = a ? "A" : "B";
  QGroupBox* frame = Frame(a ? "fraBearingA" : "fraBearingB", a ? QStringLiteral("A 轴承参数") : QStringLiteral("B 轴承参数"));
  frame->setMinimumSize(Twips(2175), Twips(3675));
  auto& labels = a ? ui_.lblBearingA : ui_.lblBearingB;
  auto& boxes = a ? ui_.txtBearingA : ui_.txtBearingB;
  QComboBox*& types = a ? ui_.cboTypeA : ui_.cboTypeB;
  (a ? ui_.fraBearingA : ui_.fraBearingB) = frame;

  const QString labelName = QStringLiteral("lblBearing") + QLatin1String(tag);
  const QString boxName = QStringLiteral("txtBearing") + QLatin1String(tag);
  const char* captions[5] = {"型号", "e", "Y1", "Y2", "Cr"};
  for (int i = 0; i < 5; ++i)
    labels[static_cast<std::size_t>(i)] = Label(QStringLiteral("%1_%2").arg(labelName).arg(i), Q(captions[i]));
  labels[6] = Label(QStringLiteral("%1_6").arg(labelName), QStringLiteral("kN"));
  MarkRequired(labels[4]);

  boxes[0] = KeyField(QStringLiteral("%1_0").arg(boxName), kModelBytes, QStringLiteral("例如SKF23052"));
  boxes[1] = NumberBox(QStringLiteral("%1_1").arg(boxName));
  boxes[2] = NumberBox(QStringLiteral("%1_2").arg(boxName), {}, QStringLiteral("NSK:Y3=Y1"));
  boxes[3] = NumberBox(QStringLiteral("%1_3").arg(boxName));
  boxes[4] = NumberBox(QStringLiteral("%1_4").arg(boxName), {}, QStringLiteral("额定动负荷"));

  types = new TypeList;
  types->setObjectName(QStringLiteral("cboType") + QLatin1String(tag));
  types->setToolTip(QStringLiteral("在列表中选择"));
  types->setEditable(false);  // selection only
  for (std::string_view text : kBearingTypeTexts) types->addItem(Q(text));

  auto* grid = new QGridLayout(frame);
  grid->addWidget(labels[0], 0, 0);
  grid->addWidget(boxes[0], 0, 1, 1, 2);
  grid->addWidget(types, 1, 0, 1, 3);
  for (int i = 1; i < 5; ++i) {
    grid->addWidget(labels[static_cast<std::size_t>(i)], i + 1, 0);
    grid->addWidget(boxes[static_cast<std::size_t>(i)], i + 1, 1);
  }
  grid->addWidget(labels[6], 5, 2);
  for (std::size_t i = 0; i < boxes.size(); ++i) labels[i]->setBuddy(boxes[i]);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
  return frame;
}

QWidget* MainWindow::BuildButtonColumn() {
  ui_.cmdView = Button("cmdView", QStringLiteral("查  找"));
  ui_.cmdCompute = Button("cmdCompute", QStringLiteral("计  算"));
  ui_.cmdSaveResult = Button("cmdSaveResult", QStringLiteral("保存结果"));
  ui_.cmdSaveParameter = Button("cmdSaveParameter", QStringLiteral("保存参数"));
  ui_.cmdClear = Button("cmdClear", QStringLiteral("清  除"));
  ui_.cmdExit = Button("cmdExit", QStringLiteral("退 出>>"));
  auto* column = new QWidget;
  column->setObjectName(QStringLiteral("buttonColumn"));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {ui_.cmdView, ui_.cmdCompute, ui_.cmdSaveResult, ui_.cmdSaveParameter,
                              ui_.cmdClear, ui_.cmdExit})
    layout->addWidget(button);
  layout->addStretch(1);
  return column;
}

void MainWindow::CreateActions() {
  auto action = [this](const char* name, const QString& caption) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  ui_.mnuView = action("mnuView", QStringLiteral("查   找"));
  ui_.mnuCompute = action("mnuCompute", QStringLiteral("计   算"));
  ui_.mnuCompute->setShortcut(QKeySequence(Qt::Key_F5));
  ui_.mnuModifiedLife = action("mnuModifiedLife", Q(lifemodel::kCommandCaption));
  ui_.mnuSaveResult = action("mnuSaveResult", QStringLiteral("保存结果"));
  ui_.mnuExportPdf = action("mnuExportPdf", QStringLiteral("导出PDF报告..."));
  ui_.mnuPrintReport = action("mnuPrintReport", QStringLiteral("打印报告..."));
  ui_.mnuSaveParameter = action("mnuSaveParameter", QStringLiteral("保存参数"));
  ui_.mnuClear = action("mnuClear", QStringLiteral("清   除"));
  ui_.mnuSpace1 = action("mnuSpace1", QString());
  ui_.mnuSpace1->setSeparator(true);
  ui_.mnuExit = action("mnuExit", QStringLiteral("退   出"));
  ui_.mnuToolsCombiner = action("mnuToolsCombiner", QStringLiteral("合并记录"));
  ui_.mnuToolsEditer = action("mnuToolsEditer", QStringLiteral("数据管理器"));
  ui_.mnuToolsEditer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  ui_.mnuToolsPrint = action("mnuToolsPrint", QStringLiteral("打印窗口"));
  // F1 itself belongs to the application's help key; the caption only names it.
  ui_.mnuExplain = action("mnuExplain", QStringLiteral("帮   助     F1"));
  ui_.mnuSpace2 = action("mnuSpace2", QString());
  ui_.mnuSpace2->setSeparator(true);
  ui_.Test = action("Test", QStringLiteral("详细计算数据"));
}

// A command is its action: the menu item shows it, and the button beside it
// triggers it and is enabled exactly when it is, so a command's enabled rule
// is set in one place.
void MainWindow::BindButtonsToActions() {
  const std::pair<QPushButton*, QAction*> bound[] = {
      {ui_.cmdView, ui_.mnuView},           {ui_.cmdCompute, ui_.mnuCompute},
      {ui_.cmdSaveResult, ui_.mnuSaveResult}, {ui_.cmdSaveParameter, ui_.mnuSaveParameter},
      {ui_.cmdClear, ui_.mnuClear},         {ui_.cmdExit, ui_.mnuExit},
  };
  for (const auto& [button, action] : bound) {
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    button->setEnabled(action->isEnabled());
  }
}

void MainWindow::CreateMenus() {
  ui_.MnuOperation = menuBar()->addMenu(QStringLiteral("操 作(&O)"));
  ui_.MnuOperation->setObjectName(QStringLiteral("MnuOperation"));
  ui_.MnuOperation->addActions({ui_.mnuView, ui_.mnuCompute, ui_.mnuModifiedLife, ui_.mnuSaveResult, ui_.mnuExportPdf,
                                ui_.mnuPrintReport, ui_.mnuSaveParameter, ui_.mnuClear, ui_.mnuSpace1,
                                ui_.mnuExit});
  ui_.mnuTools = menuBar()->addMenu(QStringLiteral("工 具(&T)"));
  ui_.mnuTools->setObjectName(QStringLiteral("mnuTools"));
  ui_.mnuTools->addActions({ui_.mnuToolsCombiner, ui_.mnuToolsEditer, ui_.mnuToolsPrint});
  ui_.mnuHelp = menuBar()->addMenu(QStringLiteral("帮 助(&H)"));
  ui_.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  ui_.mnuHelp->addActions({ui_.mnuExplain, ui_.mnuSpace2, ui_.Test});
}

void MainWindow::CreateConnections() {
  // The buttons trigger their actions (BindButtonsToActions).
  connect(ui_.mnuCompute, &QAction::triggered, this, &MainWindow::OnComputeClicked);
  connect(ui_.mnuClear, &QAction::triggered, this, &MainWindow::OnClearClicked);
  connect(ui_.mnuView, &QAction::triggered, this, &MainWindow::OnViewClicked);
  connect(ui_.mnuSaveParameter, &QAction::triggered, this, &MainWindow::OnSaveParameterClicked);
  connect(ui_.mnuSaveResult, &QAction::triggered, this, &MainWindow::OnSaveResultClicked);
  connect(ui_.mnuExportPdf, &QAction::triggered, this, &MainWindow::OnExportPdfClicked);
  connect(ui_.mnuModifiedLife, &QAction::triggered, this, &MainWindow::OnModifiedLifeClicked);
  connect(ui_.mnuPrintReport, &QAction::triggered, this, &MainWindow::OnPrintReportClicked);
  connect(ui_.mnuExit, &QAction::triggered, this, &MainWindow::OnExitClicked);
  connect(ui_.mnuToolsCombiner, &QAction::triggered, this, &MainWindow::OnToolsCombinerClicked);
  connect(ui_.mnuToolsEditer, &QAction::triggered, this, &MainWindow::OnToolsEditerClicked);
  connect(ui_.mnuToolsPrint, &QAction::triggered, this, &MainWindow::OnToolsPrintClicked);
  connect(ui_.mnuExplain, &QAction::triggered, this, &MainWindow::OnExplainClicked);
  connect(ui_.Test, &QAction::triggered, this, &MainWindow::OnTestClicked);

  connect(static_cast<KeyBox*>(ui_.txtParameter[0]), &KeyBox::enterPressed, this, &MainWindow::OnNumberEnter);
  connect(static_cast<KeyBox*>(ui_.txtBearingA[0]), &KeyBox::enterPressed, this, &MainWindow::OnModelAEnter);
  connect(static_cast<KeyBox*>(ui_.txtBearingB[0]), &KeyBox::enterPressed, this, &MainWindow::OnModelBEnter);
  for (QLineEdit* key : {ui_.txtParameter[0], ui_.txtBearingA[0], ui_.txtBearingB[0]})
    connect(static_cast<KeyBox*>(key), &KeyBox::left, this, &MainWindow::OnKeyBoxLeft);

  for (std::size_t i = 1; i < ui_.txtParameter.size(); ++i)
    connect(ui_.txtParameter[i], &QLineEdit::textChanged, this, &MainWindow::OnInputChanged);
  for (QLineEdit* box : ui_.txtBearingA) connect(box, &QLineEdit::textChanged, this, &MainWindow::OnInputChanged);
  for (QLineEdit* box : ui_.txtBearingB) connect(box, &QLineEdit::textChanged, this, &MainWindow::OnInputChanged);
  for (QLineEdit* box : ui_.txtGear) connect(box, &QLineEdit::textChanged, this, &MainWindow::OnGearChanged);
  // The own weight enters the axial loads and the record, as its tick does.
  connect(ui_.txtWeight, &QLineEdit::textChanged, this, &MainWindow::OnInputChanged);
  for (QRadioButton* option : {ui_.optAssembleA, ui_.optAssembleB, ui_.optDirection1[0], ui_.optDirection1[1],
                               ui_.optDirection2[0], ui_.optDirection2[1]})
    connect(option, &QRadioButton::toggled, this, &MainWindow::OnInputChanged);
  connect(ui_.chkWeight, &QCheckBox::toggled, this, &MainWindow::OnWeightClicked);
  connect(ui_.cboTypeA, &QComboBox::currentIndexChanged, this, &MainWindow::OnTypeAChanged);
  connect(ui_.cboTypeB, &QComboBox::currentIndexChanged, this, &MainWindow::OnTypeBChanged);
}

void MainWindow::SetTabOrder() {
  std::vector<QWidget*> order = {ui_.cmdView};
  for (QLineEdit* box : ui_.txtParameter) order.push_back(box);
  for (QLineEdit* box : ui_.txtGear) order.push_back(box);
  order.push_back(ui_.txtBearingA[0]);
  order.push_back(ui_.cboTypeA);
  for (std::size_t i = 1; i < 5; ++i) order.push_back(ui_.txtBearingA[i]);
  order.push_back(ui_.txtBearingB[0]);
  order.push_back(ui_.cboTypeB);
  for (std::size_t i = 1; i < 5; ++i) order.push_back(ui_.txtBearingB[i]);
  for (QWidget* w : {static_cast<QWidget*>(ui_.cmdCompute), static_cast<QWidget*>(ui_.cmdSaveResult),
                     static_cast<QWidget*>(ui_.cmdSaveParameter), static_cast<QWidget*>(ui_.cmdClear),
                     static_cast<QWidget*>(ui_.cmdExit), static_cast<QWidget*>(ui_.chkWeight),
                     static_cast<QWidget*>(ui_.txtWeight), static_cast<QWidget*>(ui_.optAssembleA),
                     static_cast<QWidget*>(ui_.optAssembleB)})
    order.push_back(w);
  for (QRadioButton* option : ui_.optDirection1) order.push_back(option);
  for (QRadioButton* option : ui_.optDirection2) order.push_back(option);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace taliset
