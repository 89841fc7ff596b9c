/*
 * Builds the roller chain design sheet and reacts to it, handing every calculation to the chain
 * drive core. SetupUi lays the nine step frames out in two columns above a bottom strip; the tab
 * order and the signal wiring come after it. Each box with a reaction computes from the sheet's
 * texts and writes its result with WriteBox, which can set off the next box's reaction (z1 to z2,
 * a to Lp, Lp to the actual distance, F1 to Fq), and after every change ReviewResults looks the
 * results over. The event filter applies the numeric key rule, watches focus on the speed box and
 * the speed check button, and watches the mouse over the clear-charts label. Saving writes either
 * a PDF report or a parameter text file, both through one atomic write.
 */
#include "corvane/form_lian.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "corvane/key_filter.h"
#include "corvane/main_parameters.h"
#include "corvane/reference_tables.h"
#include "corvane/sheet_report.h"
#include "corvane/table_picture.h"
#include "files/atomic_file.h"
#include "suiteui/dialogs.h"
#include "suiteui/grounds.h"
#include "suiteui/look.h"
#include "suiteui/report_pages.h"

namespace corvane {

using suiteui::Q;
using suiteui::Twips;
using suiteui::U8;

namespace {

// Built once from the UTF-8 constant and used both as the window title and as the title of every
// message box this file shows.
const QString kCaption = QString::fromUtf8(kFormCaption);

// The classic desktop colours of the sheet, fixed so that the sheet reads
// the same on every desktop: computed and locked boxes on the scroll-bar
// grey (system colour 0), unlocked boxes white (the classic window and
// caption-text colours); their text is fixed dark with them.
const QColor kLockedGrey(212, 208, 200);
// Also the fixed ground of the clear-charts label in the bottom strip.
const QColor kUnlockedWhite(255, 255, 255);

// Frame captions use the smaller size in bold; labels, boxes, options and buttons use the label
// size.
constexpr double kCaptionPoints = 9.0;
constexpr double kLabelPoints = 10.5;

// The raw text of a box, struck out or not; every core calculation reads its inputs through this.
// CurrentText differs in dropping values that are not shown as current.
std::string Text(const QLineEdit* box) { return U8(box->text()); }

// Widths of the boxes: most hold a few digits, a few a 15-digit result.
constexpr int kBoxTwips = 1100;
// Twice the normal width: used for the ratio, the design power and the two tension results.
constexpr int kLongBoxTwips = 2200;
constexpr int kBoxHeightTwips = 345;

// A box the user types into.
QLineEdit* InputBox(const char* name, QWidget* parent, int widthTwips = kBoxTwips) {
  // The box gets its object name so it can be found by name; its size is fixed, so long texts
  // scroll inside it instead of widening the frame.
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setFont(suiteui::SongFont(kLabelPoints));
  box->setFixedSize(Twips(widthTwips), Twips(kBoxHeightTwips));
  suiteui::SetFixedGround(box, QPalette::Base, kUnlockedWhite);
  return box;
}

// A box only the program writes: read-only, grey, reachable by the mouse
// (to copy its text) but not by Tab.
QLineEdit* ResultBox(const char* name, QWidget* parent, int widthTwips = kBoxTwips) {
  // Starts as an input box and is then locked and greyed. Textz1 and Textka are built this way and
  // then given StrongFocus, so Tab can reach them while they are still locked.
  QLineEdit* box = InputBox(name, parent, widthTwips);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  suiteui::SetFixedGround(box, QPalette::Base, kLockedGrey);
  return box;
}

// Plain text format, so a text from the core that contains markup characters is shown exactly as
// written.
QLabel* Label(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(suiteui::SongFont(kLabelPoints));
  return label;
}

QLabel* Label(const char* utf8, QWidget* parent, const char* name = nullptr) {
  return Label(QString::fromUtf8(utf8), parent, name);
}

// The caption of `box`, beside it in the same frame: a screen reader names
// the box by it.
QLabel* BoxLabel(const char* utf8, QLineEdit* box) {
  // The box must already have a parent, because the label is placed in that parent; InputBox and
  // ResultBox always give one.
  QLabel* label = Label(utf8, box->parentWidget());
  label->setBuddy(box);
  return label;
}

QGroupBox* Frame(const char* caption, const char* name, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QLatin1String(name));
  QFont font = suiteui::SongFont(kCaptionPoints);
  font.setBold(true);
  frame->setFont(font);
  return frame;
}

// The grid inside a frame.  Every control in it sets its own face, so the
// bold caption face of the frame does not pass on to them.
QGridLayout* FrameGrid(QGroupBox* frame) {
  // Margins and spacing are in twips, converted by Twips, so the frames scale with the sheet's
  // other measures.
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(Twips(90), Twips(60), Twips(90), Twips(60));
  grid->setHorizontalSpacing(Twips(90));
  grid->setVerticalSpacing(Twips(45));
  return grid;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QLatin1String(name));
  QFont font = suiteui::SongFont(kLabelPoints);
  font.setBold(true);
  button->setFont(font);
  // StrongFocus lets a button take focus both from Tab and from a click; the speed check button
  // relies on this, since its loss of focus opens or closes step nine.
  button->setFocusPolicy(Qt::StrongFocus);
  button->setMinimumSize(Twips(1100), Twips(360));
  return button;
}

QRadioButton* Option(std::string_view caption, const char* name, QWidget* parent) {
  auto* option = new QRadioButton(Q(caption), parent);
  option->setObjectName(QLatin1String(name));
  option->setFont(suiteui::SongFont(kLabelPoints));
  return option;
}

