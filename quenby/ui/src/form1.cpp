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

// The control showing each quantity, in the order of the quantities.
constexpr const char* kControlNames[kQuantityCount] = {
    "Text1_0", "Text2_0", "Text3_0", "Text4_0", "Text5_0", "Text6_0", "Text7_0", "Text10_0", "Text1_1", "Text2_1",
    "Text3_1", "Text4_1", "Text5_1", "Text8",   "Text9",   "Text11",  "Label10_0", "Text12", "Text13", "Label10_1"};

QString ControlName(Quantity quantity) {
  return QString::fromLatin1(kControlNames[static_cast<std::size_t>(quantity)]);
}

// The inputs in the order they stand in the window.
constexpr Quantity kInputOrder[] = {Quantity::ne, Quantity::T,  Quantity::i1, Quantity::itop, Quantity::L,
                                    Quantity::D,  Quantity::t,  Quantity::k,  Quantity::d,    Quantity::z,
                                    Quantity::Ls, Quantity::m,  Quantity::phi};

constexpr Quantity kResults[] = {Quantity::nmax, Quantity::nk, Quantity::nsafe, Quantity::tau, Quantity::sigma};

// What each input means, its unit and the range usual for road vehicles.
// The factor box keeps its own engineering note.
struct InputTip {
  Quantity input;
  const char* tip;
};
constexpr InputTip kInputTips[] = {
    {Quantity::ne, "发动机最高转速 ne，单位 r/min，一般 2000～6000"},
    {Quantity::T, "发动机最大扭矩 T，单位 N·m，一般 100～2000"},
    {Quantity::i1, "变速器一档传动比 i1，无单位，一般 3～15"},
    {Quantity::itop, "变速器最高档传动比 itop，无单位，一般 0.7～1（直接档为 1）"},
    {Quantity::L, "两十字轴中心距 L，单位 mm，一般 500～2000"},
    {Quantity::D, "传动轴管外径 D，单位 mm，一般 50～120"},
    {Quantity::t, "传动轴管壁厚 t，单位 mm，一般 1.5～5，小于外径的一半"},
    {Quantity::d, "花键底径 d，单位 mm，一般 20～60"},
    {Quantity::z, "花键齿数 z，整数，一般 6～30"},
    {Quantity::Ls, "花键齿最短工作长度 Ls，单位 mm，一般 40～150"},
    {Quantity::m, "花键模数 m，单位 mm，一般 1～5"},
    {Quantity::phi, "各齿载荷不均匀系数 φ，无单位，一般 0.7～0.8"},
};

bool IsVerdict(Quantity quantity) {
  return quantity == Quantity::shaftVerdict || quantity == Quantity::splineVerdict;
}
int VerdictIndex(Quantity verdict) { return verdict == Quantity::shaftVerdict ? 0 : 1; }

// The texts of the window's boxes and verdicts, as the checks see them.
class WindowTexts : public Texts {
 public:
  WindowTexts(const std::array<QLineEdit*, kQuantityCount>& edits, const std::array<VerdictLabel*, 2>& verdicts)
      : edits_(edits), verdicts_(verdicts) {}

  std::string Text(Quantity quantity) const override {
    if (IsVerdict(quantity)) return U8(verdicts_[static_cast<std::size_t>(VerdictIndex(quantity))]->text());
    return U8(edits_[static_cast<std::size_t>(quantity)]->text());
  }
  // A box shows its text from the start, so that a long result is read by
  // its leading digits.
  void SetText(Quantity quantity, const std::string& text) override {
    if (IsVerdict(quantity)) {
      verdicts_[static_cast<std::size_t>(VerdictIndex(quantity))]->setText(Q(text));
    } else {
      QLineEdit* edit = edits_[static_cast<std::size_t>(quantity)];
      edit->setText(Q(text));
      edit->setCursorPosition(0);
    }
  }

 private:
  const std::array<QLineEdit*, kQuantityCount>& edits_;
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
  SetupUi();
  CreateConnections();

  // Load: the verdicts start empty on the button face.
  ClearResults();

  // Centre of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form1::SetupUi() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  const int boxWidth = Twips(1100);
  const int verdictWidth = Twips(4300);

  auto addRow = [&](QGridLayout* grid, Quantity quantity) {
    const int row = grid->rowCount();
    auto* label = new QLabel(Q(QuantityLabel(quantity)));
    label->setObjectName(QStringLiteral("label") + ControlName(quantity));
    auto* edit = new QLineEdit(Q(DefaultText(quantity)));
    edit->setObjectName(ControlName(quantity));
    edit->setFixedWidth(boxWidth);
    label->setBuddy(edit);  // a screen reader names the box by its label
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    ui_.edits[static_cast<std::size_t>(quantity)] = edit;
    ui_.labels[static_cast<std::size_t>(quantity)] = label;
  };
  auto addVerdict = [&](QGridLayout* grid, Quantity verdict) {
    auto* label = new VerdictLabel;
    label->setObjectName(ControlName(verdict));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    label->setToolTip(kVerdictTip);
    label->setFixedSize(verdictWidth, VerdictHeight(*label, verdictWidth));
    grid->addWidget(label, grid->rowCount(), 0, 1, 2);
    ui_.verdicts[static_cast<std::size_t>(VerdictIndex(verdict))] = label;
  };
  auto group = [&](const char* name, const char* title) {
    auto* box = new QGroupBox(Q(title));
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    return std::pair{box, grid};
  };

