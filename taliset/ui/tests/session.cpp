#include "session.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/life_engine.h"
#include "numtext/gbk.h"
#include "records/catalogue.h"
#include "records/lookups.h"
#include "records/record_files.h"
#include "records/viewer.h"
#include "records_testing/builders.h"
#include "reference_case.h"
#include "reports/reports.h"
#include "suitetest/pointer.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"
#include "talisetui/main_window.h"
#include "tools/data_manager.h"
#include "tools/record_viewer.h"

namespace taliset::testing {

namespace fs = std::filesystem;
using records::testing::Bearing;
using records::testing::Shaft;
using suiteui::Q;
using suiteui::U8;

namespace {

const QString kBaseA = QStringLiteral("A轴承");
const QString kBaseB = QStringLiteral("B轴承");

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ShaftBytes(const ShaftRecord& r) {
  const auto s = records::EncodeShaft(r);
  return {reinterpret_cast<const char*>(s.data()), s.size()};
}
std::string BearingBytes(const BearingRecord& r) {
  const auto s = records::EncodeBearing(r);
  return {reinterpret_cast<const char*>(s.data()), s.size()};
}

ShaftRecord Full(ShaftRecord r, std::array<std::int16_t, 8> gear, std::uint8_t flags, int weight) {
  r.Gear = gear;
  r.ALFA = 180;
  r.Flags = flags;
  r.Weight = static_cast<std::int16_t>(weight);
  return r;
}

// The record files the session starts with: shaft systems that load whole
// (their bearings are in the catalogue), keys stored in small letters by
// older windows, a record that is never found, and a source for the combiner.
void WriteFixture(const fs::path& folder) {
  std::string gear;
  gear += ShaftBytes(Full(Shaft("R-001", 10, 10, 1000, 300, "22210", "22212"), {80, 200, 0, 20, 70, 100, 0, 20}, 0, 0));
  gear += ShaftBytes(Full(Shaft("T-9", 7.5f, 7.5f, 970, 420, "30210", "30212"), {80, 200, 12, 20, 70, 100, 12, 20},
                          64 | 8 | 4 | 1, 50));
  gear += ShaftBytes(Full(Shaft("r-low", 5.5f, 3, 1450, 250, "nu2210e", "α1"), {60, 150, 0, 20, 0, 0, 0, 20}, 0, 0));
  gear += ShaftBytes(Full(Shaft("α-2", 10, 10, 1000, 300, "7210", "7210"), {80, 200, 10, 20, 70, 100, 0, 20}, 64 | 2, 0));
  gear += ShaftBytes(Shaft("ZERO", 0, 0, 1000, 300, "22210", "22212"));
  Put(records::GearPath(folder), gear);

  std::string catalogue;
  for (const BearingRecord& b :
       {Bearing("22210", 0, 50, 90, 23, 0.3f, 2.2f, 3.3f, 100), Bearing("22212", 0, 60, 110, 28, 0.3f, 2.2f, 3.3f, 100),
        Bearing("30210", 1, 50, 90, 20, 0.42f, 1.4f, 0, 73.2f), Bearing("30212", 1, 60, 110, 22, 0.4f, 1.5f, 0, 102),
        Bearing("NU2210E", 3, 50, 90, 23, 0, 0, 0, 122.5f), Bearing("α1", 0, 40, 80, 23, 0.28f, 2.4f, 3.6f, 90),
        Bearing("7210", 4, 50, 90, 20, 0, 0, 0, 40.5f)})
    catalogue += BearingBytes(b);
  Put(records::BearingPath(folder), catalogue);

  std::string source;
  for (const BearingRecord& b :
       {Bearing("nu2210e", 3, 50, 90, 23, 0, 0, 0, 122.5f), Bearing("Α1", 0, 40, 80, 23, 0.28f, 2.4f, 3.6f, 90),
        Bearing("NEW1", 2, 55, 100, 21, 0.35f, 1.7f, 2.6f, 80), Bearing("BAD", 0, 1, 1, 1, 1.0f, 1, 1, 50),
        Bearing("ω3", 0, 30, 62, 16, 0.3f, 2, 3, 45)})
    source += BearingBytes(b);
  Put(folder / "src.sav", source);
}

template <class T>
T* Named(const QObject* root, const std::string& name) {
  return root ? root->findChild<T*>(QString::fromStdString(name)) : nullptr;
}

void ChooseIn(QComboBox* list, int entry) {
  if (!list || !list->isEnabled() || !list->isVisible() || entry < 0 || entry >= list->count()) return;
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  if (!view->isVisible()) return;  // the click's release closed the drop-down again
  QTest::keyClick(view, Qt::Key_Home);
  for (int i = 0; i < entry; ++i) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
}

void ClickRow(QListView* list, int row, Qt::MouseButton button) {
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  suitetest::PointerClick(list->viewport(), button, list->visualRect(index).center());
}

void CloseStrays() {
  // Whatever pop-up an action left open, the user closes with Escape.
  for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// The inputs with the three key boxes filled when empty: the lives depend on
// none of them; they only let the compute button run.
ShaftInputs WithKeys(ShaftInputs in) {
  for (std::string* key : {&in.txtParameter[0], &in.txtBearingA[0], &in.txtBearingB[0]})
    if (key->empty()) *key = "X";
  return in;
}

struct CoreRun {
  LifeRunOutcome outcome = LifeRunOutcome::Rejected;
  ShaftSystemState state;
  RecordingReporter reporter;
};
CoreRun Compute(const ShaftInputs& in, const ShaftSystemState& from) {
  CoreRun run;
  run.state = from;
  run.outcome = ComputeLife(in, run.state, run.reporter, suiteui::UserNumberLocale());
  return run;
}

// The fields in which two sets of inputs differ.
std::vector<std::string> Differences(const ShaftInputs& a, const ShaftInputs& b, bool withGears) {
  std::vector<std::string> out;
  for (std::size_t i = 1; i < a.txtParameter.size(); ++i)
    if (a.txtParameter[i] != b.txtParameter[i]) out.push_back("txtParameter_" + std::to_string(i));
  if (withGears)
    for (std::size_t i = 0; i < a.txtGear.size(); ++i)
      if (a.txtGear[i] != b.txtGear[i]) out.push_back("txtGear_" + std::to_string(i));
  for (std::size_t i = 0; i < a.txtBearingA.size(); ++i) {
    if (a.txtBearingA[i] != b.txtBearingA[i]) out.push_back("txtBearingA_" + std::to_string(i));
    if (a.txtBearingB[i] != b.txtBearingB[i]) out.push_back("txtBearingB_" + std::to_string(i));
  }
  if (a.txtWeight != b.txtWeight) out.push_back("txtWeight");
  if (a.cboTypeA != b.cboTypeA) out.push_back("cboTypeA");
  if (a.cboTypeB != b.cboTypeB) out.push_back("cboTypeB");
  if (a.optDirection1 != b.optDirection1) out.push_back("optDirection1");
  if (a.optDirection2 != b.optDirection2) out.push_back("optDirection2");
  if (a.chkWeight != b.chkWeight) out.push_back("chkWeight");
  if (a.optAssembleA != b.optAssembleA) out.push_back("optAssembleA");
  if (a.optAssembleB != b.optAssembleB) out.push_back("optAssembleB");
  return out;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

std::vector<std::string> Slots(const std::string& bytes, std::size_t slot) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + slot <= bytes.size(); at += slot) out.push_back(bytes.substr(at, slot));
  return out;
}

std::string Fields(const std::string& slot, std::size_t fieldBytes) { return slot.substr(0, fieldBytes); }

const char* MessageAnswerName(suiteui::MessageAnswer a) {
  switch (a) {
    case suiteui::MessageAnswer::Ok: return "Ok";
    case suiteui::MessageAnswer::Cancel: return "Cancel";
    case suiteui::MessageAnswer::Yes: return "Yes";
    case suiteui::MessageAnswer::No: return "No";
    case suiteui::MessageAnswer::Save: return "Save";
    case suiteui::MessageAnswer::Discard: return "Discard";
  }
  return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Answers& a) {
  if (a.messages.empty() && a.files.empty() && a.print == suiteui::PrintOutcome::Printed) return os;
  os << " answering";
  for (auto m : a.messages) os << ' ' << MessageAnswerName(m);
  for (const auto& f : a.files) os << " \"" << f << '"';
  if (a.print == suiteui::PrintOutcome::NoPrinter) os << " no-printer";
  if (a.print == suiteui::PrintOutcome::Failed) os << " print-fails";
  return os;
}

struct Session::Snapshot {
  std::string gear, catalogue, testData;
  std::map<std::string, std::optional<std::string>> outputs;  // the answered paths, as they were
  bool saveResult = false;
  ShaftSystemState state;
  std::size_t messages = 0, saveRequests = 0, openRequests = 0;
  QString combinerLabel;
};

// Only a completed computation enables 保存结果: the moment it does, the
// inputs on the screen are those the lives belong to.
class Session::ComputeWatch : public QObject {
 public:
  explicit ComputeWatch(Session& session) : session_(session) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled()) {
      session_.atCompute_ = session_.ScreenInputs();
      ++Reached()["computations completed"];
    }
    return false;
  }

