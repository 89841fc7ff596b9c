#include "mirrow/form1.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <span>
#include <string>
#include <utility>

#include "mirrow/gear_texts.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace mirrow {

namespace {

using suiteui::Q;
using suiteui::Twips;
using suiteui::U8;

// Outer size of the window in twips; the layout may need a little more.
constexpr int kWindowWidth = 9030;
constexpr int kWindowHeight = 6840;
// What the frame and caption take of the outer size.
constexpr int kFrameWidth = 90;
constexpr int kCaptionHeight = 420;

constexpr double kWindowPoints = 9.0;
constexpr double kPrintPoints = 12.0;

struct InputRow {
  const char* label;
  const char* box;
  const char* text;
};

// Rows of "初始参数", top to bottom.
constexpr InputRow kInputRows[] = {
    {"Mn", "Text1", "1"},      {"Alpha", "Text2", "20"}, {"Beta", "Text5", "23"},
    {"Z1", "Text8", "10"},     {"Z2", "Text9", "20"},    {"Han*", "Text10", "1"},
    {"Cn*", "Text11", "0.35"}, {"B", "Text3", "12"},
};

struct ItemRow {
  const char* label;
  const char* gear1;
  const char* quantity1;  // what the box shows
  const char* gear2;      // nullptr: one value only
  const char* quantity2;
};

// Rows of "取变位系数"; item 7's second box sits on the row below, unlabelled.
constexpr ItemRow kTransverseRows[] = {
    {"1.端面模数", "Text4", "Mt", nullptr, nullptr},
    {"2.端面分度圆压力角", "Text6", "Alphat", nullptr, nullptr},
    {"3.端面齿顶高系数", "Text7", "Hat", nullptr, nullptr},
    {"4.端面顶隙系数", "Text12", "Ct", nullptr, nullptr},
    {"5.端面最小齿数", "Text13", "Ztmin", nullptr, nullptr},
    {"6.端面最小变位系数", "Text14", "Xtmin", nullptr, nullptr},
    {"7.取变位系数", "Text15", "Xn1", nullptr, nullptr},
    {"", "Text16", "Xn2", nullptr, nullptr},
};

// Rows of "计算结果": gear 1 in the left column, gear 2 in the right one.
constexpr ItemRow kGeometryRows[] = {
    {"8.法向变位系数", "Text17", "Xt1", "Text18", "Xt2"},
    {"9.分度圆直径", "Text19", "D1", "Text20", "D2"},
    {"10.标准中心距", "Text21", "A0", nullptr, nullptr},
    {"11.齿顶圆直径", "Text23", "Da1", "Text24", "Da2"},
    {"12.齿根圆直径", "Text25", "Df1", "Text26", "Df2"},
    {"13.齿厚", "Text27", "St1", "Text28", "St2"},
    {"14.基圆直径", "Text29", "Do1", "Text30", "Do2"},
    {"15.齿顶圆压力角", "Text31", "Alphate1", "Text32", "Alphate2"},
    {"16.齿顶厚", "Text33", "Ste1", "Text34", "Ste2"},
    {"17.啮合系数", "Text35", "Epshilon", nullptr, nullptr},
    {"18.假想齿数", "Text37", "Z1p", "Text38", "Z2p"},
    {"19.跨齿数", "Text39", "K1", "Text40", "K2"},
    {"20.公法线长度", "Text41", "Wkn1", "Text42", "Wkn2"},
};

QString Name(const char* name) { return QString::fromLatin1(name); }

// A row holding gear 1's and gear 2's value under one label: a screen reader
// hears each box as the label and its gear.
void NameGearPair(const QLabel& label, QLineEdit* gear1, QLineEdit* gear2) {
  gear1->setAccessibleName(label.text() + QStringLiteral(" 齿轮1"));
  gear2->setAccessibleName(label.text() + QStringLiteral(" 齿轮2"));
}

// The Song face of the suite for the printout, letters and digits from a
// Latin face where no real Song face is installed, so a printout saved or
// printed to PDF keeps its numbers in the text that can be searched.
QFont PrintFont() { return suiteui::SongFontLatinFirst(kPrintPoints); }

}  // namespace

