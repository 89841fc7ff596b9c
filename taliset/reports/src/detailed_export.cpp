#include "numtext/numtext.h"
#include "reports/reports.h"

namespace taliset::reports {

namespace {

// One value line: each value written by WriteFieldText, joined by commas.
template <class... T>
std::string Values(const T&... values) {
  return numtext::JoinFields({numtext::WriteFieldText(values)...});
}

std::string Life(float hours, bool skipped) {
  return skipped ? numtext::WriteFieldText(kLifeNotComputable) : numtext::WriteFieldText(hours);
}

}  // namespace

std::vector<std::string> DetailedExportLines(const ShaftSystemState& s, std::string_view number, bool assembleA,
                                             bool assembleB) {
  return {
      "坐标设定: Y-齿轮1所受圆周力方向; Z-齿轮1所受径向力方向",
      "          X-轴承A指向轴承B方向",
      "-------------------------------------------------------",
      "编号:" + ColumnItem("编号:", 8) + std::string(number),
      "P1,P2,n,T1,T2,L,ALFA //",
      Values(s.P1, s.P2, s.n, s.T1, s.T2, s.L, s.ALFA),
      "齿轮参数",
      "轴向力方向 -1无轴向力,1向左,0向右",
      "L1,d1,BTA1,ALFA1,Fa1方向,L2,d2,BTA2,ALFA2,Fa2方向 //",
      Values(s.L1, s.d1, s.BTA1, s.ALFA1, s.Fa1Dir, s.L2, s.d2, s.BTA2, s.ALFA2, s.Fa2Dir),
      "轴承参数",
      "轴承类型 0调心轴承,1单列圆锥轴承,2配对圆锥轴承,3圆柱滚子轴承,4角接触球轴承",
      "A型号,类型,e,Y1,Y2,Cr //",
      Values(std::string_view(s.ModelA), s.TypeA, s.eA, s.Y1A, s.Y2A, s.CrA),
      "",
      "B型号,类型,e,Y1,Y2,Cr //",
      Values(std::string_view(s.ModelB), s.TypeB, s.eB, s.Y1B, s.Y2B, s.CrB),
      "装配形式 //",
      "前一项若为TRUE,表示面对面安装或A游动,后一项若为TRUE,表示背对背安装或B游动",
      Values(assembleA, assembleB),
      "是否考虑自重影响及自重 //",
      "前一项为0不考虑，1考虑,后一项为自重",
      Values(s.WeightFlag, s.G),
      "详细计算数据:",
      "齿轮受力",
      "Ft1,Fr1,Fa1,Ft2,Fr2,Fa2 //",
      Values(s.Ft1, s.Fr1, s.Fa1, s.Ft2, s.Fr2, s.Fa2),
      "齿轮2受力分解",
      "Ft2y,Ft2z,Fr2y,Fr2z //",
      Values(s.Ft2y, s.Ft2z, s.Fr2y, s.Fr2z),
      "轴承受力(分别在X-Z平面,X-Y平面)",
      "RxzB,RxzA,RxyB,RxyA //",
      Values(s.RxzB, s.RxzA, s.RxyB, s.RxyA),
      "内部轴向力",
      "Sa,Sb //",
      Values(s.Sa, s.Sb),
      "轴承A受力",
      "RA,FA,PA //",
      Values(s.RA, s.FA, s.PA),
      "轴承B受力",
      "RB,FB,PB //",
      Values(s.RB, s.FB, s.PB),
      "轴承寿命",
      "LhA,LhB //",
      numtext::JoinFields({Life(s.LhA, s.LifeSkippedA), Life(s.LhB, s.LifeSkippedB)}),
  };
}

std::string DetailedExportBytes(const ShaftSystemState& s, std::string_view number, bool assembleA,
                                bool assembleB) {
  GbkLineWriter w;
  for (const auto& line : DetailedExportLines(s, number, assembleA, assembleB)) w.Line(line);
  return w.bytes();
}

}  // namespace taliset::reports