 private:
  Session& session_;
};

Session::Session() {
  WriteFixture(Folder());
  window_ = std::make_unique<MainWindow>(dialogs_, dir_.path());
  watch_ = std::make_unique<ComputeWatch>(*this);
  Named<QPushButton>(Central(), "cmdSaveResult")->installEventFilter(watch_.get());
  if (!suitetest::ShowActive(*window_)) all_.push_back("the main window never became active");
}

Session::~Session() {
  CloseStrays();
  Named<QPushButton>(Central(), "cmdSaveResult")->removeEventFilter(watch_.get());
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::map<std::string, long>& Session::Reached() {
  static std::map<std::string, long> reached;
  return reached;
}

fs::path Session::Folder() const { return fs::path(QFile::encodeName(dir_.path()).toStdString()); }

QWidget* Session::Central() const { return window_->centralWidget(); }
QLineEdit* Session::MainBox(const std::string& name) const { return Named<QLineEdit>(Central(), name); }

QWidget* Session::Tool(const char* name) const {
  for (QObject* child : window_->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && w->isWindow() && w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  }
  return nullptr;
}

// A tool window to act in, opened from the main window first when it is not
// open, as the user opens it: 查找 or the tools menu.
QWidget* Session::OpenTool(const char* name) {
  if (QWidget* open = Tool(name)) return Activate(open) ? open : nullptr;
  if (!Activate(window_.get())) return nullptr;
  const std::string tool = name;
  if (tool == "frmView") QTest::mouseClick(Named<QPushButton>(Central(), "cmdView"), Qt::LeftButton);
  if (tool == "frmEditer") Named<QAction>(window_.get(), "mnuToolsEditer")->trigger();
  if (tool == "frmCombiner") Named<QAction>(window_.get(), "mnuToolsCombiner")->trigger();
  QWidget* opened = Tool(name);
  return Activate(opened) ? opened : nullptr;
}

bool Session::Activate(QWidget* w) const {
  if (!w || !w->isVisible()) return false;
  if (QApplication::activeWindow() != w) {
    w->activateWindow();
    if (!QTest::qWaitFor([w] { return QApplication::activeWindow() == w; })) return false;
  }
  return true;
}

std::string Session::Resolve(const std::string& answer) const {
  if (answer.empty()) return {};
  return (Folder() / answer).string();
}

void Session::TypeOver(QLineEdit* box, const std::string& text) {
  if (!box || !box->isEnabled() || !box->isVisible()) return;
  QTest::mouseClick(box, Qt::LeftButton);
  if (QApplication::focusWidget() != box) return;
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  suitetest::Type(QString::fromStdString(text));  // typing keeps the focus in the box
}

ShaftInputs Session::ScreenInputs() const {
  ShaftInputs in;
  auto text = [&](const std::string& name) { return U8(MainBox(name)->text()); };
  for (std::size_t i = 0; i < in.txtParameter.size(); ++i) in.txtParameter[i] = text("txtParameter_" + std::to_string(i));
  for (std::size_t i = 0; i < in.txtGear.size(); ++i) in.txtGear[i] = text("txtGear_" + std::to_string(i));
  for (std::size_t i = 0; i < in.txtBearingA.size(); ++i) {
    in.txtBearingA[i] = text("txtBearingA_" + std::to_string(i));
    in.txtBearingB[i] = text("txtBearingB_" + std::to_string(i));
  }
  in.txtWeight = text("txtWeight");
  in.cboTypeA = Named<QComboBox>(Central(), "cboTypeA")->currentIndex();
  in.cboTypeB = Named<QComboBox>(Central(), "cboTypeB")->currentIndex();
  auto pair = [&](const char* name) {
    if (Named<QRadioButton>(Central(), std::string(name) + "_0")->isChecked()) return kDirectionLeft;
    if (Named<QRadioButton>(Central(), std::string(name) + "_1")->isChecked()) return kDirectionRight;
    return kDirectionNone;
  };
  in.optDirection1 = pair("optDirection1");
  in.optDirection2 = pair("optDirection2");
  in.chkWeight = Named<QCheckBox>(Central(), "chkWeight")->isChecked();
  in.optAssembleA = Named<QRadioButton>(Central(), "optAssembleA")->isChecked();
  in.optAssembleB = Named<QRadioButton>(Central(), "optAssembleB")->isChecked();
  return in;
}

Session::Snapshot Session::Take() const {
  Snapshot s;
  s.gear = Slurp(records::GearPath(Folder()));
  s.catalogue = Slurp(records::BearingPath(Folder()));
  s.testData = Slurp(Folder() / std::string(records::kExportFileName));
  s.saveResult = Named<QPushButton>(Central(), "cmdSaveResult")->isEnabled();
  s.state = window_->State();
  s.messages = dialogs_.messages.size();
  s.saveRequests = dialogs_.saveRequests.size();
  s.openRequests = dialogs_.openRequests.size();
  if (QWidget* combiner = Tool("frmCombiner")) s.combinerLabel = Named<QLabel>(combiner, "lblView")->text();
  return s;
}

template <class F>
void Session::Step(const std::string& what, const Answers& answers, F&& action) {
  std::ostringstream name;
  name << what << answers;
  lastAction_ = name.str();
  pending_.clear();
  Snapshot before = Take();
  for (const std::string& f : answers.files) {
    const std::string path = Resolve(f);
    if (path.empty() || before.outputs.count(path)) continue;
    std::error_code ec;
    before.outputs[path] = fs::exists(path, ec) ? std::optional<std::string>(Slurp(path)) : std::nullopt;
  }
  dialogs_.messageAnswers.assign(answers.messages.begin(), answers.messages.end());
  dialogs_.saveAnswers.clear();
  dialogs_.openAnswers.clear();
  for (const std::string& f : answers.files) {
    dialogs_.saveAnswers.push_back(QString::fromStdString(Resolve(f)));
    dialogs_.openAnswers.push_back(QString::fromStdString(Resolve(f)));
  }
  dialogs_.printResult = {answers.print, answers.print == suiteui::PrintOutcome::Failed
                                             ? QStringLiteral("打印机脱机")
                                             : QString()};
  action(before);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dialogs_.messageAnswers.clear();
  dialogs_.saveAnswers.clear();
  dialogs_.openAnswers.clear();
  dialogs_.printResult = {};
  Check(before, answers);
  for (const std::string& v : violations_) all_.push_back(lastAction_ + ": " + v);
}

// ------------------------------------------------------------- the checks --

void Session::Check(const Snapshot& before, const Answers& answers) {
  violations_ = std::move(pending_);
  pending_.clear();
  auto fail = [&](std::string what) { violations_.push_back(std::move(what)); };

  // No box is left waiting for the user, and every message is the program's.
  if (QApplication::activeModalWidget()) fail("a modal window is left open");
  if (QApplication::activePopupWidget()) fail("a pop-up is left open");
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(top) && top->isVisible()) fail("a dialog is left open");
  Reached()["messages shown"] += static_cast<long>(dialogs_.messages.size() - before.messages);
  for (std::size_t i = before.messages; i < dialogs_.messages.size(); ++i)
    if (dialogs_.messages[i].title != QStringLiteral("Taliset"))
      fail("a message titled '" + U8(dialogs_.messages[i].title) + "'");

  const ShaftInputs in = ScreenInputs();

  // The two lives: the captions of a run of the engine on the inputs shown,
  // or the captions that claim no result.
  const QString captionA = Named<QLabel>(Central(), "lblResultA")->text();
  const QString captionB = Named<QLabel>(Central(), "lblResultB")->text();
  const bool baseA = captionA == kBaseA, baseB = captionB == kBaseB;
  if (baseA != baseB) fail("one life shown without the other: " + U8(captionA) + " / " + U8(captionB));
  const CoreRun now = Compute(WithKeys(in), window_->State());
  if (!baseA || !baseB) {
    if (now.outcome != LifeRunOutcome::Completed) {
      fail("lives shown (" + U8(captionA) + ", " + U8(captionB) + ") for inputs the engine does not compute");
    } else if (U8(captionA) != now.reporter.captionA || U8(captionB) != now.reporter.captionB) {
      fail("lives shown " + U8(captionA) + " / " + U8(captionB) + " but the inputs shown give " +
           now.reporter.captionA + " / " + now.reporter.captionB);
    }
  }

  // The result-dependent commands.
  auto* saveResult = Named<QPushButton>(Central(), "cmdSaveResult");
  auto* saveParameter = Named<QPushButton>(Central(), "cmdSaveParameter");
  auto enabled = [&](const char* action) { return Named<QAction>(window_.get(), action)->isEnabled(); };
  if (enabled("mnuSaveResult") != saveResult->isEnabled() || enabled("Test") != saveResult->isEnabled())
    fail("保存结果 and its menu items disagree");
  if (enabled("mnuSaveParameter") != saveParameter->isEnabled()) fail("保存参数 and its menu item disagree");
  if (saveResult->isEnabled() && !saveParameter->isEnabled()) fail("保存结果 enabled without 保存参数");
  if (saveResult->isEnabled()) {
    if (baseA) fail("保存结果 enabled while no lives are shown");
    if (!atCompute_) {
      fail("保存结果 enabled without a computation");
    } else if (const auto changed = Differences(in, *atCompute_, true); !changed.empty()) {
      fail("保存结果 enabled though the inputs changed since the computation: " + Join(changed));
    }
  }
  if (saveParameter->isEnabled() && atCompute_) {
    if (const auto changed = Differences(in, *atCompute_, false); !changed.empty())
      fail("保存参数 enabled though the inputs changed since the computation: " + Join(changed));
  }

  // Boxes, lists and options as the bearing types and the own weight set them.
  if (Named<QLineEdit>(Central(), "txtWeight")->isEnabled() != in.chkWeight) fail("txtWeight does not follow chkWeight");
  for (char b : {'A', 'B'}) {
    const int type = b == 'A' ? in.cboTypeA : in.cboTypeB;
    if (type < 0 || type > 4) {
      fail(std::string("cboType") + b + " shows no type");
      continue;
    }
    const bool used[4] = {true, type <= 2, type <= 2, type == 0};
    for (int i = 1; i <= 3; ++i) {
      const std::string box = std::string("txtBearing") + b + "_" + std::to_string(i);
      const std::string label = std::string("lblBearing") + b + "_" + std::to_string(i);
      if (MainBox(box)->isEnabled() != used[i] || Named<QLabel>(Central(), label)->isEnabled() != used[i])
        fail(box + " enabled state does not follow type " + std::to_string(type));
      if (!used[i] && !MainBox(box)->text().isEmpty()) fail(box + " holds a value type " + std::to_string(type) + " does not use");
    }
  }
  const bool faceToFace = in.cboTypeA == 1 || in.cboTypeA == 4;
  if (Named<QRadioButton>(Central(), "optAssembleA")->text() !=
      (faceToFace ? QStringLiteral("面对面安装") : QStringLiteral("A 轴承游动")))
    fail("optAssembleA caption does not follow type A");
  if (in.optAssembleA && in.optAssembleB) fail("both mountings selected");
  if (window_->isVisible() && !Named<QPushButton>(Central(), "cmdCompute")->isVisible())
    fail("the buttons stay hidden");

  // The record files: whole slots, readable, nothing lost.
  const std::string gear = Slurp(records::GearPath(Folder()));
  const std::string catalogue = Slurp(records::BearingPath(Folder()));
  if (gear.size() % records::kShaftSlot) fail("gear.sav holds a partial record");
  if (catalogue.size() % records::kBearingSlot) fail("bearing.sav holds a partial record");
  if (!records::ReadAllShafts(records::GearPath(Folder())).ok()) fail("gear.sav does not read back");
  if (!records::ReadAllBearings(records::BearingPath(Folder())).ok()) fail("bearing.sav does not read back");
  if (gear.size() < before.gear.size()) fail("gear.sav lost records");
  if (catalogue.size() < before.catalogue.size()) fail("bearing.sav lost records");

  // A shaft system saved is what the screen shows; so are the bearings it added.
  const auto oldShafts = Slots(before.gear, records::kShaftSlot);
  const auto newShafts = Slots(gear, records::kShaftSlot);
  std::vector<std::size_t> changedShafts;
  for (std::size_t k = 0; k < newShafts.size(); ++k)
    if (k >= oldShafts.size() || Fields(newShafts[k], records::kShaftFieldBytes) !=
                                     Fields(oldShafts[k], records::kShaftFieldBytes))
      changedShafts.push_back(k);
  ShaftSystemState read = window_->State();
  const bool readOk = ReadInputs(in, read).ok();
  if (!changedShafts.empty()) {
    ++Reached()["shaft systems saved"];
    if (changedShafts.size() > 1) fail("one save changed several records of gear.sav");
    if (!readOk) {
      fail("gear.sav written from inputs that do not read");
    } else if (Fields(newShafts[changedShafts[0]], records::kShaftFieldBytes) !=
               Fields(ShaftBytes(read.shaftRecord), records::kShaftFieldBytes)) {
      fail("the record saved in gear.sav is not what the screen shows");
    } else if (changedShafts[0] < oldShafts.size() &&
               records::FoldKeyGbk(oldShafts[changedShafts[0]].substr(0, records::kNumberBytes)) !=
                   records::FoldKeyGbk(newShafts[changedShafts[0]].substr(0, records::kNumberBytes))) {
      fail("a save replaced the record of another number");
    }
  }
  const bool toolAction = lastAction_.rfind("Editer", 0) == 0 || lastAction_.rfind("Combiner", 0) == 0;
  if (!toolAction && catalogue != before.catalogue) {
    if (catalogue.compare(0, before.catalogue.size(), before.catalogue) != 0) {
      fail("bearing.sav changed its stored records");
    } else {
      for (const std::string& added : Slots(catalogue.substr(before.catalogue.size()), records::kBearingSlot)) {
        const std::string fields = Fields(added, records::kBearingFieldBytes);
        if (!readOk || (fields != Fields(BearingBytes(read.bearingRecordA), records::kBearingFieldBytes) &&
                        fields != Fields(BearingBytes(read.bearingRecordB), records::kBearingFieldBytes)))
          fail("a bearing added to bearing.sav is not one the screen shows");
      }
    }
  }

  // The two text files written are the last run of the inputs shown.
  for (std::size_t i = before.saveRequests; i < dialogs_.saveRequests.size(); ++i) {
    const std::size_t n = i - before.saveRequests;
    const std::string path = n < answers.files.size() ? Resolve(answers.files[n]) : std::string();
    if (path.empty()) continue;
    const QString caption = dialogs_.saveRequests[i].caption;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    const auto old = before.outputs.find(path);
    const bool written = exists && (old == before.outputs.end() || !old->second || *old->second != Slurp(path));
    if (!exists && !fs::exists(fs::path(path).parent_path(), ec)) {
      if (dialogs_.messages.size() == before.messages) fail("a file that could not be written was not reported");
      continue;
    }
    if (!written) continue;
    ++Reached()[U8(caption) + " files written"];
    const std::string bytes = Slurp(path);
    if (caption == QStringLiteral("保存结果") || caption == QStringLiteral("详细计算数据")) {
      const CoreRun run = Compute(WithKeys(in), window_->State());
      if (run.outcome != LifeRunOutcome::Completed) {
        fail(U8(caption) + " wrote a file for inputs the engine does not compute");
        continue;
      }
      const std::string number = in.txtParameter[0];
      const std::string expected =
          caption == QStringLiteral("保存结果")
              ? reports::ResultReportBytes(run.state, number,
                                           U8(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
              : reports::DetailedExportBytes(run.state, number, in.optAssembleA, in.optAssembleB);
      if (bytes != expected) fail(U8(caption) + " wrote a file that is not the run of the inputs shown");
    } else if (bytes.rfind("%PDF", 0) != 0) {
      fail("the PDF file written is no PDF");
    }
  }

  // The data manager's list is the catalogue, and its export is its list.
  if (lastAction_.rfind("Editer", 0) == 0) {
    if (auto* editer = qobject_cast<tools::DataManager*>(Tool("frmEditer"))) {
      const auto file = records::ReadAllBearings(records::BearingPath(Folder()));
      std::string listed;
      for (const BearingRecord& r : editer->ListedRecords()) listed += Fields(BearingBytes(r), records::kBearingFieldBytes);
      std::string stored;
      if (file.ok())
        for (const BearingRecord& r : file.value) stored += Fields(BearingBytes(r), records::kBearingFieldBytes);
      if (file.ok() && listed != stored) fail("the data manager lists another catalogue than bearing.sav holds");
      const std::string testData = Slurp(Folder() / std::string(records::kExportFileName));
      if (catalogue != before.catalogue) ++Reached()["catalogue rewritten by the data manager"];
      if (testData != before.testData) {
        ++Reached()["TestData.txt written"];
        std::string lines;
        auto* list = Named<QListView>(editer, "lstBearing");
        for (int r = 0; r < list->model()->rowCount(); ++r)
          lines += numtext::Utf8ToGbk(U8(list->model()->index(r, 0).data().toString())) + "\r\n";
        if (testData != lines) fail("TestData.txt is not the list shown");
      }
    }
  }
  if (lastAction_.rfind("Combiner", 0) == 0) {
    if (QWidget* combiner = Tool("frmCombiner")) {
      const auto count = records::CountRecords(records::BearingPath(Folder()), records::kBearingSlot);
      const QString label = Named<QLabel>(combiner, "lblView")->text();
      const QString shown = QStringLiteral("目标文件中有 %1 个记录").arg(count.value);
      if (count.ok() && label != before.combinerLabel && !label.startsWith(shown))
        fail("the combiner shows " + U8(label) + " for a catalogue of " + std::to_string(count.value));
      if (catalogue.compare(0, before.catalogue.size(), before.catalogue) != 0) fail("the merge changed stored records");
      std::set<std::string> models;
      for (const std::string& slot : Slots(before.catalogue, records::kBearingSlot))
        models.insert(records::FoldKeyGbk(slot.substr(0, records::kModelBytes)));
      if (catalogue.size() > before.catalogue.size()) ++Reached()["merges that appended"];
      for (const std::string& slot : Slots(catalogue.substr(std::min(catalogue.size(), before.catalogue.size())),
                                           records::kBearingSlot)) {
        const BearingRecord r = records::DecodeBearing(
            std::span(reinterpret_cast<const unsigned char*>(slot.data()), slot.size()));
        if (!records::IsPlausibleBearing(r)) fail("the merge appended an implausible bearing");
        if (!models.insert(records::FoldKeyGbk(slot.substr(0, records::kModelBytes))).second)
          fail("the merge appended a model the catalogue holds");
      }
    }
  }
}

// ------------------------------------------------------- the main window --

void Session::TypeInto(const std::string& box, const std::string& text) {
  Step("TypeInto(" + box + ", \"" + text + "\")", {}, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    TypeOver(MainBox(box), text);
  });
}

void Session::FillCase(int variant) {
  Step("FillCase(" + std::to_string(variant) + ")", {}, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    ChooseIn(Named<QComboBox>(Central(), "cboTypeA"), variant == 1 ? 1 : 0);
    for (const Entry& e : kCase1) {
      std::string text = e.text;
      if (variant == 1) {
        const std::string box = e.box;
        if (box == "txtGear_2" || box == "txtGear_6") text = "12";
        if (box == "txtBearingA_1" || box == "txtBearingB_1") text = "0.4";
        if (box == "txtBearingA_2" || box == "txtBearingB_2") text = "1.5";
        if (box == "txtBearingA_4" || box == "txtBearingB_4") text = "80";
      }
      if (variant == 2 && std::string(e.box) == "txtParameter_1") text = "10/8";
      TypeOver(MainBox(e.box), text);
    }
    if (variant == 1) {
      QTest::mouseClick(Named<QRadioButton>(Central(), "optDirection1_0"), Qt::LeftButton);
      QTest::mouseClick(Named<QRadioButton>(Central(), "optDirection2_1"), Qt::LeftButton);
    }
    if (variant == 2) {
      auto* weight = Named<QCheckBox>(Central(), "chkWeight");
      if (!weight->isChecked()) QTest::mouseClick(weight, Qt::LeftButton);
      TypeOver(MainBox("txtWeight"), "50");
    }
  });
}

