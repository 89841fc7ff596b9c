#include "suitemodel/case_keeper.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "suitetest/temp_folder.h"

namespace {

using suitemodel::Answer;
using suitemodel::Buttons;
using suitemodel::CaseKeeper;
using Outcome = suitemodel::CaseKeeper::Outcome;
using suitecase::Json;

// A window of two boxes: a number box "d" (a text that is no number is
// refused with its own message) and a text box "model".
class TwoBoxes : public suitemodel::CaseInputs {
 public:
  const suitecase::Schema& CaseSchema() const override {
    static const suitecase::Schema schema{"pellan", {{"d", suitecase::Kind::Number}, {"model", suitecase::Kind::Text}}};
    return schema;
  }
  Json SaveInputs() const override {
    Json inputs = Json::object();
    inputs["d"] = d;
    inputs["model"] = model;
    return inputs;
  }
  std::optional<std::string> RefusalOf(const Json& inputs) const override {
    if (inputs.contains("d") && inputs["d"].is_string() && inputs["d"] != "" && inputs["d"] != "50")
      return "直径 d 必须是数值：\"" + inputs["d"].get<std::string>() + "\"";
    return std::nullopt;
  }
  void TypeInputs(const Json& inputs) override {
    ++typed;
    d = inputs.value("d", Json("")).is_number() ? inputs["d"].dump() : inputs.value("d", std::string());
    model = inputs.value("model", std::string());
  }
  std::string d;
  std::string model;
  int typed = 0;
};

// The user: answers messages and file dialogs from queues, remembers what
// was asked.
struct User : suitemodel::UserPort {
  Answer Ask(const suitemodel::Message& m) override {
    asked.push_back(m);
    if (answers.empty()) return Answer::Ok;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> ChooseFile(const suitemodel::FileQuestion& q) override {
    questions.push_back(q);
    if (files.empty()) return std::nullopt;
    const std::string f = files.front();
    files.pop_front();
    return f;
  }
  bool ProgramInstalled(std::string_view program) override { return program == "corvane"; }
  bool StartProgram(std::string_view program, const std::string& path) override {
    started.push_back(std::string(program) + " " + path);
    return true;
  }
  std::deque<Answer> answers;
  std::deque<std::string> files;
  std::vector<suitemodel::Message> asked;
  std::vector<suitemodel::FileQuestion> questions;
  std::vector<std::string> started;
};

class CaseKeeperTest : public suitetest::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    keeper.SetUserPort(&user);
    keeper.SetSavedListener([this](const std::string& path) { told.push_back(path); });
  }
  std::string File(const char* name) const { return (dir / name).string(); }

  TwoBoxes model;
  User user;
  CaseKeeper keeper{model, "Pellan"};
  std::vector<std::string> told;
};

TEST_F(CaseKeeperTest, SavedThenReopenedTheInputsComeBackAndOnlyAChangeSinceMakesTheCaseModified) {
  EXPECT_FALSE(keeper.Modified());
  model.d = "50";
  model.model = "端铣刀";
  EXPECT_TRUE(keeper.Modified());
  user.files = {File("milling.dcase")};
  EXPECT_EQ(keeper.Save(), Outcome::Done);  // no file yet: saved as
  ASSERT_EQ(user.questions.size(), 1u);
  EXPECT_TRUE(user.questions[0].save);
  EXPECT_EQ(user.questions[0].proposedName, "pellan.dcase");
  EXPECT_EQ(user.questions[0].filter, "算例文件 (*.dcase)");
  EXPECT_EQ(keeper.FileName(), "milling.dcase");
  EXPECT_FALSE(keeper.Modified());
  EXPECT_EQ(told, std::vector<std::string>{File("milling.dcase")});
  EXPECT_EQ(Slurp(dir / "milling.dcase"),
            "{\n  \"program\": \"pellan\",\n  \"version\": 1,\n  \"inputs\": {\n    \"d\": \"50\",\n"
            "    \"model\": \"端铣刀\"\n  }\n}\n");

  // Typed back to what was saved: not modified.
  model.d = "51";
  EXPECT_TRUE(keeper.Modified());
  model.d = "50";
  EXPECT_FALSE(keeper.Modified());

  TwoBoxes other;
  CaseKeeper second(other, "Pellan");
  EXPECT_EQ(second.Open(File("milling.dcase")), Outcome::Done);
  EXPECT_EQ(other.d, "50");
  EXPECT_EQ(other.model, "端铣刀");
  EXPECT_FALSE(second.Modified());
  EXPECT_EQ(second.Path(), File("milling.dcase"));
}

