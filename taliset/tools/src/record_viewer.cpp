#include "tools/record_viewer.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "list_look.h"

namespace taliset::tools {

namespace rec = taliset::records;
using suiteui::Q;
using suiteui::Twips;
using suiteui::U8;

namespace {

constexpr int kButtonTwips = 855;  // the buttons' least width

// Where the second header starts: over the power column of a shaft-system
// line (after the number and its blank) and over the bore column of a
// bearing line (after the model and its blank).
constexpr int kShaftHeaderColumn = 16;
constexpr int kBearingHeaderColumn = 13;

QListView* List(const QString& name, QAbstractItemModel* model, QWidget* parent) {
  auto* list = new QListView(parent);
  list->setObjectName(name);
  list->setFont(LineFont());
  list->setUniformItemSizes(true);  // no line is made to measure the list
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setToolTip(QStringLiteral("单击右键选择"));
  list->setModel(model);
  list->setMinimumSize(Twips(7695), Twips(4350));
  suiteui::SetFixedGround(list, QPalette::Base, kListGrey);
  return list;
}

}  // namespace

RecordViewer::RecordViewer(suiteui::DialogSeam& dialogs, std::filesystem::path folder, ViewerTarget& target,
                           QWidget* parent)
    : QWidget(parent),
      shafts_(&rec::ViewerShaftLine, this),
      bearings_(&rec::ViewerBearingLine, this),
      dialogs_(dialogs),
      folder_(std::move(folder)),
      target_(target) {
  ui_.SetupUi(this, &shafts_, &bearings_);
  CreateConnections();
}

void RecordViewerUi::SetupUi(QWidget* form, QAbstractItemModel* shafts, QAbstractItemModel* bearings) {
  form->setObjectName(QStringLiteral("frmView"));
  form->setWindowTitle(Q(rec::kViewerCaptionInitial));
  form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  form->setFont(suiteui::SongFont(10.5));

  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(form);
    label->setObjectName(QStringLiteral("lblItem_%1").arg(i));
    label->setFont(LineFont());
    lblItem[static_cast<std::size_t>(i)] = label;
  }
  lstGear = List(QStringLiteral("lstGear"), shafts, form);
  lstBearing = List(QStringLiteral("lstBearing"), bearings, form);
  lstBearing->hide();
  // The headers' columns start where the lists' text starts.
  lblItem[0]->setIndent(lstGear->frameWidth() + lstGear->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

  optParameter[1] = new QRadioButton(QStringLiteral("轴系参数"), form);
  optParameter[1]->setObjectName(QStringLiteral("optParameter_1"));
  optParameter[0] = new QRadioButton(QStringLiteral("轴承参数"), form);
  optParameter[0]->setObjectName(QStringLiteral("optParameter_0"));
  Label1 = new QLabel(QStringLiteral("关键值(d)"), form);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtDia = new QLineEdit(form);
  txtDia->setObjectName(QStringLiteral("txtDia"));
  txtDia->setMaximumWidth(Twips(1000));
  suiteui::SetFixedGround(txtDia, QPalette::Base, kListGrey);
  txtDia->setEnabled(false);
  Label1->setBuddy(txtDia);
  cmdSelect = ToolButton(QStringLiteral("筛 选"), QStringLiteral("cmdSelect"), kButtonTwips, form);
  cmdSelect->setEnabled(false);
  cmdExit = ToolButton(QStringLiteral("退 出>>"), QStringLiteral("cmdExit"), kButtonTwips, form);

  mnuInput = new QMenu(QStringLiteral("读进数据"), form);
  mnuInput->setObjectName(QStringLiteral("mnuInput"));
  mnuInputShaft = mnuInput->addAction(QStringLiteral("->编  号"));
  mnuInputShaft->setObjectName(QStringLiteral("mnuInputShaft"));
  mnuInput->addSeparator();
  mnuInputBearingA = mnuInput->addAction(QStringLiteral("->轴 承A"));
  mnuInputBearingA->setObjectName(QStringLiteral("mnuInputBearingA"));
  mnuInputBearingB = mnuInput->addAction(QStringLiteral("->轴 承B"));
  mnuInputBearingB->setObjectName(QStringLiteral("mnuInputBearingB"));

  auto* headers = new QHBoxLayout;
  headers->setSpacing(0);
  headers->addWidget(lblItem[0]);
  headers->addWidget(lblItem[1], 1);
  auto* lists = new QGridLayout;  // both lists in one place, one shown at a time
  lists->addWidget(lstGear, 0, 0);
  lists->addWidget(lstBearing, 0, 0);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(Twips(120));
  bottom->addWidget(optParameter[1]);
  bottom->addWidget(optParameter[0]);
  bottom->addStretch(1);
  bottom->addWidget(Label1);
  bottom->addWidget(txtDia);
  bottom->addWidget(cmdSelect);
  bottom->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(form);
  const int margin = Twips(15);
  layout->setContentsMargins(margin, margin, margin, Twips(90));
  layout->setSpacing(Twips(30));
  layout->addLayout(headers);
  layout->addLayout(lists);
  layout->addSpacing(Twips(60));
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecordViewer::CreateConnections() {
  connect(ui_.optParameter[1], &QRadioButton::toggled, this, &RecordViewer::OnOptParameter1Toggled);
  connect(ui_.optParameter[0], &QRadioButton::toggled, this, &RecordViewer::OnOptParameter0Toggled);
  connect(ui_.cmdSelect, &QPushButton::clicked, this, &RecordViewer::OnCmdSelectClicked);
  connect(ui_.cmdExit, &QPushButton::clicked, this, &RecordViewer::OnCmdExitClicked);
  connect(ui_.mnuInputShaft, &QAction::triggered, this, &RecordViewer::OnMnuInputShaftTriggered);
  connect(ui_.mnuInputBearingA, &QAction::triggered, this, &RecordViewer::OnMnuInputBearingATriggered);
  connect(ui_.mnuInputBearingB, &QAction::triggered, this, &RecordViewer::OnMnuInputBearingBTriggered);
  ui_.txtDia->installEventFilter(this);  // Enter filters and goes no further
  // The right button opens the pop-up menu and leaves the selection alone.
  ui_.lstGear->viewport()->installEventFilter(this);
  ui_.lstBearing->viewport()->installEventFilter(this);
}

bool RecordViewer::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) OnWindowActivated();
  return QWidget::event(e);
}

