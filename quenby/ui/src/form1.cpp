#include "quenby/form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

#include "quenby/verdict_label.h"
#include "suiteui/dialogs.h"
#include "suiteui/grounds.h"
#include "suiteui/look.h"

namespace quenby {

namespace {

using suiteui::Q;
using suiteui::Twips;
using suiteui::U8;

const QColor kVerdictText(0, 0, 255);
const QColor kVerdictPink(255, 192, 255);

// The engineering note on the safety factor, in three variants.
const QString kVerdictTip = QStringLiteral(
    "一般安全系数为\r\n"
    "      K= nk/ nmax>1.43\r\n"
    "      式中nmax--汽车以最高速度行驶时，传动轴的最大转速。\r\n"
    "   并且    nmax= np/I；或   nmax=1.1～1.25np\r\n"
    "       式中np--发动机最大功率时的转速。\r\n");
const QString kShaftResultTip = QStringLiteral(
    "   一般安全系数为\r\n"
    "      K= nk/ nmax>1.43\r\n"
    "      式中nmax--汽车以最高速度行驶时，传动轴的最大转速。\r\n"
    "   并且nmax=1.1～1.25np\r\n"
    "       式中np--发动机最大功率时的转速。\r\n");
const QString kFactorBoxTip = QStringLiteral(
    "一般安全系数为\r\n"
    "      K= nk/ nmax>1.43\r\n"
    "      式中nmax--汽车以最高速度行驶时，传动轴的最大转速。\r\n"
    "   并且nmax=1.1～1.25np\r\n"
    " 式中np--发动机最大功率时的转速。\r\n");

// The inputs in the order they stand in the window.
constexpr Box kInputOrder[] = {Box::Text1_0, Box::Text2_0, Box::Text3_0, Box::Text4_0, Box::Text5_0,
                               Box::Text6_0, Box::Text7_0, Box::Text10_0, Box::Text1_1, Box::Text2_1,
                               Box::Text3_1, Box::Text4_1, Box::Text5_1};

constexpr Box kResults[] = {Box::Text8, Box::Text9, Box::Text11, Box::Text12, Box::Text13};

// What each input means, its unit and the range usual for road vehicles.
// The factor box keeps its own engineering note.
struct InputTip {
  Box box;
  const char* tip;
};
constexpr InputTip kInputTips[] = {
    {Box::Text1_0, "发动机最高转速 ne，单位 r/min，一般 2000～6000"},
    {Box::Text2_0, "发动机最大扭矩 T，单位 N·m，一般 100～2000"},
    {Box::Text3_0, "变速器一档传动比 i1，无单位，一般 3～15"},
    {Box::Text4_0, "变速器最高档传动比 itop，无单位，一般 0.7～1（直接档为 1）"},
    {Box::Text5_0, "两十字轴中心距 L，单位 mm，一般 500～2000"},
    {Box::Text6_0, "传动轴管外径 D，单位 mm，一般 50～120"},
    {Box::Text7_0, "传动轴管壁厚 t，单位 mm，一般 1.5～5，小于外径的一半"},
    {Box::Text1_1, "花键底径 d，单位 mm，一般 20～60"},
    {Box::Text2_1, "花键齿数 z，整数，一般 6～30"},
    {Box::Text3_1, "花键齿最短工作长度 Ls，单位 mm，一般 40～150"},
    {Box::Text4_1, "花键模数 m，单位 mm，一般 1～5"},
    {Box::Text5_1, "各齿载荷不均匀系数 φ，无单位，一般 0.7～0.8"},
};

bool IsVerdict(Box box) { return box == Box::Label10_0 || box == Box::Label10_1; }
int VerdictIndex(Box box) { return box == Box::Label10_0 ? 0 : 1; }

// The boxes of the window as the checks see them.
class WindowBoxes : public Boxes {
 public:
  WindowBoxes(const std::array<QLineEdit*, kBoxCount>& edits, const std::array<VerdictLabel*, 2>& verdicts)
      : edits_(edits), verdicts_(verdicts) {}

