#include "tools/data_manager.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

#include "engine/bearing_type.h"
#include "records/catalogue.h"
#include "records/record_files.h"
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

QLineEdit* Box(const QString& name, const QColor& colour, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMinimumWidth(Twips(1335));
  box->setEnabled(false);
  suiteui::SetFixedGround(box, QPalette::Base, colour);
  return box;
}

QLabel* Caption(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// ---------------------------------------------------------------- the list --

void CatalogueListModel::Reset(std::vector<BearingRecord> records) {
  beginResetModel();
  records_ = std::move(records);
  endResetModel();
}

int CatalogueListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

QVariant CatalogueListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return Q(rec::CatalogueLine(records_[static_cast<std::size_t>(index.row())]));
}

// -------------------------------------------------------------- the window --

DataManager::DataManager(suiteui::DialogSeam& dialogs, std::filesystem::path folder, QWidget* parent)
    : QWidget(parent), list_(this), dialogs_(dialogs), folder_(std::move(folder)) {
  setAttribute(Qt::WA_DeleteOnClose);  // the next opening starts afresh
  SetupUi();
  CreateConnections();
}

void DataManager::SetupUi() {
  SetUpToolWindow(*this, QStringLiteral("frmEditer"), QStringLiteral("数据管理器"));

  ui_.lblItem = Caption(Q(rec::kCatalogueHeader), QStringLiteral("lblItem"), this);
  ui_.lblItem->setFont(LineFont());
  ui_.lstBearing = new QListView(this);
  ui_.lstBearing->setObjectName(QStringLiteral("lstBearing"));
  ui_.lstBearing->setFont(LineFont());
  ui_.lstBearing->setUniformItemSizes(true);  // no line is made to measure the list
  ui_.lstBearing->setSelectionMode(QAbstractItemView::SingleSelection);
  ui_.lstBearing->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui_.lstBearing->setModel(&list_);
  ui_.lstBearing->setMinimumSize(Twips(6735), Twips(6300));
  suiteui::SetFixedGround(ui_.lstBearing, QPalette::Base, kListGrey);
  // The header's columns start where the list's text starts.
  ui_.lblItem->setIndent(ui_.lstBearing->frameWidth() + ui_.lstBearing->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

  ui_.fraBearing = new QGroupBox(this);
  ui_.fraBearing->setObjectName(QStringLiteral("fraBearing"));
  ui_.txtBearing[0] = Box(QStringLiteral("txtBearing_0"), kLightCyan, ui_.fraBearing);
  ui_.txtBearing[0]->setToolTip(QStringLiteral("例如SKF23048"));
  ui_.cboBearing = new QComboBox(ui_.fraBearing);
  ui_.cboBearing->setObjectName(QStringLiteral("cboBearing"));
  for (std::string_view text : kBearingTypeTexts) ui_.cboBearing->addItem(Q(text));
  ui_.cboBearing->setEnabled(false);
  for (int i = 1; i <= 4; ++i)
    ui_.txtBearing[static_cast<std::size_t>(i)] = Box(QStringLiteral("txtBearing_%1").arg(i), kLightGreen, ui_.fraBearing);
  const char* const bearingCaptions[] = {"类型", "e", "Y1", "Y2", "Cr", "型号"};
  for (int i = 0; i < 6; ++i)
    ui_.lblBearing[static_cast<std::size_t>(i)] =
        Caption(QString::fromUtf8(bearingCaptions[i]), QStringLiteral("lblBearing_%1").arg(i), ui_.fraBearing);
  auto* bearingGrid = new QGridLayout(ui_.fraBearing);
  bearingGrid->addWidget(ui_.lblBearing[5], 0, 0);
  bearingGrid->addWidget(ui_.txtBearing[0], 0, 1);
  bearingGrid->addWidget(ui_.lblBearing[0], 1, 0);
  bearingGrid->addWidget(ui_.cboBearing, 1, 1);
  for (int i = 1; i <= 4; ++i) {
    bearingGrid->addWidget(ui_.lblBearing[static_cast<std::size_t>(i)], i + 1, 0);
    bearingGrid->addWidget(ui_.txtBearing[static_cast<std::size_t>(i)], i + 1, 1);
    ui_.lblBearing[static_cast<std::size_t>(i)]->setBuddy(ui_.txtBearing[static_cast<std::size_t>(i)]);
  }
  ui_.lblBearing[5]->setBuddy(ui_.txtBearing[0]);
  ui_.lblBearing[0]->setBuddy(ui_.cboBearing);

  ui_.Frame1 = new QGroupBox(this);
  ui_.Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* parameterGrid = new QGridLayout(ui_.Frame1);
  const char* const parameterCaptions[] = {"d", "D", "B"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ui_.lblParameter[k] = Caption(QLatin1String(parameterCaptions[i]), QStringLiteral("lblParameter_%1").arg(i), ui_.Frame1);
    ui_.txtParameter[k] = Box(QStringLiteral("txtParameter_%1").arg(i), kLightGreen, ui_.Frame1);
    parameterGrid->addWidget(ui_.lblParameter[k], i, 0);
    parameterGrid->addWidget(ui_.txtParameter[k], i, 1);
    ui_.lblParameter[k]->setBuddy(ui_.txtParameter[k]);
  }

  ui_.cmdEdit = ToolButton(QStringLiteral("编辑"), QStringLiteral("cmdEdit"), kButtonTwips, this);
  ui_.cmdEdit->setEnabled(false);
  ui_.cmdAdd = ToolButton(QStringLiteral("增加"), QStringLiteral("cmdAdd"), kButtonTwips, this);
  ui_.cmdUpdate = ToolButton(QStringLiteral("更新"), QStringLiteral("cmdUpdate"), kButtonTwips, this);
  ui_.cmdUpdate->setToolTip(QStringLiteral("排 序"));

  auto* left = new QVBoxLayout;
  left->setSpacing(Twips(30));
  left->addWidget(ui_.lblItem);
  left->addWidget(ui_.lstBearing);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ui_.cmdEdit);
  buttons->addWidget(ui_.cmdAdd);
  buttons->addWidget(ui_.cmdUpdate);
  auto* right = new QVBoxLayout;
  right->addWidget(ui_.fraBearing);
  right->addWidget(ui_.Frame1);
  right->addStretch(1);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  const int margin = Twips(120);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(Twips(120));
  layout->addLayout(left);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DataManager::CreateConnections() {
  connect(ui_.lstBearing, &QListView::clicked, this, &DataManager::OnLineClicked);
  connect(ui_.lstBearing->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &DataManager::OnCurrentLineChanged);
  connect(ui_.cmdAdd, &QPushButton::clicked, this, &DataManager::OnAddClicked);
  connect(ui_.cmdEdit, &QPushButton::clicked, this, &DataManager::OnEditClicked);
  connect(ui_.cmdUpdate, &QPushButton::clicked, this, &DataManager::OnUpdateClicked);
  connect(ui_.txtBearing[0], &QLineEdit::returnPressed, this, &DataManager::OnModelEnter);
  ui_.txtBearing[0]->installEventFilter(this);  // focus loss
}

bool DataManager::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) OnWindowActivated();
  return QWidget::event(e);
}

