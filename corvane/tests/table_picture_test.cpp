/*
 * Paints the five reference tables through a recording paint device and checks what they show.
 * Every text must stay inside the picture at the box size and at double size. Titles, values and
 * footnotes must appear as whole strings. In rendered images, the 10A rating curve and the
 * lubrication region lines must pass through their data's check points. TextRecorder draws nothing
 * but keeps each text with its device rectangle, and RecordingDevice supplies it to QPainter with
 * a 96 dpi size. The pixel tests use RenderReferenceTable and the chart-point functions instead.
 */
#include "corvane/table_picture.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "suiteui/look.h"

namespace corvane {
namespace {

// A paint device that keeps every text drawn on it with the rectangle the
// text covers, so a test can tell what a table says and whether any text
// runs past the picture's edge.
class TextRecorder : public QPaintEngine {
 public:
  // The rectangle is in device coordinates, after the painter's transform.
  struct Drawn {
    QString text;
    QRectF box;
  };

  // Declaring every feature makes QPainter send each operation to this engine directly instead of
  // emulating unsupported ones through other calls.
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Only the transform is tracked, because drawTextItem maps positions through it; pen, brush and
  // font changes are ignored.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  // Pixmaps, polygons and paths are dropped: only text is recorded.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  // A line mixing Latin and Chinese comes as one item per font; the items
  // of one line (same baseline, each starting where the last ended) are
  // joined again.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    // at is the baseline origin, so the box runs from ascent above it to descent below, as wide as
    // the text's advance. With ascent 10 at y 50, the top is at 40.
    const QFontMetricsF metrics(item.font());
    const QRectF box = transform_.mapRect(QRectF(at.x(), at.y() - metrics.ascent(),
                                                 metrics.horizontalAdvance(item.text()),
                                                 metrics.ascent() + metrics.descent()));
    const QPointF baseline = transform_.map(at);
    // An item joins the previous one when their baselines differ by under half a pixel and it
    // starts within one pixel of where the last ended.
    if (!texts.empty() && std::abs(baseline.y() - lastBaseline_.y()) < 0.5 &&
        std::abs(box.left() - texts.back().box.right()) < 1.0) {
      texts.back().text += item.text();
      texts.back().box |= box;
    } else {
      texts.push_back({item.text(), box});
    }
    // The baseline is kept whether the item was joined or started a new entry, so the next item
    // compares with this one.
    lastBaseline_ = baseline;
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<Drawn> texts;