bool RecordViewer::eventFilter(QObject* watched, QEvent* e) {
  if (watched == ui_.txtDia && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OnTxtDiaEnter();
      return true;
    }
  }
  for (QListView* list : {ui_.lstGear, ui_.lstBearing}) {
    if (watched != list->viewport()) continue;
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      break;
    const auto* mouse = static_cast<QMouseEvent*>(e);
    if (mouse->button() != Qt::RightButton) break;
    if (type == QEvent::MouseButtonRelease) OnListRightButtonReleased(list, mouse->globalPosition().toPoint());
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

void RecordViewer::Open() {
  const bool first = !loaded_;
  if (first) {
    PlaceBesideMainWindow();
    LoadWindow();
  }
  show();
  raise();
  activateWindow();
  // Shown, the window's frame is known: the size it adds is taken into account.
  if (first) PlaceBesideMainWindow();
}

// The window load: the shaft-system view, then the headers of the load.
// (The list is read once; reading it a second time straight away would only
// repeat a failure message.)
void RecordViewer::LoadWindow() {
  loaded_ = true;
  ui_.optParameter[1]->setChecked(true);  // its reaction shows the shaft systems
  SetHeaders(rec::kViewerShaftHeader0, rec::kViewerShaftHeader1AtLoad, kShaftHeaderColumn);
}

// To the right of the main window; to its left when the screen has no room on
// the right; never beyond the screen's free area.
void RecordViewer::PlaceBesideMainWindow() {
  adjustSize();
  const QRect main = target_.MainWindowFrame();
  const QSize size = frameGeometry().size();
  QScreen* screen = QGuiApplication::screenAt(main.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  QPoint at(main.right() + 1, main.top());
  if (screen) {
    const QRect free = screen->availableGeometry();
    if (at.x() + size.width() - 1 > free.right()) at.setX(main.left() - size.width());
    if (at.x() < free.left()) at.setX(std::max(free.left(), free.right() - size.width() + 1));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - size.height() + 1)));
  }
  move(at);
}