// The typed character of a key press as the key rule sees it: control keys
// by their codes, nothing for keys that type no character (arrows, Delete,
// function keys).
std::optional<char32_t> TypedCharacter(const QKeyEvent& key) {
  // Ctrl+Backspace gives 127 and Backspace alone gives 8, so the key rule can tell the two apart.
  const bool control = key.modifiers().testFlag(Qt::ControlModifier);
  switch (key.key()) {
    case Qt::Key_Backspace: return control ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return std::nullopt;  // moves the focus
    default: break;
  }
  // Ctrl with a letter gives that letter's control code, counted from Key_A: Ctrl+A gives 1 and
  // Ctrl+C gives 3.
  if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    return static_cast<char32_t>(key.key() - Qt::Key_A + 1);  // Ctrl+V is 22
  }
  const QString text = key.text();
  // Shift, the arrows and the function keys type no text, so no character is returned and the key
  // passes the filter untouched.
  if (text.isEmpty()) return std::nullopt;
  // Only the first code point counts; the text is known not to be empty, so value(0) always reads
  // a real character.
  const uint code = text.toUcs4().value(0);
  if (code == 127) return std::nullopt;  // the Delete key types nothing
  return static_cast<char32_t>(code);
}

// Focus that comes or goes with switching to another application, or with a
// context menu, is not a move inside the window.
bool MovesInsideWindow(const QFocusEvent& event) {
  // Tab, Shift+Tab, a mouse click or a programmatic setFocus with OtherFocusReason all count as a
  // move inside the window; only activating the window and popups are excluded.
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

// The rule gives the text "corvane" for both of its first two fields, then the message and a
// critical icon.
suiteui::SingleCopyRule SingleCopy() {
  return {QStringLiteral("corvane"), QStringLiteral("corvane"), QStringLiteral("程序正在运行，不能重复加载！"),
          suiteui::MessageIcon::Critical};
}

// The order matters: SetupUi creates every control that SetupTabOrder and CreateConnections
// dereference. Focus goes to the power box last, so the user can start typing at once.
FormLian::FormLian(suiteui::DialogSeam& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  SetupUi();
  SetupTabOrder();
  CreateConnections();
  ui_.Textp->setFocus();
}

// The controls are children of the window and Qt deletes them with it; ui_ only points at them.
FormLian::~FormLian() = default;

// ----------------------------------------------------------------- build --

void FormLian::SetupUi() {
  setObjectName(QStringLiteral("FormLian"));
  setWindowTitle(kCaption);
  // Title bar with a minimise button only: no close button, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint);
  // The window's base face; controls built by the helpers set their own face on top of it.
  setFont(suiteui::SongFont(kLabelPoints));

  // The left column holds steps one to four and the right column steps five to nine; each column
  // ends in a stretch, so the frames stay packed at the top.
  auto* left = new QVBoxLayout;
  left->setSpacing(Twips(60));
  left->addWidget(BuildKnownParameters());
  left->addWidget(BuildToothNumbers());
  left->addWidget(BuildCentreDistance());
  left->addWidget(BuildDesignPower());
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->setSpacing(Twips(60));
  right->addWidget(BuildPitch());
  right->addWidget(BuildSpeedCheck());
  right->addWidget(BuildTension());
  right->addWidget(BuildLubrication());
  right->addWidget(BuildStaticCheck());
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(Twips(120));
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(Twips(120), Twips(90), Twips(120), Twips(90));
  outer->setSpacing(Twips(90));
  outer->addLayout(columns);
  outer->addLayout(BuildBottomStrip());
  // The window is held at the size the layout asks for, so the user cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // The reference pictures lie above the frames, outside the layout, at
  // their resting places until a table is chosen.
  for (int t = 0; t < tables::kTableCount; ++t) {
    // The pictures are children of the window but not of any layout, so ShowTable and HideTables
    // can place them freely with setGeometry and they can overlap the frames.
    auto* picture = new TablePicture(t, this);
    picture->setObjectName(QStringLiteral("Pic%1").arg(t + 1));
    // The array holds five pictures, and slot t holds the picture of table t.
    ui_.Pic[static_cast<std::size_t>(t)] = picture;
  }
  // Moves every picture to its rest place and clears the choice in the table list.
  HideTables();
}

QGroupBox* FormLian::BuildKnownParameters() {
  QGroupBox* step1 = Frame("一 请输入已知参数", "fraStep1", this);
  QGridLayout* g1 = FrameGrid(step1);
  ui_.Textp = InputBox("Textp", step1);
  ui_.Textn1 = InputBox("Textn1", step1);
  ui_.Textzp = InputBox("Textzp", step1);
  ui_.Textn2 = InputBox("Textn2", step1);
  // Row 0 holds power and strand count and row 1 the two speeds; the tab order goes across each
  // row in turn.
  g1->addWidget(BoxLabel("功率P(kw)", ui_.Textp), 0, 0);
  g1->addWidget(ui_.Textp, 0, 1);
  g1->addWidget(BoxLabel("初选链排数", ui_.Textzp), 0, 2);
  g1->addWidget(ui_.Textzp, 0, 3);
  g1->addWidget(BoxLabel("主动轮转速n1(r/min)", ui_.Textn1), 1, 0);
  g1->addWidget(ui_.Textn1, 1, 1);
  g1->addWidget(BoxLabel("从动轮转速n2(r/min)", ui_.Textn2), 1, 2);
  g1->addWidget(ui_.Textn2, 1, 3);
  return step1;
}

QGroupBox* FormLian::BuildToothNumbers() {
  QGroupBox* step2 = Frame("二 选择链轮齿数", "fraStep2", this);
  QGridLayout* g2 = FrameGrid(step2);
  // Wide enough for a fifteen-digit ratio; usually filled by the entry into the speed box, not
  // typed.
  ui_.Texti = InputBox("Texti", step2, kLongBoxTwips);
  ui_.Textv = InputBox("Textv", step2);
  // Replaced by OnTextvChanged with advice for the band the typed speed falls in.
  ui_.Label5 = Label(Q(kInitialSpeedAdvice), step2, "Label5");
  // Grey and read-only until the speed box first changes; until then OnNumericKey ignores its
  // keys.
  ui_.Textz1 = ResultBox("Textz1", step2);
  ui_.Textz1->setFocusPolicy(Qt::StrongFocus);
  // Starts with the tooth advice for the same initial band that assumedBand_ starts with, so the
  // label and the state agree before any speed is typed.
  ui_.Label6 = Label(Q(ToothAdviceText(kInitialAssumedBand)), step2, "Label6");
  ui_.Textz2 = ResultBox("Textz2", step2);
  g2->addWidget(BoxLabel("传动比i为", ui_.Texti), 0, 0);
  g2->addWidget(ui_.Texti, 0, 1, 1, 2, Qt::AlignLeft);  // wide: a fifteen-digit ratio
  g2->addWidget(BoxLabel("估计链速v(m/s)", ui_.Textv), 1, 0);
  g2->addWidget(ui_.Textv, 1, 1);
  g2->addWidget(ui_.Label5, 1, 2);
  g2->addWidget(BoxLabel("取主动轮齿数z1", ui_.Textz1), 2, 0);
  g2->addWidget(ui_.Textz1, 2, 1);
  g2->addWidget(ui_.Label6, 2, 2);
  g2->addWidget(BoxLabel("从动轮齿数z2为", ui_.Textz2), 3, 0);
  g2->addWidget(ui_.Textz2, 3, 1);
  // The advice labels in column 2 take up the remaining width.
  g2->setColumnStretch(2, 1);
  return step2;
}

QGroupBox* FormLian::BuildCentreDistance() {
  QGroupBox* step3 = Frame("三 初定中心距和计算链节数", "fraStep3", this);
  QGridLayout* g3 = FrameGrid(step3);
  ui_.Texta = InputBox("Texta", step3);
  // Filled by LinkCount from z1, z2 and a.
  ui_.Textlp = ResultBox("Textlp", step3);
  g3->addWidget(BoxLabel("取中心距a", ui_.Texta), 0, 0);
  g3->addWidget(ui_.Texta, 0, 1);
  g3->addWidget(Label("(30～50)p", step3), 0, 2);
  g3->addWidget(BoxLabel("链节数Lp", ui_.Textlp), 1, 0);
  g3->addWidget(ui_.Textlp, 1, 1);
  g3->setColumnStretch(2, 1);
  return step3;
}

QGroupBox* FormLian::BuildDesignPower() {
  QGroupBox* step4 = Frame("四 计算功率", "fraStep4", this);
  // A vertical stack of the service factor, Kz and Km sub-frames and the power row.
  auto* v4 = new QVBoxLayout(step4);
  v4->setContentsMargins(Twips(90), Twips(60), Twips(90), Twips(60));
  v4->setSpacing(Twips(60));
  QGroupBox* service = Frame("选择工作情况系数", "fraServiceFactor", step4);
  QGridLayout* gs = FrameGrid(service);
  // Locked until a load kind is clicked; OnLoadKindClicked unlocks it.
  ui_.Textka = ResultBox("Textka", service);
  ui_.Textka->setFocusPolicy(Qt::StrongFocus);
  // Left empty until a load kind is chosen; it then shows that kind's range of ka.
  ui_.Label14 = Label("", service, "Label14");
  ui_.Option1 = Option(LoadKindCaption(LoadKind::Smooth), "Option1", service);
  ui_.Option2 = Option(LoadKindCaption(LoadKind::ModerateShock), "Option2", service);
  ui_.Option3 = Option(LoadKindCaption(LoadKind::HeavyShock), "Option3", service);
  // Each button's id is its LoadKind value, so idClicked delivers a number that OnLoadKindClicked
  // casts straight back to the enum.
  ui_.loadKinds = new QButtonGroup(this);
  ui_.loadKinds->addButton(ui_.Option1, static_cast<int>(LoadKind::Smooth));
  ui_.loadKinds->addButton(ui_.Option2, static_cast<int>(LoadKind::ModerateShock));
  ui_.loadKinds->addButton(ui_.Option3, static_cast<int>(LoadKind::HeavyShock));
  gs->addWidget(BoxLabel("工况系数ka", ui_.Textka), 0, 0);
  gs->addWidget(ui_.Textka, 0, 1);
  gs->addWidget(ui_.Label14, 0, 2, 1, 2);
  gs->addWidget(ui_.Option1, 1, 0);
  gs->addWidget(ui_.Option2, 1, 1);
  gs->addWidget(ui_.Option3, 1, 2);
  gs->setColumnStretch(3, 1);
  QGroupBox* toothFactor = Frame("选择小链轮齿数系数Kz", "fraToothFactor", step4);
  QGridLayout* gk = FrameGrid(toothFactor);
  ui_.Textkz = InputBox("Textkz", toothFactor);
  gk->addWidget(BoxLabel("根据主动轮齿数z1值从表一中选择Kz值", ui_.Textkz), 0, 0);
  gk->addWidget(ui_.Textkz, 0, 1);
  QGroupBox* strandFactor = Frame("选择多排系数Km", "fraStrandFactor", step4);
  QGridLayout* gm = FrameGrid(strandFactor);
  ui_.Textkm = InputBox("Textkm", strandFactor);
  gm->addWidget(BoxLabel("根据排数Zp从表二中选择Km值", ui_.Textkm), 0, 0);
  gm->addWidget(ui_.Textkm, 0, 1);
  auto* power = new QHBoxLayout;
  ui_.Command1 = Button("计算功率Pc", "Command1", step4);
  ui_.Textpc = ResultBox("Textpc", step4, kLongBoxTwips);
  // The box has no caption of its own: it is heard as the button that
  // fills it, with the unit beside it.
  ui_.Textpc->setAccessibleName(QStringLiteral("计算功率Pc(kW)"));
  power->addWidget(ui_.Command1);
  power->addWidget(ui_.Textpc);
  power->addWidget(Label("kW", step4));
  power->addStretch(1);
  v4->addWidget(service);
  v4->addWidget(toothFactor);
  v4->addWidget(strandFactor);
  v4->addLayout(power);
  return step4;
}

QGroupBox* FormLian::BuildPitch() {
  QGroupBox* step5 = Frame("五 确定链节距和实际中心距", "fraStep5", this);
  QGridLayout* g5 = FrameGrid(step5);
  ui_.Textjieju = InputBox("Textjieju", step5);
  // The hint above the pitch box is its caption.
  QLabel* pitchHint = BoxLabel("根据Pc值和n1值从表三中选择链号并根据链号从表四中查得链节距p", ui_.Textjieju);
  pitchHint->setWordWrap(true);
  ui_.Textshia = ResultBox("Textshia", step5);
  // The hint spans three columns; the box then sits in column 1, with column 0 of its row empty.
  g5->addWidget(pitchHint, 0, 0, 1, 3);
  g5->addWidget(ui_.Textjieju, 1, 1);
  g5->addWidget(Label("mm", step5), 1, 2);
  g5->addWidget(BoxLabel("实际中心距为", ui_.Textshia), 2, 0);
  g5->addWidget(ui_.Textshia, 2, 1);
  g5->addWidget(Label("mm", step5), 2, 2);
  g5->setColumnStretch(2, 1);
  return step5;
}

QGroupBox* FormLian::BuildSpeedCheck() {
  QGroupBox* step6 = Frame("六 验算链速", "fraStep6", this);
  QGridLayout* g6 = FrameGrid(step6);
  ui_.Command2 = Button("验算V", "Command2", step6);
  ui_.Label22 = Label("", step6, "Label22");
  ui_.Label22->setWordWrap(true);
  // Room for two lines plus a small margin, so a wrapped message fits without making the frame
  // taller than its reserved height.
  ui_.Label22->setMinimumHeight(2 * ui_.Label22->fontMetrics().lineSpacing() + Twips(30));
  ui_.Label22->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  g6->addWidget(ui_.Command2, 0, 0);
  g6->addWidget(ui_.Label22, 0, 1);
  g6->setColumnStretch(1, 1);
  return step6;
}

QGroupBox* FormLian::BuildTension() {
  QGroupBox* step7 = Frame("七 工作拉力和轴上载荷", "fraStep7", this);
  QGridLayout* g7 = FrameGrid(step7);
  // Both tension results are wide boxes filled only by the calculate button and the F1 reaction;
  // the button spans both rows.
  ui_.Textf1 = ResultBox("Textf1", step7, kLongBoxTwips);
  ui_.Textfq = ResultBox("Textfq", step7, kLongBoxTwips);
  ui_.Command3 = Button("计算", "Command3", step7);
  g7->addWidget(BoxLabel("工作拉力F1为", ui_.Textf1), 0, 0);
  g7->addWidget(ui_.Textf1, 0, 1);
  g7->addWidget(Label("N", step7), 0, 2);
  g7->addWidget(BoxLabel("轴上载荷Fq为", ui_.Textfq), 1, 0);
  g7->addWidget(ui_.Textfq, 1, 1);
  g7->addWidget(Label("N", step7), 1, 2);
  g7->addWidget(ui_.Command3, 0, 3, 2, 1);
  return step7;
}

QGroupBox* FormLian::BuildLubrication() {
  QGroupBox* step8 = Frame("八 选择润滑方式", "fraStep8", this);
  QGridLayout* g8 = FrameGrid(step8);
  ui_.Label42 = Label("", step8, "Label42");
  QFont bold = ui_.Label42->font();
  bold.setBold(true);
  // The lubrication text is bold; OnLubricationClicked fills it.
  ui_.Label42->setFont(bold);
  ui_.Option4 = Option(LubricationCaption(LubricationMethod::I), "Option4", step8);
  ui_.Option5 = Option(LubricationCaption(LubricationMethod::II), "Option5", step8);
  ui_.Option6 = Option(LubricationCaption(LubricationMethod::III), "Option6", step8);
  ui_.Option7 = Option(LubricationCaption(LubricationMethod::IV), "Option7", step8);
  // Button ids are LubricationMethod values, cast back in OnLubricationClicked.
  ui_.lubrications = new QButtonGroup(this);
  ui_.lubrications->addButton(ui_.Option4, static_cast<int>(LubricationMethod::I));
  ui_.lubrications->addButton(ui_.Option5, static_cast<int>(LubricationMethod::II));
  ui_.lubrications->addButton(ui_.Option6, static_cast<int>(LubricationMethod::III));
  ui_.lubrications->addButton(ui_.Option7, static_cast<int>(LubricationMethod::IV));
  g8->addWidget(Label("根据链节距p和链速v从表五中选择合适的润滑方式", step8), 0, 0, 1, 5);
  g8->addWidget(ui_.Option4, 1, 0);
  g8->addWidget(ui_.Option5, 1, 1);
  g8->addWidget(ui_.Option6, 1, 2);
  g8->addWidget(ui_.Option7, 1, 3);
  g8->addWidget(ui_.Label42, 1, 4);
  g8->setColumnStretch(4, 1);
  return step8;
}

QGroupBox* FormLian::BuildStaticCheck() {
  QGroupBox* step9 = Frame("九 静强度校核", "fraStep9", this);
  // Kept, so the loss of focus by the speed check button can enable or disable the whole frame.
  ui_.stepNine = step9;
  QGridLayout* g9 = FrameGrid(step9);
  ui_.TextQ = InputBox("TextQ", step9);
  ui_.Textqq = InputBox("Textqq", step9);
  ui_.Textjiao = InputBox("Textjiao", step9);
  // Filled from the angle box by OnTextjiaoChanged, through SagFactorText.
  ui_.Textkf = ResultBox("Textkf", step9);
  ui_.Texts = InputBox("Texts", step9);
  ui_.Command4 = Button("校核", "Command4", step9);
  ui_.Label35 = Label("", step9, "Label35");
  g9->addWidget(Label("根据链号从表四中        ", step9), 0, 0, 1, 4);
  g9->addWidget(BoxLabel("查得Q值为", ui_.TextQ), 1, 0);
  g9->addWidget(ui_.TextQ, 1, 1);
  g9->addWidget(BoxLabel(" 查得q值为", ui_.Textqq), 1, 2);
  g9->addWidget(ui_.Textqq, 1, 3);
  g9->addWidget(BoxLabel("中心连线与水平面斜角", ui_.Textjiao), 2, 0);
  g9->addWidget(ui_.Textjiao, 2, 1);
  g9->addWidget(BoxLabel("Kf值为", ui_.Textkf), 2, 2);
  g9->addWidget(ui_.Textkf, 2, 3);
  g9->addWidget(BoxLabel("取静强度安全系数s为", ui_.Texts), 3, 0);
  g9->addWidget(ui_.Texts, 3, 1);
  g9->addWidget(Label("s≥(4-8)", step9), 3, 2, 1, 2);
  g9->addWidget(ui_.Command4, 4, 0);
  g9->addWidget(ui_.Label35, 4, 1, 1, 3);
  // Starts disabled, and every control in it with it, until the speed box holds a speed that
  // StaticCheckOpens accepts.
  step9->setEnabled(false);
  return step9;
}

QLayout* FormLian::BuildBottomStrip() {
  ui_.Label41 = Label("清除图表", this, "Label41");
  QFont boldLabel = ui_.Label41->font();
  boldLabel.setBold(true);
  ui_.Label41->setFont(boldLabel);
  // It fills its own background, so the white ground shows behind the text and the label looks
  // like a pad to point at.
  ui_.Label41->setAutoFillBackground(true);
  suiteui::SetFixedGround(ui_.Label41, QPalette::Window, kUnlockedWhite);
  ui_.Label41->setMargin(Twips(45));
  // Mouse tracking makes MouseMove reach the filter without a button held, so merely pointing at
  // the label hides the tables.
  ui_.Label41->setMouseTracking(true);
  ui_.Cmb = new QComboBox(this);
  ui_.Cmb->setObjectName(QStringLiteral("Cmb"));
  ui_.Cmb->setFont(suiteui::SongFont(kLabelPoints));
  // Entries go in table order, so a combo index is a table number, as OnPictureChosen expects.
  for (int t = 0; t < tables::kTableCount; ++t) ui_.Cmb->addItem(Q(tables::ListEntry(t)));
  ui_.Cmb->setPlaceholderText(Q(tables::kListPrompt));
  // Heard by the prompt it shows while no table is chosen.
  ui_.Cmb->setAccessibleName(Q(tables::kListPrompt));
  // Index -1 leaves no entry chosen, so the placeholder prompt is shown.
  ui_.Cmb->setCurrentIndex(-1);
  ui_.Cmb->setMinimumWidth(Twips(1600));
  ui_.Command6 = Button("保存主要参数", "Command6", this);
  ui_.Command5 = Button("结束", "Command5", this);
  auto* strip = new QHBoxLayout;
  strip->setSpacing(Twips(240));
  strip->addWidget(ui_.Label41);
  strip->addWidget(ui_.Cmb);
  strip->addStretch(1);
  strip->addWidget(ui_.Command6);
  strip->addWidget(ui_.Command5);
  return strip;
}

void FormLian::SetupTabOrder() {
  // Texti and the computed boxes are left out: the ratio is filled when the
  // focus reaches the speed box, and the computed boxes take no typing.
  QWidget* const order[] = {
      ui_.Textp,   ui_.Textzp,   ui_.Textn1,   ui_.Textn2,    ui_.Textv,    ui_.Textz1,
      ui_.Texta,   ui_.Option1,  ui_.Option2,  ui_.Option3,   ui_.Textka,   ui_.Textkz,
      ui_.Textkm,  ui_.Command1, ui_.Textjieju, ui_.Command2, ui_.Command3, ui_.Option4,
      ui_.Option5, ui_.Option6,  ui_.Option7,  ui_.TextQ,     ui_.Textqq,   ui_.Textjiao,
      ui_.Command4, ui_.Command6, ui_.Command5, ui_.Cmb,      ui_.Texts,
  };
  // Each call links one control to the next, giving one chain from the power box through to the
  // safety factor box.
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  // Kept out of the Tab chain but still open to a click, so the ratio can be typed by hand.
  ui_.Texti->setFocusPolicy(Qt::ClickFocus);
}

void FormLian::CreateConnections() {
  // Only these seven boxes have their own reaction; the other boxes change only the review of
  // results.
  changeReactions_ = {
      {ui_.Textv, &FormLian::OnTextvChanged},         {ui_.Textz1, &FormLian::OnTextz1Changed},
      {ui_.Texta, &FormLian::OnTextaChanged},         {ui_.Textlp, &FormLian::OnTextlpChanged},
      {ui_.Textjieju, &FormLian::OnTextjiejuChanged}, {ui_.Textf1, &FormLian::OnTextf1Changed},
      {ui_.Textjiao, &FormLian::OnTextjiaoChanged},
  };
  for (const auto& [box, reaction] : changeReactions_) {
    // Qt calls the slots of one signal in the order they were connected; connecting the reactions
    // before ReviewResults is what runs each reaction first.
    connect(box, &QLineEdit::textChanged, this, reaction);
  }
  // Every change of every box, once its own reaction has run, has the
  // results looked over: what no longer belongs to the inputs is cleared or
  // struck out.
  for (QLineEdit* box : {ui_.Textp,  ui_.Textn1,    ui_.Textzp,   ui_.Textn2, ui_.Texti,
                         ui_.Textv,  ui_.Textz1,    ui_.Textz2,   ui_.Texta,  ui_.Textlp,
                         ui_.Textka, ui_.Textkz,    ui_.Textkm,   ui_.Textpc, ui_.Textjieju,
                         ui_.Textshia, ui_.Textf1,  ui_.Textfq,   ui_.TextQ,  ui_.Textqq,
                         ui_.Textjiao, ui_.Textkf,  ui_.Texts}) {
    // Connected to every box of the sheet, so results are reviewed after user typing and program
    // writes alike.
    connect(box, &QLineEdit::textChanged, this, &FormLian::ReviewResults);
  }
  // Typing into the ratio box the speed box filled makes it the user's own.
  connect(ui_.Textn1, &QLineEdit::textEdited, this, [this] { OnRatioFieldTyped(RatioField::N1); });
  connect(ui_.Textn2, &QLineEdit::textEdited, this, [this] { OnRatioFieldTyped(RatioField::N2); });
  connect(ui_.Texti, &QLineEdit::textEdited, this, [this] { OnRatioFieldTyped(RatioField::I); });
  connect(ui_.loadKinds, &QButtonGroup::idClicked, this, &FormLian::OnLoadKindClicked);
  connect(ui_.lubrications, &QButtonGroup::idClicked, this, &FormLian::OnLubricationClicked);
  connect(ui_.Command1, &QPushButton::clicked, this, &FormLian::OnDesignPowerClicked);
  connect(ui_.Command2, &QPushButton::clicked, this, &FormLian::OnSpeedCheckClicked);
  connect(ui_.Command3, &QPushButton::clicked, this, &FormLian::OnTensionClicked);
  connect(ui_.Command4, &QPushButton::clicked, this, &FormLian::OnStaticCheckClicked);
  connect(ui_.Command5, &QPushButton::clicked, this, &FormLian::OnEndClicked);
  connect(ui_.Command6, &QPushButton::clicked, this, &FormLian::OnSaveClicked);
  // activated fires on every choice by the user, even of the entry already chosen; the -1 reset in
  // HideTables means the next choice always counts.
  connect(ui_.Cmb, &QComboBox::activated, this, &FormLian::OnPictureChosen);
  // At the end of the desktop session the close flag is set, so the close that follows is
  // accepted.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &FormLian::OnSessionEnding);

  // Key presses of the numeric boxes, the focus of the speed box and of the
  // speed check button, the mouse over "清除图表".
  numericBoxes_ = {ui_.Textp,  ui_.Textn1,    ui_.Textn2, ui_.Textv,  ui_.Textz1,
                   ui_.Texti,  ui_.Texta,     ui_.Textka, ui_.Textkz, ui_.Textkm,
                   ui_.Textjieju, ui_.TextQ,  ui_.Textqq, ui_.Texts};
  // Every numeric box sends its key presses here first; the filter never consumes them.
  for (QLineEdit* box : numericBoxes_) {
    box->installEventFilter(this);
    // Text that does not come as typed characters (an input method, a drop)
    // would pass the key rule by.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
  }
  // The speed check button is watched for focus out, and the clear-charts label for the mouse.
  ui_.Command2->installEventFilter(this);
  ui_.Label41->installEventFilter(this);
}

// A linear search over the fourteen numeric boxes.
bool FormLian::IsNumericBox(const QObject* object) const {
  return std::find(numericBoxes_.begin(), numericBoxes_.end(), object) != numericBoxes_.end();
}

bool FormLian::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (IsNumericBox(watched)) {
        // The KeyPress type guarantees a QKeyEvent; keys that yield no character are left alone.
        if (const auto character = TypedCharacter(*static_cast<QKeyEvent*>(event))) {
          OnNumericKey(static_cast<QLineEdit*>(watched), *character);
        }
      }
      break;
    case QEvent::FocusIn:
      // Only focus entering the speed box from inside the window fills the ratio.
      if (watched == ui_.Textv && MovesInsideWindow(*static_cast<QFocusEvent*>(event))) {
        OnTextvGotFocus();
      }
      break;
    case QEvent::FocusOut:
      if (watched == ui_.Command2 && MovesInsideWindow(*static_cast<QFocusEvent*>(event))) {
        OnSpeedCheckLostFocus();
      }
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
      // Enter catches the pointer arriving and MouseMove catches it moving over the label
      // afterwards; either hides the tables.
      if (watched == ui_.Label41) OnClearChartsHovered();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);  // the event goes on to the control
}

