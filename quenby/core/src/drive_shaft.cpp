/*
 * Implements the shaft and spline checks. kQuantities gives each quantity its caption and starting
 * text, HeldTexts keeps the texts in memory, and ReadInput turns an input text into a number or a
 * Reason. Each check walks its steps through a Steps value that records the first problem; after
 * that every read gives 0 and every write does nothing, so a check stops at its first fault
 * without early returns. The formulas use numtext's Checked arithmetic so that faults surface as
 * results, and each value passes through Rounded before it is written. The verdict builders
 * produce fixed sentences, and VerdictDisplayText keeps their line wrapping from splitting a
 * number from its unit.
 */
#include "quenby/drive_shaft.h"

#include <vector>

#include "numtext/checked.h"

namespace quenby {

namespace {

using numtext::Checked;
using numtext::Fault;
using numtext::Result;

struct QuantityInfo {
  std::string_view label;
  std::string_view defaultText;
};

// In the order of the Quantity enumeration.
constexpr std::array<QuantityInfo, kQuantityCount> kQuantities{{
    {"发动机最高转速(r/min)：", "2600"},
    {"发动机最大扭矩(N.m)：", "452"},
    {"变速器一档传动比：", "7.31"},
    {"变速器最高档传动比：", "1"},
    {"传动轴两十字轴中心距(mm)：", "1380"},
    {"传动轴外径(mm)：", "89"},
    {"传动轴壁厚(mm)：", "4"},
    {"发动机最高转速是最大功率时转速的倍数：", "1.2"},
    {"花键底径(mm)：", "39"},
    {"花键齿数(个)：", "14"},
    {"花键齿最短工作长度(mm)：", "100"},
    {"花键模数：", "3.0"},
    {"花键各齿载荷不均匀系数：", "0.8"},
    {"传动轴最高工作转速(r/min)：", ""},
    {"传动轴临界转速(r/min)：", ""},
    {"传动轴临界安全转速(r/min)：", ""},
    {"", ""},
    {"花键轴扭转应力(N/mm^2)：", ""},
    {"花键齿侧的挤压应力(N/mm^2)：", ""},
    {"", ""},
}};

// Indexes by the enumeration value, so kQuantities must list its rows in exactly the enum order,
// with shaftVerdict between nsafe and tau.
const QuantityInfo& Info(Quantity quantity) { return kQuantities[static_cast<std::size_t>(quantity)]; }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Pieces of the verdict sentences.  Blank runs are written as Blanks(n) so
// that their lengths can be read off directly.
const std::string kLead = "由计算结果可以看出：";
const std::string kUsable = "故此传动轴可以安全放心使用! ";               // ends in one blank
const std::string kRedesign = "故此传动轴不满足设计要求，请重新设计调整参数！";  // no blank

// The texts as one check sees them.  The first problem stops the check:
// every later read gives 0 and every later write is skipped.
struct Steps {
  Texts& texts;
  const numtext::NumberLocale& user;
  // Set by the first failing read, zero test or write and never replaced afterwards, so the
  // problem reported is the first one met in the check's own order.
  std::optional<Problem> problem;