void Session::Click(const std::string& button, const Answers& answers) {
  Step("Click(" + button + ")", answers, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    auto* b = Named<QPushButton>(Central(), button);
    if (b && b->isVisible()) QTest::mouseClick(b, Qt::LeftButton);
  });
}

void Session::Menu(const std::string& item, const Answers& answers) {
  Step("Menu(" + item + ")", answers, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    auto* action = Named<QAction>(window_.get(), item);
    if (action && action->isEnabled()) action->trigger();
  });
}

void Session::Key(int key, bool control, const Answers& answers) {
  const QString name = QKeySequence(key).toString();
  Step("Key(" + std::string(control ? "Ctrl+" : "") + U8(name) + ")", answers, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), control ? Qt::ControlModifier : Qt::NoModifier);
  });
}

void Session::ClickOption(const std::string& option) {
  Step("ClickOption(" + option + ")", {}, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    auto* button = Named<QAbstractButton>(Central(), option);
    if (button && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
  });
}

void Session::ChooseType(char bearing, int entry) {
  Step(std::string("ChooseType(") + bearing + ", " + std::to_string(entry) + ")", {}, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    ChooseIn(Named<QComboBox>(Central(), std::string("cboType") + bearing), entry);
  });
}

void Session::Wheel(char bearing, int steps, bool focused) {
  Step(std::string("Wheel(") + bearing + ", " + std::to_string(steps) + (focused ? ", focused)" : ")"), {},
       [&](const Snapshot&) {
         if (!Activate(window_.get())) return;
         auto* list = Named<QComboBox>(Central(), std::string("cboType") + bearing);
         if (focused) {  // into the list with Tab from its model box
           QTest::mouseClick(MainBox(std::string("txtBearing") + bearing + "_0"), Qt::LeftButton);
           if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Tab);
         }
         const QPointF at = QPointF(list->rect().center());
         QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(list, &wheel);
       });
}