// OnEndClicked sets the flag before calling close(), so its own close is accepted.
void FormLian::closeEvent(QCloseEvent* event) {
  // The title bar has no close button and Alt+F4 does nothing: 结束 ends the
  // program, and so does the end of the desktop session.
  if (mayClose_) {
    event->accept();
  } else {
    event->ignore();
  }
}

// ------------------------------------------------------------- reactions --

void FormLian::OnNumericKey(QLineEdit* box, char32_t character) {
  // z1 and ka stay locked until their step opens them.
  if ((box == ui_.Textz1 && !z1Unlocked_) || (box == ui_.Textka && !kaUnlocked_)) return;
  // The filter runs before the box handles the key, so making the box read-only now drops this one
  // key. Any other result clears read-only again, so the next key is judged afresh against the
  // box's current text.
  box->setReadOnly(FilterNumericKey(Text(box), character) == KeyEntry::ReadOnly);
}

void FormLian::Unlock(QLineEdit* box, bool& unlocked) {
  // Read-only is cleared only on the first unlock; later calls leave the state the key rule set.
  // The ground turns white every time.
  if (!unlocked) box->setReadOnly(false);
  unlocked = true;
  suiteui::SetFixedGround(box, QPalette::Base, kUnlockedWhite);
}

void FormLian::OnTextvChanged() {
  // Any change, emptying included, sets the band that the speed check later uses and unlocks z1.
  const BandAdvice advice = AssumedSpeedBand(Text(ui_.Textv));
  assumedBand_ = advice.band;
  ui_.Label5->setText(Q(advice.speedAdvice));
  ui_.Label6->setText(Q(advice.toothAdvice));
  Unlock(ui_.Textz1, z1Unlocked_);
}

