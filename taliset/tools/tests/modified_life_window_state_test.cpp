// State machine of the modified-life window (RapidCheck): random sequences
// of typing into its boxes and cells, clicking its options, lists and
// buttons, and changes of the main window.  After every command the window
// shows exactly what its model holds (every box, enabled state, cell and
// result), its results are struck through exactly when the model's are not
// current, and current results are what the engine computes from the
// inputs shown.  The model's own state machine explores the reactions
// further (taliset/lifemodel/tests).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <string>
#include <vector>

#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"
#include "suitetest/window_test.h"
#include "engine/life_engine.h"
#include "suiteui/look.h"
#include "tools/modified_life_window.h"

namespace taliset::tools {
namespace {

using lifemodel::Box;
using lifemodel::Field;
using suitetest::Control;

ShaftInputs SpurGearShaft() {
  ShaftInputs in;
  in.txtParameter = {"R-1", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  return in;
}

struct Sut {
  // Both bearings filled in, as a user leaves them, so that most sequences
  // compute.
  explicit Sut(suitetest::ModelRun& r) : run(r), window(dialogs, [this] { return shaft; }) {
    suitetest::ShowActive(window);
    const char* filled[][2] = {{"txtBoreA", "50"},  {"txtOutsideA", "90"}, {"txtC0A", "120"}, {"txtNuA", "12"},
                               {"txtBoreB", "60"},  {"txtOutsideB", "110"}, {"txtC0B", "150"}, {"txtNuB", "12"}};
    for (const auto& [name, text] : filled)
      Control<QLineEdit>(&window, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
  }
  suitetest::ModelRun& run;
  ShaftInputs shaft = SpurGearShaft();
  suitetest::ScriptedDialogs dialogs;
  ModifiedLifeWindow window;
};

struct State {};
using Cmd = rc::state::Command<State, Sut>;

std::vector<Box> TextBoxes() {
  std::vector<Box> boxes = {{Field::RequiredLife}, {Field::CurveFrom}, {Field::CurveTo}};
  for (int b = 0; b < 2; ++b)
    for (Field f : {Field::Bore, Field::Outside, Field::C0, Field::Cu, Field::Nu, Field::Nu40, Field::Nu100,
                    Field::Temperature, Field::EC})
      boxes.push_back({f, b});
  return boxes;
}

rc::Gen<std::string> TextFor(Field f) {
  std::vector<std::string> good;
  switch (f) {
    case Field::Bore: good = {"50", "60"}; break;
    case Field::Outside: good = {"90", "110", "140"}; break;
    case Field::C0: good = {"120", "150"}; break;
    case Field::Nu: good = {"12", "30"}; break;
    case Field::EC: good = {"0.55", "0.2"}; break;
    case Field::Power: good = {"10", "20", "5/3"}; break;
    case Field::Speed: good = {"1000", "600"}; break;
    case Field::Share: good = {"50", "100"}; break;
    default: good = {"68", "8.5", "70", "500", "2000", "20000"}; break;
  }
  return rc::gen::weightedOneOf<std::string>(
      {{5, rc::gen::elementOf(good)}, {1, suitetest::TypedText({0, 3000, 2}, suitetest::UserDecimal())}});
}

// The window against its model and the engine.
void Check(Sut& sut) {
  RC_ASSERT(suitetest::NoDialogOpen());
  const lifemodel::ModifiedLifeModel& m = sut.window.Model();
  for (const Box& box : TextBoxes()) {
    auto* edit = Control<QLineEdit>(&sut.window, QString::fromStdString(lifemodel::BoxName(box)));
    RC_ASSERT(edit->text().toStdString() == m.Text(box));
    RC_ASSERT(edit->isEnabled() == m.Enabled(box));
  }
  auto* table = Control<QTableWidget>(&sut.window, "grdDuty");
  RC_ASSERT(static_cast<std::size_t>(table->rowCount()) == m.Inputs().duty.size());
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < 3; ++column)
      RC_ASSERT(table->item(row, column)->text().toStdString() ==
                m.Text({lifemodel::kDutyColumns[static_cast<std::size_t>(column)], 0, row}));
  auto* lnm = Control<QLabel>(&sut.window, "lblLnmA");
  RC_ASSERT(lnm->text().toStdString() == m.Results().combinedLnm[0]);
  RC_ASSERT(Control<QLabel>(&sut.window, "lblLnmB")->text().toStdString() == m.Results().combinedLnm[1]);
  RC_ASSERT(suiteui::ShownAsCurrent(*lnm) == (!m.HasResults() || m.ResultsCurrent()));
  RC_ASSERT(suiteui::ShownAsCurrent(*Control<QTableWidget>(&sut.window, "grdResults")) ==
            (!m.HasResults() || m.ResultsCurrent()));
  if (!m.ResultsCurrent()) return;
  const lifemodel::ReadCase read = lifemodel::Read(m.Inputs(), sut.shaft, m.Locale());
  RC_ASSERT(read.ok());
  const life::DutyOutcome again = life::EvaluateDutyCycle(sut.shaft, read.duty);
  RC_ASSERT(!again.failed.has_value());
  RC_ASSERT(again.Lnmh == m.Outcome()->Lnmh);
  RC_ASSERT(lnm->text().toStdString() == LifeCaption("A轴承:", static_cast<float>(again.Lnmh[0]), m.Locale()));
}

template <class Self>
struct Step : Cmd {
  void run(const State&, Sut& sut) const override {
    sut.run.Command();
    static_cast<const Self*>(this)->Do(sut);
    Check(sut);
  }
  void apply(State&) const override {}
};

struct TypeBox : Step<TypeBox> {
  Box box = *rc::gen::elementOf(TextBoxes());
  std::string text = *TextFor(box.field);
  void Do(Sut& sut) const {
    auto* edit = Control<QLineEdit>(&sut.window, QString::fromStdString(lifemodel::BoxName(box)));
    if (!edit->isEnabled()) return;
    suitetest::EnterText(*edit, text, suitetest::Entry::Replace);
  }
  void show(std::ostream& os) const override {
    os << "type " << suitetest::Quoted(text) << " into " << lifemodel::BoxName(box);
  }
};

struct TypeCell : Step<TypeCell> {
  int row = *rc::gen::inRange(0, 3);
  int column = *rc::gen::inRange(0, 3);
  std::string text = *TextFor(lifemodel::kDutyColumns[static_cast<std::size_t>(column)]);
  void Do(Sut& sut) const {
    auto* table = Control<QTableWidget>(&sut.window, "grdDuty");
    if (row >= table->rowCount()) return;
    table->item(row, column)->setText(QString::fromStdString(text));  // an edit committed
  }
  void show(std::ostream& os) const override {
    os << "cell " << row << "," << column << ": " << suitetest::Quoted(text);
  }
};

struct Click : Step<Click> {
  std::string name = *rc::gen::elementOf(std::vector<std::string>{
      "chkAiso", "optCuEstimateA", "optCuEnterA", "optNuDirectB", "optNuGradesB", "optEcTableA", "optEcDirectA",
      "optCurveSpeed", "optCurvePower", "cmdCompute", "cmdCompute", "cmdAddRow", "cmdRemoveRow"});
  void Do(Sut& sut) const {
    auto* button = Control<QAbstractButton>(&sut.window, QString::fromStdString(name));
    if (!button->isEnabled()) return;
    const std::size_t before = sut.dialogs.messages.size();
    QTest::mouseClick(button, Qt::LeftButton);
    if (name == "cmdCompute") {
      // Computed, or refused with one message.
      RC_ASSERT(sut.window.Model().ResultsCurrent() == (sut.dialogs.messages.size() == before));
      if (sut.window.Model().ResultsCurrent()) sut.run.Count("computed");
    }
  }
  void show(std::ostream& os) const override { os << "click " << name; }
};

struct Choose : Step<Choose> {
  std::string name = *rc::gen::elementOf(std::vector<std::string>{"cboReliability", "cboCleanlinessA", "cboCleanlinessB"});
  int index = *rc::gen::inRange(0, 14);
  void Do(Sut& sut) const {
    auto* list = Control<QComboBox>(&sut.window, QString::fromStdString(name));
    if (!list->isEnabled() || index >= list->count()) return;
    list->setCurrentIndex(index);
    emit list->activated(index);  // as the user's choice in the list
  }
  void show(std::ostream& os) const override { os << "choose " << index << " in " << name; }
};

struct MainWindowChange : Step<MainWindowChange> {
  std::string power = *rc::gen::elementOf(std::vector<std::string>{"10", "15", "0"});
  void Do(Sut& sut) const {
    sut.shaft.txtParameter[1] = power;
    sut.window.ShaftSystemChanged();
    RC_ASSERT(!sut.window.Model().ResultsCurrent());
  }
  void show(std::ostream& os) const override { os << "main window power " << suitetest::Quoted(power); }
};

TEST(ModifiedLifeWindowStateMachine, TheWindowShowsItsModelAndCurrentResultsBelongToTheInputs) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  suitetest::ModelRun run("modified-life window");
  const bool ok = rc::check("modified-life window against its model and the engine", [&run] {
    run.Sequence();
    Sut sut(run);
    rc::state::check(State{}, sut,
                     rc::state::gen::execOneOfWithArgs<TypeBox, TypeCell, Click, Choose, MainWindowChange>());
  });
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace taliset::tools
