// The calculation report's section on the modified life: present with
// current results only, the window's own texts in its tables, the curve as
// the next figure.
#include <gtest/gtest.h>

#include "reports/modified_life_report.h"

namespace taliset::reports {
namespace {

using lifemodel::Field;

ShaftInputs SpurGearShaft() {
  ShaftInputs in;
  in.txtParameter = {"R-1", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  return in;
}

TEST(ModifiedLifeReport, SectionOfCurrentResultsWithTheirTablesAndTheCurve) {
  lifemodel::FixedShaftSystem shaft(SpurGearShaft());
  lifemodel::ModifiedLifeModel model(shaft, numtext::NumberLocale::FullStop());
  suitemodel::RecordingPort port;
  model.SetUserPort(&port);
  report::Document doc;
  EXPECT_FALSE(AddModifiedLifeSection(doc, model));  // nothing computed
  EXPECT_TRUE(doc.blocks.empty());

  model.SetWithAiso(false);
  model.TypeText({Field::RequiredLife}, "20000");
  ASSERT_TRUE(model.Compute());
  ASSERT_TRUE(AddModifiedLifeSection(doc, model));
  ASSERT_GE(doc.blocks.size(), 7u);
  EXPECT_EQ(doc.blocks[0].text, "三、修正额定寿命（ISO 281:2007 / GB/T 6391-2010）");
  const report::Table& a = doc.blocks[3].table;
  EXPECT_EQ(a.caption, "各工况寿命：A 轴承");
  EXPECT_EQ(a.header, (std::vector<std::string>{"工况", "P (kW)", "n (r/min)", "份额 (%)", "P_A (N)", "L10h_A (h)",
                                               "κ_A", "aISO_A", "Lnm_A (h)"}));
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_EQ(a.rows[0][0], "1");
  EXPECT_EQ(a.rows[0][4], "1149.742");  // the equivalent load of the compute button
  const report::Table& combined = doc.blocks[5].table;
  EXPECT_EQ(combined.rows[1], (std::vector<std::string>{"修正额定寿命 Lnm", "4859 万小时", "1144 万小时"}));
  EXPECT_EQ(doc.blocks[6].text, "A轴承：满足要求（Lnm ≥ 20000 h）\nB轴承：满足要求（Lnm ≥ 20000 h）");
  EXPECT_EQ(doc.blocks.back().kind, report::Block::Kind::Figure);
  EXPECT_EQ(doc.blocks.back().figure.caption, "修正寿命 Lnm 随转速的变化（对数坐标；○ A、□ B 为各工况）");

  // Not current any more: no section.
  model.ShaftSystemChanged();
  report::Document later;
  EXPECT_FALSE(AddModifiedLifeSection(later, model));
  EXPECT_TRUE(later.blocks.empty());
}

}  // namespace
}  // namespace taliset::reports