void FormLian::OnTextvGotFocus() {
  // CompleteRatio names the one of n1, n2 and i that the other two give, along with its text; with
  // no such field, or an error, nothing is written.
  const auto fill = CompleteRatio(Text(ui_.Textn1), Text(ui_.Textn2), Text(ui_.Texti));
  if (!fill.ok() || !fill.value) return;
  // Recorded before the write, so the reactions set off by the write already find the filled
  // field.
  ratioFill_ = fill.value->field;
  WriteBox(RatioBox(fill.value->field), Q(fill.value->text));
}

void FormLian::OnTextz1Changed() {
  // z2 comes from the ratio and z1; if it cannot be computed, z2 and Lp keep what they hold.
  const auto z2 = DrivenTeeth(Text(ui_.Texti), Text(ui_.Textz1));
  if (!z2.ok()) return;  // the sheet stays as it was
  WriteBox(ui_.Textz2, Q(z2.value));
  // Lp is redone from z1 only once an actual centre distance exists. The Lp write then sets off
  // OnTextlpChanged, which recomputes that distance.
  if (ui_.Textshia->text().isEmpty()) return;
  const auto lp = LinkCount(Text(ui_.Textz1), Text(ui_.Textz2), Text(ui_.Texta));
  if (lp.ok()) WriteBox(ui_.Textlp, Q(lp.value));
}

