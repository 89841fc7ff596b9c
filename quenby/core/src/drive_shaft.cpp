#include "quenby/drive_shaft.h"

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
  std::optional<Problem> problem;

  // The number of a box; a text beyond the double range is a problem of
  // that box for `reason`.
  double Parse(Box box, Reason reason) {
    if (problem) return 0.0;
    const Result<double> r = numtext::ParseLeadingNumber(boxes.Text(box));
    if (!r) {
      problem = Problem{box, reason};
      return 0.0;
    }
    return r.value;
  }
  // An input; one beyond the double range is refused at its box.
  double Number(Box box) { return Parse(box, Reason::InputBeyondRange); }
  // A number that divides: 0 is refused.
  void NonZero(Box box, double value) {
    if (!problem && value == 0.0) problem = Problem{box, Reason::ZeroDivisor};
  }
  // A result read back from its box.  The text was written by ResultText, so
  // it reads back unless its 15 digits rounded past the double range.
  double ReadBack(Box box) { return Parse(box, Reason::ResultBeyondRange); }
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

std::string ProblemMessage(const Problem& problem) {
  std::string name(BoxLabel(problem.box));
  const std::string colon = "：";
  if (name.size() >= colon.size() && name.compare(name.size() - colon.size(), colon.size(), colon) == 0)
    name.erase(name.size() - colon.size());
  const std::string quoted = "“" + name + "”";
  switch (problem.reason) {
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

std::optional<Problem> ShaftCheck(Boxes& boxes) {
  Steps in{boxes, {}};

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

std::optional<Problem> SplineCheck(Boxes& boxes) {
  Steps in{boxes, {}};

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

std::optional<Problem> TryChecks(const Boxes& boxes) {
  TextBoxes scratch(boxes);
  if (auto problem = ShaftCheck(scratch)) return problem;
  return SplineCheck(scratch);
}

}  // namespace quenby