bool DataManager::eventFilter(QObject* watched, QEvent* e) {
  if (watched == ui_.txtBearing[0] && e->type() == QEvent::FocusOut) OnModelLeft();
  return QWidget::eventFilter(watched, e);
}

// Every activation shows the catalogue as the file holds it now (another
// window may have added to it).  While the user adds or edits, the boxes,
// the type and the focus stay as they are; the edited record is found again
// by its model when it is stored.
void DataManager::OnWindowActivated() {
  std::string selected;
  const QModelIndex current = ui_.lstBearing->currentIndex();
  if (!Entering() && current.isValid()) selected = list_.Records()[static_cast<std::size_t>(current.row())].Model;
  LoadCatalogueList();
  if (Entering()) return;
  ui_.cboBearing->setCurrentIndex(0);
  if (!selected.empty()) SelectModel(selected);
  ui_.cmdAdd->setFocus(Qt::ActiveWindowFocusReason);
}

void DataManager::LoadCatalogueList() {
  auto read = rec::ReadAllBearings(rec::BearingPath(folder_));
  if (read) {
    list_.Reset(std::move(read.value));
    loaded_ = true;
    loadReported_ = false;
    return;
  }
  list_.Reset({});
  loaded_ = false;
  if (loadReported_) return;
  loadReported_ = true;
  suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(read.error.Message()), suiteui::MessageIcon::Warning);
}