void FormLian::OnTextaChanged() {
  // No link count is computed until the centre distance text passes the core's check.
  if (!HasCentreDistance(Text(ui_.Texta))) return;
  const auto lp = LinkCount(Text(ui_.Textz1), Text(ui_.Textz2), Text(ui_.Texta));
  if (lp.ok()) WriteBox(ui_.Textlp, Q(lp.value));
}

void FormLian::OnTextlpChanged() {
  // Before any actual distance has been computed, a new Lp does not produce one.
  if (ui_.Textshia->text().isEmpty()) return;
  OnTextjiejuChanged();
}

void FormLian::OnTextjiejuChanged() {
  // The actual centre distance comes from p, Lp, z1 and z2; a failure leaves the old value in
  // place.
  const auto a = ActualCentreDistance(Text(ui_.Textjieju), Text(ui_.Textlp), Text(ui_.Textz1),
                                      Text(ui_.Textz2));
  if (a.ok()) WriteBox(ui_.Textshia, Q(a.value));
}

void FormLian::OnTextf1Changed() {
  // The tension box is emptied only when its tension no longer belongs to
  // the inputs: no tension, no shaft load (rather than a load of 0).
  if (ui_.Textf1->text().isEmpty()) {
    WriteBox(ui_.Textfq, {});
    return;
  }
  // The shaft load comes from ka and F1; a failure leaves Fq as it was.
  const auto fq = ShaftLoad(Text(ui_.Textka), Text(ui_.Textf1));
  if (fq.ok()) WriteBox(ui_.Textfq, Q(fq.value));
}

