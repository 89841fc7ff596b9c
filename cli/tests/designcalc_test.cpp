// designcalc as a user runs it: options and usage errors, batches of good,
// failing and broken lines, tables, the worked examples as named
// quantities, stored shaft systems, and what the program links.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "records/record_files.h"
#include "records_testing/builders.h"
#include "suitetest/temp_folder.h"

namespace {

using Json = nlohmann::json;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class DesigncalcTest : public suitetest::TempFolderTest {
 protected:
  // designcalc with `arguments` (a shell word list), `input` on its
  // standard input.
  Outcome Designcalc(const std::string& arguments, const std::string& input = {}) {
    const auto in = dir / "in", out = dir / "out", err = dir / "err";
    Put(in, input);
    const std::string command = std::string("'") + DESIGNCALC_EXE + "' " + arguments + " < '" + in.string() +
                                "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
  }

  static std::vector<Json> Lines(const std::string& out) {
    std::vector<Json> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(Json::parse(out.substr(start, end - start)));
    EXPECT_EQ(start, out.size()) << "output not ended by a line end";
    return lines;
  }
  Json One(const std::string& arguments, const std::string& input) {
    const Outcome run = Designcalc(arguments, input);
    const auto lines = Lines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out << run.err;
    return lines.empty() ? Json() : lines[0];
  }
};

// ----------------------------------------------------------------- options --

TEST_F(DesigncalcTest, HelpAndVersionReadAsAUserExpects) {
  const Outcome help = Designcalc("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"taliset", "corvane", "mirrow", "quenby", "pellan", "--describe", "Exit status", "JSON Lines"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  const Outcome taliset = Designcalc("taliset --help");
  EXPECT_EQ(taliset.status, 0);
  for (const char* word : {"--form", "--locale", "--csv", "--text", "--gbk", "--record", "--all-records", "--data",
                           "--detailed", "--date", "FILE"})
    EXPECT_NE(taliset.out.find(word), std::string::npos) << word;
  const Outcome pellan = Designcalc("pellan --help");
  EXPECT_EQ(pellan.out.substr(0, pellan.out.find("Each case")).find("--text"), std::string::npos);  // no document
  EXPECT_EQ(Designcalc("--version").out, "designcalc 1.0.0\n");
}

TEST_F(DesigncalcTest, UsageErrorsEndWithStatusTwoAndSayWhy) {
  const struct {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"", "subcommand"},
      {"frobnicate", "unknown program \"frobnicate\""},
      {"quenby --text", "--text"},
      {"taliset --text --csv", "excludes"},
      {"taliset --record A --all-records", "excludes"},
      {"taliset --detailed", "--detailed and --date need --text or --gbk"},
      {"taliset --data /tmp", "--data needs --record or --all-records"},
      {"taliset --record R-1 cases.jsonl", "read no cases"},
      {"pellan --locale xx_YY", "the locale \"xx_YY\" is not installed"},
      {"pellan no-such-file.jsonl", "no-such-file.jsonl"},
  };
  for (const auto& c : cases) {
    const Outcome run = Designcalc(c.arguments, "{}\n");
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST_F(DesigncalcTest, DescribeListsKeysUnitsAndDefaults) {
  const Outcome run = Designcalc("quenby --describe");
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"ne", "r/min", "2600", "Text1_0", "Label10_0", "nsafe"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// ---------------------------------------------------------------- batches --

TEST_F(DesigncalcTest, BatchAnswersEveryLineInOrderAndGoesOn) {
  const std::string input =
      "{\"v\": 100, \"d\": 50, \"fz\": 0.1, \"z\": 4}\n"
      "{\"v\": 100, \"d\": 0, \"fz\": 0.1}\n"
      "this is not JSON\n"
      "\n"
      "5\n"
      "{\"v\": 100, \"dd\": 50}\n"
      "{\"v\": \"100\"}\n"
      "{\"v\": 60, \"d\": 20, \"fz\": 0.05, \"z\": 2}\n";
  const Outcome run = Designcalc("pellan", input);
  EXPECT_EQ(run.status, 2);
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0]["lab1"], "  S=636.943\n   F=254.777");
  EXPECT_EQ(lines[1]["error"]["code"], "zero_diameter");
  EXPECT_EQ(lines[1]["error"]["message"], "工件直径不能为零。");
  EXPECT_EQ(lines[1]["error"]["key"], "d");
  EXPECT_EQ(lines[2]["error"]["code"], "not_json");
  EXPECT_EQ(lines[2]["error"]["line"], 3);
  EXPECT_EQ(lines[3]["error"]["code"], "not_a_case");
  EXPECT_EQ(lines[4]["error"]["code"], "unknown_key");
  EXPECT_EQ(lines[4]["error"]["message"], "unknown key \"dd\"");
  EXPECT_EQ(lines[5]["error"]["code"], "bad_value");
  EXPECT_EQ(lines[6]["S"], 955.4140127388534);
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;

  EXPECT_EQ(Designcalc("pellan", "{\"v\": 1, \"d\": 0}\n{\"v\": 1, \"d\": 1, \"fz\": 1}\n").status, 1);
  EXPECT_EQ(Designcalc("pellan", "{\"v\": 1, \"d\": 1, \"fz\": 1}\n").status, 0);
}

TEST_F(DesigncalcTest, OneObjectOverSeveralLinesOrAnArray) {
  const Outcome pretty = Designcalc("pellan", "{\n  \"v\": 100,\n  \"d\": 50,\n  \"fz\": 0.1\n}\n");
  EXPECT_EQ(pretty.status, 0);
  ASSERT_EQ(Lines(pretty.out).size(), 1u);
  EXPECT_EQ(Lines(pretty.out)[0]["F"], 63.694267);

  const Outcome array = Designcalc("pellan", "[{\"v\": 100, \"d\": 50, \"fz\": 0.1}, {\"v\": 1, \"d\": 0}]");
  EXPECT_EQ(array.status, 1);
  EXPECT_EQ(Lines(array.out).size(), 2u);

  const Outcome broken = Designcalc("pellan", "{\n  \"v\": 100,\n  \"d\" 50\n}\n");
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.err.find("line 3"), std::string::npos) << broken.err;
}

TEST_F(DesigncalcTest, CsvTableWithTheInputsOfEachRow) {
  const Outcome run = Designcalc("pellan --csv", "{\"v\": 100, \"d\": 50, \"fz\": 0.1, \"z\": 4}\n{\"v\": 1, \"d\": 0}\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "v,d,fz,z,S,F,lab1,error.code,error.message\n"
            "100,50,0.1,4,636.9426751592357,254.77707,\"  S=636.943\n   F=254.777\",,\n"
            "1,0,,,,,,zero_diameter,工件直径不能为零。\n");
}

// ------------------------------------------- the worked examples as numbers --

TEST_F(DesigncalcTest, TalisetReferenceCases) {
  const std::string common = R"("number": "R", "P1": 10, "n": 1000, "L": 300, "L1": 80, "d1": 200, "L2": 70,
      "d2": 100, "modelA": "A", "modelB": "B")";
  const Json one = One("taliset", "{" + common + R"(, "eA": 0.3, "Y1A": 2.2, "Y2A": 3.3, "CrA": 100,
      "eB": 0.3, "Y1B": 2.2, "Y2B": 3.3, "CrB": 100})");
  EXPECT_EQ(one["Ft1"], 955.0);
  EXPECT_EQ(one["RxyB"], -1719.0);
  EXPECT_NEAR(one["RxzB"].get<double>(), 440.2827, 1e-4);
  EXPECT_NEAR(one["RA"].get<double>(), 1149.742, 1e-3);
  EXPECT_NEAR(one["LhA"].get<double>(), 48586364, 4);
  EXPECT_NEAR(one["LhB"].get<double>(), 11435949, 1);
  EXPECT_EQ(one["lblResultA"], "A轴承:4859 万小时");
  EXPECT_EQ(one["lblResultB"], "B轴承:1144 万小时");

  const Json two = One("taliset --locale de_DE.UTF-8", "{" + common + R"(, "BTA1": 12, "direction1": "left",
      "BTA2": 12, "direction2": "right", "typeA": 1, "eA": 0.4, "Y1A": 1.5, "CrA": 80, "eB": 0.4, "Y1B": 1.5,
      "CrB": 80})");
  EXPECT_NEAR(two["Fa1"].get<double>(), -202.9915, 1e-4);
  EXPECT_NEAR(two["Sa"].get<double>(), 389.6233, 1e-4);
  EXPECT_NEAR(two["FA"].get<double>(), 402.3282, 1e-4);
  EXPECT_EQ(two["lblResultA"], "A轴承:2186 万小时");
  EXPECT_EQ(two["lblResultB"], "B轴承:503,3 万小时");  // the comma of the locale

  const Json refused = One("taliset", R"({"P1": 10})");
  EXPECT_EQ(refused["error"]["code"], "number_empty");
  EXPECT_EQ(refused["error"]["message"], "编号不能为空字符串  ");
}