void Session::LookUp(const std::string& box, const std::string& key) {
  Step("LookUp(" + box + ", \"" + key + "\")", {}, [&](const Snapshot&) {
    if (!Activate(window_.get())) return;
    QLineEdit* target = MainBox(box);
    TypeOver(target, key);
    if (QApplication::focusWidget() != target) return;
    const std::string typed = U8(target->text());
    const std::string otherModel = U8(MainBox(box == "txtBearingB_0" ? "txtBearingA_0" : "txtBearingB_0")->text());
    std::array<std::string, 4> valuesA;
    for (int i = 0; i < 4; ++i) valuesA[static_cast<std::size_t>(i)] = U8(MainBox("txtBearingA_" + std::to_string(i + 1))->text());
    QTest::keyClick(target, Qt::Key_Return);
    if (box == "txtParameter_0") {
      ExpectLoadedShaft(typed);
    } else if (box == "txtBearingB_0" && records::SameBearingKey(otherModel, typed)) {
      ExpectBearing('B', valuesA, -1);
    } else {
      const auto found = records::FindBearing(Folder(), records::FoldKey(typed), records::KeyMatch::Folded);
      if (found.ok() && records::BearingFound(found.value)) {
        const records::BearingTexts t = records::LoadedBearingTexts(found.value);
        ExpectBearing(box == "txtBearingA_0" ? 'A' : 'B', t.values, t.type);
      }
    }
  });
}