void FormLian::OnTextjiaoChanged() {
  // An angle the core cannot read leaves Kf as it was.
  if (const auto kf = SagFactorText(Text(ui_.Textjiao))) WriteBox(ui_.Textkf, Q(*kf));
}

void FormLian::OnLoadKindClicked(int kind) {
  // Shows the ka range for the chosen kind and opens the ka box for typing.
  ui_.Label14->setText(Q(ServiceFactorRange(static_cast<LoadKind>(kind))));
  Unlock(ui_.Textka, kaUnlocked_);
}

void FormLian::OnLubricationClicked(int method) {
  ui_.Label42->setText(Q(LubricationText(static_cast<LubricationMethod>(method))));
}

void FormLian::OnDesignPowerClicked() {
  // The design power is computed from ka, P, Km and Kz in that order; on failure Pc keeps its old
  // value.
  const auto pc = DesignPower(Text(ui_.Textka), Text(ui_.Textp), Text(ui_.Textkm), Text(ui_.Textkz));
  if (pc.ok()) WriteBox(ui_.Textpc, Q(pc.value));
}

void FormLian::OnSpeedCheckClicked() {
  // Uses the band saved at the last speed change, and formats numbers in the user's locale.
  const auto check = CheckChainSpeed(assumedBand_, Text(ui_.Textn1), Text(ui_.Textz1),
                                     Text(ui_.Textjieju), suiteui::UserNumberLocale());
  if (!check.ok()) return;
  ui_.Label22->setText(Q(check.value.message));
  // A mismatch sends the focus back to the speed box. OtherFocusReason counts as a move inside the
  // window, so entering the box can fill the ratio again.
  if (!check.value.matches) ui_.Textv->setFocus(Qt::OtherFocusReason);
  // The message is a label, which raises no textChanged, so the review of results is called
  // directly.
  ReviewResults();
}