// The modified life of reference case 1: worked out with a calculator from
// ISO 281:2007 (ν1, κ, aISO for roller bearings, Cu = C0 / 8.2, eC the
// middle of 一般清洁) and Palmgren–Miner over the three conditions.
TEST_F(DesigncalcTest, TalisetModifiedLifeOverADutyCycle) {
  const std::string shaft = R"("number": "R", "P1": 10, "n": 1000, "L": 300, "L1": 80, "d1": 200, "L2": 70,
      "d2": 100, "modelA": "A", "modelB": "B", "eA": 0.3, "Y1A": 2.2, "Y2A": 3.3, "CrA": 100, "eB": 0.3,
      "Y1B": 2.2, "Y2B": 3.3, "CrB": 100)";
  // 99 %, no aISO: a quarter of the basic lives 48,586,364 h and 11,435,949 h.
  const Json basic = One("taliset", "{" + shaft + R"(, "modified": {"reliability": 99, "aISO": false}})");
  const Json& life = basic["modifiedLife"];
  EXPECT_EQ(life["a1"], 0.25);
  EXPECT_EQ(life["A"]["caption"], "A轴承:1215 万小时");
  EXPECT_EQ(life["B"]["caption"], "B轴承:285.9 万小时");
  ASSERT_EQ(life["conditions"].size(), 1u);
  EXPECT_NEAR(life["conditions"][0]["A"]["Lnm"].get<double>(), 12146591, 2);

  const Json cycle = One("taliset", "{" + shaft + R"(, "modified": {
      "A": {"d": 50, "D": 90, "C0": 120, "nu": 12}, "B": {"d": 60, "D": 110, "C0": 150, "nu": 12},
      "duty": [{"P": 10, "n": 1000, "q": 50}, {"P": 20, "n": 1000, "q": 30}, {"P": 5, "n": 500, "q": 20}],
      "requiredLife": 100000000}})");
  const Json& m = cycle["modifiedLife"];
  EXPECT_EQ(m["A"]["eC"], 0.55);
  EXPECT_NEAR(m["A"]["Cu"].get<double>(), 14.63414634, 1e-8);
  ASSERT_EQ(m["conditions"].size(), 3u);
  EXPECT_NEAR(m["conditions"][0]["A"]["kappa"].get<double>(), 0.705534, 1e-6);
  EXPECT_EQ(m["conditions"][0]["A"]["aISO"], 50.0);
  EXPECT_NEAR(m["conditions"][1]["B"]["aISO"].get<double>(), 20.70657, 1e-5);
  EXPECT_NEAR(m["conditions"][2]["A"]["aISO"].get<double>(), 1.326687, 1e-6);
  EXPECT_NEAR(m["A"]["Lnm"].get<double>(), 207277741.9, 207277741.9 * 2e-6);
  EXPECT_NEAR(m["B"]["Lnm"].get<double>(), 53586886.9, 53586886.9 * 2e-6);
  EXPECT_EQ(m["A"]["verdict"], "A轴承：满足要求（Lnm ≥ 100000000 h）");
  EXPECT_EQ(m["B"]["verdict"], "B轴承：不满足要求（Lnm < 100000000 h）");

  const Json wrong = One("taliset", "{" + shaft + R"(, "modified": {"A": {"C0": "x"}}})");
  EXPECT_EQ(wrong["error"]["code"], "bad_value");
  EXPECT_EQ(wrong["error"]["message"], "modified.A: \"C0\" must be a number");
  const Json unknown = One("taliset", "{" + shaft + R"(, "modified": {"reliabilty": 99}})");
  EXPECT_EQ(unknown["error"]["code"], "unknown_key");
  const Json refused = One("taliset", "{" + shaft + R"(, "modified": {"A": {"d": 50, "D": 90, "C0": 120}}})");
  EXPECT_EQ(refused["error"]["code"], "modified_life");
  EXPECT_EQ(refused["error"]["message"], "A轴承 ν：请输入一个数。");
  const Outcome described = Designcalc("taliset --describe");
  EXPECT_NE(described.out.find("modified.A.C0"), std::string::npos);
  EXPECT_NE(described.out.find("modified.duty"), std::string::npos);
}