TEST_F(CaseKeeperTest, UnsavedWorkIsAskedAboutExactlyWhenTheInputsChangedAndCancelKeepsEverything) {
  EXPECT_TRUE(keeper.MayClose());  // nothing changed: nothing asked
  EXPECT_TRUE(user.asked.empty());

  model.d = "12";
  user.answers = {Answer::Cancel};
  EXPECT_FALSE(keeper.MayClose());
  ASSERT_EQ(user.asked.size(), 1u);
  EXPECT_EQ(user.asked[0].title, "Pellan");
  EXPECT_EQ(user.asked[0].text, "当前算例已修改。是否保存修改？");
  EXPECT_EQ(user.asked[0].buttons, Buttons::SaveDiscardCancel);
  EXPECT_EQ(model.d, "12");

  user.answers = {Answer::Discard};
  EXPECT_TRUE(keeper.MayClose());

  // 保存 whose file dialog is cancelled: the window stays.
  user.answers = {Answer::Save};
  EXPECT_FALSE(keeper.MayClose());
  user.answers = {Answer::Save};
  user.files = {File("a.dcase")};
  EXPECT_TRUE(keeper.MayClose());
  EXPECT_TRUE(std::filesystem::exists(dir / "a.dcase"));

  // Opening another case asks first; cancelled, nothing is typed.
  Put(dir / "b.dcase", R"({"program": "pellan", "version": 1, "inputs": {"d": 80}})");
  model.d = "13";
  user.answers = {Answer::Cancel};
  EXPECT_EQ(keeper.Open(File("b.dcase")), Outcome::Cancelled);
  EXPECT_EQ(model.typed, 0);
  EXPECT_EQ(user.asked.back().text, "算例 a.dcase 已修改。是否保存修改？");
  user.answers = {Answer::Discard};
  EXPECT_EQ(keeper.Open(File("b.dcase")), Outcome::Done);
  EXPECT_EQ(model.d, "80");
  EXPECT_EQ(model.model, "");
}

TEST_F(CaseKeeperTest, ABadFileGivesItsMessageAndChangesNothingNotEvenTheQuestion) {
  model.d = "7";
  struct Row {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Row rows[] = {
      {"json.dcase", "{\"program\": \"pellan\",\n \"version\": 1,, }", "这不是算例文件：第 2 行第 15 列不是有效的 JSON。"},
      {"newer.dcase", R"({"program": "pellan", "version": 3, "inputs": {}})",
       "此算例由较新的版本保存（版本 3），本程序只能读取版本 1 的算例。"},
      {"key.dcase", R"({"program": "pellan", "version": 1, "inputs": {"v": 100}})", "算例中有未知的输入项 \"v\"。"},
      {"type.dcase", R"({"program": "pellan", "version": 1, "inputs": {"model": 3}})",
       "算例中输入项 \"model\" 的值类型不对：应为文字。"},
      {"refused.dcase", R"({"program": "pellan", "version": 1, "inputs": {"d": "5O"}})", "直径 d 必须是数值：\"5O\""},
      {"quenby.dcase", R"({"program": "quenby", "version": 1, "inputs": {}})", "这是 quenby 的算例，不是 pellan 的算例。"},
  };
  for (const Row& row : rows) {
    Put(dir / row.name, row.bytes);
    user.asked.clear();
    EXPECT_EQ(keeper.Open(File(row.name)), Outcome::Failed) << row.name;
    ASSERT_EQ(user.asked.size(), 1u) << row.name;  // the message only, no question about unsaved work
    EXPECT_EQ(user.asked[0].title, "Pellan");
    EXPECT_EQ(user.asked[0].text, row.message) << row.name;
    EXPECT_EQ(model.typed, 0);
    EXPECT_EQ(model.d, "7");
    EXPECT_TRUE(keeper.Path().empty());
  }
  user.asked.clear();
  EXPECT_EQ(keeper.Open(File("missing.dcase")), Outcome::Failed);
  ASSERT_EQ(user.asked.size(), 1u);
  EXPECT_EQ(user.asked[0].text.rfind("无法读取文件 " + File("missing.dcase") + "：", 0), 0u) << user.asked[0].text;
}

TEST_F(CaseKeeperTest, AnotherProgramsCaseIsOfferedToThatProgramWhenInstalled) {
  Put(dir / "chain.dcase", R"({"program": "corvane", "version": 1, "inputs": {}})");
  user.answers = {Answer::Yes};
  EXPECT_EQ(keeper.Open(File("chain.dcase")), Outcome::Cancelled);
  ASSERT_EQ(user.asked.size(), 1u);
  EXPECT_EQ(user.asked[0].text, "这是 corvane 的算例，不是 pellan 的算例。\n是否用 corvane 打开它？");
  EXPECT_EQ(user.asked[0].buttons, Buttons::YesNo);
  EXPECT_EQ(user.started, std::vector<std::string>{"corvane " + File("chain.dcase")});
  EXPECT_EQ(model.typed, 0);
}

TEST_F(CaseKeeperTest, AFailedSaveSaysWhyAndKeepsTheOldFileAndTheModifiedMark) {
  model.d = "50";
  user.files = {(dir / "no-such-folder" / "x.dcase").string()};
  EXPECT_EQ(keeper.SaveAs(), Outcome::Failed);
  ASSERT_EQ(user.asked.size(), 1u);
  EXPECT_EQ(user.asked[0].text.rfind("无法写入文件 ", 0), 0u) << user.asked[0].text;
  EXPECT_TRUE(keeper.Modified());
  EXPECT_TRUE(keeper.Path().empty());
  EXPECT_TRUE(told.empty());
}

}  // namespace
