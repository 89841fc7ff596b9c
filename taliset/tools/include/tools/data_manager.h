// The data manager: the catalogue bearing.sav as a list of lines, where the
// user adds or edits a bearing (dimensions included), sorts the catalogue
// and writes it back as a whole, and exports the list to TestData.txt.
#pragma once

#include <QAbstractListModel>
#include <QWidget>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/record_images.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace suiteui {
class DialogSeam;
}

namespace taliset::tools {

// The catalogue as list lines.  A line is made only when the view asks for
// it, that is for the rows on the screen: a catalogue of 32767 bearings
// shows at once.
class CatalogueListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Shows `records` (the model keeps its own copy).
  void Reset(std::vector<BearingRecord> records);
  const std::vector<BearingRecord>& Records() const { return records_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<BearingRecord> records_;
};

class DataManager : public QWidget {
  Q_OBJECT

 public:
  // `folder` is where bearing.sav and TestData.txt live.  The window is
  // discarded when it closes.
  DataManager(suiteui::DialogSeam& dialogs, std::filesystem::path folder, QWidget* parent = nullptr);

  // The catalogue as the list shows it.
  const std::vector<BearingRecord>& ListedRecords() const { return list_.Records(); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Every control of the window, built in one place.
  struct Ui {
    QLabel* lblItem = nullptr;        // column header
    QListView* lstBearing = nullptr;  // one line per catalogue record
    QGroupBox* fraBearing = nullptr;
    QComboBox* cboBearing = nullptr;  // bearing type
    std::array<QLineEdit*, 5> txtBearing{};    // model, e, Y1, Y2, Cr
    std::array<QLabel*, 6> lblBearing{};       // 类型, e, Y1, Y2, Cr, 型号
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 3> txtParameter{};  // d, D, B
    std::array<QLabel*, 3> lblParameter{};
    QPushButton* cmdEdit = nullptr;    // 编辑
    QPushButton* cmdAdd = nullptr;     // 增加
    QPushButton* cmdUpdate = nullptr;  // 更新
  };

  void SetupUi();
  void CreateConnections();

  void OnWindowActivated();
  void OnLineClicked(const QModelIndex& index);
  void OnCurrentLineChanged(const QModelIndex& current, const QModelIndex& previous);
  void OnAddClicked();     // 增加
  void OnEditClicked();    // 编辑
  void OnUpdateClicked();  // 更新
  void OnModelLeft();      // the model box loses the focus
  void OnModelEnter();     // Enter in the model box

  // Reads bearing.sav into the list.  A failure is reported once (not on
  // every activation) and leaves the catalogue marked as not loaded, so that
  // nothing rewrites it from an empty list.
  void LoadCatalogueList();
  // Fills the boxes from a listed record and returns to viewing.
  void ShowLine(int row);
  // Sorts (and stores `record` first when given) on a copy of the list and
  // rewrites bearing.sav from it; the list changes only when the file did.
  void StoreOrSort(const BearingRecord* record);
  void SelectModel(const std::string& model);
  void SetBoxesEnabled(bool enabled);
  bool Entering() const;  // adding or editing
  QLineEdit* BoxOf(int catalogueBox) const;
  void Refuse(QLineEdit* box, const QString& message);

  Ui ui_;
  CatalogueListModel list_;
  suiteui::DialogSeam& dialogs_;
  const std::filesystem::path folder_;
  bool loaded_ = false;        // the last load succeeded
  bool loadReported_ = false;  // the current load failure was shown
  bool addMode_ = true;        // AddMode
  BearingRecord editOriginal_;  // editing: the record as it was when 编辑 was pressed
};

}  // namespace taliset::tools
