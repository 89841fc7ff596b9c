#include "quenby/drive_shaft.h"

#include <vector>

#include "numtext/checked.h"

namespace quenby {

namespace {

using numtext::Checked;
using numtext::Fault;
using numtext::Result;

struct BoxInfo {
  std::string_view name;
  std::string_view label;
  std::string_view defaultText;
};

// In the order of the Box enumeration.
constexpr std::array<BoxInfo, kBoxCount> kBoxes{{
    {"Text1_0", "发动机最高转速(r/min)：", "2600"},
    {"Text2_0", "发动机最大扭矩(N.m)：", "452"},
    {"Text3_0", "变速器一档传动比：", "7.31"},
    {"Text4_0", "变速器最高档传动比：", "1"},
    {"Text5_0", "传动轴两十字轴中心距(mm)：", "1380"},
    {"Text6_0", "传动轴外径(mm)：", "89"},
    {"Text7_0", "传动轴壁厚(mm)：", "4"},
    {"Text10_0", "发动机最高转速是最大功率时转速的倍数：", "1.2"},
    {"Text1_1", "花键底径(mm)：", "39"},
    {"Text2_1", "花键齿数(个)：", "14"},
    {"Text3_1", "花键齿最短工作长度(mm)：", "100"},
    {"Text4_1", "花键模数：", "3.0"},
    {"Text5_1", "花键各齿载荷不均匀系数：", "0.8"},
    {"Text8", "传动轴最高工作转速(r/min)：", ""},
    {"Text9", "传动轴临界转速(r/min)：", ""},
    {"Text11", "传动轴临界安全转速(r/min)：", ""},
    {"Label10_0", "", ""},
    {"Text12", "花键轴扭转应力(N/mm^2)：", ""},
    {"Text13", "花键齿侧的挤压应力(N/mm^2)：", ""},
    {"Label10_1", "", ""},
}};

const BoxInfo& Info(Box box) { return kBoxes[static_cast<std::size_t>(box)]; }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Pieces of the verdict sentences.  Blank runs are written as Blanks(n) so
// that their lengths can be read off directly.
const std::string kLead = "由计算结果可以看出：";
const std::string kUsable = "故此传动轴可以安全放心使用! ";               // ends in one blank
const std::string kRedesign = "故此传动轴不满足设计要求，请重新设计调整参数！";  // no blank

// The boxes as one check sees them.  The first problem stops the check:
// every later read gives 0 and every later write is skipped.
struct Steps {
  Boxes& boxes;
  const numtext::NumberLocale& user;
  std::optional<Problem> problem;

  // An input, read by the input rule; a refused text is a problem of its box.
  double Number(Box box) {
    if (problem) return 0.0;
    const InputNumber in = ReadInput(boxes.Text(box), user);
    if (in.problem) {
      problem = Problem{box, *in.problem};
      return 0.0;
    }
    return in.value;
  }
  // A result read back from its box.  The text was written by ResultText, so
  // it reads back unless its 15 digits rounded past the double range.
  double ReadBack(Box box) {
    if (problem) return 0.0;
    const Result<double> r = numtext::ParseLeadingNumber(boxes.Text(box));
    if (!r) {
      problem = Problem{box, Reason::ResultBeyondRange};
      return 0.0;
    }
    return r.value;
  }
  // A number that divides: 0 is refused.
  void NonZero(Box box, double value) {
    if (!problem && value == 0.0) problem = Problem{box, Reason::ZeroDivisor};
  }
  // Writes a result into its box, or notes that it could not be computed.
  void Write(Box box, const Result<double>& result) {
    if (problem) return;
    if (!result) {
      problem = Problem{box, Reason::ResultBeyondRange};
      return;
    }
    boxes.SetText(box, ResultText(result.value));
  }
};

Result<double> Rounded(Checked x) {
  const Result<double> v = numtext::ToDouble(x);
  if (!v) return v;
  return numtext::RoundHalfEven(v.value, 3);
}

}  // namespace

std::string_view BoxName(Box box) { return Info(box).name; }
std::string_view BoxLabel(Box box) { return Info(box).label; }
std::string_view DefaultText(Box box) { return Info(box).defaultText; }

TextBoxes::TextBoxes() {
  for (std::size_t i = 0; i < kBoxCount; ++i) texts_[i] = std::string(kBoxes[i].defaultText);
}

TextBoxes::TextBoxes(const Boxes& copyOf) {
  for (std::size_t i = 0; i < kBoxCount; ++i) texts_[i] = copyOf.Text(static_cast<Box>(i));
}

std::string TextBoxes::Text(Box box) const { return texts_[static_cast<std::size_t>(box)]; }

void TextBoxes::SetText(Box box, const std::string& text) {
  texts_[static_cast<std::size_t>(box)] = text;
}

InputNumber ReadInput(std::string_view text, const numtext::NumberLocale& user) {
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
    if (r.fault == Fault::Overflow) return {0.0, Reason::InputBeyondRange};
  }
  return {0.0, Reason::NotANumber};
}