 private:
  QTransform transform_;
  QPointF lastBaseline_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  // Each device owns one engine, so Texts holds exactly what was painted on this device.
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<TextRecorder::Drawn>& Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      // Millimetres are pixels × 25.4 / 96 in integer arithmetic: 537 px gives 136398 / 960, which
      // truncates to 142.
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      // At 96 dpi, font metrics in pixels agree with the box sizes that BoxSize gives.
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  QSize size_;
  mutable TextRecorder engine_;
};

// The picture boxes' sizes on a 96 dpi screen (twips / 15).
QSize BoxSize(int table) {
  // Indexed by table 0 to 4 in pixels, width then height.
  const QSize sizes[] = {{537, 109}, {489, 97}, {393, 461}, {453, 393}, {393, 277}};
  return sizes[table];
}

std::vector<TextRecorder::Drawn> TextsOf(int table, QSize size) {
  RecordingDevice device(size);
  QPainter painter(&device);
  PaintReferenceTable(painter, table, QSizeF(size));
  // The painter is ended before the texts are read, so painting is finished when they are copied.
  painter.end();
  return device.Texts();
}

// Only an exact match against a whole joined line counts, so a string that is merely part of a
// longer line fails.
bool Contains(const std::vector<TextRecorder::Drawn>& texts, const QString& wanted) {
  for (const auto& drawn : texts) {
    if (drawn.text == wanted) return true;
  }
  return false;
}

TEST(TablePicture, EveryTextLiesInsideThePictureAtTheBoxSizeAndLarger) {
  for (int table = 0; table < 5; ++table) {
    for (double scale : {1.0, 2.0}) {
      const QSize size = BoxSize(table) * scale;
      const auto texts = TextsOf(table, size);
      // Requiring more than five texts keeps a blank picture from passing the inside check
      // vacuously.
      EXPECT_GT(texts.size(), 5u) << "table " << table + 1;
      // The picture is widened by half a pixel on each side, so a box that reaches the edge
      // exactly still counts as inside.
      const QRectF picture(QPointF(-0.5, -0.5), QSizeF(size) + QSizeF(1, 1));
      for (const auto& drawn : texts) {
        EXPECT_TRUE(picture.contains(drawn.box))
            << "table " << table + 1 << " at scale " << scale << ": '" << drawn.text.toStdString()
            << "' runs out of the picture";
      }
    }
  }
}

TEST(TablePicture, TitlesRowsAndFootnotes) {
  const auto kz = TextsOf(0, BoxSize(0));
  EXPECT_TRUE(Contains(kz, "小链轮齿数系数 Kz"));
  for (const char* text : {"9", "35", "0.446", "1.11", "1.93", "0.326", "2.50", "K′z"}) {
    EXPECT_TRUE(Contains(kz, QString::fromUtf8(text))) << text;
  }
  const auto km = TextsOf(1, BoxSize(1));
  EXPECT_TRUE(Contains(km, "多排链排数系数 Km"));
  for (const char* text : {"1.7", "2.5", "3.3", "4.1", "5"}) {
    EXPECT_TRUE(Contains(km, QString::fromUtf8(text))) << text;
  }
  const auto sizes = TextsOf(3, BoxSize(3));
  EXPECT_TRUE(Contains(sizes, "滚子链的系列尺寸和极限拉伸载荷"));
  EXPECT_TRUE(Contains(sizes, "注：使用过渡链节时，极限拉伸载荷按表值的80%计算。"));
  for (const char* text : {"08A", "10A", "12A", "16A", "20A", "24A", "28A", "32A", "40A", "48A",
                           "13800", "0.60", "15.875", "21800", "55600", "2.60", "500400", "22.60",
                           "87.83", "Qmin", "kg/m"}) {
    EXPECT_TRUE(Contains(sizes, QString::fromUtf8(text))) << text;
  }
  const auto curves = TextsOf(2, BoxSize(2));
  EXPECT_TRUE(Contains(curves, "滚子链额定功率曲线"));
  EXPECT_TRUE(Contains(curves, "z1=19，单排链"));
  for (const char* text : {"08A", "10A", "48A", "6000", "300", "0.1"}) {
    EXPECT_TRUE(Contains(curves, QString::fromUtf8(text))) << text;
  }
  const auto lubrication = TextsOf(4, BoxSize(4));
  EXPECT_TRUE(Contains(lubrication, "荐用的润滑方式"));
  for (const char* text : {"Ⅰ — 人工定期润滑", "Ⅱ — 滴油润滑", "Ⅲ — 油浴或飞溅润滑",
                           "Ⅳ — 压力喷油润滑", "Ⅰ", "Ⅳ", "114.3", "15.875", "0.2", "20"}) {
    EXPECT_TRUE(Contains(lubrication, QString::fromUtf8(text))) << text;
  }
}

// The 10A curve (drawn in its own red) passes through the check points of
// its data within two pixels at the box size.
TEST(TablePicture, TenACurvePassesThroughItsCheckPoints) {
  const QSize size = BoxSize(2);
  const QImage image = RenderReferenceTable(2, size);
  const QColor tenA(190, 30, 30);
  struct Check {
    double n1;
    double kw;
  };
  // Each point counts as hit if any pixel in the 5 × 5 square around its rounded position is
  // within 40 of the curve colour in every channel.
  for (const Check c : {Check{100, 1.13}, Check{1000, 8.96}, Check{1470, 12.7}}) {
    const QPointF at = RatingChartPoint(QSizeF(size), c.n1, c.kw);
    bool found = false;
    for (int dx = -2; dx <= 2 && !found; ++dx) {
      for (int dy = -2; dy <= 2 && !found; ++dy) {
        const QColor pixel = image.pixelColor(static_cast<int>(std::lround(at.x())) + dx,
                                              static_cast<int>(std::lround(at.y())) + dy);
        found = std::abs(pixel.red() - tenA.red()) < 40 && std::abs(pixel.green() - tenA.green()) < 40 &&
                std::abs(pixel.blue() - tenA.blue()) < 40;
      }
    }
    EXPECT_TRUE(found) << "no 10A curve near n1 = " << c.n1 << ", P0 = " << c.kw;
  }
  // And not where the 12A curve lies: 1.94 kW at 100 r/min.
  const QPointF off = RatingChartPoint(QSizeF(size), 100, 1.94);
  const QColor pixel = image.pixelColor(static_cast<int>(std::lround(off.x())),
                                        static_cast<int>(std::lround(off.y())));
  // Only red and green are compared at this single pixel, with no square searched.
  EXPECT_FALSE(std::abs(pixel.red() - tenA.red()) < 40 && std::abs(pixel.green() - tenA.green()) < 40);
}

// Ink is any pixel with all three channels below 90 in the 5 × 5 square around the rounded point.
bool InkNear(const QImage& image, QPointF at) {
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const QColor pixel = image.pixelColor(static_cast<int>(std::lround(at.x())) + dx,
                                            static_cast<int>(std::lround(at.y())) + dy);
      if (pixel.red() < 90 && pixel.green() < 90 && pixel.blue() < 90) return true;
    }
  }
  return false;
}

// The region lines cross the pitches 12.7 and 50.8 mm at the speeds of the
// data (0.50, 1.52, 11.7 and 0.51, 5.1 m/s), within two pixels.
TEST(TablePicture, LubricationLinesCrossTheirCheckSpeeds) {
  const QSize size = BoxSize(4);
  const QImage image = RenderReferenceTable(4, size);
  struct Check {
    double speed;
    double pitch;
  };
  for (const Check c : {Check{0.50, 12.7}, Check{1.52, 12.7}, Check{11.7, 12.7}, Check{0.51, 50.8},
                        Check{5.1, 50.8}}) {
    // Each speed and pitch pair is mapped to pixels by LubricationChartPoint at the box size and
    // must have ink nearby.
    EXPECT_TRUE(InkNear(image, LubricationChartPoint(QSizeF(size), c.speed, c.pitch)))
        << "no region line near v = " << c.speed << " at p = " << c.pitch;
  }
  // Between the lines there is none: 3 m/s at 60 mm lies inside region Ⅲ.
  EXPECT_FALSE(InkNear(image, LubricationChartPoint(QSizeF(size), 3.0, 60.0)));
}

}  // namespace
}  // namespace corvane