  QGridLayout* grid = nullptr;
  std::tie(ui_.groupShaftInputs, grid) = group("groupShaftInputs", "中间传动轴较核参数");
  for (Quantity q : {Quantity::ne, Quantity::T, Quantity::i1, Quantity::itop, Quantity::L, Quantity::D, Quantity::t,
                     Quantity::k})
    addRow(grid, q);
  ui_.labels[static_cast<std::size_t>(Quantity::k)]->setToolTip(kShaftResultTip);
  Edit(Quantity::k)->setToolTip(kFactorBoxTip);

  std::tie(ui_.groupSplineInputs, grid) = group("groupSplineInputs", "花键传动轴较核参数");
  for (Quantity q : {Quantity::d, Quantity::z, Quantity::Ls, Quantity::m, Quantity::phi}) addRow(grid, q);
  for (const InputTip& t : kInputTips) Edit(t.input)->setToolTip(QString::fromUtf8(t.tip));

  std::tie(ui_.groupShaftResults, grid) = group("groupShaftResults", "中间传动轴较核结果");
  ui_.groupShaftResults->setToolTip(kShaftResultTip);
  for (Quantity q : {Quantity::nmax, Quantity::nk, Quantity::nsafe}) addRow(grid, q);
  addVerdict(grid, Quantity::shaftVerdict);

  std::tie(ui_.groupSplineResults, grid) = group("groupSplineResults", "花键传动轴较核结果");
  for (Quantity q : {Quantity::tau, Quantity::sigma}) addRow(grid, q);
  addVerdict(grid, Quantity::splineVerdict);

  ui_.Command1 = new QPushButton(QStringLiteral("计算分析"));
  ui_.Command1->setObjectName(QStringLiteral("Command1"));
  ui_.Command2 = new QPushButton(QStringLiteral("退出"));
  ui_.Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* button : {ui_.Command1, ui_.Command2}) {
    button->setMinimumSize(Twips(1300), Twips(400));
    button->setAutoDefault(true);  // Enter presses the focused button
  }

  auto* left = new QVBoxLayout;
  left->addWidget(ui_.groupShaftInputs);
  left->addWidget(ui_.groupSplineInputs);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(ui_.groupShaftResults);
  right->addWidget(ui_.groupSplineResults);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ui_.Command1);
  buttons->addSpacing(Twips(600));
  buttons->addWidget(ui_.Command2);
  buttons->addStretch(1);

  auto* outer = new QVBoxLayout(this);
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
  for (Quantity q : kInputOrder) chain(Edit(q));
  chain(ui_.Command1);
  chain(ui_.Command2);
  for (Quantity q : kResults) chain(Edit(q));
  Edit(Quantity::ne)->setFocus();
  adjustSize();
}

void Form1::CreateConnections() {
  for (Quantity input : kInputOrder) {
    connect(Edit(input), &QLineEdit::returnPressed, this, [this, input] { OnInputEntered(input); });
    connect(Edit(input), &QLineEdit::textChanged, this, &Form1::OnInputChanged);
  }
  connect(ui_.Command1, &QPushButton::clicked, this, &Form1::OnComputeClicked);
  connect(ui_.Command2, &QPushButton::clicked, this, &Form1::OnExitClicked);
}

void Form1::ClearResults() {
  for (Quantity result : kResults) Edit(result)->clear();
  for (VerdictLabel* verdict : ui_.verdicts) {
    verdict->setText(QString());
    SetVerdictBackground(verdict, palette().color(QPalette::Button));
  }
  ShowResultsAsCurrent(true);
}

void Form1::ShowResultsAsCurrent(bool current) {
  for (Quantity result : kResults) suiteui::ShowAsCurrent(*Edit(result), current);
  for (VerdictLabel* verdict : ui_.verdicts) suiteui::ShowAsCurrent(*verdict, current);
}

void Form1::OnInputChanged() {
  // The results and sentences on screen were worked out from other inputs:
  // they stay readable until the next check, struck through.
  ShowResultsAsCurrent(false);
}

void Form1::OnInputEntered(Quantity input) {
  const auto* at = std::find(std::begin(kInputOrder), std::end(kInputOrder), input);
  if (at + 1 == std::end(kInputOrder)) {
    ui_.Command1->click();  // the last input computes
    return;
  }
  QLineEdit* next = Edit(*(at + 1));
  next->setFocus(Qt::TabFocusReason);
  next->selectAll();
}

void Form1::OnComputeClicked() {
  WindowTexts texts(ui_.edits, ui_.verdicts);
  const numtext::NumberLocale user = suiteui::UserNumberLocale();
  // Both checks run on a copy first, so a refused input leaves no half
  // computed results; the results of earlier inputs no longer belong to the
  // boxes on screen and are cleared.
  if (const std::optional<Problem> problem = TryChecks(texts, user)) {
    ClearResults();
    suiteui::ShowMessage(dialogs_, this, Caption(), Q(ProblemMessage(*problem, user)),
                         suiteui::MessageIcon::Warning);
    if (problem->reason != Reason::ResultBeyondRange) {
      QLineEdit* edit = Edit(problem->quantity);
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  for (VerdictLabel* verdict : ui_.verdicts) SetVerdictBackground(verdict, kVerdictPink);
  ShaftCheck(texts, user);
  SplineCheck(texts, user);
  ShowResultsAsCurrent(true);
}

void Form1::OnExitClicked() {
  close();
  QCoreApplication::quit();
}

}  // namespace quenby
