#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "talisetui/shaft_diagram.h"

namespace taliset {
namespace {

// The sketch on a 390 x 280 white image: one pixel is 10 user units across
// and 10 down, x = -500 at the left edge and y = 1200 at the top.
QImage Draw() {
  QImage image(390, 280, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawShaftDiagram(painter, QRectF(0, 0, 390, 280));
  return image;
}

int Px(double x) { return static_cast<int>((x + 500) / 10); }
int Py(double y) { return static_cast<int>((1200 - y) / 10); }

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

bool AnyDark(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (Dark(image, x, y)) return true;
  return false;
}

TEST(ShaftDiagram, LinesWhereTheShaftGearsAndDimensionsAre) {
  const QImage image = Draw();
  struct Point {
    const char* what;
    double x, y;
  };
  const Point lines[] = {
      {"shaft axis", 1450, 0},         {"gear 1", 800, 200},        {"gear 2", 2000, -500},
      {"gear 2 end mark", 2050, 600},  {"support A base", 0, -200}, {"support B base", 2900, -200},
      {"L dimension", 1450, -1200},    {"L1 dimension", 400, -900}, {"L2 dimension", 2450, -900},
      {"extension at B", 2900, -1000},
  };
  for (const Point& p : lines) {
    // One pixel of slack for the rounding of the mapping.
    EXPECT_TRUE(AnyDark(image, QRect(Px(p.x) - 1, Py(p.y) - 1, 3, 3))) << p.what;
  }
  const Point blanks[] = {
      {"between the gears, above the axis", 1400, 300}, {"between L1 and L2, below the axis", 1400, -600},
      {"right of support B", 3200, 0}, {"between gear 2 and its extension line", 2000, -650},
      // Gear 1 ends at y = -400, gear 2 goes on to -600: the larger gear.
      {"below gear 1", 800, -450},
  };
  for (const Point& p : blanks) EXPECT_FALSE(AnyDark(image, QRect(Px(p.x) - 1, Py(p.y) - 1, 3, 3))) << p.what;
  EXPECT_TRUE(AnyDark(image, QRect(Px(2000) - 1, Py(-450) - 1, 3, 3)));
}

TEST(ShaftDiagram, LabelsUprightBelowAndRightOfTheirCorners) {
  const QImage image = Draw();
  // "L" at (1400, -900): ink below and right of its top-left corner, between
  // the ends of the L1 and L2 dimension lines, and none above the corner.
  EXPECT_TRUE(AnyDark(image, QRect(Px(1400), Py(-900) + 1, 15, 20)));
  EXPECT_FALSE(AnyDark(image, QRect(Px(1400), Py(-900) - 12, 15, 10)));
  // "2" above gear 2 and "A" above support A.
  EXPECT_TRUE(AnyDark(image, QRect(Px(1950), Py(900), 15, 20)));
  EXPECT_TRUE(AnyDark(image, QRect(Px(-50), Py(300), 15, 20)));
}

// Into a rectangle that neither starts at the corner nor has the scale
// above: 780 x 560 pixels at (100, 50), so one pixel is 5 user units, x = -500
// at pixel column 100 and y = 1200 at pixel row 50.  The shaft axis A..B is
// one unbroken line from column 200 to column 780 on row 290, gear 2 one
// from row 170 to row 410 in column 600, and nothing is drawn outside the
// rectangle.
TEST(ShaftDiagram, DrawnIntoAnyRectangleAtItsPlaceAndScale) {
  QImage image(1000, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    DrawShaftDiagram(painter, QRectF(100, 50, 780, 560));
  }
  for (int x = 201; x <= 779; ++x) ASSERT_TRUE(Dark(image, x, 290)) << "axis, column " << x;
  for (int x : {150, 195, 785, 870}) EXPECT_FALSE(Dark(image, x, 290)) << "beyond the supports, column " << x;
  for (int y = 171; y <= 409; ++y) ASSERT_TRUE(Dark(image, 600, y)) << "gear 2, row " << y;
  for (int y : {160, 420}) EXPECT_FALSE(Dark(image, 600, y)) << "beyond gear 2, row " << y;
  EXPECT_FALSE(AnyDark(image, QRect(0, 0, 1000, 50)));    // above
  EXPECT_FALSE(AnyDark(image, QRect(0, 610, 1000, 90)));  // below
  EXPECT_FALSE(AnyDark(image, QRect(0, 0, 100, 700)));    // left
  EXPECT_FALSE(AnyDark(image, QRect(880, 0, 120, 700)));  // right
}

}  // namespace
}  // namespace taliset
