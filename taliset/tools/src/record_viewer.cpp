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
  SetupUi();
  CreateConnections();
}

void RecordViewer::SetupUi() {
  SetUpToolWindow(*this, QStringLiteral("frmView"), Q(rec::kViewerCaptionInitial));

  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblItem_%1").arg(i));
    label->setFont(LineFont());
    ui_.lblItem[static_cast<std::size_t>(i)] = label;
  }
  ui_.lstGear = List(QStringLiteral("lstGear"), &shafts_, this);
  ui_.lstBearing = List(QStringLiteral("lstBearing"), &bearings_, this);
  ui_.lstBearing->hide();
  // The headers' columns start where the lists' text starts.
  ui_.lblItem[0]->setIndent(ui_.lstGear->frameWidth() + ui_.lstGear->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

  ui_.optParameter[1] = new QRadioButton(QStringLiteral("轴系参数"), this);
  ui_.optParameter[1]->setObjectName(QStringLiteral("optParameter_1"));
  ui_.optParameter[0] = new QRadioButton(QStringLiteral("轴承参数"), this);
  ui_.optParameter[0]->setObjectName(QStringLiteral("optParameter_0"));
  ui_.Label1 = new QLabel(QStringLiteral("关键值(d)"), this);
  ui_.Label1->setObjectName(QStringLiteral("Label1"));
  ui_.txtDia = new QLineEdit(this);
  ui_.txtDia->setObjectName(QStringLiteral("txtDia"));
  ui_.txtDia->setMaximumWidth(Twips(1000));
  suiteui::SetFixedGround(ui_.txtDia, QPalette::Base, kListGrey);
  ui_.txtDia->setEnabled(false);
  ui_.Label1->setBuddy(ui_.txtDia);
  ui_.cmdSelect = ToolButton(QStringLiteral("筛 选"), QStringLiteral("cmdSelect"), kButtonTwips, this);
  ui_.cmdSelect->setEnabled(false);
  ui_.cmdExit = ToolButton(QStringLiteral("退 出>>"), QStringLiteral("cmdExit"), kButtonTwips, this);

  ui_.mnuInput = new QMenu(QStringLiteral("读进数据"), this);
  ui_.mnuInput->setObjectName(QStringLiteral("mnuInput"));
  ui_.mnuInputShaft = ui_.mnuInput->addAction(QStringLiteral("->编  号"));
  ui_.mnuInputShaft->setObjectName(QStringLiteral("mnuInputShaft"));
  ui_.mnuInput->addSeparator();
  ui_.mnuInputBearingA = ui_.mnuInput->addAction(QStringLiteral("->轴 承A"));
  ui_.mnuInputBearingA->setObjectName(QStringLiteral("mnuInputBearingA"));
  ui_.mnuInputBearingB = ui_.mnuInput->addAction(QStringLiteral("->轴 承B"));
  ui_.mnuInputBearingB->setObjectName(QStringLiteral("mnuInputBearingB"));

  auto* headers = new QHBoxLayout;
  headers->setSpacing(0);
  headers->addWidget(ui_.lblItem[0]);
  headers->addWidget(ui_.lblItem[1], 1);
  auto* lists = new QGridLayout;  // both lists in one place, one shown at a time
  lists->addWidget(ui_.lstGear, 0, 0);
  lists->addWidget(ui_.lstBearing, 0, 0);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(Twips(120));
  bottom->addWidget(ui_.optParameter[1]);
  bottom->addWidget(ui_.optParameter[0]);
  bottom->addStretch(1);
  bottom->addWidget(ui_.Label1);
  bottom->addWidget(ui_.txtDia);
  bottom->addWidget(ui_.cmdSelect);
  bottom->addWidget(ui_.cmdExit);
  auto* layout = new QVBoxLayout(this);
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
  connect(ui_.optParameter[1], &QRadioButton::toggled, this, &RecordViewer::OnShaftViewToggled);
  connect(ui_.optParameter[0], &QRadioButton::toggled, this, &RecordViewer::OnBearingViewToggled);
  connect(ui_.cmdSelect, &QPushButton::clicked, this, &RecordViewer::OnFilterClicked);
  connect(ui_.cmdExit, &QPushButton::clicked, this, &RecordViewer::OnExitClicked);
  connect(ui_.mnuInputShaft, &QAction::triggered, this, &RecordViewer::OnPushShaftTriggered);
  connect(ui_.mnuInputBearingA, &QAction::triggered, this, &RecordViewer::OnPushBearingATriggered);
  connect(ui_.mnuInputBearingB, &QAction::triggered, this, &RecordViewer::OnPushBearingBTriggered);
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
      OnBoreEnter();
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

void RecordViewer::OnShaftViewToggled(bool checked) {
  if (checked) ShowShaftView();
}

void RecordViewer::OnBearingViewToggled(bool checked) {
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

void RecordViewer::OnFilterClicked() { Filter(); }

void RecordViewer::OnBoreEnter() { Filter(); }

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

void RecordViewer::OnPushShaftTriggered() {
  const int row = SelectedRow(ui_.lstGear);
  if (row < 0) return;
  const QString number = Q(rec::ShaftPushNumber(shafts_.Records()[static_cast<std::size_t>(row)]));
  hide();
  target_.PushShaftNumber(number);
}

void RecordViewer::OnPushBearingATriggered() { PushBearing(PushedBearing::A); }

void RecordViewer::OnPushBearingBTriggered() { PushBearing(PushedBearing::B); }

void RecordViewer::PushBearing(PushedBearing bearing) {
  const int row = SelectedRow(ui_.lstBearing);
  if (row < 0) return;
  target_.PushBearing(bearing, rec::BearingPushTexts(bearings_.Records()[static_cast<std::size_t>(row)]));
}

void RecordViewer::OnExitClicked() { hide(); }

}  // namespace taliset::tools
