#include "pellan/form1.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pellan/cutting_calc.h"
#include "suiteui/dialogs.h"
#include "suiteui/grounds.h"
#include "suiteui/look.h"

namespace pellan {

namespace {

const QString kTitle = QStringLiteral("切削速度计算");

// The classic Windows inactive caption colour, used as a fixed background so
// the window looks the same on every desktop; the labels on it and the
// result on its light yellow are written dark on every desktop too.
const QColor kInactiveCaption(191, 205, 219);
const QColor kResultBackground(255, 255, 192);

// What each box means, its unit and the usual range.
const char* const kTips[] = {
    "切削速度 v，单位 m/min，一般 10～400",
    "工件（或刀具）直径 d，单位 mm，大于 0，一般 1～500",
    "每齿进给量 fz，单位 mm/z，一般 0.01～0.5",
    "刀具刃数 z，正整数，一般 1～12",
};

QLabel* RowLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(suiteui::SongFont(15.75));
  return label;
}

QLineEdit* InputBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFont(suiteui::SongFont(18));
  box->setAlignment(Qt::AlignCenter);
  box->setFixedWidth(suiteui::Twips(1700));
  return box;
}

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(true);  // Enter presses the focused button
  button->setMinimumSize(suiteui::Twips(1200), suiteui::Twips(495));
  return button;
}

}  // namespace

Form1::Form1(suiteui::DialogSeam& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  SetupUi();
  CreateConnections();
}

void Form1::SetupUi() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(suiteui::SongFont(12));
  suiteui::SetFixedGround(this, QPalette::Window, kInactiveCaption);
  setAutoFillBackground(true);

  ui_.txt1 = InputBox(QStringLiteral("txt1"), this);
  ui_.txt2 = InputBox(QStringLiteral("txt2"), this);
  ui_.txt3 = InputBox(QStringLiteral("txt3"), this);
  ui_.txt4 = InputBox(QStringLiteral("txt4"), this);
  ui_.txt4->setText(QStringLiteral("1"));
  QLineEdit* const boxes[] = {ui_.txt1, ui_.txt2, ui_.txt3, ui_.txt4};
  for (int i = 0; i < 4; ++i) boxes[i]->setToolTip(QString::fromUtf8(kTips[i]));

  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(suiteui::Twips(90));
  rows->setVerticalSpacing(suiteui::Twips(90));
  struct Row {
    QLineEdit* box;
    CuttingBox which;
    const char* labelName;
    const char* unit;
    const char* unitName;
  };
  const Row table[] = {
      {ui_.txt1, CuttingBox::CuttingSpeed, "lblCuttingSpeed", "m/min", "lblCuttingSpeedUnit"},
      {ui_.txt2, CuttingBox::Diameter, "lblDiameter", "mm", "lblDiameterUnit"},
      {ui_.txt3, CuttingBox::FeedPerTooth, "lblFeedPerTooth", "mm/z", "lblFeedPerToothUnit"},
      {ui_.txt4, CuttingBox::Edges, "lblEdges", nullptr, nullptr},
  };
  int row = 0;
  for (const Row& r : table) {
    QLabel* label = RowLabel(suiteui::Q(CuttingBoxLabel(r.which)), QLatin1String(r.labelName), this);
    label->setBuddy(r.box);  // a screen reader names the box by its label
    rows->addWidget(label, row, 0);
    rows->addWidget(r.box, row, 1);
    if (r.unit) rows->addWidget(RowLabel(QLatin1String(r.unit), QLatin1String(r.unitName), this), row, 2);
    ++row;
  }

  ui_.lab1 = new QLabel(this);
  ui_.lab1->setObjectName(QStringLiteral("lab1"));
  ui_.lab1->setTextFormat(Qt::PlainText);
  ui_.lab1->setFont(suiteui::SongFont(15));
  ui_.lab1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  suiteui::SetFixedGround(ui_.lab1, QPalette::Window, kResultBackground);
  ui_.lab1->setAutoFillBackground(true);
  // The result can be selected with the mouse and copied (Ctrl+C or the
  // context menu); the label stays out of the Tab chain.
  ui_.lab1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Two lines of text whatever the face's line spacing.
  ui_.lab1->setMinimumHeight(
      std::max(suiteui::Twips(735), 2 * ui_.lab1->fontMetrics().lineSpacing() + suiteui::Twips(120)));

  ui_.cmd1 = Button(QStringLiteral("计 算"), QStringLiteral("cmd1"), this);
  ui_.cmd3 = Button(QStringLiteral("清 除"), QStringLiteral("cmd3"), this);
  ui_.cmd2 = Button(QStringLiteral("退 出"), QStringLiteral("cmd2"), this);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(suiteui::Twips(120));
  buttons->addWidget(ui_.cmd1);
  buttons->addWidget(ui_.cmd3);
  buttons->addWidget(ui_.cmd2);

  auto* layout = new QVBoxLayout(this);
  const int margin = suiteui::Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(suiteui::Twips(150));
  layout->addLayout(rows);
  layout->addWidget(ui_.lab1);
  layout->addLayout(buttons);
  // Fixed size, never smaller than the contents need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QWidget::setTabOrder(ui_.txt1, ui_.txt2);
  QWidget::setTabOrder(ui_.txt2, ui_.txt3);
  QWidget::setTabOrder(ui_.txt3, ui_.txt4);
  QWidget::setTabOrder(ui_.txt4, ui_.cmd1);
  QWidget::setTabOrder(ui_.cmd1, ui_.cmd2);
  QWidget::setTabOrder(ui_.cmd2, ui_.cmd3);
  ui_.txt1->setFocus();
}

