#include "corvane/main_parameters.h"

#include "numtext/checked.h"
#include "numtext/gbk.h"

namespace corvane {

using numtext::LeadingNumber;

Outcome<MainParameterText> MainParameterLines(const MainParameterFields& f,
                                              std::string_view lubricationMethod) {
  // The file's chain speed is the double-precision one, not the single of the
  // speed check, and it is written whether or not the check was run.
  const numtext::Checked speed =
      LeadingNumber(f.z1) * LeadingNumber(f.n1) * LeadingNumber(f.p) / 60000.0;
  if (!speed.ok()) return Outcome<MainParameterText>::Fail(speed.fault());
  // Every other number in the file is a box text with the full stop; the
  // speed uses it too so that the file reads the same throughout.
  const std::string speedText =
      numtext::GeneralNumberText(speed.value(), numtext::NumberLocale::FullStop());

  return {MainParameterText{
      "电动机功率P为" + f.P + "KW",
      "主动轮转速n1为" + f.n1 + "r/min",
      "从动轮转速n2为" + f.n2 + "r/min",
      "链排数为" + f.zp + "排",
      "链速v为" + speedText + "m/s",
      "主动轮齿数z1为" + f.z1,
      "从动轮齿数z2为" + f.z2,
      "传动比i为" + f.i,
      "中心距a为 " + f.a + "mm",
      "链节数Lp为" + f.Lp,
      "链节距p为" + f.p + "mm",
      "工作拉力F1为" + f.F1 + "N",
      "轴上载荷Fq为" + f.Fq + "N",
      "润滑方式为" + std::string(lubricationMethod),
  }};
}

std::string MainParameterFileImage(const MainParameterText& lines) {
  std::string image;
  for (const std::string& line : lines) {
    image += numtext::Utf8ToGbk(line);
    image += "\r\n";
  }
  return image;
}

}  // namespace corvane