void FormLian::OnSpeedCheckLostFocus() {
  // Decided from the speed box's text each time focus leaves the button inside the window, not
  // from the check's own result.
  ui_.stepNine->setEnabled(StaticCheckOpens(Text(ui_.Textv)));
}

void FormLian::OnTensionClicked() {
  // The working tension comes from P, n1, z1 and p; writing F1 then sets off the shaft load.
  const auto f1 = WorkingTension(Text(ui_.Textp), Text(ui_.Textn1), Text(ui_.Textz1),
                                 Text(ui_.Textjieju));
  if (f1.ok()) WriteBox(ui_.Textf1, Q(f1.value));
}

void FormLian::OnStaticCheckClicked() {
  const auto verdict =
      StaticSafety(Text(ui_.Textn1), Text(ui_.Textz1), Text(ui_.Textjieju), Text(ui_.TextQ),
                   Text(ui_.Textka), Text(ui_.Textp), Text(ui_.Textkf), Text(ui_.Textqq),
                   Text(ui_.Textshia), Text(ui_.Textzp), Text(ui_.Texts));
  if (!verdict.ok()) return;
  ui_.Label35->setText(Q(verdict.value.verdict));
  // An unmet check sends the focus to the strand count box.
  if (!verdict.value.satisfied) ui_.Textzp->setFocus(Qt::OtherFocusReason);
  ReviewResults();  // a verdict from a struck-out centre distance or sag factor is struck out
}

void FormLian::OnEndClicked() {
  // The flag comes first, so closeEvent accepts the close; quit then ends the event loop.
  mayClose_ = true;
  close();
  QCoreApplication::quit();
}

void FormLian::OnSessionEnding() { mayClose_ = true; }

void FormLian::OnPictureChosen(int entry) {
  // Index -1, the placeholder, and any index outside the table range are ignored.
  if (entry >= 0 && entry < tables::kTableCount) ShowTable(entry);
}

void FormLian::OnClearChartsHovered() { HideTables(); }

// ---------------------------------------------------------------- tables --

void FormLian::ShowTable(int table) {
  // The picture is moved to its shown place and raised above the frames, which it overlaps.
  const tables::Place place = tables::ShownPlace(table);
  TablePicture* picture = ui_.Pic[static_cast<std::size_t>(table)];
  picture->setGeometry(Twips(place.left), Twips(place.top), Twips(place.width), Twips(place.height));
  picture->raise();
  picture->show();
}