// What a bearing's boxes show after a look-up: the values in the boxes its
// type uses (the others empty), and the type (-1: whatever it was).
void Session::ExpectBearing(char bearing, const std::array<std::string, 4>& values, int type) {
  auto* list = Named<QComboBox>(Central(), std::string("cboType") + bearing);
  if (type >= 0 && type <= 4 && list->currentIndex() != type)
    pending_.push_back(std::string("bearing ") + bearing + " does not show the type looked up");
  const int shown = list->currentIndex();
  const bool used[4] = {shown <= 2, shown <= 2, shown == 0, true};
  for (int i = 0; i < 4; ++i) {
    const std::string name = std::string("txtBearing") + bearing + "_" + std::to_string(i + 1);
    const std::string expected = used[i] ? values[static_cast<std::size_t>(i)] : std::string();
    if (U8(MainBox(name)->text()) != expected)
      pending_.push_back(name + " shows \"" + U8(MainBox(name)->text()) + "\", the look-up gives \"" + expected + "\"");
  }
}

// What the window shows after the look-up by number of `typed`: the record
// the records core finds, as its texts, with its bearings from the catalogue.
void Session::ExpectLoadedShaft(const std::string& typed) {
  const auto found = records::FindShaft(Folder(), records::FoldKey(typed), records::KeyMatch::Folded);
  if (!found.ok() || !records::ShaftFound(found.value)) return;
  const records::ShaftTexts t = records::LoadedShaftTexts(found.value);
  auto expect = [&](const std::string& name, const std::string& text) {
    if (U8(MainBox(name)->text()) != text)
      pending_.push_back(name + " shows \"" + U8(MainBox(name)->text()) + "\" after loading, not \"" + text + "\"");
  };
  expect("txtParameter_0", t.number);
  for (std::size_t i = 0; i < t.params.size(); ++i) expect("txtParameter_" + std::to_string(i + 1), t.params[i]);
  for (std::size_t k = 0; k < t.gear.size(); ++k) expect("txtGear_" + std::to_string(k), t.gear[k]);
  expect("txtBearingA_0", t.modelA);
  expect("txtBearingB_0", t.modelB);
  if (t.weight) expect("txtWeight", t.weightText);
  const ShaftInputs in = ScreenInputs();
  if (in.optDirection1 != t.direction1 || in.optDirection2 != t.direction2)
    pending_.push_back("the axial directions loaded are not the record's");
  if (in.chkWeight != t.weight) pending_.push_back("the own weight tick loaded is not the record's");
  if (in.optAssembleA != t.assembleA || in.optAssembleB != t.assembleB)
    pending_.push_back("the mounting loaded is not the record's");
  for (const auto& [bearing, model] : {std::pair{'A', found.value.ModelA}, std::pair{'B', found.value.ModelB}}) {
    const auto b = records::FindBearing(Folder(), model, records::KeyMatch::Folded);
    if (b.ok() && records::BearingFound(b.value)) {
      const records::BearingTexts bt = records::LoadedBearingTexts(b.value);
      ExpectBearing(bearing, bt.values, bt.type);
    } else {
      ExpectBearing(bearing, {}, -1);  // left empty by the clear before the load
    }
  }
}