void DataManager::OnLineClicked(const QModelIndex& index) { ShowLine(index.row()); }

void DataManager::OnCurrentLineChanged(const QModelIndex& current, const QModelIndex&) {
  if (current.isValid()) ShowLine(current.row());
}

void DataManager::ShowLine(int row) {
  if (row < 0 || row >= list_.rowCount()) return;
  const BearingRecord& r = list_.Records()[static_cast<std::size_t>(row)];
  const rec::CatalogueBoxes boxes = rec::ShownBoxes(r);
  for (std::size_t i = 0; i < ui_.txtBearing.size(); ++i) ui_.txtBearing[i]->setText(Q(boxes.txtBearing[i]));
  for (std::size_t i = 0; i < ui_.txtParameter.size(); ++i) ui_.txtParameter[i]->setText(Q(boxes.txtParameter[i]));
  ui_.cboBearing->setCurrentIndex(IsBearingTypeCode(r.Type) ? r.Type : -1);
  SetBoxesEnabled(false);
  ui_.cmdEdit->setEnabled(true);
}

void DataManager::OnAddClicked() {
  for (QLineEdit* box : ui_.txtBearing) box->clear();
  for (QLineEdit* box : ui_.txtParameter) box->clear();
  SetBoxesEnabled(true);
  ui_.cmdEdit->setEnabled(false);
  addMode_ = true;
  ui_.txtBearing[0]->setFocus(Qt::OtherFocusReason);
}

void DataManager::OnEditClicked() {
  const QModelIndexList selected = ui_.lstBearing->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) {
    suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(rec::kMsgNothingSelected), suiteui::MessageIcon::Information);
    ui_.lstBearing->setFocus(Qt::OtherFocusReason);
    return;
  }
  const int row = selected.front().row();
  ShowLine(row);  // the boxes hold exactly the record being edited
  editOriginal_ = list_.Records()[static_cast<std::size_t>(row)];
  SetBoxesEnabled(true);
  addMode_ = false;
}

void DataManager::OnUpdateClicked() {
  if (!loaded_) {
    Refuse(Entering() ? ui_.txtBearing[0] : nullptr, Q(rec::kMsgCatalogueNotLoaded));
    return;
  }
  if (!Entering()) {
    StoreOrSort(nullptr);
    return;
  }
  if (ui_.txtBearing[0]->text().isEmpty()) {
    ui_.txtBearing[0]->setFocus(Qt::OtherFocusReason);
    return;
  }
  rec::CatalogueBoxes boxes;
  for (std::size_t i = 0; i < ui_.txtBearing.size(); ++i) boxes.txtBearing[i] = U8(ui_.txtBearing[i]->text());
  for (std::size_t i = 0; i < ui_.txtParameter.size(); ++i) boxes.txtParameter[i] = U8(ui_.txtParameter[i]->text());
  boxes.cboBearing = ui_.cboBearing->currentIndex();
  // A stored type the list has no entry for stays as it is unless one is chosen.
  if (boxes.cboBearing < 0) boxes.cboBearing = addMode_ ? 0 : editOriginal_.Type;
  const rec::BuildOutcome built = rec::BuildCatalogueRecord(boxes, addMode_ ? nullptr : &editOriginal_);
  if (!built.ok()) {
    Refuse(BoxOf(static_cast<int>(built.box)), Q(built.message));
    return;
  }
  StoreOrSort(&*built.record);
}