void RecordViewer::OnWindowActivated() { ui_.cmdExit->setFocus(Qt::ActiveWindowFocusReason); }

void RecordViewer::OnOptParameter1Toggled(bool checked) {
  if (checked) ShowShaftView();
}

void RecordViewer::OnOptParameter0Toggled(bool checked) {
  if (checked) ShowBearingView();
}

void RecordViewer::ShowShaftView() {
  setWindowTitle(Q(rec::kViewerCaptionShafts));
  ui_.lstBearing->hide();
  ui_.lstGear->show();
  ui_.txtDia->setEnabled(false);
  ui_.cmdSelect->setEnabled(false);
  SetHeaders(rec::kViewerShaftHeader0, rec::kViewerShaftHeader1, kShaftHeaderColumn);
  LoadShaftList();
}

void RecordViewer::ShowBearingView() {
  setWindowTitle(Q(rec::kViewerCaptionBearings));
  ui_.lstGear->hide();
  ui_.lstBearing->show();
  SetHeaders(rec::kViewerBearingHeader0, rec::kViewerBearingHeader1, kBearingHeaderColumn);
  LoadBearingList({});
  ui_.txtDia->setEnabled(true);
  ui_.cmdSelect->setEnabled(true);
}

void RecordViewer::SetHeaders(std::string_view header0, std::string_view header1, int column) {
  ui_.lblItem[0]->setText(Q(header0));
  ui_.lblItem[1]->setText(Q(header1));
  const int columnWidth = QFontMetrics(ui_.lblItem[0]->font()).horizontalAdvance(QLatin1Char(' '));
  ui_.lblItem[0]->setFixedWidth(ui_.lblItem[0]->indent() + column * columnWidth);
}

// A file that cannot be read (or created) gives an empty list and its message.
void RecordViewer::LoadShaftList() {
  auto listed = rec::ListShafts(rec::GearPath(folder_));
  shafts_.Reset(std::move(listed.value), suiteui::UserNumberLocale());
  if (!listed) ShowFailure(listed.error);
}

void RecordViewer::LoadBearingList(const rec::BearingFilter& filter) {
  auto listed = rec::ListBearings(rec::BearingPath(folder_), filter);
  bearings_.Reset(std::move(listed.value), suiteui::UserNumberLocale());
  if (!listed) ShowFailure(listed.error);
}

void RecordViewer::ShowFailure(const rec::RecordError& error) {
  suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(error.Message()), suiteui::MessageIcon::Warning);
}

void RecordViewer::OnCmdSelectClicked() { Filter(); }

void RecordViewer::OnTxtDiaEnter() { Filter(); }

void RecordViewer::Filter() {
  LoadBearingList(rec::ParseBearingFilter(U8(ui_.txtDia->text())));
  ui_.txtDia->setFocus(Qt::OtherFocusReason);
  ui_.txtDia->selectAll();
}

void RecordViewer::OnListRightButtonReleased(QListView* list, const QPoint& globalPos) {
  if (SelectedRow(list) < 0) return;
  const bool shafts = list == ui_.lstGear;
  ui_.mnuInputShaft->setEnabled(shafts);
  ui_.mnuInputBearingA->setEnabled(!shafts);
  ui_.mnuInputBearingB->setEnabled(!shafts);
  ui_.mnuInput->popup(globalPos);
}

int RecordViewer::SelectedRow(const QListView* list) {
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void RecordViewer::OnMnuInputShaftTriggered() {
  const int row = SelectedRow(ui_.lstGear);
  if (row < 0) return;
  const QString number = Q(rec::ShaftPushNumber(shafts_.Records()[static_cast<std::size_t>(row)]));
  hide();
  target_.PushShaftNumber(number);
}

void RecordViewer::OnMnuInputBearingATriggered() { PushBearing(PushedBearing::A); }

void RecordViewer::OnMnuInputBearingBTriggered() { PushBearing(PushedBearing::B); }

void RecordViewer::PushBearing(PushedBearing bearing) {
  const int row = SelectedRow(ui_.lstBearing);
  if (row < 0) return;
  target_.PushBearing(bearing, rec::BearingPushTexts(bearings_.Records()[static_cast<std::size_t>(row)]));
}

void RecordViewer::OnCmdExitClicked() { hide(); }

}  // namespace taliset::tools
