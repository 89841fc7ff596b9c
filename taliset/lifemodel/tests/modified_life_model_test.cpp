// The modified-life window's model: what it opens with, how it reads and
// refuses, the duty-cycle table, the currency of its results, and the
// properties the standard's method must have.  Expected texts and values
// are worked out by hand from the main window's reference case (A轴承:4859
// 万小时 = 48,586,364 h, B轴承:1144 万小时 = 11,435,949 h) and the
// standard's formulas.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "engine/life_engine.h"
#include "taliset/main_window_model.h"
#include "taliset/modified_life_model.h"
#include "test_shaft.h"

namespace taliset::lifemodel {
namespace {

using testing::SpurGearShaft;

const numtext::NumberLocale kFullStop = numtext::NumberLocale::FullStop();
const numtext::NumberLocale kComma{",", "."};

// A model on a shaft system, with every message kept.
struct Fixture {
  explicit Fixture(ShaftInputs shaft = SpurGearShaft(), const numtext::NumberLocale& loc = kFullStop)
      : source(std::move(shaft)), model(source, loc) {
    model.SetUserPort(&port);
  }
  // Typical bearings of the shaft: 22210 and 22212 in a normally clean oil
  // of 12 mm²/s.
  void FillBearings() {
    const char* d[2] = {"50", "60"};
    const char* D[2] = {"90", "110"};
    const char* C0[2] = {"120", "150"};
    for (int b = 0; b < 2; ++b) {
      model.TypeText({Field::Bore, b}, d[b]);
      model.TypeText({Field::Outside, b}, D[b]);
      model.TypeText({Field::C0, b}, C0[b]);
      model.TypeText({Field::Nu, b}, "12");
    }
  }
  std::string LastMessage() const { return port.asked.empty() ? std::string() : port.asked.back().text; }