void DataManager::StoreOrSort(const BearingRecord* record) {
  std::vector<BearingRecord> list = list_.Records();
  std::string select;
  if (record) {
    const rec::CatalogueEdit edit{addMode_, addMode_ ? std::string() : editOriginal_.Model};
    const rec::StoreOutcome stored = rec::StoreCatalogueRecord(list, edit, *record);
    if (stored.kind == rec::StoreOutcome::Kind::Duplicate) {
      Refuse(ui_.txtBearing[0], QString());
      return;
    }
    if (stored.kind == rec::StoreOutcome::Kind::EditedGone) {
      Refuse(ui_.txtBearing[0], Q(stored.message));
      return;
    }
    select = record->Model;
  } else if (const QModelIndex current = ui_.lstBearing->currentIndex(); current.isValid()) {
    select = list_.Records()[static_cast<std::size_t>(current.row())].Model;
  }
  const auto written = rec::SortAndRewrite(folder_, list);
  if (!written) {
    // The file and the list stay as they were; what was typed stays too.
    Refuse(record ? ui_.txtBearing[0] : nullptr, Q(written.error.Message()));
    return;
  }
  list_.Reset(std::move(list));
  if (!select.empty()) SelectModel(select);
}

void DataManager::SelectModel(const std::string& model) {
  const auto row = rec::FindCatalogueModel(list_.Records(), model);
  if (!row) return;
  const QModelIndex index = list_.index(static_cast<int>(*row));
  ui_.lstBearing->setCurrentIndex(index);  // shows the line
  ui_.lstBearing->scrollTo(index);
}

void DataManager::OnModelLeft() {
  QLineEdit* box = ui_.txtBearing[0];
  // The key rule of the record files: the look-ups find the model whichever
  // way it was typed, and the box shows it as the main window would.
  const QString upper = Q(rec::FoldKey(U8(box->text())));
  if (upper != box->text()) box->setText(upper);
}

void DataManager::OnModelEnter() {
  if (ui_.txtBearing[0]->text() != Q(rec::kExportKeyword)) return;
  const auto written = rec::WriteCatalogueExport(folder_, list_.Records());
  if (!written) suiteui::ShowMessage(dialogs_, this, ProgramTitle(), Q(written.error.Message()), suiteui::MessageIcon::Warning);
}

void DataManager::SetBoxesEnabled(bool enabled) {
  for (QLineEdit* box : ui_.txtBearing) box->setEnabled(enabled);
  for (QLineEdit* box : ui_.txtParameter) box->setEnabled(enabled);
  ui_.cboBearing->setEnabled(enabled);
}

bool DataManager::Entering() const { return ui_.txtBearing[0]->isEnabled(); }

QLineEdit* DataManager::BoxOf(int catalogueBox) const {
  switch (static_cast<rec::CatalogueBox>(catalogueBox)) {
    case rec::CatalogueBox::Model: return ui_.txtBearing[0];
    case rec::CatalogueBox::e: return ui_.txtBearing[1];
    case rec::CatalogueBox::Y1: return ui_.txtBearing[2];
    case rec::CatalogueBox::Y2: return ui_.txtBearing[3];
    case rec::CatalogueBox::Cr: return ui_.txtBearing[4];
    case rec::CatalogueBox::d: return ui_.txtParameter[0];
    case rec::CatalogueBox::D: return ui_.txtParameter[1];
    case rec::CatalogueBox::B: return ui_.txtParameter[2];
  }
  return ui_.txtBearing[0];
}

void DataManager::Refuse(QLineEdit* box, const QString& message) {
  if (!message.isEmpty()) suiteui::ShowMessage(dialogs_, this, ProgramTitle(), message, suiteui::MessageIcon::Information);
  if (!box) return;
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

}  // namespace taliset::tools
