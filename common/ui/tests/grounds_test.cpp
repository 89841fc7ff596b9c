// Fixed grounds carry fixed dark text; desktop grounds carry the desktop's
// text; both under a dark desktop theme.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "suitetest/dark_desktop.h"
#include "suitetest/window_test.h"
#include "suiteui/grounds.h"

namespace {

using suiteui::Contrast;

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kLightCyan(192, 255, 255);
constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

TEST(Grounds, ContrastRatiosOfKnownPairs) {
  EXPECT_DOUBLE_EQ(Contrast(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(Contrast(kWhite, kBlack), 21.0);
  EXPECT_DOUBLE_EQ(Contrast(kLightCyan, kLightCyan), 1.0);
  EXPECT_NEAR(Contrast(QColor(119, 119, 119), kWhite), 4.48, 0.01);  // #777 on white, just under 4.5:1
  EXPECT_NEAR(Contrast(QColor(118, 118, 118), kWhite), 4.54, 0.01);
  EXPECT_NEAR(Contrast(kWhite, kLightCyan), 1.106, 0.001);           // light text on the key boxes
}

TEST(Grounds, ASystemTextColourIsKeptOnAFixedGroundOnlyWhereItReads) {
  EXPECT_EQ(suiteui::ReadableOn(kWhite, QColor(48, 140, 198)), QColor(48, 140, 198));  // 3.7:1
  EXPECT_EQ(suiteui::ReadableOn(kWhite, QColor(61, 174, 233)), kBlack);               // 2.5:1
  EXPECT_EQ(suiteui::ReadableOn(QColor(49, 54, 59), QColor(61, 174, 233)), QColor(61, 174, 233));
}

TEST(Grounds, AFixedGroundCarriesDarkTextInEveryColourGroup) {
  suitetest::DarkDesktop dark;
  QWidget form;
  auto* box = new QLineEdit(QStringLiteral("SKF23052"), &form);
  auto* label = new QLabel(QStringLiteral("型号"), &form);
  auto* layout = new QVBoxLayout(&form);
  layout->addWidget(box);
  layout->addWidget(label);
  suiteui::SetFixedGround(box, QPalette::Base, kLightCyan);
  suiteui::SetFixedGround(&form, QPalette::Window, QColor(191, 205, 219));
  for (QPalette::ColorGroup group : kGroups) {
    const QColor ink = group == QPalette::Disabled ? QColor(90, 90, 90) : kBlack;
    EXPECT_EQ(box->palette().color(group, QPalette::Base), kLightCyan) << group;
    EXPECT_EQ(box->palette().color(group, QPalette::Text), ink) << group;
    EXPECT_EQ(box->palette().color(group, QPalette::PlaceholderText).rgb(), ink.rgb()) << group;
    // The label takes the form's ground and its dark text with it.
    EXPECT_EQ(label->palette().color(group, QPalette::Window), QColor(191, 205, 219)) << group;
    EXPECT_EQ(label->palette().color(group, QPalette::WindowText), ink) << group;
  }
  // The box's own desktop roles are left alone.
  EXPECT_EQ(box->palette().color(QPalette::Highlight), QColor(61, 174, 233));

  ASSERT_TRUE(suitetest::ShowActive(form));
  const suitetest::GroundAndInk typed = suitetest::ReadWidget(*box);
  EXPECT_EQ(typed.ground, kLightCyan);
  EXPECT_GE(typed.contrast, 10.0) << "ink " << typed.ink.name().toStdString();
  box->setEnabled(false);
  const suitetest::GroundAndInk disabled = suitetest::ReadWidget(*box);
  EXPECT_EQ(disabled.ground, kLightCyan);
  EXPECT_GE(disabled.contrast, 4.5) << "ink " << disabled.ink.name().toStdString();
  EXPECT_TRUE(suitetest::UnreadableTexts(form).empty());
}

TEST(Grounds, ADesktopGroundTakesTheDesktopsTextBackFromAFixedOne) {
  suitetest::DarkDesktop dark;
  QWidget form;
  auto* label = new QLabel(QStringLiteral("编 号"), &form);
  auto* box = new QLineEdit(QStringLiteral("12"), &form);
  suiteui::SetFixedGround(label, QPalette::Window, kWhite);
  suiteui::SetFixedGround(box, QPalette::Base, kWhite);
  suiteui::SetDesktopGround(label, QPalette::Window);
  suiteui::SetDesktopGround(box, QPalette::Base);
  const QColor text(239, 240, 241), disabledText(98, 108, 118);
  for (QPalette::ColorGroup group : kGroups) {
    const QColor ink = group == QPalette::Disabled ? disabledText : text;
    EXPECT_EQ(label->palette().color(group, QPalette::Window), QColor(49, 54, 59)) << group;
    EXPECT_EQ(label->palette().color(group, QPalette::WindowText), ink) << group;
    // One system colour in every state: the dark theme's disabled view ground
    // is its window grey, the box keeps the view ground.
    EXPECT_EQ(box->palette().color(group, QPalette::Base), QColor(35, 38, 41)) << group;
    EXPECT_EQ(box->palette().color(group, QPalette::Text), ink) << group;
  }
  EXPECT_TRUE(suitetest::UnreadableTexts(form).empty());
}

TEST(Grounds, ADesktopTextColourInEveryColourGroup) {
  suitetest::DarkDesktop dark;
  QLabel label(QStringLiteral("功率(P)"));
  suiteui::SetDesktopText(&label, QPalette::Highlight);
  for (QPalette::ColorGroup group : kGroups)
    EXPECT_EQ(label.palette().color(group, QPalette::WindowText), QColor(61, 174, 233)) << group;
}

// The check itself: light desktop text on a light ground is found, in the
// groups where it shows.
TEST(Grounds, UnreadableTextsFindsLightTextOnALightGround) {
  suitetest::DarkDesktop dark;
  QWidget form;
  auto* box = new QLineEdit(&form);
  box->setObjectName(QStringLiteral("txtLight"));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, kLightCyan);  // the ground alone, as before the fix
  box->setPalette(palette);
  const std::vector<std::string> faults = suitetest::UnreadableTexts(form);
  ASSERT_EQ(faults.size(), 2u);  // active and inactive; the dark theme's disabled grey still reads
  EXPECT_NE(faults[0].find("txtLight (QLineEdit) active"), std::string::npos) << faults[0];
}

}  // namespace