QString Form1::Caption() { return QStringLiteral("高变位Mirrow"); }
QString Form1::Title() { return QStringLiteral("Mirrow"); }

QList<QLineEdit*> Form1::InputBoxes() const {
  return {ui_.Text1, ui_.Text2, ui_.Text5, ui_.Text8, ui_.Text9, ui_.Text10, ui_.Text11, ui_.Text3};
}

QList<QLineEdit*> Form1::TransverseResultBoxes() const {
  QList<QLineEdit*> list;
  for (const ItemRow& row : kTransverseRows)
    if (QLineEdit* box = ui_.boxes.value(Name(row.gear1)); box != ui_.Text15 && box != ui_.Text16) list.append(box);
  return list;
}

QList<QLineEdit*> Form1::GeometryBoxes() const {
  QList<QLineEdit*> list;
  for (const ItemRow& row : kGeometryRows) {
    list.append(ui_.boxes.value(Name(row.gear1)));
    if (row.gear2) list.append(ui_.boxes.value(Name(row.gear2)));
  }
  return list;
}

QLineEdit* Form1::BoxOf(std::string_view quantity) const {
  for (const auto& rows : {std::span<const ItemRow>(kTransverseRows), std::span<const ItemRow>(kGeometryRows)})
    for (const ItemRow& row : rows) {
      if (row.quantity1 == quantity) return ui_.boxes.value(Name(row.gear1));
      if (row.gear2 && row.quantity2 == quantity) return ui_.boxes.value(Name(row.gear2));
    }
  return nullptr;
}

Form1::Form1(suiteui::DialogSeam& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  SetupUi();
  CreateConnections();
  FormLoad();
}