TEST_F(DesigncalcTest, CorvaneWorkedPass) {
  const Json out = One("corvane", R"({"P": 7.5, "n1": 970, "n2": 330, "ve": 5, "z1": 21, "A": 40, "ka": 1,
      "Kz": 1.11, "Km": 1, "p": 15.875, "zp": 1, "Q": 21800, "q": 1, "theta": 20, "s": 4})");
  EXPECT_EQ(out["Texti"], "2.93939393939394");
  EXPECT_EQ(out["z2"], 62);
  EXPECT_EQ(out["Lp"], 124);
  EXPECT_EQ(out["Textpc"], "6.75675675675676");
  EXPECT_EQ(out["a"], 647);
  EXPECT_EQ(out["Label22"], "结果为5.389563m/s与原假设相符");
  EXPECT_EQ(out["Textf1"], "1391.57862999084");
  EXPECT_EQ(out["Textfq"], "1669.89435598901");
  EXPECT_NEAR(out["S"].get<double>(), 0.5618, 1e-4);
  EXPECT_EQ(out["Label35"], "静强度安全系数不满足要求");

  const Json failed = One("corvane", R"({"P": 7.5, "ka": 1, "Kz": 1.11, "Km": 0})");
  EXPECT_EQ(failed["error"]["code"], "divide_by_zero");
  EXPECT_EQ(failed["error"]["key"], "Pc");
}