std::string ProblemMessage(const Problem& problem, const numtext::NumberLocale& user) {
  std::string name(BoxLabel(problem.box));
  const std::string colon = "：";
  if (name.size() >= colon.size() && name.compare(name.size() - colon.size(), colon.size(), colon) == 0)
    name.erase(name.size() - colon.size());
  const std::string quoted = "“" + name + "”";
  switch (problem.reason) {
    case Reason::EmptyInput:
      return "请输入" + quoted + "。";
    case Reason::NotANumber: {
      std::string signs = "“.”";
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
  const Checked inner = Checked(D) - Checked(2.0) * t;
  const Checked root = numtext::Sqrt(numtext::Pow(inner, 2.0) + numtext::Pow(D, 2.0));
  return Rounded(Checked(1e8) * k * root / numtext::Pow(L, 2.0));
}

Result<double> CriticalSafeSpeed(double nk) { return Rounded(Checked(nk) / 1.43); }

Result<double> TorsionalStress(double T, double i1, double d) {
  return Rounded(Checked(T) * 16000.0 * i1 / (numtext::Pow(d, 3.0) * 3.1415926));
}

Result<double> CrushingStress(double T, double i1, double m, double z, double phi, double Ls) {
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
  if (nsafe > nmax) return head + "r/min" + Blanks(3) + ">" + speed + Blanks(13) + kUsable;
  return head + "r/min<" + speed + Blanks(16) + kRedesign + Blanks(1);
}

std::string SplineVerdict(double s, double c) {
  const bool torsionTooHigh = s >= 350.0;
  const bool crushingOutside = c <= 25.0 || c >= 50.0;
  const std::string torsion = kLead + Blanks(2) + "花键轴扭转应力" + VerdictNumber(s);
  const std::string outsideRange = " 不在25-50N.mm^2推荐范围之内" + Blanks(2) + kRedesign;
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

bool IsAsciiGraphic(char c) { return c > ' ' && c < 0x7f; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string VerdictDisplayText(std::string_view verdict) {
  std::string out;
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

std::optional<Problem> ShaftCheck(Boxes& boxes, const numtext::NumberLocale& user) {
  Steps in{boxes, user, {}};

  const double ne = in.Number(Box::Text1_0);
  const double itop = in.Number(Box::Text4_0);
  in.NonZero(Box::Text4_0, itop);
  if (!in.problem) in.Write(Box::Text8, HighestWorkingSpeed(ne, itop));

  const double k = in.Number(Box::Text10_0);
  const double D = in.Number(Box::Text6_0);
  const double t = in.Number(Box::Text7_0);
  const double L = in.Number(Box::Text5_0);
  in.NonZero(Box::Text5_0, L);
  if (!in.problem) in.Write(Box::Text9, CriticalSpeed(k, D, t, L));

  const double nk = in.ReadBack(Box::Text9);
  if (!in.problem) in.Write(Box::Text11, CriticalSafeSpeed(nk));

  const double nmax = in.ReadBack(Box::Text8);
  const double nsafe = in.ReadBack(Box::Text11);
  if (!in.problem) boxes.SetText(Box::Label10_0, ShaftVerdict(nmax, nsafe));
  return in.problem;
}

std::optional<Problem> SplineCheck(Boxes& boxes, const numtext::NumberLocale& user) {
  Steps in{boxes, user, {}};

  const double T = in.Number(Box::Text2_0);
  const double i1 = in.Number(Box::Text3_0);
  const double d = in.Number(Box::Text1_1);
  in.NonZero(Box::Text1_1, d);
  if (!in.problem) in.Write(Box::Text12, TorsionalStress(T, i1, d));

  const double m = in.Number(Box::Text4_1);
  const double z = in.Number(Box::Text2_1);
  const double phi = in.Number(Box::Text5_1);
  const double Ls = in.Number(Box::Text3_1);
  in.NonZero(Box::Text4_1, m);
  in.NonZero(Box::Text2_1, z);
  in.NonZero(Box::Text5_1, phi);
  in.NonZero(Box::Text3_1, Ls);
  if (!in.problem) in.Write(Box::Text13, CrushingStress(T, i1, m, z, phi, Ls));

  const double s = in.ReadBack(Box::Text12);
  const double c = in.ReadBack(Box::Text13);
  if (!in.problem) boxes.SetText(Box::Label10_1, SplineVerdict(s, c));
  return in.problem;
}

std::optional<Problem> TryChecks(const Boxes& boxes, const numtext::NumberLocale& user) {
  TextBoxes scratch(boxes);
  if (auto problem = ShaftCheck(scratch, user)) return problem;
  return SplineCheck(scratch, user);
}

}  // namespace quenby
