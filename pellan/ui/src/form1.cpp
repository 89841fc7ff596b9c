#include "pellan/form1.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "pellan/cutting_calc.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace pellan {

namespace {

const QString kTitle = QStringLiteral("切削速度计算");

// The classic Windows inactive caption colour, used as a fixed background so
// the window looks the same on every desktop.
const QColor kInactiveCaption(191, 205, 219);
const QColor kResultBackground(255, 255, 192);

// A workpiece seen end-on with a cutting tool at its edge.
QIcon WindowIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(60, 60, 60), 1.5));
  painter.setBrush(QColor(170, 180, 195));
  painter.drawEllipse(QRectF(2, 6, 22, 22));
  painter.setBrush(QColor(90, 100, 115));
  painter.drawEllipse(QRectF(10, 14, 6, 6));
  painter.setBrush(QColor(200, 40, 30));
  painter.drawPolygon(QPolygonF({QPointF(22, 2), QPointF(31, 2), QPointF(25, 15)}));
  painter.end();
  return QIcon(pixmap);
}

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
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  setWindowIcon(WindowIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(suiteui::SongFont(12));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kInactiveCaption);
  setPalette(palette);
  setAutoFillBackground(true);

  txt1_ = InputBox(QStringLiteral("txt1"), this);
  txt2_ = InputBox(QStringLiteral("txt2"), this);
  txt3_ = InputBox(QStringLiteral("txt3"), this);
  txt4_ = InputBox(QStringLiteral("txt4"), this);
  txt4_->setText(QStringLiteral("1"));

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
      {txt1_, CuttingBox::CuttingSpeed, "lblCuttingSpeed", "m/min", "lblCuttingSpeedUnit"},
      {txt2_, CuttingBox::Diameter, "lblDiameter", "mm", "lblDiameterUnit"},
      {txt3_, CuttingBox::FeedPerTooth, "lblFeedPerTooth", "mm/z", "lblFeedPerToothUnit"},
      {txt4_, CuttingBox::Edges, "lblEdges", nullptr, nullptr},
  };
  int row = 0;
  for (const Row& r : table) {
    rows->addWidget(RowLabel(suiteui::Q(CuttingBoxLabel(r.which)), QLatin1String(r.labelName), this),
                    row, 0);
    rows->addWidget(r.box, row, 1);
    if (r.unit) rows->addWidget(RowLabel(QLatin1String(r.unit), QLatin1String(r.unitName), this), row, 2);
    ++row;
  }

  lab1_ = new QLabel(this);
  lab1_->setObjectName(QStringLiteral("lab1"));
  lab1_->setTextFormat(Qt::PlainText);
  lab1_->setFont(suiteui::SongFont(15));
  lab1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette resultPalette = lab1_->palette();
  resultPalette.setColor(QPalette::Window, kResultBackground);
  lab1_->setPalette(resultPalette);
  lab1_->setAutoFillBackground(true);
  // Two lines of text whatever the face's line spacing.
  lab1_->setMinimumHeight(
      std::max(suiteui::Twips(735), 2 * lab1_->fontMetrics().lineSpacing() + suiteui::Twips(120)));

  cmd1_ = Button(QStringLiteral("计 算"), QStringLiteral("cmd1"), this);
  cmd3_ = Button(QStringLiteral("清 除"), QStringLiteral("cmd3"), this);
  cmd2_ = Button(QStringLiteral("退 出"), QStringLiteral("cmd2"), this);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(suiteui::Twips(120));
  buttons->addWidget(cmd1_);
  buttons->addWidget(cmd3_);
  buttons->addWidget(cmd2_);

  auto* layout = new QVBoxLayout(this);
  const int margin = suiteui::Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(suiteui::Twips(150));
  layout->addLayout(rows);
  layout->addWidget(lab1_);
  layout->addLayout(buttons);
  // Fixed size, never smaller than the contents need.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(txt1_, txt2_);
  setTabOrder(txt2_, txt3_);
  setTabOrder(txt3_, txt4_);
  setTabOrder(txt4_, cmd1_);
  setTabOrder(cmd1_, cmd2_);
  setTabOrder(cmd2_, cmd3_);

  connect(txt1_, &QLineEdit::returnPressed, this, [this] { FocusBox(txt2_); });
  connect(txt2_, &QLineEdit::returnPressed, this, [this] { FocusBox(txt3_); });
  connect(txt3_, &QLineEdit::returnPressed, this, [this] { FocusBox(txt4_); });
  connect(txt4_, &QLineEdit::returnPressed, this, [this] { cmd1_->setFocus(Qt::TabFocusReason); });
  connect(cmd1_, &QPushButton::clicked, this, &Form1::Compute);
  connect(cmd3_, &QPushButton::clicked, this, &Form1::Clear);
  connect(cmd2_, &QPushButton::clicked, this, &QWidget::close);

  txt1_->setFocus();
}

void Form1::FocusBox(QLineEdit* box) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
}

void Form1::Compute() {
  const CuttingResult result = CuttingCalc({suiteui::U8(txt1_->text()), suiteui::U8(txt2_->text()),
                                            suiteui::U8(txt3_->text()), suiteui::U8(txt4_->text())},
                                           suiteui::UserNumberLocale());
  if (!result.ok()) {
    QLineEdit* const boxes[] = {txt1_, txt2_, txt3_, txt4_};
    suiteui::ShowMessage(dialogs_, this, kTitle, suiteui::Q(CuttingFailureText(*result.failure)),
                         suiteui::MessageIcon::Warning);
    FocusBox(boxes[static_cast<int>(result.failure->box)]);
    return;
  }
  lab1_->setText(suiteui::Q(result.caption));
  cmd3_->setFocus(Qt::TabFocusReason);
}

void Form1::Clear() {
  txt1_->clear();
  txt2_->clear();
  txt3_->clear();
  txt4_->setText(QStringLiteral("1"));
  FocusBox(txt1_);
}

}  // namespace pellan
