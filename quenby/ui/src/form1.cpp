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
#include <utility>

#include "suiteui/dialogs.h"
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

bool IsVerdict(Box box) { return box == Box::Label10_0 || box == Box::Label10_1; }
int VerdictIndex(Box box) { return box == Box::Label10_0 ? 0 : 1; }

// The boxes of the window as the checks see them.
class WindowBoxes : public Boxes {
 public:
  WindowBoxes(const std::array<QLineEdit*, kBoxCount>& edits, QLabel* const (&verdicts)[2])
      : edits_(edits), verdicts_(verdicts) {}

  std::string Text(Box box) const override {
    if (IsVerdict(box)) return U8(verdicts_[VerdictIndex(box)]->text());
    return U8(edits_[static_cast<std::size_t>(box)]->text());
  }
  void SetText(Box box, const std::string& text) override {
    if (IsVerdict(box))
      verdicts_[VerdictIndex(box)]->setText(Q(text));
    else
      edits_[static_cast<std::size_t>(box)]->setText(Q(text));
  }

 private:
  const std::array<QLineEdit*, kBoxCount>& edits_;
  QLabel* const (&verdicts_)[2];
};

void SetVerdictBackground(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, kVerdictText);
  label->setPalette(palette);
}

// The longest sentences a verdict label can show: every form, with numbers
// of the full 8 characters.
int VerdictHeight(const QLabel& label, int width) {
  const QFontMetrics metrics(label.font());
  const std::string texts[] = {
      ShaftVerdict(-1234.567, -1234.568), ShaftVerdict(-1234.568, -1234.567),
      SplineVerdict(-1234.567, 30.12345), SplineVerdict(1234.567, 30.12345),
      SplineVerdict(-1234.567, -1234.567), SplineVerdict(1234.567, -1234.567),
  };
  int height = 0;
  for (const std::string& text : texts) {
    const QRect r = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, Q(text));
    height = std::max(height, r.height());
  }
  return height + metrics.lineSpacing();  // one line to spare for the label's own wrapping
}

}  // namespace

QString Form1::Caption() { return QStringLiteral("Quenby2005.04.21"); }

Form1::Form1(suiteui::DialogSeam& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  BuildWindow();

  // Load: the verdicts start empty on the button face.
  for (QLabel* verdict : verdicts_) {
    verdict->setText(QString());
    SetVerdictBackground(verdict, palette().color(QPalette::Button));
  }

  connect(command1_, &QPushButton::clicked, this, &Form1::Command1Click);
  connect(command2_, &QPushButton::clicked, this, &Form1::Command2Click);

  // Centre of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form1::BuildWindow() {
  const int boxWidth = Twips(1100);
  const int verdictWidth = Twips(4300);

  auto addRow = [&](QGridLayout* grid, Box box) {
    const int row = grid->rowCount();
    auto* label = new QLabel(Q(BoxLabel(box)));
    label->setObjectName(QStringLiteral("label") + Q(BoxName(box)));
    auto* edit = new QLineEdit(Q(DefaultText(box)));
    edit->setObjectName(Q(BoxName(box)));
    edit->setFixedWidth(boxWidth);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    edits_[static_cast<std::size_t>(box)] = edit;
    return label;
  };
  auto addVerdict = [&](QGridLayout* grid, Box box) {
    auto* label = new QLabel;
    label->setObjectName(Q(BoxName(box)));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    label->setToolTip(kVerdictTip);
    label->setFixedSize(verdictWidth, VerdictHeight(*label, verdictWidth - 4) + 4);
    grid->addWidget(label, grid->rowCount(), 0, 1, 2);
    verdicts_[VerdictIndex(box)] = label;
  };
  auto group = [&](const char* name, const char* title) {
    auto* box = new QGroupBox(Q(title));
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    return std::pair{box, grid};
  };

  auto [shaftIn, shaftInGrid] = group("groupShaftInputs", "中间传动轴较核参数");
  for (Box b : {Box::Text1_0, Box::Text2_0, Box::Text3_0, Box::Text4_0, Box::Text5_0, Box::Text6_0,
                Box::Text7_0})
    addRow(shaftInGrid, b);
  QLabel* factorLabel = addRow(shaftInGrid, Box::Text10_0);
  factorLabel->setToolTip(kShaftResultTip);
  BoxEdit(Box::Text10_0)->setToolTip(kFactorBoxTip);

  auto [splineIn, splineInGrid] = group("groupSplineInputs", "花键传动轴较核参数");
  for (Box b : {Box::Text1_1, Box::Text2_1, Box::Text3_1, Box::Text4_1, Box::Text5_1})
    addRow(splineInGrid, b);

  auto [shaftOut, shaftOutGrid] = group("groupShaftResults", "中间传动轴较核结果");
  shaftOut->setToolTip(kShaftResultTip);
  for (Box b : {Box::Text8, Box::Text9, Box::Text11}) addRow(shaftOutGrid, b);
  addVerdict(shaftOutGrid, Box::Label10_0);

  auto [splineOut, splineOutGrid] = group("groupSplineResults", "花键传动轴较核结果");
  for (Box b : {Box::Text12, Box::Text13}) addRow(splineOutGrid, b);
  addVerdict(splineOutGrid, Box::Label10_1);

  command1_ = new QPushButton(QStringLiteral("计算分析"));
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_ = new QPushButton(QStringLiteral("退出"));
  command2_->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* button : {command1_, command2_}) {
    button->setMinimumSize(Twips(1300), Twips(400));
    button->setAutoDefault(true);  // Enter presses the focused button
  }

  auto* left = new QVBoxLayout;
  left->addWidget(shaftIn);
  left->addWidget(splineIn);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(shaftOut);
  right->addWidget(splineOut);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1_);
  buttons->addSpacing(Twips(600));
  buttons->addWidget(command2_);
  buttons->addStretch(1);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(columns);
  outer->addLayout(buttons);
  // A fixed window, as large as its contents need.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order: the inputs as they stand, the buttons, then the results.
  const Box order[] = {Box::Text1_0, Box::Text2_0, Box::Text3_0, Box::Text4_0, Box::Text5_0,
                       Box::Text6_0, Box::Text7_0, Box::Text10_0, Box::Text1_1, Box::Text2_1,
                       Box::Text3_1, Box::Text4_1, Box::Text5_1};
  QWidget* previous = nullptr;
  auto chain = [&](QWidget* next) {
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  for (Box b : order) chain(BoxEdit(b));
  chain(command1_);
  chain(command2_);
  for (Box b : {Box::Text8, Box::Text9, Box::Text11, Box::Text12, Box::Text13}) chain(BoxEdit(b));
  BoxEdit(Box::Text1_0)->setFocus();
  adjustSize();
}

QLineEdit* Form1::BoxEdit(Box box) const { return edits_[static_cast<std::size_t>(box)]; }

void Form1::Command1Click() {
  WindowBoxes boxes(edits_, verdicts_);
  // Both checks run on a copy first: a refused input changes no result.
  if (const std::optional<Problem> problem = TryChecks(boxes)) {
    suiteui::ShowMessage(dialogs_, this, Caption(), Q(ProblemMessage(*problem)),
                         suiteui::MessageIcon::Warning);
    if (problem->reason != Reason::ResultBeyondRange) {
      QLineEdit* edit = BoxEdit(problem->box);
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  for (QLabel* verdict : verdicts_) SetVerdictBackground(verdict, kVerdictPink);
  ShaftCheck(boxes);
  SplineCheck(boxes);
}

void Form1::Command2Click() {
  close();
  QCoreApplication::quit();
}

}  // namespace quenby
