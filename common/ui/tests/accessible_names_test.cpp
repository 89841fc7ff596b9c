// The screen-reader check the window tests rely on, shown on a small window:
// a box in a group box without a buddy label is announced as the frame's
// title, which the check must catch.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "suitetest/accessible_names.h"
#include "suiteui/look.h"

namespace {

TEST(AccessibleNames, BoxesAreHeardByTheirBuddyLabelsAndOthersAreReported) {
  QWidget window;
  auto* frame = new QGroupBox(QStringLiteral("参  数"), &window);
  auto* layout = new QVBoxLayout(frame);
  auto* powerLabel = new QLabel(QStringLiteral("功率(&P)"), frame);
  auto* power = new QLineEdit(frame);
  power->setObjectName(QStringLiteral("txtPower"));
  powerLabel->setBuddy(power);
  auto* speed = new QLineEdit(frame);  // no label of its own: heard as the frame
  speed->setObjectName(QStringLiteral("txtSpeed"));
  auto* type = new QComboBox(frame);  // named by hand, as a box in a table is
  type->setObjectName(QStringLiteral("cboType"));
  type->setAccessibleName(QStringLiteral("类型"));
  for (QWidget* w : std::initializer_list<QWidget*>{powerLabel, power, speed, type}) layout->addWidget(w);

  EXPECT_EQ(suitetest::AccessibleName(power), QStringLiteral("功率(P)"));
  EXPECT_EQ(suitetest::InputBoxCount(window), 3);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window, {{QStringLiteral("cboType"), QStringLiteral("类型")}}),
            QStringList{QStringLiteral("txtSpeed: heard «参  数», label «(none)»")});
  // A name given by hand is checked too, against what the test expects.
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window, {{QStringLiteral("cboType"), QStringLiteral("型号")},
                                                            {QStringLiteral("txtSpeed"), QStringLiteral("参  数")}}),
            QStringList{QStringLiteral("cboType: heard «类型», label «型号»")});
}

TEST(StruckOutResults, CarryTheirNoteOnlyWhileStruckAndKeepTheirOwnTips) {
  const QString note = QStringLiteral("划掉的值不属于当前的输入，须重新计算");
  QLineEdit plain;
  QLineEdit ownTip;
  ownTip.setToolTip(QStringLiteral("链条节数"));
  for (QLineEdit* box : {&plain, &ownTip}) suiteui::ShowAsCurrent(*box, false);
  EXPECT_TRUE(plain.font().strikeOut() && plain.font().italic());
  EXPECT_FALSE(suiteui::ShownAsCurrent(plain));
  EXPECT_EQ(plain.toolTip(), note);
  EXPECT_EQ(plain.accessibleDescription(), note);
  EXPECT_EQ(ownTip.toolTip(), QStringLiteral("链条节数"));
  EXPECT_EQ(ownTip.accessibleDescription(), note);

  for (QLineEdit* box : {&plain, &ownTip}) suiteui::ShowAsCurrent(*box, true);
  EXPECT_TRUE(suiteui::ShownAsCurrent(plain));
  EXPECT_FALSE(plain.font().italic());
  EXPECT_EQ(plain.toolTip(), QString());
  EXPECT_EQ(plain.accessibleDescription(), QString());
  EXPECT_EQ(ownTip.toolTip(), QStringLiteral("链条节数"));
}

}  // namespace