TEST_F(DesigncalcTest, MirrowWorkedExample) {
  const Json out = One("mirrow", "{}");
  const std::pair<const char*, double> items[] = {
      {"Mt", 1.086},  {"Alphat", 21.574}, {"Ztmin", 13.616}, {"Xn1", 0.244},  {"D2", 21.727},
      {"A0", 16.295}, {"Da1", 13.353},    {"Alphate1", 40.835}, {"Ste2", 0.861}, {"Epshilon", 2.788},
      {"EpsAlpha", 1.296}, {"EpsBeta", 1.492}, {"K1", 2},  {"K2", 3},        {"Wkn2", 7.568}};
  for (const auto& [key, value] : items) EXPECT_NEAR(out[key].get<double>(), value, 0.0005) << key;
  EXPECT_EQ(One("mirrow", R"({"Alpha": 0})")["error"]["message"], "输入数据有误！");
}

TEST_F(DesigncalcTest, QuenbyDefaults) {
  const Json out = One("quenby", "{}");
  EXPECT_EQ(out["nmax"], 2990);
  EXPECT_EQ(out["nk"], 7582.935);
  EXPECT_EQ(out["nsafe"], 5302.752);
  EXPECT_EQ(out["tau"], 283.682);
  EXPECT_EQ(out["sigma"], 46.827);
  EXPECT_EQ(out["Label10_0"],
            "由计算结果可以看出：                 (安全转速) 5302.75r/min   > 2990r/min(理论规定转速)"
            "             故此传动轴可以安全放心使用! ");
  const Json zero = One("quenby", R"({"L": 0})");
  EXPECT_EQ(zero["error"]["code"], "zero_divisor");
  EXPECT_EQ(zero["error"]["key"], "L");
}

