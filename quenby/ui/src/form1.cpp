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

// The inputs in the order they stand in the window.
constexpr Box kInputOrder[] = {Box::Text1_0, Box::Text2_0, Box::Text3_0, Box::Text4_0, Box::Text5_0,
                               Box::Text6_0, Box::Text7_0, Box::Text10_0, Box::Text1_1, Box::Text2_1,
                               Box::Text3_1, Box::Text4_1, Box::Text5_1};

bool IsVerdict(Box box) { return box == Box::Label10_0 || box == Box::Label10_1; }
int VerdictIndex(Box box) { return box == Box::Label10_0 ? 0 : 1; }

// The boxes of the window as the checks see them.
class WindowBoxes : public Boxes {
 public:
  WindowBoxes(const std::array<QLineEdit*, kBoxCount>& edits, const std::array<QLabel*, 2>& verdicts)
      : edits_(edits), verdicts_(verdicts) {}

  std::string Text(Box box) const override {
    if (IsVerdict(box)) return U8(verdicts_[static_cast<std::size_t>(VerdictIndex(box))]->text());
    return U8(edits_[static_cast<std::size_t>(box)]->text());
  }
  void SetText(Box box, const std::string& text) override {
    if (IsVerdict(box))
      verdicts_[static_cast<std::size_t>(VerdictIndex(box))]->setText(Q(text));
    else
      edits_[static_cast<std::size_t>(box)]->setText(Q(text));
  }

 private:
  const std::array<QLineEdit*, kBoxCount>& edits_;
  const std::array<QLabel*, 2>& verdicts_;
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
  ui_.SetupUi(this);
  CreateConnections();

  // Load: the verdicts start empty on the button face.
  for (QLabel* verdict : ui_.verdicts) {
    verdict->setText(QString());
    SetVerdictBackground(verdict, palette().color(QPalette::Button));
  }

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
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    edits[static_cast<std::size_t>(box)] = edit;
    labels[static_cast<std::size_t>(box)] = label;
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
  for (Box b : {Box::Text8, Box::Text9, Box::Text11, Box::Text12, Box::Text13}) chain(Edit(b));
  Edit(Box::Text1_0)->setFocus();
  form->adjustSize();
}

void Form1::CreateConnections() {
  connect(ui_.Command1, &QPushButton::clicked, this, &Form1::OnCommand1Clicked);
  connect(ui_.Command2, &QPushButton::clicked, this, &Form1::OnCommand2Clicked);
}

void Form1::OnCommand1Clicked() {
  WindowBoxes boxes(ui_.edits, ui_.verdicts);
  // Both checks run on a copy first: a refused input changes no result.
  if (const std::optional<Problem> problem = TryChecks(boxes)) {
    suiteui::ShowMessage(dialogs_, this, Caption(), Q(ProblemMessage(*problem)),
                         suiteui::MessageIcon::Warning);
    if (problem->reason != Reason::ResultBeyondRange) {
      QLineEdit* edit = ui_.Edit(problem->box);
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  for (QLabel* verdict : ui_.verdicts) SetVerdictBackground(verdict, kVerdictPink);
  ShaftCheck(boxes);
  SplineCheck(boxes);
}

void Form1::OnCommand2Clicked() {
  close();
  QCoreApplication::quit();
}

}  // namespace quenby
