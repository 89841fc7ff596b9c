// The record viewer: the shaft systems of gear.sav or the bearings of
// bearing.sav, one line per record, from which the user pushes a shaft
// system or a bearing into the main window.  It is created once per program
// run and only hidden when the user leaves it, so its lists and settings stay.
#pragma once

#include <QAbstractListModel>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/record_images.h"
#include "numtext/numtext.h"
#include "records/viewer.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;

namespace suiteui {
class DialogSeam;
}

namespace taliset::tools {

// The main window's bearing a pushed catalogue bearing goes to.
enum class PushedBearing { A, B };

// What the viewer needs of the main window: where it stands, and the two
// kinds of push.  The main window implements it; the viewer never reaches
// into the main window's boxes itself.
class ViewerTarget {
 public:
  virtual ~ViewerTarget() = default;

  // The main window's frame on the screen; the viewer first appears beside it.
  virtual QRect MainWindowFrame() const = 0;

  // A shaft system: `number` (trailing blanks removed, in full) goes into
  // the record-number box txtParameter(0), that box gets the focus (the
  // viewer has already hidden itself, so the main window activates itself),
  // and the load by number runs exactly as Enter in that box runs it.
  virtual void PushShaftNumber(const QString& number) = 0;

  // A catalogue bearing: txtBearingA(0) or txtBearingB(0) = push.model,
  // boxes 1..4 = push.texts.values (e, Y1, Y2, Cr in full with the full
  // stop), cboTypeA or cboTypeB selects push.texts.type.  The main window
  // reacts to each change as it does to typing and to a user's choice of
  // type.  The viewer stays shown.
  virtual void PushBearing(PushedBearing bearing, const records::BearingPush& push) = 0;
};

// A listing as list lines.  The model keeps the records; a line is made only
// when the view asks for it, that is for the rows on the screen, so a file
// of 32767 records shows at once.  A push takes its values from the record
// at the selected row, never from the line.
template <class Record>
class RecordLinesModel : public QAbstractListModel {
 public:
  using LineFunction = std::string (*)(const Record&, const numtext::NumberLocale&);

  RecordLinesModel(LineFunction line, QObject* parent) : QAbstractListModel(parent), line_(line) {}

  // Shows `records`, their numbers written with `locale`'s separators.
  void Reset(std::vector<Record> records, numtext::NumberLocale locale) {
    beginResetModel();
    records_ = std::move(records);
    locale_ = std::move(locale);
    endResetModel();
  }
  const std::vector<Record>& Records() const { return records_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
  }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const std::string line = line_(records_[static_cast<std::size_t>(index.row())], locale_);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }

 private:
  LineFunction line_;
  std::vector<Record> records_;
  numtext::NumberLocale locale_;
};

using ShaftLinesModel = RecordLinesModel<ShaftRecord>;
using BearingLinesModel = RecordLinesModel<BearingRecord>;

class RecordViewer : public QWidget {
  Q_OBJECT

 public:
  // `folder` holds gear.sav and bearing.sav; `target` is the main window,
  // which outlives the viewer (it is the viewer's parent).
  RecordViewer(suiteui::DialogSeam& dialogs, std::filesystem::path folder, ViewerTarget& target,
               QWidget* parent = nullptr);

  // The main window's 查找: the first time the window is placed beside the
  // main window and loads (shaft-system view); every later time it is only
  // shown again as it was left.
  void Open();

  const std::vector<ShaftRecord>& ListedShafts() const { return shafts_.Records(); }
  const std::vector<BearingRecord>& ListedBearings() const { return bearings_.Records(); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Every control of the window, built in one place.
  struct Ui {
    std::array<QRadioButton*, 2> optParameter{};  // 0 bearings, 1 shaft systems
    std::array<QLabel*, 2> lblItem{};             // column headers
    QListView* lstGear = nullptr;                 // shaft-system lines
    QListView* lstBearing = nullptr;              // bearing lines, same place
    QLabel* Label1 = nullptr;                     // 关键值(d)
    QLineEdit* txtDia = nullptr;                  // bore to filter by
    QPushButton* cmdSelect = nullptr;             // 筛 选
    QPushButton* cmdExit = nullptr;               // 退 出>>
    QMenu* mnuInput = nullptr;                    // pop-up 读进数据
    QAction* mnuInputShaft = nullptr;
    QAction* mnuInputBearingA = nullptr;
    QAction* mnuInputBearingB = nullptr;
  };

  void SetupUi();
  void CreateConnections();

  void OnWindowActivated();
  void OnShaftViewToggled(bool checked);    // 轴系参数
  void OnBearingViewToggled(bool checked);  // 轴承参数
  void OnFilterClicked();                   // 筛 选
  void OnBoreEnter();                       // Enter in the bore box
  void OnListRightButtonReleased(QListView* list, const QPoint& globalPos);
  void OnPushShaftTriggered();              // pop-up ->编  号
  void OnPushBearingATriggered();           // pop-up ->轴 承A
  void OnPushBearingBTriggered();           // pop-up ->轴 承B
  void OnExitClicked();                     // 退 出>>

  void LoadWindow();
  void PlaceBesideMainWindow();
  void ShowShaftView();
  void ShowBearingView();
  void LoadShaftList();
  void LoadBearingList(const records::BearingFilter& filter);
  void Filter();
  void PushBearing(PushedBearing bearing);
  // The headers, lblItem(1) starting over the list's column `column`.
  void SetHeaders(std::string_view header0, std::string_view header1, int column);
  // The row selected in `list` (by a left click or the keyboard), or -1.
  static int SelectedRow(const QListView* list);
  void ShowFailure(const records::RecordError& error);

  Ui ui_;
  ShaftLinesModel shafts_;
  BearingLinesModel bearings_;
  suiteui::DialogSeam& dialogs_;
  const std::filesystem::path folder_;
  ViewerTarget& target_;
  bool loaded_ = false;  // the window load has run
};

}  // namespace taliset::tools