TEST_F(DesigncalcTest, PellanExampleUnderBothLocales) {
  EXPECT_EQ(One("pellan", R"({"v": 100, "d": 50, "fz": 0.1, "z": 4})")["F"], 254.77707);
  EXPECT_EQ(One("pellan --locale de_DE.UTF-8", R"({"v": 100, "d": 50, "fz": 0.1, "z": 4})")["lab1"],
            "  S=636,943\n   F=254,777");
  // A form is read with the locale's decimal sign, as the window reads it.
  EXPECT_EQ(One("pellan --form --locale de_DE", R"({"txt1": "100", "txt2": "50", "txt3": "0,1", "txt4": "4"})")["lab1"],
            "  S=636,943\n   F=254,777");
  EXPECT_EQ(One("pellan --form", R"({"txt1": "100", "txt2": "50", "txt3": "0,1"})")["error"]["code"], "not_a_number");
}

// ------------------------------------------------------ stored shaft systems --

TEST_F(DesigncalcTest, RecordsFromASmallRecordFile) {
  const std::string data = " --data '" + dir.string() + "'";
  const Json missing = One("taliset --all-records" + data, "");
  EXPECT_EQ(missing["error"]["code"], "no_record_file");
  EXPECT_FALSE(std::filesystem::exists(taliset::records::GearPath(dir)));  // nothing created

  namespace build = taliset::records::testing;
  taliset::ShaftRecord r = build::Shaft("R-001", 10, 10, 1000, 300, "22210", "22212");
  r.ALFA = 180;
  r.Gear = {80, 200, 0, 20, 70, 100, 0, 20};
  ASSERT_TRUE(taliset::records::AppendShaft(taliset::records::GearPath(dir), r));
  ASSERT_TRUE(taliset::records::AppendShaft(taliset::records::GearPath(dir), build::Shaft("EMPTY", 0, 0, 0, 0, "", "")));
  for (const char* model : {"22210", "22212"})
    ASSERT_TRUE(taliset::records::AppendBearing(taliset::records::BearingPath(dir),
                                                build::Bearing(model, 0, 50, 90, 23, 0.3f, 2.2f, 3.3f, 100)));

  const Json found = One("taliset --record r-001" + data, "");
  EXPECT_EQ(found["record"], 1);
  EXPECT_EQ(found["number"], "R-001");
  EXPECT_EQ(found["lblResultA"], "A轴承:4859 万小时");
  EXPECT_EQ(One("taliset --record EMPTY" + data, "")["error"]["code"], "no_such_record");  // P1 of 0: not stored

  const Outcome all = Designcalc("taliset --all-records" + data);
  EXPECT_EQ(all.status, 1);
  const auto lines = Lines(all.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["lblResultB"], "B轴承:1144 万小时");
  EXPECT_EQ(lines[1]["record"], 2);
  EXPECT_EQ(lines[1]["error"]["code"], "zero_inputs");

  const Outcome report = Designcalc("taliset --record R-001 --text --date 2026-01-02" + data);
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.out.substr(0, report.out.find('\n') + 1), "* * * * * Taliset * * * * *\r\n");
  EXPECT_NE(report.out.find("计算日期  2026-01-02\r\n"), std::string::npos) << report.out;
}

// -------------------------------------------------------------- the program --

TEST_F(DesigncalcTest, LinksNoQt) {
  const std::string command = std::string("ldd '") + DESIGNCALC_EXE + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string libraries;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) libraries += buf;
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

}  // namespace