// ------------------------------------------------------------ the viewer --

void Session::ViewerView(int option) {
  Step("ViewerView(" + std::to_string(option) + ")", {}, [&](const Snapshot&) {
    QWidget* viewer = OpenTool("frmView");
    if (!viewer) return;
    QTest::mouseClick(Named<QRadioButton>(viewer, "optParameter_" + std::to_string(option)), Qt::LeftButton);
  });
}

void Session::ViewerFilter(const std::string& text, bool byEnter) {
  Step("ViewerFilter(\"" + text + (byEnter ? "\", Enter)" : "\", 筛选)"), {}, [&](const Snapshot&) {
    QWidget* viewer = OpenTool("frmView");
    if (!viewer) return;
    auto* dia = Named<QLineEdit>(viewer, "txtDia");
    if (!dia->isEnabled()) return;
    TypeOver(dia, text);
    if (byEnter) {
      if (QApplication::focusWidget() == dia) QTest::keyClick(dia, Qt::Key_Return);
    } else {
      QTest::mouseClick(Named<QPushButton>(viewer, "cmdSelect"), Qt::LeftButton);
    }
  });
}

void Session::ViewerPush(int row, int entry) {
  static const char* const kEntries[] = {"mnuInputShaft", "mnuInputBearingA", "mnuInputBearingB"};
  Step("ViewerPush(" + std::to_string(row) + ", " + kEntries[entry] + ")", {}, [&](const Snapshot&) {
    auto* viewer = qobject_cast<tools::RecordViewer*>(OpenTool("frmView"));
    if (!viewer) return;
    auto* gear = Named<QListView>(viewer, "lstGear");
    QListView* list = gear->isVisible() ? gear : Named<QListView>(viewer, "lstBearing");
    if (row >= list->model()->rowCount()) return;
    ClickRow(list, row, Qt::LeftButton);
    ClickRow(list, row, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* action = Named<QAction>(viewer, kEntries[entry]);
    if (!menu || !action->isEnabled()) {
      CloseStrays();  // the user leaves the menu with Escape
      return;
    }
    const bool bearing = list != gear;
    ++Reached()[bearing ? "bearings pushed" : "shaft systems pushed"];
    suitetest::ChooseFromPopUp(menu, action);
    if (!bearing) {
      ExpectLoadedShaft(records::ShaftPushNumber(viewer->ListedShafts()[static_cast<std::size_t>(row)]));
      return;
    }
    // What the main window shows now is the pushed bearing, as the core gives it.
    const records::BearingPush push =
        records::BearingPushTexts(viewer->ListedBearings()[static_cast<std::size_t>(row)]);
    const char b = entry == 1 ? 'A' : 'B';
    const std::string prefix = std::string("txtBearing") + b + "_";
    if (U8(MainBox(prefix + "0")->text()) != push.model) pending_.push_back("the pushed model is not shown");
    if (U8(MainBox(prefix + "4")->text()) != push.texts.values[3]) pending_.push_back("the pushed Cr is not shown");
    if (push.texts.type >= 0 && push.texts.type <= 4 &&
        Named<QComboBox>(Central(), std::string("cboType") + b)->currentIndex() != push.texts.type)
      pending_.push_back("the pushed type is not shown");
  });
}

void Session::ViewerExit() {
  Step("ViewerExit", {}, [&](const Snapshot&) {
    QWidget* viewer = Tool("frmView");
    if (!Activate(viewer)) return;
    QTest::mouseClick(Named<QPushButton>(viewer, "cmdExit"), Qt::LeftButton);
  });
}

// ------------------------------------------------------ the data manager --

void Session::EditerClickLine(int row) {
  Step("EditerClickLine(" + std::to_string(row) + ")", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (!editer) return;
    auto* list = Named<QListView>(editer, "lstBearing");
    if (row < list->model()->rowCount()) ClickRow(list, row, Qt::LeftButton);
  });
}