  // An input, read by the input rule; a refused text is a problem of its quantity.
  double Number(Quantity quantity) {
    // Returning 0 without reading keeps a later input's fault from replacing the first one.
    if (problem) return 0.0;
    const InputNumber in = ReadInput(texts.Text(quantity), user);
    if (in.problem) {
      problem = Problem{quantity, *in.problem};
      return 0.0;
    }
    return in.value;
  }
  // A result read back from its text.  The text was written by ResultText, so
  // it reads back unless its 15 digits rounded past the double range.
  double ReadBack(Quantity quantity) {
    if (problem) return 0.0;
    // The plain parser is used here, not ReadInput, because ResultText wrote the text with the
    // full stop whatever the user's locale.
    const Result<double> r = numtext::ParseLeadingNumber(texts.Text(quantity));
    if (!r) {
      problem = Problem{quantity, Reason::ResultBeyondRange};
      return 0.0;
    }
    return r.value;
  }
  // A number that divides: 0 is refused.
  void NonZero(Quantity quantity, double value) {
    // Does nothing once a problem is set: with ne empty and itop 0, the report is EmptyInput on
    // ne, not ZeroDivisor on itop.
    if (!problem && value == 0.0) problem = Problem{quantity, Reason::ZeroDivisor};
  }
  // Writes a result as its text, or notes that it could not be computed.
  void Write(Quantity quantity, const Result<double>& result) {
    if (problem) return;
    if (!result) {
      problem = Problem{quantity, Reason::ResultBeyondRange};
      return;
    }
    texts.SetText(quantity, ResultText(result.value));
  }
};

Result<double> Rounded(Checked x) {
  const Result<double> v = numtext::ToDouble(x);
  if (!v) return v;
  return numtext::RoundHalfEven(v.value, 3);
}

}  // namespace

std::string_view QuantityLabel(Quantity quantity) { return Info(quantity).label; }
std::string_view DefaultText(Quantity quantity) { return Info(quantity).defaultText; }

HeldTexts::HeldTexts() {
  // Same index order as the enumeration: inputs start at the window's values, and results and
  // verdicts start empty.
  for (std::size_t i = 0; i < kQuantityCount; ++i) texts_[i] = std::string(kQuantities[i].defaultText);
}

HeldTexts::HeldTexts(const Texts& copyOf) {
  // Copies through the Texts interface, so any implementation can be snapshotted; TryChecks relies
  // on this.
  for (std::size_t i = 0; i < kQuantityCount; ++i) texts_[i] = copyOf.Text(static_cast<Quantity>(i));
}

std::string HeldTexts::Text(Quantity quantity) const { return texts_[static_cast<std::size_t>(quantity)]; }

void HeldTexts::SetText(Quantity quantity, const std::string& text) {
  texts_[static_cast<std::size_t>(quantity)] = text;
}

InputNumber ReadInput(std::string_view text, const numtext::NumberLocale& user) {
  // Only blanks and tabs count as empty; any other whitespace goes on to parsing.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return {0.0, Reason::EmptyInput};
  // An '&' starts a hexadecimal or octal integer for the general reader;
  // no engineer types a shaft dimension that way.
  const std::size_t first = text.find_first_not_of(" \t");
  if (text[first] == '&') return {0.0, Reason::NotANumber};
  // An empty thousands separator switches grouping off.
  std::vector<numtext::NumberLocale> readings{{".", ""}};
  if (!user.decimal.empty() && user.decimal != ".") readings.push_back({user.decimal, ""});
  for (const numtext::NumberLocale& loc : readings) {
    const Result<double> r = numtext::ParseLocaleNumber(text, loc);
    if (r) return {r.value, std::nullopt};
    // An overflow stops at once as InputBeyondRange; any other failure tries the next reading, and
    // failing all of them gives NotANumber.
    if (r.fault == Fault::Overflow) return {0.0, Reason::InputBeyondRange};
  }
  return {0.0, Reason::NotANumber};
}

std::string ProblemMessage(const Problem& problem, const numtext::NumberLocale& user) {
  // The quantity is named by its caption without the trailing full-width colon, so "花键模数：" is
  // quoted as “花键模数”.
  std::string name(QuantityLabel(problem.quantity));
  const std::string colon = "：";
  if (name.size() >= colon.size() && name.compare(name.size() - colon.size(), colon.size(), colon) == 0)
    name.erase(name.size() - colon.size());
  const std::string quoted = "“" + name + "”";
  switch (problem.reason) {
    case Reason::EmptyInput:
      return "请输入" + quoted + "。";
    case Reason::NotANumber: {
      std::string signs = "“.”";
      // This lists the user's sign before the full stop, matching the two readings ReadInput
      // tries.
      if (!user.decimal.empty() && user.decimal != ".") signs = "“" + user.decimal + "”或" + signs;
      return quoted + "不是一个数字，请重新输入（小数点用" + signs + "，不用千位分隔符）。";
    }
    case Reason::ZeroDivisor:
      return quoted + "为0，不能作除数，请重新输入。";
    case Reason::InputBeyondRange:
      return quoted + "的数值超出范围，请重新输入。";
    case Reason::ResultBeyondRange:
      return quoted + "的计算结果超出数值范围，请检查输入数据。";
  }
  return quoted;
}

// ----------------------------------------------------------- the steps --

Result<double> HighestWorkingSpeed(double ne, double itop) {
  return Rounded(Checked(ne) * 1.15 / itop);
}

Result<double> CriticalSpeed(double k, double D, double t, double L) {
  // On the defaults, inner = 89 - 8 = 81, root = sqrt(6561 + 7921) = sqrt(14482), about 120.34,
  // and nk = 1e8 * 1.2 * 120.34 / 1904400, about 7582.94.
  const Checked inner = Checked(D) - Checked(2.0) * t;
  const Checked root = numtext::Sqrt(numtext::Pow(inner, 2.0) + numtext::Pow(D, 2.0));
  return Rounded(Checked(1e8) * k * root / numtext::Pow(L, 2.0));
}

Result<double> CriticalSafeSpeed(double nk) { return Rounded(Checked(nk) / 1.43); }

Result<double> TorsionalStress(double T, double i1, double d) {
  // On the defaults, 452 * 16000 * 7.31 / (59319 * 3.1415926), about 283.68.
  return Rounded(Checked(T) * 16000.0 * i1 / (numtext::Pow(d, 3.0) * 3.1415926));
}

Result<double> CrushingStress(double T, double i1, double m, double z, double phi, double Ls) {
  // On the defaults the divisor is 9 * (196 * 0.8) * 100 = 141120, and sigma = 6608240 / 141120,
  // about 46.83.
  const Checked divisor = numtext::Pow(m, 2.0) * (numtext::Pow(z, 2.0) * phi) * Ls;
  return Rounded(Checked(T) * 2000.0 * i1 / divisor);
}

std::string ResultText(double value) {
  return numtext::GeneralNumberText(value, numtext::NumberLocale::FullStop());
}

std::string VerdictNumber(double value) { return numtext::BasicNumberText(value).substr(0, 8); }

std::string ShaftVerdict(double nmax, double nsafe) {
  const std::string head = kLead + Blanks(17) + "(安全转速)" + VerdictNumber(nsafe);
  const std::string speed = VerdictNumber(nmax) + "r/min(理论规定转速)";
  // With the defaults, nsafe of about 5302.75 (7582.94 / 1.43) exceeds nmax 2990, so the usable
  // sentence is chosen; equal values take the redesign sentence.
  if (nsafe > nmax) return head + "r/min" + Blanks(3) + ">" + speed + Blanks(13) + kUsable;
  return head + "r/min<" + speed + Blanks(16) + kRedesign + Blanks(1);
}

std::string SplineVerdict(double s, double c) {
  const bool torsionTooHigh = s >= 350.0;
  const bool crushingOutside = c <= 25.0 || c >= 50.0;
  const std::string torsion = kLead + Blanks(2) + "花键轴扭转应力" + VerdictNumber(s);
  const std::string outsideRange = " 不在25-50N.mm^2推荐范围之内" + Blanks(2) + kRedesign;
  // The case where both limits fail is tested first, so that neither single-fault sentence hides
  // the other; the defaults, s about 283.68 and c about 46.83, reach the accepted sentence at the
  // end.
  if (torsionTooHigh && crushingOutside)
    return kLead + Blanks(3) + "扭转应力" + VerdictNumber(s) + "超过额定值350N/mm^2，而且挤压应力" +
           VerdictNumber(c) + outsideRange;
  if (torsionTooHigh)
    return torsion + "N/mm^2 > 350 N/mm^2(额定扭转应力)" + Blanks(4) + kRedesign + Blanks(1);
  if (crushingOutside) return kLead + Blanks(3) + "挤压应力" + VerdictNumber(c) + outsideRange;
  return torsion + "N/mm^2 < 350 N/mm^2(额定扭转应力)" + Blanks(3) + "而且挤压应力" +
         VerdictNumber(c) + " 在25-50N.mm^2推荐范围之内" + Blanks(13) + kUsable;
}

namespace {

const std::string kWordJoiner = "\u2060";
const std::string kNoBreakSpace = "\u00a0";

// Bytes of multi-byte UTF-8 characters fail this test whether char is signed (negative) or
// unsigned (above 0x7f), so no joiner goes inside or next to the Chinese text.
bool IsAsciiGraphic(char c) { return c > ' ' && c < 0x7f; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string VerdictDisplayText(std::string_view verdict) {
  std::string out;
  // This is only a size hint: each joiner adds three UTF-8 bytes, so the string may still grow
  // past it.
  out.reserve(verdict.size() * 2);
  for (std::size_t i = 0; i < verdict.size(); ++i) {
    const char c = verdict[i];
    const bool hasNext = i + 1 < verdict.size();
    // "350 N/mm^2": the blank between a number and its unit does not break.
    if (c == ' ' && i > 0 && IsAsciiDigit(verdict[i - 1]) && hasNext && IsAsciiLetter(verdict[i + 1])) {
      out += kNoBreakSpace;
      continue;
    }
    out += c;
    // Inside an ASCII word every position is joined; line breaking then
    // only finds the blanks and the edges of the Chinese text.
    if (IsAsciiGraphic(c) && hasNext && IsAsciiGraphic(verdict[i + 1])) out += kWordJoiner;
  }
  return out;
}

// Drops every word joiner and turns every no-break space back into a blank, which undoes
// VerdictDisplayText for a verdict that contains neither character itself.
std::string VerdictFromDisplayText(std::string_view display) {
  std::string out;
  out.reserve(display.size());
  for (std::size_t i = 0; i < display.size();) {
    if (display.substr(i).starts_with(kWordJoiner)) {
      i += kWordJoiner.size();
    } else if (display.substr(i).starts_with(kNoBreakSpace)) {
      out += ' ';
      i += kNoBreakSpace.size();
    } else {
      out += display[i++];
    }
  }
  return out;
}

// Inputs are read in this order, so an input's refusal is reported at its first read: itop is
// tested for zero only after ne is read, and L only after k, D and t.
std::optional<Problem> ShaftCheck(Texts& texts, const numtext::NumberLocale& user) {
  Steps in{texts, user, {}};

  const double ne = in.Number(Quantity::ne);
  const double itop = in.Number(Quantity::itop);
  in.NonZero(Quantity::itop, itop);
  if (!in.problem) in.Write(Quantity::nmax, HighestWorkingSpeed(ne, itop));

  const double k = in.Number(Quantity::k);
  const double D = in.Number(Quantity::D);
  const double t = in.Number(Quantity::t);
  const double L = in.Number(Quantity::L);
  in.NonZero(Quantity::L, L);
  if (!in.problem) in.Write(Quantity::nk, CriticalSpeed(k, D, t, L));

  const double nk = in.ReadBack(Quantity::nk);
  if (!in.problem) in.Write(Quantity::nsafe, CriticalSafeSpeed(nk));

  const double nmax = in.ReadBack(Quantity::nmax);
  const double nsafe = in.ReadBack(Quantity::nsafe);
  // The verdict is written only when every step succeeded; on a problem it keeps whatever text it
  // held before.
  if (!in.problem) texts.SetText(Quantity::shaftVerdict, ShaftVerdict(nmax, nsafe));
  return in.problem;
}

std::optional<Problem> SplineCheck(Texts& texts, const numtext::NumberLocale& user) {
  Steps in{texts, user, {}};

  const double T = in.Number(Quantity::T);
  const double i1 = in.Number(Quantity::i1);
  const double d = in.Number(Quantity::d);
  in.NonZero(Quantity::d, d);
  if (!in.problem) in.Write(Quantity::tau, TorsionalStress(T, i1, d));

  const double m = in.Number(Quantity::m);
  const double z = in.Number(Quantity::z);
  const double phi = in.Number(Quantity::phi);
  const double Ls = in.Number(Quantity::Ls);
  // All four inputs are read before any is tested, so a refused Ls text is reported ahead of a
  // zero m; among zeros, the first in the order m, z, phi, Ls wins.
  in.NonZero(Quantity::m, m);
  in.NonZero(Quantity::z, z);
  in.NonZero(Quantity::phi, phi);
  in.NonZero(Quantity::Ls, Ls);
  if (!in.problem) in.Write(Quantity::sigma, CrushingStress(T, i1, m, z, phi, Ls));

  const double s = in.ReadBack(Quantity::tau);
  const double c = in.ReadBack(Quantity::sigma);
  if (!in.problem) texts.SetText(Quantity::splineVerdict, SplineVerdict(s, c));
  return in.problem;
}

std::optional<Problem> TryChecks(const Texts& texts, const numtext::NumberLocale& user) {
  HeldTexts scratch(texts);
  // A shaft problem is returned at once, so the spline inputs are not examined; both checks run on
  // the one scratch copy, and the spline check sees the texts the shaft check wrote.
  if (auto problem = ShaftCheck(scratch, user)) return problem;
  return SplineCheck(scratch, user);
}

}  // namespace quenby