void FormLian::HideTables() {
  for (int t = 0; t < tables::kTableCount; ++t) {
    // The pictures are not hidden here, only moved back to their rest places.
    const tables::Place place = tables::RestPlace(t);
    TablePicture* picture = ui_.Pic[static_cast<std::size_t>(t)];
    picture->setGeometry(Twips(place.left), Twips(place.top), Twips(place.width),
                         Twips(place.height));
  }
  ui_.Cmb->setCurrentIndex(-1);  // shows "选择图片"
}

// ------------------------------------------------------------ parameters --

void FormLian::OnSaveClicked() {
  // The save dialog opens with the name cs.txt, filters for text, PDF and all files, and .txt as
  // the default suffix.
  const QString path = dialogs_.SaveFileName(
      this, {QStringLiteral("另存为"), {}, QStringLiteral("cs.txt"),
             QStringLiteral("text(*.txt);;PDF文件(*.pdf);;allfils(*.*) (*)"), QStringLiteral("txt")});
  if (path.isEmpty()) return;  // cancelled: nothing is written
  // The dialog gives a name ending in .pdf when the PDF type was chosen.
  if (IsPdfName(U8(path))) {
    SaveSheetReport(path);
  } else {
    SaveMainParameters(path);
  }
}

void FormLian::WriteFile(const QString& path, std::string_view bytes) {
  // The path is encoded with the local file name encoding before the atomic write; a failure is
  // reported with the path in native separators.
  const files::WriteOutcome outcome = files::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
  if (!outcome.ok()) {
    suiteui::ShowMessage(dialogs_, this, kCaption,
                         Q(files::WriteFailureText(U8(QDir::toNativeSeparators(path)), outcome)),
                         suiteui::MessageIcon::Critical);
  }
}

// A struck-out value does not belong to the inputs on screen: the parameter
// file and the report leave it out, as they do an empty box.
std::string FormLian::CurrentText(const QLineEdit* box) { return suiteui::ShownAsCurrent(*box) ? Text(box) : std::string(); }

SheetTexts FormLian::CurrentSheet() const {
  // Most fields are raw texts. z2, Lp, the actual distance, Kf and the verdict go through the
  // current-only check, so struck-out values reach the report as empty.
  SheetTexts t;
  t.P = Text(ui_.Textp);
  t.n1 = Text(ui_.Textn1);
  t.zp = Text(ui_.Textzp);
  t.n2 = Text(ui_.Textn2);
  t.i = Text(ui_.Texti);
  t.v = Text(ui_.Textv);
  t.speedAdvice = U8(ui_.Label5->text());
  t.z1 = Text(ui_.Textz1);
  t.toothAdvice = U8(ui_.Label6->text());
  t.z2 = CurrentText(ui_.Textz2);
  t.A = Text(ui_.Texta);
  t.Lp = CurrentText(ui_.Textlp);
  // With no load kind chosen, the field keeps its default.
  if (const QAbstractButton* kind = ui_.loadKinds->checkedButton()) t.loadKind = U8(kind->text());
  t.ka = Text(ui_.Textka);
  t.serviceRange = U8(ui_.Label14->text());
  t.Kz = Text(ui_.Textkz);
  t.Km = Text(ui_.Textkm);
  t.Pc = Text(ui_.Textpc);
  t.p = Text(ui_.Textjieju);
  t.a = CurrentText(ui_.Textshia);
  t.speedCheck = U8(ui_.Label22->text());
  t.F1 = Text(ui_.Textf1);
  t.Fq = Text(ui_.Textfq);
  if (const QAbstractButton* method = ui_.lubrications->checkedButton()) t.lubricationOption = U8(method->text());
  t.lubrication = U8(ui_.Label42->text());
  t.Q = Text(ui_.TextQ);
  t.q = Text(ui_.Textqq);
  t.theta = Text(ui_.Textjiao);
  t.Kf = CurrentText(ui_.Textkf);
  t.s = Text(ui_.Texts);
  t.verdict = suiteui::ShownAsCurrent(*ui_.Label35) ? U8(ui_.Label35->text()) : std::string();
  // Records whether step nine is open, since a disabled frame's texts may not belong to the check.
  t.stepNineEnabled = ui_.stepNine->isEnabled();
  return t;
}

void FormLian::SaveSheetReport(const QString& path) {
  // The report is stamped with the local time to the minute.
  const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
  const QByteArray pdf = suiteui::ReportPdf(SheetReport(CurrentSheet(), U8(when)), {});
  // An empty byte array from ReportPdf means no PDF was made; the message is shown and no file is
  // touched.
  if (pdf.isEmpty()) {
    suiteui::ShowMessage(dialogs_, this, kCaption, QStringLiteral("无法生成PDF报告。"), suiteui::MessageIcon::Critical);
    return;
  }
  WriteFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void FormLian::SaveMainParameters(const QString& path) {
  // Only z2, the actual distance and Lp are filtered to current values; the other fields are raw
  // texts.
  MainParameterFields fields;
  fields.P = Text(ui_.Textp);
  fields.n1 = Text(ui_.Textn1);
  fields.n2 = Text(ui_.Textn2);
  fields.zp = Text(ui_.Textzp);
  fields.z1 = Text(ui_.Textz1);
  fields.z2 = CurrentText(ui_.Textz2);
  fields.i = Text(ui_.Texti);
  fields.a = CurrentText(ui_.Textshia);
  fields.Lp = CurrentText(ui_.Textlp);
  fields.p = Text(ui_.Textjieju);
  fields.F1 = Text(ui_.Textf1);
  fields.Fq = Text(ui_.Textfq);
  const auto lines = MainParameterLines(fields, U8(ui_.Label42->text()));
  // If the core refuses the lines, a warning is shown and nothing is written.
  if (!lines.ok()) {
    suiteui::ShowMessage(dialogs_, this, kCaption,
                         QStringLiteral("链速超出数值范围，无法写入参数文件。"),
                         suiteui::MessageIcon::Warning);
    return;
  }
  WriteFile(path, MainParameterFileImage(lines.value));
}

}  // namespace corvane
