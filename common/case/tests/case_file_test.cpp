#include "suitecase/case_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using suitecase::Case;
using suitecase::CaseError;
using suitecase::Kind;
using suitecase::Problem;

const suitecase::Schema kMirrow{"mirrow",
                                {{"mn", Kind::Number},
                                 {"z1", Kind::Number},
                                 {"model", Kind::Text},
                                 {"helix", Kind::Choice},
                                 {"weight", Kind::Flag},
                                 {"cycle", Kind::Rows}}};

CaseError ErrorOf(const std::string& bytes) {
  const suitecase::ReadResult read = suitecase::ReadCase(bytes, kMirrow);
  if (!std::holds_alternative<CaseError>(read)) {
    ADD_FAILURE() << "read as a case: " << bytes;
    return {};
  }
  return std::get<CaseError>(read);
}

TEST(CaseFile, WrittenAndReadBackHoldsTheSameInputsInTheirOrderWithChineseKeptAsUtf8) {
  Case c;
  c.program = "mirrow";
  c.inputs["z1"] = 17;
  c.inputs["mn"] = "2,50";  // a text kept as typed
  c.inputs["model"] = "轴承 6208";
  c.inputs["helix"] = 2;
  c.inputs["weight"] = true;
  c.inputs["cycle"] = suitecase::Json::array({{{"P", 7.5}, {"n", "970"}}});
  const std::string bytes = suitecase::WriteCase(c);
  const std::string head = "{\n  \"program\": \"mirrow\",\n  \"version\": 1,\n  \"inputs\": {\n    \"z1\": 17,";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_NE(bytes.find("\"轴承 6208\""), std::string::npos);
  EXPECT_EQ(bytes.back(), '\n');

  const suitecase::ReadResult read = suitecase::ReadCase(bytes, kMirrow);
  ASSERT_TRUE(std::holds_alternative<Case>(read));
  const Case& back = std::get<Case>(read);
  EXPECT_EQ(back.program, "mirrow");
  EXPECT_EQ(back.version, 1);
  EXPECT_EQ(back.inputs, c.inputs);
  EXPECT_EQ(back.inputs.begin().key(), "z1");
  EXPECT_EQ(suitecase::ProgramOf(bytes), "mirrow");
}

TEST(CaseFile, AFileThatIsNotJsonNamesTheLineAndTheColumnInCharacters) {
  struct Row {
    std::string bytes;
    std::size_t line, column;
  };
  const Row rows[] = {
      {"{\n  \"program\": \"mirrow\",\n  \"version\": 1 x\n}", 3, 16},
      {"{\"inputs\": {\"备注\": 1,}}", 1, 21},  // two Chinese characters count as two columns
      {"{\"program\": \"mirrow\"", 1, 21},       // cut short
  };
  for (const Row& row : rows) {
    const CaseError e = ErrorOf(row.bytes);
    EXPECT_EQ(e.problem, Problem::NotJson) << row.bytes;
    EXPECT_EQ(e.line, row.line) << row.bytes;
    EXPECT_EQ(e.column, row.column) << row.bytes;
  }
  CaseError e;
  e.problem = Problem::NotJson;
  e.line = 3;
  e.column = 16;
  EXPECT_EQ(suitecase::ProblemText(e, "mirrow"), "这不是算例文件：第 3 行第 16 列不是有效的 JSON。");
  EXPECT_EQ(suitecase::ProblemTextEnglish(e, "mirrow"), "not a case file: line 3, column 16 is not valid JSON");
}

TEST(CaseFile, EveryOtherFaultIsNamedAndNothingOfTheFileIsTaken) {
  struct Row {
    std::string bytes;
    Problem problem;
    std::string text;
  };
  const Row rows[] = {
      {"[1, 2]", Problem::NotACase,
       "这不是算例文件：缺少 \"program\"、\"version\" 或 \"inputs\"，或其值不对。"},
      {R"({"program": "mirrow", "version": 1})", Problem::NotACase, ""},
      {R"({"program": "mirrow", "version": "1", "inputs": {}})", Problem::NotACase, ""},
      {R"({"program": "mirrow", "version": 0, "inputs": {}})", Problem::NotACase, ""},
      {R"({"program": "gimp", "version": 1, "inputs": {}})", Problem::NotACase, ""},
      {R"({"program": "mirrow", "version": 1, "inputs": {}, "results": {}})", Problem::NotACase, ""},
      {R"({"program": "corvane", "version": 1, "inputs": {}})", Problem::OtherProgram,
       "这是 corvane 的算例，不是 mirrow 的算例。"},
      {R"({"program": "mirrow", "version": 2, "inputs": {}})", Problem::NewerVersion,
       "此算例由较新的版本保存（版本 2），本程序只能读取版本 1 的算例。"},
      {R"({"program": "mirrow", "version": 1, "inputs": {"mn": 2, "x9": 1}})", Problem::UnknownKey,
       "算例中有未知的输入项 \"x9\"。"},
      {R"({"program": "mirrow", "version": 1, "inputs": {"mn": true}})", Problem::WrongType,
       "算例中输入项 \"mn\" 的值类型不对：应为数值。"},
      {R"({"program": "mirrow", "version": 1, "inputs": {"helix": 1.5}})", Problem::WrongType,
       "算例中输入项 \"helix\" 的值类型不对：应为整数（列表中的位置）。"},
      {R"({"program": "mirrow", "version": 1, "inputs": {"weight": 1}})", Problem::WrongType, ""},
      {R"({"program": "mirrow", "version": 1, "inputs": {"model": 6208}})", Problem::WrongType, ""},
      {R"({"program": "mirrow", "version": 1, "inputs": {"cycle": [{"P": [1]}]}})", Problem::WrongType, ""},
      {R"({"program": "mirrow", "version": 1, "inputs": {"cycle": {"P": 1}}})", Problem::WrongType, ""},
  };
  for (const Row& row : rows) {
    const CaseError e = ErrorOf(row.bytes);
    EXPECT_EQ(e.problem, row.problem) << row.bytes;
    if (!row.text.empty()) {
      EXPECT_EQ(suitecase::ProblemText(e, "mirrow"), row.text) << row.bytes;
    }
    EXPECT_FALSE(suitecase::ProblemTextEnglish(e, "mirrow").empty());
  }
  EXPECT_EQ(suitecase::ProgramOf(R"({"program": "corvane", "version": 1, "inputs": {}})"), "corvane");
  EXPECT_EQ(suitecase::ProgramOf("{"), std::nullopt);
  EXPECT_EQ(suitecase::ProgramOf(R"({"program": "gimp"})"), std::nullopt);
}

TEST(CaseFile, AVersionBeyondEveryIntegerIsStillNewerNotACrash) {
  const CaseError e = ErrorOf(R"({"program": "mirrow", "version": 18446744073709551615, "inputs": {}})");
  EXPECT_EQ(e.problem, Problem::NewerVersion);
  EXPECT_EQ(e.version, 2147483647);
  EXPECT_EQ(ErrorOf(R"({"program": "mirrow", "version": -3, "inputs": {}})").problem, Problem::NotACase);
}

}  // namespace