void Form1::CreateConnections() {
  connect(ui_.txt1, &QLineEdit::returnPressed, this, &Form1::OnCuttingSpeedEntered);
  connect(ui_.txt2, &QLineEdit::returnPressed, this, &Form1::OnDiameterEntered);
  connect(ui_.txt3, &QLineEdit::returnPressed, this, &Form1::OnFeedPerToothEntered);
  connect(ui_.txt4, &QLineEdit::returnPressed, this, &Form1::OnEdgesEntered);
  for (QLineEdit* box : {ui_.txt1, ui_.txt2, ui_.txt3, ui_.txt4})
    connect(box, &QLineEdit::textChanged, this, &Form1::OnInputChanged);
  connect(ui_.cmd1, &QPushButton::clicked, this, &Form1::OnComputeClicked);
  connect(ui_.cmd3, &QPushButton::clicked, this, &Form1::OnClearClicked);
  connect(ui_.cmd2, &QPushButton::clicked, this, &Form1::OnExitClicked);
}

void Form1::OnCuttingSpeedEntered() { FocusBox(ui_.txt2); }
void Form1::OnDiameterEntered() { FocusBox(ui_.txt3); }
void Form1::OnFeedPerToothEntered() { FocusBox(ui_.txt4); }
void Form1::OnEdgesEntered() { ui_.cmd1->setFocus(Qt::TabFocusReason); }

void Form1::FocusBox(QLineEdit* box) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
}

void Form1::OnInputChanged() {
  // S and F were worked out from other inputs: readable, struck through,
  // until the next computation.
  suiteui::ShowAsCurrent(*ui_.lab1, false);
}

void Form1::OnComputeClicked() {
  const numtext::NumberLocale loc = suiteui::UserNumberLocale();
  const CuttingResult result = CuttingCalc({suiteui::U8(ui_.txt1->text()), suiteui::U8(ui_.txt2->text()),
                                            suiteui::U8(ui_.txt3->text()), suiteui::U8(ui_.txt4->text())},
                                           loc);
  if (!result.ok()) {
    // S and F of earlier inputs do not belong to the boxes on screen.
    ui_.lab1->clear();
    suiteui::ShowAsCurrent(*ui_.lab1, true);
    QLineEdit* const boxes[] = {ui_.txt1, ui_.txt2, ui_.txt3, ui_.txt4};
    suiteui::ShowMessage(dialogs_, this, kTitle, suiteui::Q(CuttingFailureText(*result.failure, loc)),
                         suiteui::MessageIcon::Warning);
    FocusBox(boxes[static_cast<int>(result.failure->box)]);
    return;
  }
  ui_.lab1->setText(suiteui::Q(result.caption));
  suiteui::ShowAsCurrent(*ui_.lab1, true);
  ui_.cmd3->setFocus(Qt::TabFocusReason);
}

void Form1::OnClearClicked() {
  ui_.txt1->clear();
  ui_.txt2->clear();
  ui_.txt3->clear();
  ui_.txt4->setText(QStringLiteral("1"));
  // The boxes change as if typed, also where a text was already as written:
  // the result label keeps its text for reading, as the previous case's.
  OnInputChanged();
  FocusBox(ui_.txt1);
}

void Form1::OnExitClicked() { close(); }

}  // namespace pellan