void Session::EditerAdd() {
  Step("EditerAdd", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (editer) QTest::mouseClick(Named<QPushButton>(editer, "cmdAdd"), Qt::LeftButton);
  });
}

void Session::EditerEdit() {
  Step("EditerEdit", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (editer) QTest::mouseClick(Named<QPushButton>(editer, "cmdEdit"), Qt::LeftButton);
  });
}

void Session::EditerTypeInto(int box, const std::string& text) {
  const std::string name = box < 5 ? "txtBearing_" + std::to_string(box) : "txtParameter_" + std::to_string(box - 5);
  Step("EditerTypeInto(" + name + ", \"" + text + "\")", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (editer) TypeOver(Named<QLineEdit>(editer, name), text);
  });
}

void Session::EditerChooseType(int entry) {
  Step("EditerChooseType(" + std::to_string(entry) + ")", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (editer) ChooseIn(Named<QComboBox>(editer, "cboBearing"), entry);
  });
}

void Session::EditerUpdate() {
  Step("EditerUpdate", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (editer) QTest::mouseClick(Named<QPushButton>(editer, "cmdUpdate"), Qt::LeftButton);
  });
}

void Session::EditerEnterInModel() {
  Step("EditerEnterInModel", {}, [&](const Snapshot&) {
    QWidget* editer = OpenTool("frmEditer");
    if (!editer) return;
    auto* model = Named<QLineEdit>(editer, "txtBearing_0");
    if (!model->isEnabled()) return;
    QTest::mouseClick(model, Qt::LeftButton);
    if (QApplication::focusWidget() == model) QTest::keyClick(model, Qt::Key_Return);
  });
}

