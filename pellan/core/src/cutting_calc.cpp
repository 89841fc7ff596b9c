/*
 * Turns the four box texts into spindle speed and feed rate, reading each box only when its step
 * is reached: v and d are read and S is computed before fz and z are read, so a failure in the
 * speed step is reported even when the later boxes are empty. ReadBox checks one box and writes
 * its number through the out-parameter only when the box is usable. The Failed helpers build a
 * result whose S, F and caption keep their defaults. Arithmetic goes through Checked, so a step
 * whose result is not ok becomes a failure naming the box held responsible. The caption is formed
 * only after both rounded values exist.
 */
#include "pellan/cutting_calc.h"

#include <cmath>

#include "numtext/checked.h"

namespace pellan {

namespace {

using numtext::Checked;
using numtext::Fault;

// Only spaces and tabs count as blank; an empty string is blank too, because find_first_not_of
// then returns npos.
bool IsBlankText(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// A box's number, or the reason it cannot be used.
std::optional<CuttingFailure> ReadBox(const std::string& text, CuttingBox box,
                                      const numtext::NumberLocale& loc, double* value) {
  // Testing for blank first also guarantees that the indexing below finds a non-blank character.
  if (IsBlankText(text)) return CuttingFailure{box, CuttingProblem::Empty};
  // '&' starts a hexadecimal or octal integer for the general reader: not a
  // way anyone writes a cutting value.
  if (text[text.find_first_not_of(" \t")] == '&') return CuttingFailure{box, CuttingProblem::NotANumber};
  // An empty thousands separator switches grouping off.
  const numtext::Result<double> r = numtext::ParseLocaleNumber(text, {loc.decimal, ""});
  // Tested before the general check so that an overflowing number is reported as OutOfRange rather
  // than NotANumber.
  if (r.fault == Fault::Overflow) return CuttingFailure{box, CuttingProblem::OutOfRange};
  if (!r) return CuttingFailure{box, CuttingProblem::NotANumber};
  // "-0" passes here because it is not below 0.0; as a diameter it is caught later as
  // ZeroDiameter.
  if (r.value < 0.0) return CuttingFailure{box, CuttingProblem::Negative};
  // Runs after the sign test, so "-4" edges is reported as Negative. "0.999" and "2.5" fail here,
  // while "4.0" passes as four edges.
  if (box == CuttingBox::Edges && (r.value < 1.0 || r.value != std::floor(r.value)))
    return CuttingFailure{box, CuttingProblem::EdgesNotWhole};
  *value = r.value;
  return std::nullopt;
}

// S stays 0, F stays 0 and the caption stays empty.
CuttingResult Failed(CuttingBox box, CuttingProblem problem) {
  CuttingResult result;
  result.failure = CuttingFailure{box, problem};
  return result;
}

CuttingResult Failed(const CuttingFailure& failure) { return Failed(failure.box, failure.problem); }

}  // namespace

CuttingResult CuttingCalc(const CuttingTexts& texts, const numtext::NumberLocale& loc) {
  double v = 0.0;
  double d = 0.0;
  double fz = 0.0;
  double z = 0.0;

  // With v = 100 and d = 50: speedTerm = 100000, circumference = 157 and S = 636.9426751592357.
  if (auto f = ReadBox(texts.cuttingSpeed, CuttingBox::CuttingSpeed, loc, &v)) return Failed(*f);
  if (auto f = ReadBox(texts.diameter, CuttingBox::Diameter, loc, &d)) return Failed(*f);

  const Checked speedTerm = Checked(v) * 1000.0;
  if (!speedTerm.ok()) return Failed(CuttingBox::CuttingSpeed, CuttingProblem::OutOfRange);
  const Checked circumference = Checked(d) * 3.14;
  if (!circumference.ok()) return Failed(CuttingBox::Diameter, CuttingProblem::OutOfRange);
  // A zero diameter fails the division whatever v is (0/0 included).
  if (circumference.value() == 0.0) return Failed(CuttingBox::Diameter, CuttingProblem::ZeroDiameter);
  const Checked s = speedTerm / circumference;
  // Only a tiny diameter can drive the quotient beyond the range.
  if (!s.ok()) return Failed(CuttingBox::Diameter, CuttingProblem::SpeedOutOfRange);

  // Reached only once S is known, which is why a zero diameter wins over empty feed and edge
  // boxes.
  if (auto f = ReadBox(texts.feedPerTooth, CuttingBox::FeedPerTooth, loc, &fz)) return Failed(*f);
  if (auto f = ReadBox(texts.edges, CuttingBox::Edges, loc, &z)) return Failed(*f);

  // z * fz is formed first, then multiplied by S, and only the product is narrowed to single. An
  // overflow of z * fz also ends up here and is charged to the feed box. Example: 636.94267... *
  // 0.4 = 254.77707, held as 254.77706909179688f.
  const numtext::Result<float> feed = numtext::ToSingle(s * (Checked(z) * fz));
  if (!feed) return Failed(CuttingBox::FeedPerTooth, CuttingProblem::FeedOutOfRange);

  // Rounding can still fail for an S near the top of the double range, such as v = 1E303 with d =
  // 1, and this is reported like a speed overflow.
  const numtext::Result<double> shownS = numtext::RoundHalfEven(s.value(), 3);
  if (!shownS) return Failed(CuttingBox::Diameter, CuttingProblem::SpeedOutOfRange);
  const numtext::Result<float> shownF = numtext::RoundHalfEven(feed.value, 3);
  if (!shownF) return Failed(CuttingBox::FeedPerTooth, CuttingProblem::FeedOutOfRange);

  // S and F keep their full precision, and only the caption uses the rounded values.
  CuttingResult result;
  result.S = s.value();
  result.F = feed.value;
  result.caption = "  S=" + numtext::GeneralNumberText(shownS.value, loc) + "\n" +
                   "   F=" + numtext::GeneralNumberText(shownF.value, loc);
  return result;
}

std::string CuttingBoxLabel(CuttingBox box) {
  switch (box) {
    case CuttingBox::CuttingSpeed: return "切削速度";
    case CuttingBox::Diameter: return "工件直径";
    case CuttingBox::FeedPerTooth: return "进给量";
    case CuttingBox::Edges: return "刀具刃数";
  }
  return {};
}

std::string CuttingFailureText(const CuttingFailure& failure, const numtext::NumberLocale& loc) {
  const std::string name = CuttingBoxLabel(failure.box);
  switch (failure.problem) {
    case CuttingProblem::Empty: return "请输入" + name + "。";
    case CuttingProblem::NotANumber:
      // Gives the locale's own decimal sign, so a comma-decimal user is told to type ','.
      return name + "不是有效的数字，请重新输入（小数点用“" + loc.decimal + "”，不用千位分隔符）。";
    case CuttingProblem::Negative: return name + "不能为负数，请重新输入。";
    case CuttingProblem::EdgesNotWhole: return "刀具刃数应为正整数（1、2、3……），请重新输入。";
    case CuttingProblem::OutOfRange: return name + "超出数值范围，请重新输入。";
    case CuttingProblem::ZeroDiameter: return "工件直径不能为零。";
    case CuttingProblem::SpeedOutOfRange:
      return "主轴转速超出数值范围，请检查切削速度和工件直径。";
    case CuttingProblem::FeedOutOfRange:
      return "进给速度超出数值范围，请检查进给量和刀具刃数。";
  }
  return {};
}

}  // namespace pellan