  FixedShaftSystem source;
  ModifiedLifeModel model;
  suitemodel::RecordingPort port;
};

TEST(ModifiedLifeModel, OpensOnTheShaftSystemsPowerAndSpeed) {
  ShaftInputs shaft = SpurGearShaft();
  shaft.txtParameter[1] = "250/200";
  shaft.txtParameter[2] = "1 450";  // the main window reads it as 1450
  Fixture f(shaft, kComma);
  ASSERT_EQ(f.model.Inputs().duty.size(), 1u);
  EXPECT_EQ(f.model.Inputs().duty[0], (DutyRow{"250/200", "1450", "100"}));
  EXPECT_EQ(f.model.Inputs().curveFrom, "725");
  EXPECT_EQ(f.model.Inputs().curveTo, "2900");
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0,55");  // 一般清洁, dm unknown: below 100 mm
  EXPECT_EQ(f.model.BearingText(0), "调心滚子轴承（滚子轴承）  Cr = 100 kN");
  EXPECT_FALSE(f.model.HasResults());
  // A power the main window reads as a single keeps its digits.
  shaft.txtParameter[1] = "7.3";
  Fixture g(shaft);
  EXPECT_EQ(g.model.Inputs().duty[0].power, "7.3");
  EXPECT_EQ(Fixture(testing::BallBearingShaft()).model.BearingText(1), "角接触球轴承（球轴承）  Cr = 50 kN");
}

// The main window's own caption comes back when the life is not modified:
// one condition at its power and speed, 90 % and aISO = 1.
TEST(ModifiedLifeModel, OneConditionWithoutModificationShowsTheMainWindowsCaptions) {
  for (const ShaftInputs& shaft : {SpurGearShaft(), testing::BallBearingShaft()}) {
    cli::MainWindowModel main(kComma);
    main.boxes = shaft;
    ASSERT_EQ(main.Compute(), LifeRunOutcome::Completed);
    Fixture f(shaft, kComma);
    f.model.SetWithAiso(false);
    ASSERT_TRUE(f.model.Compute()) << f.LastMessage();
    EXPECT_EQ(f.model.Results().combinedLnm[0], main.lblResultA);
    EXPECT_EQ(f.model.Results().combinedLnm[1], main.lblResultB);
    EXPECT_EQ(f.model.Results().combinedL10[0], main.lblResultA);
  }
  Fixture f;
  f.model.SetWithAiso(false);
  ASSERT_TRUE(f.model.Compute());
  EXPECT_EQ(f.model.Results().combinedLnm[0], "A轴承:4859 万小时");
  EXPECT_EQ(f.model.Results().combinedLnm[1], "B轴承:1144 万小时");
}

// a1 scales the life and nothing else: 0.25 × 48,586,364 h = 12,146,591 h,
// 0.25 × 11,435,949 h = 2,858,987 h; 0.077 × … = 3,741,150 h and 880,568 h.
TEST(ModifiedLifeModel, ReliabilityRowsScaleTheLife) {
  struct Case {
    int row;
    const char* a, *b;
  };
  const Case cases[] = {
      {0, "A轴承:4859 万小时", "B轴承:1144 万小时"},
      {5, "A轴承:1215 万小时", "B轴承:285.9 万小时"},
      {13, "A轴承:374.1 万小时", "B轴承:88.1 万小时"},  // above 10^5 h: one decimal
  };
  for (const Case& c : cases) {
    Fixture f;
    f.model.SetWithAiso(false);
    f.model.ChooseReliability(c.row);
    ASSERT_TRUE(f.model.Compute());
    EXPECT_EQ(f.model.Results().combinedLnm[0], c.a) << c.row;
    EXPECT_EQ(f.model.Results().combinedLnm[1], c.b) << c.row;
    EXPECT_EQ(f.model.Results().combinedL10[0], "A轴承:4859 万小时");
  }
}

TEST(ModifiedLifeModel, BadInputIsRefusedWithAMessageNamingTheBox) {
  struct Case {
    const char* what;
    void (*change)(ModifiedLifeModel&);
    const char* message;
    Box box;
  };
  const Case cases[] = {
      {"empty C0", [](ModifiedLifeModel& m) { m.TypeText({Field::C0, 0}, ""); }, "A轴承 C0：请输入一个数。",
       {Field::C0, 0}},
      {"not a number", [](ModifiedLifeModel& m) { m.TypeText({Field::Bore, 1}, "6O"); },
       "B轴承 内径 d：“6O”不是一个数。", {Field::Bore, 1}},
      {"the other decimal sign", [](ModifiedLifeModel& m) { m.TypeText({Field::Nu, 0}, "12,5"); },
       "A轴承 ν：“12,5”不是一个数。", {Field::Nu, 0}},
      {"outside not beyond the bore", [](ModifiedLifeModel& m) { m.TypeText({Field::Outside, 0}, "50"); },
       "A轴承 外径 D：须大于内径 d。", {Field::Outside, 0}},
      {"Cu beyond C0",
       [](ModifiedLifeModel& m) {
         m.ChooseCuEstimated(1, false);
         m.TypeText({Field::Cu, 1}, "151");
       },
       "B轴承 Cu：不能大于 C0（150 kN）。", {Field::Cu, 1}},
      {"eC outside its level",
       [](ModifiedLifeModel& m) { m.TypeText({Field::EC, 0}, "0.7"); },
       "A轴承 eC：一般清洁时须在 0.5 到 0.6 之间（dm < 100 mm）。", {Field::EC, 0}},
      {"eC above 1", [](ModifiedLifeModel& m) {
         m.ChooseEcFromTable(1, false);
         m.TypeText({Field::EC, 1}, "1.2");
       },
       "B轴承 eC：须不大于 1。", {Field::EC, 1}},
      {"grades the wrong way round",
       [](ModifiedLifeModel& m) {
         m.ChooseViscosityFromGrades(0, true);
         m.TypeText({Field::Nu40, 0}, "8.5");
         m.TypeText({Field::Nu100, 0}, "68");
         m.TypeText({Field::Temperature, 0}, "70");
       },
       "A轴承 ν40：须大于 ν100。", {Field::Nu40, 0}},
      {"a grade below D341's range",
       [](ModifiedLifeModel& m) {
         m.ChooseViscosityFromGrades(0, true);
         m.TypeText({Field::Nu40, 0}, "10");
         m.TypeText({Field::Nu100, 0}, "1.5");
         m.TypeText({Field::Temperature, 0}, "70");
       },
       "A轴承 ν100：须不小于 2。", {Field::Nu100, 0}},
      {"too hot for the oil",
       [](ModifiedLifeModel& m) {
         m.ChooseViscosityFromGrades(0, true);
         m.TypeText({Field::Nu40, 0}, "10");
         m.TypeText({Field::Nu100, 0}, "2.5");
         m.TypeText({Field::Temperature, 0}, "180");
       },
       "A轴承 工作温度：此温度下的粘度低于 2 mm²/s，超出 ASTM D341 粘温关系的适用范围。", {Field::Temperature, 0}},
      {"no speed", [](ModifiedLifeModel& m) { m.TypeText({Field::Speed, 0, 0}, "0"); }, "工况 1 转速 n：须大于 0。",
       {Field::Speed, 0, 0}},
      {"a second power not a number",
       [](ModifiedLifeModel& m) { m.TypeText({Field::Power, 0, 0}, "10/x"); }, "工况 1 功率 P：“x”不是一个数。",
       {Field::Power, 0, 0}},
      {"a share beyond 100", [](ModifiedLifeModel& m) { m.TypeText({Field::Share, 0, 0}, "120"); },
       "工况 1 时间份额：须不大于 100。", {Field::Share, 0, 0}},
      {"no share at all", [](ModifiedLifeModel& m) { m.TypeText({Field::Share, 0, 0}, "0"); },
       "工况 1 时间份额：各工况的时间份额之和为 0，至少一个工况须有份额。", {Field::Share, 0, 0}},
      {"a curve backwards", [](ModifiedLifeModel& m) { m.TypeText({Field::CurveTo}, "400"); },
       "曲线范围 到：须大于起点。", {Field::CurveTo}},
      {"a required life of nothing", [](ModifiedLifeModel& m) { m.TypeText({Field::RequiredLife}, "0"); },
       "要求寿命：须大于 0。", {Field::RequiredLife}},
      // ν = 12 at 50 r/min: ν1 = 45000 · 50^−0.83 / √70 = 209.179, κ = 0.05737.
      {"a film too thin", [](ModifiedLifeModel& m) { m.TypeText({Field::Speed, 0, 0}, "50"); },
       "工况 1：A轴承的粘度比 κ = ν/ν1 = 0.057（ν1 = 209.18 mm²/s）小于 0.1，超出 ISO 281 "
       "修正寿命计算方法的范围。请检查润滑油粘度。",
       {Field::Nu, 0}},
      {"no power at gear 1", [](ModifiedLifeModel& m) { m.TypeText({Field::Power, 0, 0}, "0/5"); },
       "工况 1 功率 P：须大于 0。", {Field::Power, 0, 0}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.FillBearings();
    ASSERT_TRUE(f.model.Compute()) << f.LastMessage();
    c.change(f.model);
    EXPECT_FALSE(f.model.Compute()) << c.what;
    EXPECT_EQ(f.LastMessage(), c.message) << c.what;
    EXPECT_EQ(f.port.asked.back().title, "Taliset");
    ASSERT_TRUE(f.model.ProblemBox().has_value()) << c.what;
    EXPECT_EQ(*f.model.ProblemBox(), c.box) << c.what;
    // The earlier results stay to be read, but not as current ones.
    EXPECT_TRUE(f.model.HasResults());
    EXPECT_FALSE(f.model.ResultsCurrent()) << c.what;
  }
}

TEST(ModifiedLifeModel, AShaftSystemTheComputeButtonRefusesIsNamedAsSuch) {
  ShaftInputs shaft = SpurGearShaft();
  shaft.txtParameter[0] = "";  // no record number
  Fixture f(shaft);
  f.FillBearings();
  EXPECT_FALSE(f.model.Compute());
  EXPECT_EQ(f.LastMessage(), "工况 1：主窗口的计算不能进行（编号不能为空字符串）。");
}

TEST(ModifiedLifeModel, SharesThatDoNotAddUpAreScaledWithANote) {
  Fixture f;
  f.FillBearings();
  f.model.TypeText({Field::Share, 0, 0}, "30");
  f.model.AddRow();
  f.model.TypeText({Field::Power, 0, 1}, "20");
  f.model.TypeText({Field::Speed, 0, 1}, "1000");
  f.model.TypeText({Field::Share, 0, 1}, "60");
  f.model.TypeText({Field::RequiredLife}, "50000000");
  ASSERT_TRUE(f.model.Compute()) << f.LastMessage();
  const ShownResults& r = f.model.Results();
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0][3], "33.333");
  EXPECT_EQ(r.rows[1][3], "66.667");
  ASSERT_FALSE(r.notes.empty());
  EXPECT_EQ(r.notes[0], "时间份额之和为 90 %，已按比例折算为 100 %。");
  // Miner over 1/3 at 10 kW and 2/3 at 20 kW: Lnm of A 143.8 million
  // hours (aISO 50 and 20.29), of B 34.5 million (50 and 20.71).
  EXPECT_EQ(r.verdict[0], "A轴承：满足要求（Lnm ≥ 50000000 h）");
  EXPECT_EQ(r.verdict[1], "B轴承：不满足要求（Lnm < 50000000 h）");
}

TEST(ModifiedLifeModel, PastedSpreadsheetRowsFillTheTableUpToTwentyConditions) {
  Fixture f;
  f.model.Paste(0, 0, "10\t1000\t50\r\n20\t1500\t50\r\n");
  ASSERT_EQ(f.model.Inputs().duty.size(), 2u);
  EXPECT_EQ(f.model.Inputs().duty[1], (DutyRow{"20", "1500", "50"}));
  EXPECT_TRUE(f.port.asked.empty());
  // Pasted at the speed column of row 2: speed and share, a row added.
  f.model.Paste(1, 1, "900\t30\n800\t20");
  ASSERT_EQ(f.model.Inputs().duty.size(), 3u);
  EXPECT_EQ(f.model.Inputs().duty[1], (DutyRow{"20", "900", "30"}));
  EXPECT_EQ(f.model.Inputs().duty[2], (DutyRow{"", "800", "20"}));
  // 25 lines from the top with a fourth column: twenty rows, the rest told.
  std::string many;
  for (int i = 1; i <= 25; ++i) many += std::to_string(i) + "\t1000\t4\tx\n";
  f.model.Paste(0, 0, many);
  EXPECT_EQ(f.model.Inputs().duty.size(), 20u);
  EXPECT_EQ(f.model.Inputs().duty[19].power, "20");
  EXPECT_FALSE(f.model.AddRowEnabled());
  EXPECT_EQ(f.LastMessage(),
            "粘贴的数据超出工况表：多出的 5 行未粘贴（最多 20 个工况），多出的 20 个单元格未粘贴（每行功率、转速、"
            "时间份额三列）。");
  f.model.AddRow();
  EXPECT_EQ(f.model.Inputs().duty.size(), 20u);
  for (int i = 0; i < 19; ++i) f.model.RemoveRow(0);
  EXPECT_EQ(f.model.Inputs().duty.size(), 1u);
  EXPECT_FALSE(f.model.RemoveRowEnabled());
  f.model.RemoveRow(0);
  EXPECT_EQ(f.model.Inputs().duty[0].power, "20");
}

TEST(ModifiedLifeModel, ResultsAreCurrentUntilAnInputOfEitherWindowChanges) {
  Fixture f;
  f.FillBearings();
  ASSERT_TRUE(f.model.Compute());
  EXPECT_TRUE(f.model.ResultsCurrent());
  f.model.TypeText({Field::Nu, 1}, "12");  // the same text: nothing changed
  EXPECT_TRUE(f.model.ResultsCurrent());
  f.model.TypeText({Field::Nu, 1}, "13");
  EXPECT_FALSE(f.model.ResultsCurrent());
  EXPECT_TRUE(f.model.HasResults());
  ASSERT_TRUE(f.model.Compute());
  f.model.ChooseCleanliness(0, 1);
  EXPECT_FALSE(f.model.ResultsCurrent());
  ASSERT_TRUE(f.model.Compute());
  f.model.ShaftSystemChanged();
  EXPECT_FALSE(f.model.ResultsCurrent());
  ASSERT_TRUE(f.model.Compute());
  f.model.AddRow();
  EXPECT_FALSE(f.model.ResultsCurrent());
}

// Found by the state machine: typed over itself, a text changes on the way
// (select all, "5", "50"), and results of the text in between were never
// computed.
TEST(ModifiedLifeModel, ATextTypedOverItselfStillTakesTheResultsCurrency) {
  Fixture f;
  f.FillBearings();
  ASSERT_TRUE(f.model.Compute());
  f.model.TypeText({Field::Bore, 0}, "5");
  f.model.TypeText({Field::Bore, 0}, "50");
  EXPECT_FALSE(f.model.ResultsCurrent());
}

TEST(ModifiedLifeModel, ContaminationFactorFollowsTheLevelAndTheBearingsSize) {
  Fixture f;
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0.55");
  f.model.TypeText({Field::Bore, 0}, "80");
  f.model.TypeText({Field::Outside, 0}, "140");  // dm 110: the second column
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0.7");
  EXPECT_EQ(f.model.CleanlinessRangeText(0), "0.6 … 0.8");
  EXPECT_EQ(f.model.DiameterText(0), "dm = 110 mm");
  f.model.ChooseCleanliness(0, 4);
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0.3");
  f.model.TypeText({Field::EC, 0}, "0.25");
  f.model.TypeText({Field::Outside, 0}, "110");  // dm 95: a value typed stays
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0.25");
  EXPECT_EQ(f.model.CleanlinessRangeText(0), "0.1 … 0.3");
  f.model.ChooseEcFromTable(0, false);
  EXPECT_FALSE(f.model.CleanlinessListEnabled(0));
  EXPECT_EQ(f.model.CleanlinessRangeText(0), "0 … 1");
  f.model.ChooseEcFromTable(0, true);
  EXPECT_EQ(f.model.Text({Field::EC, 0}), "0.2");
}

TEST(ModifiedLifeModel, DerivedValuesShownBeforeComputing) {
  Fixture f(SpurGearShaft(), kComma);
  f.model.TypeText({Field::Bore, 1}, "60");
  f.model.TypeText({Field::Outside, 1}, "140");
  f.model.TypeText({Field::C0, 1}, "150");
  // Roller, dm 100: Cu = 150 / 8.2 = 18.2927 kN.
  EXPECT_EQ(f.model.CuText(1), "Cu ≈ 18,293 kN");
  f.model.ChooseViscosityFromGrades(1, true);
  f.model.TypeText({Field::Nu40, 1}, "68");
  f.model.TypeText({Field::Nu100, 1}, "8,5");
  f.model.TypeText({Field::Temperature, 1}, "70");
  EXPECT_EQ(f.model.ViscosityText(1), "ν = 19,81 mm²/s");
  EXPECT_TRUE(f.model.Enabled({Field::Nu40, 1}));
  EXPECT_FALSE(f.model.Enabled({Field::Nu, 1}));
  EXPECT_FALSE(f.model.Enabled({Field::Cu, 1}));
  f.model.SetWithAiso(false);
  for (Field field : {Field::Bore, Field::C0, Field::Nu40, Field::EC}) EXPECT_FALSE(f.model.Enabled({field, 0}));
  EXPECT_TRUE(f.model.Enabled({Field::Power, 0, 0}));
}

TEST(ModifiedLifeModel, CurveAndItsPointsInTheWordsThePointerShows) {
  Fixture f;
  f.FillBearings();
  ASSERT_TRUE(f.model.Compute());
  ASSERT_EQ(f.model.Curve().size(), static_cast<std::size_t>(life::kCurvePoints));
  EXPECT_EQ(f.model.Curve().front().x, 500);
  EXPECT_EQ(f.model.Curve().back().x, 2000);
  EXPECT_TRUE(f.model.CurvePointText(0).starts_with("n = 500 r/min  A轴承 Lnm = ")) << f.model.CurvePointText(0);
  f.model.ChooseCurveOverPower(true);
  EXPECT_EQ(f.model.Inputs().curveFrom, "5");
  EXPECT_EQ(f.model.Inputs().curveTo, "20");
  ASSERT_TRUE(f.model.Compute());
  EXPECT_TRUE(f.model.CurvePointText(199).starts_with("P = 20 kW  A轴承 Lnm = ")) << f.model.CurvePointText(199);
  EXPECT_TRUE(f.model.ConditionPointText(0).starts_with("工况 1：P = 10 kW，n = 1000 r/min  A轴承 Lnm = "));
  f.model.TypeText({Field::CurveFrom}, "");
  f.model.TypeText({Field::CurveTo}, "");
  ASSERT_TRUE(f.model.Compute());
  EXPECT_TRUE(f.model.Curve().empty());
}

// ---------------------------------------------------------- properties --

// Lnm grows with the viscosity and the cleanliness and falls with the load,
// wherever the inputs lie in the standard's range.
RC_GTEST_PROP(ModifiedLifeProperties, LifeGrowsWithViscosityAndCleanlinessAndFallsWithLoad, ()) {
  const bool ball = *rc::gen::arbitrary<bool>();
  const life::RollingKind kind = ball ? life::RollingKind::Ball : life::RollingKind::Roller;
  const double kappa = *rc::gen::inRange(100, 5000) / 1000.0;
  const double x = *rc::gen::inRange(0, 3000) / 1000.0;
  const double more = *rc::gen::inRange(1, 500) / 1000.0;
  const double a = life::LifeModificationFactor(kind, kappa, x);
  RC_ASSERT(a >= 0.0999);
  RC_ASSERT(a <= 50.0);
  RC_ASSERT(life::LifeModificationFactor(kind, kappa + more, x) >= a);   // thicker film
  RC_ASSERT(life::LifeModificationFactor(kind, kappa, x + more) >= a);   // cleaner, or a lighter load
}

RC_GTEST_PROP(ModifiedLifeProperties, ThroughTheWindowLnmFallsWithPowerAndGrowsWithViscosityAndEc, ()) {
  const int power = *rc::gen::inRange(2, 60);
  const int nu = *rc::gen::inRange(8, 60);
  const int eC = *rc::gen::inRange(1, 9);
  const auto lnm = [](int p, int v, int e) {
    Fixture f;
    f.FillBearings();
    f.model.TypeText({Field::Power, 0, 0}, std::to_string(p));
    for (int b = 0; b < 2; ++b) {
      f.model.TypeText({Field::Nu, b}, std::to_string(v));
      f.model.ChooseEcFromTable(b, false);
      f.model.TypeText({Field::EC, b}, "0." + std::to_string(e));
    }
    RC_ASSERT(f.model.Compute());
    return f.model.Outcome()->Lnmh;
  };
  const auto base = lnm(power, nu, eC);
  const auto heavier = lnm(power + 1, nu, eC);
  const auto thicker = lnm(power, nu + 1, eC);
  const auto cleaner = lnm(power, nu, eC + 1);
  for (std::size_t b = 0; b < 2; ++b) {
    RC_ASSERT(heavier[b] < base[b]);
    RC_ASSERT(thicker[b] >= base[b]);
    RC_ASSERT(cleaner[b] >= base[b]);
  }
}

RC_GTEST_PROP(ModifiedLifeProperties, MinerOfEqualLivesIsThatLife, ()) {
  const auto count = *rc::gen::inRange<std::size_t>(1, 21);
  const double life = *rc::gen::inRange(1, 1000000) * 37.5;
  std::vector<double> shares, lives;
  for (std::size_t i = 0; i < count; ++i) {
    shares.push_back(*rc::gen::inRange(0, 100));
    lives.push_back(life);
  }
  double sum = 0;
  for (double q : shares) sum += q;
  RC_PRE(sum > 0);
  for (double& q : shares) q /= sum;
  const auto combined = life::MinerLife(shares, lives);
  RC_ASSERT(combined.has_value());
  RC_ASSERT(std::fabs(*combined - life) <= life * 1e-12);
}

}  // namespace
}  // namespace taliset::lifemodel