void Session::EditerClose() {
  Step("EditerClose", {}, [&](const Snapshot&) {
    if (QWidget* editer = Tool("frmEditer")) editer->close();
  });
}

// ---------------------------------------------------------- the combiner --

void Session::CombinerOpenFile(const Answers& answers) {
  Step("CombinerOpenFile", answers, [&](const Snapshot&) {
    QWidget* combiner = OpenTool("frmCombiner");
    if (combiner) QTest::mouseClick(Named<QPushButton>(combiner, "cmdOpenFile"), Qt::LeftButton);
  });
}

void Session::CombinerTypeSource(const std::string& text) {
  Step("CombinerTypeSource(\"" + text + "\")", {}, [&](const Snapshot&) {
    QWidget* combiner = OpenTool("frmCombiner");
    if (combiner) TypeOver(Named<QLineEdit>(combiner, "txtResource"), text);
  });
}

void Session::CombinerStart() {
  Step("CombinerStart", {}, [&](const Snapshot&) {
    QWidget* combiner = OpenTool("frmCombiner");
    if (!combiner) return;
    auto* start = Named<QPushButton>(combiner, "cmdStart");
    if (start->isEnabled()) QTest::mouseClick(start, Qt::LeftButton);
  });
}

void Session::CombinerExit() {
  Step("CombinerExit", {}, [&](const Snapshot&) {
    QWidget* combiner = Tool("frmCombiner");
    if (Activate(combiner)) QTest::mouseClick(Named<QPushButton>(combiner, "cmdExit"), Qt::LeftButton);
  });
}

}  // namespace taliset::testing