void Form1::SetupUi() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Caption());
  // Fixed single border: a close box, no minimize and no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(suiteui::SongFont(kWindowPoints));

  const int boxWidth = Twips(1400);
  auto makeBox = [&](const char* name, const QString& text) {
    auto* box = new QLineEdit(text);
    box->setObjectName(Name(name));
    box->setMinimumWidth(boxWidth);
    ui_.boxes.insert(box->objectName(), box);
    return box;
  };
  auto makeLabel = [&](const char* text, const char* box) {
    auto* label = new QLabel(Q(text));
    label->setObjectName(QStringLiteral("label") + Name(box));
    return label;
  };
  auto makeGroup = [&](const char* name, const char* title) {
    auto* group = new QGroupBox(Q(title));
    group->setObjectName(Name(name));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(Twips(45));
    grid->setHorizontalSpacing(Twips(120));
    return std::pair{group, grid};
  };

  auto [frame1, inputGrid] = makeGroup("Frame1", "初始参数");
  for (const InputRow& row : kInputRows) {
    const int r = inputGrid->rowCount();
    QLabel* label = makeLabel(row.label, row.box);
    QLineEdit* box = makeBox(row.box, Q(row.text));
    label->setBuddy(box);  // a screen reader names the box by its label
    inputGrid->addWidget(label, r, 0);
    inputGrid->addWidget(box, r, 1);
  }

  auto [frame2, transverseGrid] = makeGroup("Frame2", "取变位系数");
  QLabel* itemLabel = nullptr;  // the label of the row or of the row above
  QLineEdit* boxAbove = nullptr;
  for (const ItemRow& row : kTransverseRows) {
    const int r = transverseGrid->rowCount();
    QLineEdit* box = makeBox(row.gear1, {});
    if (*row.label) {
      itemLabel = makeLabel(row.label, row.gear1);
      itemLabel->setBuddy(box);
      transverseGrid->addWidget(itemLabel, r, 0);
    } else {
      // Item 7's second box sits unlabelled on the row below the first.
      NameGearPair(*itemLabel, boxAbove, box);
    }
    transverseGrid->addWidget(box, r, 1);
    boxAbove = box;
  }

  auto [frame3, geometryGrid] = makeGroup("Frame3", "计算结果");
  for (const ItemRow& row : kGeometryRows) {
    const int r = geometryGrid->rowCount();
    QLabel* label = makeLabel(row.label, row.gear1);
    QLineEdit* first = makeBox(row.gear1, {});
    label->setBuddy(first);
    geometryGrid->addWidget(label, r, 0);
    geometryGrid->addWidget(first, r, 1);
    if (row.gear2) {
      QLineEdit* second = makeBox(row.gear2, {});
      NameGearPair(*label, first, second);
      geometryGrid->addWidget(second, r, 2);
    }
  }
  geometryGrid->setRowStretch(geometryGrid->rowCount(), 1);

  ui_.Frame1 = frame1;
  ui_.Frame2 = frame2;
  ui_.Frame3 = frame3;
  const auto box = [this](const char* name) { return ui_.boxes.value(Name(name)); };
  ui_.Text1 = box("Text1");
  ui_.Text2 = box("Text2");
  ui_.Text5 = box("Text5");
  ui_.Text8 = box("Text8");
  ui_.Text9 = box("Text9");
  ui_.Text10 = box("Text10");
  ui_.Text11 = box("Text11");
  ui_.Text3 = box("Text3");
  ui_.Text15 = box("Text15");
  ui_.Text16 = box("Text16");

  auto makeButton = [&](const char* name, const char* text) {
    auto* button = new QPushButton(Q(text));
    button->setObjectName(Name(name));
    button->setMinimumSize(Twips(1100), Twips(400));
    button->setAutoDefault(true);  // Enter presses the focused button
    return button;
  };
  ui_.Command1 = makeButton("Command1", "计算");
  ui_.Command3 = makeButton("Command3", "打印");
  ui_.Command2 = makeButton("Command2", "退出");

  auto* left = new QVBoxLayout;
  left->addWidget(frame1);
  left->addWidget(frame2);
  left->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* button : {ui_.Command1, ui_.Command3, ui_.Command2}) {
    buttons->addWidget(button);
    buttons->addStretch(1);
  }
  auto* right = new QVBoxLayout;
  right->addWidget(frame3, 1);
  right->addLayout(buttons);

  auto* outer = new QHBoxLayout(this);
  outer->addLayout(left);
  outer->addLayout(right, 1);

  // Keyboard order: the inputs without Beta, the compute and exit buttons,
  // Beta, the results row by row, print, then item 7 up to item 1.
  const char* const order[] = {
      "Text1",  "Text2",  "Text8",  "Text9",  "Text10", "Text11", "Text3",  "Command1",
      "Command2", "Text5", "Text17", "Text18", "Text19", "Text20", "Text21", "Text23",
      "Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31",
      "Text32", "Text33", "Text34", "Text35", "Text37", "Text38", "Text39", "Text40",
      "Text41", "Text42", "Command3", "Text16", "Text15", "Text14", "Text13", "Text12",
      "Text7",  "Text6",  "Text4"};
  QWidget* previous = nullptr;
  for (const char* name : order) {
    QWidget* next = findChild<QWidget*>(Name(name));
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
  ui_.Text1->setFocus();

  // A fixed window of at least the designed size.
  const QSize designed(Twips(kWindowWidth - kFrameWidth), Twips(kWindowHeight - kCaptionHeight));
  setFixedSize(outer->sizeHint().expandedTo(designed));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form1::CreateConnections() {
  for (QLineEdit* input : InputBoxes())
    connect(input, &QLineEdit::textChanged, this, &Form1::OnInputChanged);
  connect(ui_.Text15, &QLineEdit::textChanged, this, &Form1::OnXn1Changed);
  connect(ui_.Text16, &QLineEdit::textChanged, this, &Form1::OnXn2Changed);
  connect(ui_.Command1, &QPushButton::clicked, this, &Form1::OnComputeClicked);
  connect(ui_.Command3, &QPushButton::clicked, this, &Form1::OnPrintClicked);
  connect(ui_.Command2, &QPushButton::clicked, this, &Form1::OnExitClicked);
}

void Form1::FormLoad() { RunTransverse(); }

// ------------------------------------------------------------- reactions --

void Form1::OnInputChanged() {
  // The geometry on the screen belongs to the inputs as they were.
  ForgetResults();
  RunTransverse();
}

void Form1::OnXn1Changed() {
  ForgetResults();
  xn1Read_ = StoreXn1(state_, U8(ui_.Text15->text())).ok();
  if (!xn1Read_) ShowInputDataWrong();
}

void Form1::OnXn2Changed() {
  ForgetResults();
  xn2Read_ = StoreXn2(state_, U8(ui_.Text16->text())).ok();
  if (!xn2Read_) ShowInputDataWrong();
}

void Form1::OnComputeClicked() {
  // The state holds values the screen no longer shows: refuse rather than
  // present a geometry computed from them.
  if (!transverseCurrent_ || !xn1Read_ || !xn2Read_) {
    ShowInputDataWrong();
    return;
  }
  if (!CalcGeometry(state_)) {
    // What the failing step stored before it stopped is no geometry of any
    // pair; nothing of it was shown, so nothing of it may be printed.
    ForgetResults();
    ShowInputDataWrong();
    return;
  }
  ShowGeometry();
}

void Form1::OnPrintClicked() {
  suiteui::PrintTextOrOfferPdf(dialogs_, this, Title(), PrintoutLines(), PrintFont());
}

void Form1::OnExitClicked() { close(); }

// --------------------------------------------------------------- helpers --

void Form1::RunTransverse() {
  std::string texts[8];
  const QList<QLineEdit*> inputs = InputBoxes();
  for (qsizetype i = 0; i < inputs.size(); ++i) texts[i] = U8(inputs[i]->text());
  transverseCurrent_ = CalcTransverse(state_, texts[0], texts[1], texts[2], texts[3], texts[4],
                                      texts[5], texts[6], texts[7])
                           .ok();
  // Items 1 to 6 keep their texts when the step fails, but they belong to
  // the inputs as they were before: struck through until the inputs read
  // again.
  for (QLineEdit* box : TransverseResultBoxes()) suiteui::ShowAsCurrent(*box, transverseCurrent_);
  if (!transverseCurrent_) {
    ShowInputDataWrong();
    return;
  }
  ShowTransverse();
}

void Form1::ShowTransverse() {
  for (const QuantityText& item : TransverseTexts(state_)) {
    QLineEdit* box = BoxOf(item.quantity);
    if (box == ui_.Text15 || box == ui_.Text16) {
      // The coefficients are read back from the texts just written, whether
      // or not the text differs from what the box held before.
      {
        const QSignalBlocker quiet(box);
        box->setText(Q(item.text));
      }
      if (box == ui_.Text15)
        OnXn1Changed();
      else
        OnXn2Changed();
    } else {
      box->setText(Q(item.text));
    }
  }
}

void Form1::ShowGeometry() {
  for (const QuantityText& item : GeometryTexts(state_)) BoxOf(item.quantity)->setText(Q(item.text));
}

void Form1::ForgetResults() {
  ForgetGeometry(state_);
  for (QLineEdit* box : GeometryBoxes()) box->clear();
}

void Form1::ShowInputDataWrong() {
  suiteui::ShowMessage(dialogs_, this, Title(), Q(kInputDataWrongMessage));
}

GearState Form1::PrintableState() const {
  // A failed transverse step leaves the state half new, half old: none of
  // it belongs to the inputs on the screen.
  if (!transverseCurrent_) return {};
  GearState printable = state_;
  // A coefficient box that could not be read still holds the value before.
  if (!xn1Read_) printable.Xn1.reset();
  if (!xn2Read_) printable.Xn2.reset();
  return printable;
}

QStringList Form1::PrintoutLines() const {
  QStringList lines;
  for (std::string line : PrintReportLines(PrintableState(), suiteui::UserNumberLocale())) {
    // Each line ends in a carriage return; the printer starts a new line for
    // every entry instead.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.append(Q(line));
  }
  return lines;
}

}  // namespace mirrow