  std::string Text(Box box) const override {
    if (IsVerdict(box)) return U8(verdicts_[static_cast<std::size_t>(VerdictIndex(box))]->text());
    return U8(edits_[static_cast<std::size_t>(box)]->text());
  }
  // A box shows its text from the start, so that a long result is read by
  // its leading digits.
  void SetText(Box box, const std::string& text) override {
    if (IsVerdict(box)) {
      verdicts_[static_cast<std::size_t>(VerdictIndex(box))]->setText(Q(text));
    } else {
      QLineEdit* edit = edits_[static_cast<std::size_t>(box)];
      edit->setText(Q(text));
      edit->setCursorPosition(0);
    }
  }

 private:
  const std::array<QLineEdit*, kBoxCount>& edits_;
  const std::array<VerdictLabel*, 2>& verdicts_;
};

void SetVerdictBackground(QLabel* label, const QColor& colour) {
  suiteui::SetFixedGround(label, QPalette::Window, colour, kVerdictText);
}

// The height of the longest sentences a verdict label can show: every
// form, with numbers of the full 8 characters.
int VerdictHeight(VerdictLabel& label, int width) {
  const std::string texts[] = {
      ShaftVerdict(-1234.567, -1234.568), ShaftVerdict(-1234.568, -1234.567),
      SplineVerdict(-1234.567, 30.12345), SplineVerdict(1234.567, 30.12345),
      SplineVerdict(-1234.567, -1234.567), SplineVerdict(1234.567, -1234.567),
  };
  int height = 0;
  for (const std::string& text : texts) {
    label.setText(Q(text));
    height = std::max(height, label.heightForWidth(width));
  }
  label.clear();
  return height + label.fontMetrics().lineSpacing();  // one line to spare
}

}  // namespace

QString Form1::Caption() { return QStringLiteral("Quenby2005.04.21"); }

Form1::Form1(suiteui::DialogSeam& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  ui_.SetupUi(this);
  CreateConnections();

  // Load: the verdicts start empty on the button face.
  ClearResults();

  // Centre of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form1Ui::SetupUi(QWidget* form) {
  form->setObjectName(QStringLiteral("Form1"));
  form->setWindowTitle(Form1::Caption());
  const int boxWidth = Twips(1100);
  const int verdictWidth = Twips(4300);

  auto addRow = [&](QGridLayout* grid, Box box) {
    const int row = grid->rowCount();
    auto* label = new QLabel(Q(BoxLabel(box)));
    label->setObjectName(QStringLiteral("label") + Q(BoxName(box)));
    auto* edit = new QLineEdit(Q(DefaultText(box)));
    edit->setObjectName(Q(BoxName(box)));
    edit->setFixedWidth(boxWidth);
    label->setBuddy(edit);  // a screen reader names the box by its label
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    edits[static_cast<std::size_t>(box)] = edit;
    labels[static_cast<std::size_t>(box)] = label;
  };
  auto addVerdict = [&](QGridLayout* grid, Box box) {
    auto* label = new VerdictLabel;
    label->setObjectName(Q(BoxName(box)));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    label->setToolTip(kVerdictTip);
    label->setFixedSize(verdictWidth, VerdictHeight(*label, verdictWidth));
    grid->addWidget(label, grid->rowCount(), 0, 1, 2);
    verdicts[static_cast<std::size_t>(VerdictIndex(box))] = label;
  };
  auto group = [&](const char* name, const char* title) {
    auto* box = new QGroupBox(Q(title));
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    return std::pair{box, grid};
  };

  QGridLayout* grid = nullptr;
  std::tie(groupShaftInputs, grid) = group("groupShaftInputs", "中间传动轴较核参数");
  for (Box b : {Box::Text1_0, Box::Text2_0, Box::Text3_0, Box::Text4_0, Box::Text5_0, Box::Text6_0,
                Box::Text7_0, Box::Text10_0})
    addRow(grid, b);
  labels[static_cast<std::size_t>(Box::Text10_0)]->setToolTip(kShaftResultTip);
  Edit(Box::Text10_0)->setToolTip(kFactorBoxTip);

  std::tie(groupSplineInputs, grid) = group("groupSplineInputs", "花键传动轴较核参数");
  for (Box b : {Box::Text1_1, Box::Text2_1, Box::Text3_1, Box::Text4_1, Box::Text5_1}) addRow(grid, b);
  for (const InputTip& t : kInputTips) Edit(t.box)->setToolTip(QString::fromUtf8(t.tip));

  std::tie(groupShaftResults, grid) = group("groupShaftResults", "中间传动轴较核结果");
  groupShaftResults->setToolTip(kShaftResultTip);
  for (Box b : {Box::Text8, Box::Text9, Box::Text11}) addRow(grid, b);
  addVerdict(grid, Box::Label10_0);

  std::tie(groupSplineResults, grid) = group("groupSplineResults", "花键传动轴较核结果");
  for (Box b : {Box::Text12, Box::Text13}) addRow(grid, b);
  addVerdict(grid, Box::Label10_1);

  Command1 = new QPushButton(QStringLiteral("计算分析"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("退出"));
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* button : {Command1, Command2}) {
    button->setMinimumSize(Twips(1300), Twips(400));
    button->setAutoDefault(true);  // Enter presses the focused button
  }

  auto* left = new QVBoxLayout;
  left->addWidget(groupShaftInputs);
  left->addWidget(groupSplineInputs);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(groupShaftResults);
  right->addWidget(groupSplineResults);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addSpacing(Twips(600));
  buttons->addWidget(Command2);
  buttons->addStretch(1);

  auto* outer = new QVBoxLayout(form);
  outer->addLayout(columns);
  outer->addLayout(buttons);
  // A fixed window, as large as its contents need.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order: the inputs as they stand, the buttons, then the results.
  QWidget* previous = nullptr;
  auto chain = [&](QWidget* next) {
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (Box b : kInputOrder) chain(Edit(b));
  chain(Command1);
  chain(Command2);
  for (Box b : kResults) chain(Edit(b));
  Edit(Box::Text1_0)->setFocus();
  form->adjustSize();
}

void Form1::CreateConnections() {
  for (Box box : kInputOrder) {
    connect(ui_.Edit(box), &QLineEdit::returnPressed, this, [this, box] { OnInputReturnPressed(box); });
    connect(ui_.Edit(box), &QLineEdit::textChanged, this, &Form1::OnInputChanged);
  }
  connect(ui_.Command1, &QPushButton::clicked, this, &Form1::OnCommand1Clicked);
  connect(ui_.Command2, &QPushButton::clicked, this, &Form1::OnCommand2Clicked);
}

void Form1::ClearResults() {
  for (Box box : kResults) ui_.Edit(box)->clear();
  for (VerdictLabel* verdict : ui_.verdicts) {
    verdict->setText(QString());
    SetVerdictBackground(verdict, palette().color(QPalette::Button));
  }
  ShowResultsAsCurrent(true);
}

void Form1::ShowResultsAsCurrent(bool current) {
  for (Box box : kResults) suiteui::ShowAsCurrent(*ui_.Edit(box), current);
  for (VerdictLabel* verdict : ui_.verdicts) suiteui::ShowAsCurrent(*verdict, current);
}

void Form1::OnInputChanged() {
  // The results and sentences on screen were worked out from other inputs:
  // they stay readable until the next check, struck through.
  ShowResultsAsCurrent(false);
}

void Form1::OnInputReturnPressed(Box box) {
  const auto* at = std::find(std::begin(kInputOrder), std::end(kInputOrder), box);
  if (at + 1 == std::end(kInputOrder)) {
    ui_.Command1->click();  // the last input computes
    return;
  }
  QLineEdit* next = ui_.Edit(*(at + 1));
  next->setFocus(Qt::TabFocusReason);
  next->selectAll();
}

void Form1::OnCommand1Clicked() {
  WindowBoxes boxes(ui_.edits, ui_.verdicts);
  const numtext::NumberLocale user = suiteui::UserNumberLocale();
  // Both checks run on a copy first, so a refused input leaves no half
  // computed results; the results of earlier inputs no longer belong to the
  // boxes on screen and are cleared.
  if (const std::optional<Problem> problem = TryChecks(boxes, user)) {
    ClearResults();
    suiteui::ShowMessage(dialogs_, this, Caption(), Q(ProblemMessage(*problem, user)),
                         suiteui::MessageIcon::Warning);
    if (problem->reason != Reason::ResultBeyondRange) {
      QLineEdit* edit = ui_.Edit(problem->box);
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  for (VerdictLabel* verdict : ui_.verdicts) SetVerdictBackground(verdict, kVerdictPink);
  ShaftCheck(boxes, user);
  SplineCheck(boxes, user);
  ShowResultsAsCurrent(true);
}

void Form1::OnCommand2Clicked() {
  close();
  QCoreApplication::quit();
}

}  // namespace quenby
