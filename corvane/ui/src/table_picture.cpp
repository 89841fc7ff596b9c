/*
 * Draws the reference tables as vector pictures: each table is laid out in its own design units
 * and PaintReferenceTable scales that layout onto whatever size it is given. PaintReferenceTable
 * clamps the index, fills white, scales, hands off to one painter chosen by index, then frames the
 * picture; indices 0 to 4 each have a painter, and any other index draws only the fill and frame.
 * The two charts map values through log axes built from the same plot rectangles that
 * RatingChartPoint and LubricationChartPoint use, so a point those functions return lands on the
 * drawn chart at the same box size. RenderReferenceTable paints into an image, and TablePicture
 * paints its table into a widget.
 */
#include "corvane/table_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "corvane/chain_drive.h"
#include "corvane/reference_tables.h"
#include "suiteui/look.h"

namespace corvane {

using suiteui::Q;

namespace {

// Each table is laid out in its own design units (one unit is a pixel of a
// 96 dpi screen at the box's size in twips) and scaled onto the box, so text
// and lines are drawn as vectors at whatever size the box has.
QSizeF DesignSize(int table) {
  // The stored place is in twips, so dividing by 15 gives design units; a place 4500 wide becomes
  // 300 units.
  const tables::Place place = tables::ShownPlace(table);
  return {place.width / 15.0, place.height / 15.0};
}

const QColor kInk(20, 20, 20);
const QColor kGridMajor(150, 150, 150);
const QColor kGridMinor(215, 215, 215);
const QColor kHeadFill(232, 236, 242);

QFont Font(double pixels, bool bold = false) {
  QFont font = suiteui::SongFont(10);
  // The pixel size is rounded and held at 1 or more, so a scaled request such as 0.3 still gives a
  // usable font.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  // Text is scaled with the drawing, so it must not snap to the device's
  // pixel grid or its widths would change with the scale.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void Text(QPainter& p, const QRectF& box, const QString& text, int flags = Qt::AlignCenter) {
  p.drawText(box, flags, text);
}

// Every table title is bold, drawn in ink and centred in the given box; the table index picks its
// text.
void Title(QPainter& p, const QRectF& box, int table, double pixels) {
  p.setFont(Font(pixels, true));
  p.setPen(kInk);
  Text(p, box, Q(tables::Title(table)));
}

// ------------------------------------------------------------ log axes --

struct LogAxis {
  double low;
  double high;
  double from;  // screen coordinate of `low`
  double to;    // screen coordinate of `high`

  // Places a value by its logarithm. With low 10, high 1000, from 0 and to 200, the value 100
  // gives 0 + (2 − 1) / (3 − 1) × 200 = 100. The value must be above zero. When from is greater
  // than to, as on the power axis, larger values move toward smaller screen coordinates.
  double At(double value) const {
    return from + (std::log10(value) - std::log10(low)) / (std::log10(high) - std::log10(low)) *
                      (to - from);
  }
};

// Six significant digits print 0.1 as "0.1" and 6000 as "6000", without trailing zeros.
QString NumberLabel(double value) {
  return QString::number(value, 'g', 6);
}

// Grid lines at 1 to 9 times each power of ten inside the axis; the
// majors (1, and the listed ones) darker.
template <class Line>
void LogGrid(QPainter& p, const LogAxis& axis, Line line) {
  // Every decade that touches the axis is walked. For low 0.1 and high 300 that is 10^-1 up to
  // 10^3. Candidates outside the range are skipped, and the slight tolerance keeps the end values
  // themselves despite rounding in pow.
  const int first = static_cast<int>(std::floor(std::log10(axis.low)));
  const int last = static_cast<int>(std::ceil(std::log10(axis.high)));
  for (int e = first; e <= last; ++e) {
    for (int m = 1; m <= 9; ++m) {
      const double value = m * std::pow(10.0, e);
      if (value < axis.low * 0.9999 || value > axis.high * 1.0001) continue;
      p.setPen(QPen(m == 1 ? kGridMajor : kGridMinor, m == 1 ? 0.8 : 0.5));
      line(axis.At(value));
    }
  }
}

// ------------------------------------------------------------- Table 1 --

void PaintToothFactors(QPainter& p, const QSizeF& size) {
  Title(p, QRectF(0, 1, size.width(), 17), 0, 12);
  const auto columns = tables::ToothFactors();
  const double left = 3;
  const double head = 44;
  // Columns share the width left over after the two margins and the head column. For a width of
  // 400 that is 400 − 6 − 44 = 350, split evenly.
  const double cell = (size.width() - 2 * left - head) / static_cast<double>(columns.size());
  const double top = 20;
  const double row = 21;
  const QString heads[3] = {QStringLiteral("z1"), QStringLiteral("Kz"), QStringLiteral("K′z")};
  // The head fills are drawn first and without a pen, so the grid lines drawn later lie on top of
  // them.
  p.setPen(Qt::NoPen);
  p.setBrush(kHeadFill);
  p.drawRect(QRectF(left, top, size.width() - 2 * left, row));
  p.drawRect(QRectF(left, top, head, 3 * row));
  p.setBrush(Qt::NoBrush);
  for (int r = 0; r < 3; ++r) {
    p.setFont(Font(11, true));
    p.setPen(kInk);
    Text(p, QRectF(left, top + r * row, head, row), heads[r]);
    // The first row, the z1 values, is bold. The rows below it hold the Kz and K′z texts.
    p.setFont(Font(11, r == 0));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const QRectF box(left + head + static_cast<double>(c) * cell, top + r * row, cell, row);
      const tables::ToothFactor& f = columns[c];
      Text(p, box, r == 0 ? QString::number(f.z1) : Q(r == 1 ? f.kz : f.kzPrime));
    }
  }
  p.setPen(QPen(kInk, 0.8));
  for (int r = 0; r <= 3; ++r) {
    p.drawLine(QPointF(left, top + r * row), QPointF(size.width() - left, top + r * row));
  }
  p.drawLine(QPointF(left, top), QPointF(left, top + 3 * row));
  for (std::size_t c = 0; c <= columns.size(); ++c) {
    const double x = left + head + static_cast<double>(c) * cell;
    p.drawLine(QPointF(x, top), QPointF(x, top + 3 * row));
  }
  p.setFont(Font(9.5));
  // The note takes all the height left below the three rows.
  Text(p, QRectF(left, top + 3 * row + 1, size.width() - 2 * left, size.height() - top - 3 * row - 2),
       Q(tables::kToothFactorNote), Qt::AlignLeft | Qt::AlignVCenter);
}

// ------------------------------------------------------------- Table 2 --

void PaintStrandFactors(QPainter& p, const QSizeF& size) {
  Title(p, QRectF(0, 2, size.width(), 20), 1, 13);
  const auto columns = tables::StrandFactors();
  const double left = 3;
  const double head = 89;
  const double cell = (size.width() - 2 * left - head) / static_cast<double>(columns.size());
  const double top = 26;
  const double row = 30;
  p.setPen(Qt::NoPen);
  p.setBrush(kHeadFill);
  p.drawRect(QRectF(left, top, size.width() - 2 * left, row));
  // The head column is shaded down both rows. The top row is shaded across the full width.
  p.drawRect(QRectF(left, top, head, 2 * row));
  p.setBrush(Qt::NoBrush);
  p.setPen(kInk);
  p.setFont(Font(12, true));
  Text(p, QRectF(left, top, head, row), QStringLiteral("排数 zp"));
  Text(p, QRectF(left, top + row, head, row), QStringLiteral("Km"));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const double x = left + head + static_cast<double>(c) * cell;
    p.setFont(Font(12, true));
    Text(p, QRectF(x, top, cell, row), QString::number(columns[c].strands));
    p.setFont(Font(12));
    Text(p, QRectF(x, top + row, cell, row), Q(columns[c].km));
  }
  p.setPen(QPen(kInk, 0.8));
  for (int r = 0; r <= 2; ++r) {
    p.drawLine(QPointF(left, top + r * row), QPointF(size.width() - left, top + r * row));
  }
  p.drawLine(QPointF(left, top), QPointF(left, top + 2 * row));
  for (std::size_t c = 0; c <= columns.size(); ++c) {
    const double x = left + head + static_cast<double>(c) * cell;
    p.drawLine(QPointF(x, top), QPointF(x, top + 2 * row));
  }
}

// ------------------------------------------------------------- Table 3 --

// The plot area of the rating chart in design units.
QRectF RatingPlot(const QSizeF& size) {
  // The margins leave room for the power labels on the left and for the speed labels, axis title
  // and note below.
  return QRectF(QPointF(48, 42), QPointF(size.width() - 12, size.height() - 64));
}

LogAxis RatingSpeedAxis(const QRectF& plot) {
  return {tables::kRatingSpeedRange.low, tables::kRatingSpeedRange.high, plot.left(), plot.right()};
}

LogAxis RatingPowerAxis(const QRectF& plot) {
  // The power axis runs from the bottom edge to the top, so larger powers sit higher.
  return {tables::kRatingPowerRange.low, tables::kRatingPowerRange.high, plot.bottom(), plot.top()};
}

// Curve colours repeat by chain index modulo the ten listed here. The same colour is used again
// for that chain's label.
const QColor kCurveColours[] = {
    QColor(0, 70, 170),  QColor(190, 30, 30),  QColor(0, 120, 60), QColor(140, 60, 160),
    QColor(200, 100, 0), QColor(0, 120, 140),  QColor(120, 80, 20), QColor(200, 0, 120),
    QColor(60, 60, 60),  QColor(90, 110, 0),
};

void PaintRatingCurves(QPainter& p, const QSizeF& size) {
  Title(p, QRectF(0, 3, size.width(), 18), 2, 14);
  p.setFont(Font(10.5));
  Text(p, QRectF(0, 21, size.width(), 14), Q(tables::kRatingSubtitle));

  const QRectF plot = RatingPlot(size);
  const LogAxis speed = RatingSpeedAxis(plot);
  const LogAxis power = RatingPowerAxis(plot);
  // The grid goes down first, and the frame and curves are drawn over it.
  LogGrid(p, speed, [&](double x) { p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom())); });
  LogGrid(p, power, [&](double y) { p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y)); });
  p.setPen(QPen(kInk, 1.0));
  p.drawRect(plot);

  // Tick labels.
  p.setFont(Font(9.5));
  for (double n : {10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 6000.0}) {
    QRectF label(speed.At(n) - 20, plot.bottom() + 2, 40, 12);
    // A label that would run past the right edge is pulled back inside the picture.
    if (label.right() > size.width() - 2) label.moveRight(size.width() - 2);
    Text(p, label, NumberLabel(n), Qt::AlignHCenter | Qt::AlignVCenter);
  }
  for (double kw : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 300.0}) {
    const double y = power.At(kw);
    // Power labels are right-aligned in a strip that ends 3 units left of the plot.
    Text(p, QRectF(plot.left() - 30, y - 6, 27, 12), NumberLabel(kw), Qt::AlignRight | Qt::AlignVCenter);
  }
  p.setFont(Font(10.5));
  Text(p, QRectF(plot.left(), plot.bottom() + 14, plot.width(), 14),
       QStringLiteral("小链轮转速 n1 (r/min)"));
  p.save();
  // After turning −90° about a point 9 units from the left edge at mid-plot, the text box is
  // centred on that point. The title then runs upward along the plot's middle.
  p.translate(9, plot.center().y());
  p.rotate(-90);
  Text(p, QRectF(-plot.height() / 2, -7, plot.height(), 14), QStringLiteral("额定功率 P0 (kW)"));
  p.restore();

  // The curves, clipped to the plot.
  p.save();
  // Clipping keeps curve parts beyond the power range off the labels and title.
  p.setClipRect(plot);
  constexpr int kSamples = 400;
  const auto chains = tables::ChainSizes();
  for (std::size_t c = 0; c < chains.size(); ++c) {
    QPainterPath path;
    for (int k = 0; k <= kSamples; ++k) {
      // Speeds are taken geometrically as low × (high / low)^(k / 400). They fall evenly along the
      // log axis, with k = 0 at low and k = 400 at high.
      const double n = speed.low * std::pow(speed.high / speed.low, k / static_cast<double>(kSamples));
      const double kw = tables::RatedPowerKw(chains[c].pitchMm, n);
      // The power is floored at 1e-6 so the logarithm never sees zero or a negative value. Such a
      // point lands far below the plot and is clipped away.
      const QPointF at(speed.At(n), power.At(std::max(kw, 1e-6)));
      if (k == 0) {
        path.moveTo(at);
      } else {
        path.lineTo(at);
      }
    }
    p.setPen(QPen(kCurveColours[c % std::size(kCurveColours)], 1.4));
    p.drawPath(path);
  }
  p.restore();

  // Each curve's chain number above its peak; a curve whose peak lies above
  // the chart is labelled beside its rising branch instead.
  p.setFont(Font(10, true));
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const double pitchMm = chains[c].pitchMm;
    const double peak = tables::PeakSpeed(pitchMm);
    // The label box is 28 wide, centred on the peak speed, and sits 2 units above the peak point.
    QRectF label(speed.At(peak) - 14, power.At(tables::RatedPowerKw(pitchMm, peak)) - 14, 28, 12);
    if (label.top() < plot.top() + 1) {
      // Where the rising branch reaches two thirds of the top power.
      const double target = tables::kRatingPowerRange.high / 1.5;
      double lo = speed.low;
      double hi = peak;
      // Sixty halvings on the geometric mean narrow the speed where power crosses the target. This
      // relies on power rising from speed.low up to the peak, and lo ends just below the crossing.
      for (int k = 0; k < 60; ++k) {
        const double mid = std::sqrt(lo * hi);
        (tables::RatedPowerKw(pitchMm, mid) < target ? lo : hi) = mid;
      }
      // The label's right edge sits 3 units left of the crossing, so it does not lie over the
      // curve.
      label = QRectF(speed.At(lo) - 31, power.At(target) - 6, 28, 12);
    }
    p.setPen(kCurveColours[c % std::size(kCurveColours)]);
    // A white patch slightly inside the label keeps the number readable over grid lines and other
    // curves.
    p.fillRect(label.adjusted(2, 1, -2, -1), Qt::white);
    Text(p, label, Q(chains[c].number));
  }
  p.setPen(kInk);
  p.setFont(Font(9.5));
  Text(p, QRectF(6, size.height() - 33, size.width() - 12, 31),
       QStringLiteral("注：由计算功率Pc与转速n1的交点，取交点上方最近曲线的链号；\n"
                      "Kz用于曲线峰值左侧，K′z用于峰值右侧。"),
       Qt::AlignLeft | Qt::AlignVCenter);
}

// ------------------------------------------------------------- Table 4 --

void PaintChainSizes(QPainter& p, const QSizeF& size) {
  Title(p, QRectF(0, 2, size.width(), 20), 3, 13);
  const auto heads = tables::ChainSizeColumns();
  const auto rows = tables::ChainSizes();
  // Relative column widths: the chain number, seven lengths, Qmin, q.
  const double weights[] = {1.0, 1.12, 1.0, 1.0, 1.0, 1.0, 1.05, 1.05, 1.35, 1.0};
  double total = 0;
  for (double w : weights) total += w;
  const double left = 3;
  const double width = size.width() - 2 * left;
  const double top = 25;
  const double headHeight = 32;
  const double footHeight = 22;
  // The body rows share the height left after the title gap, head and footnote. The extra 2 keeps
  // the last row clear of the outer frame.
  const double row = (size.height() - top - headHeight - footHeight - 2) / static_cast<double>(rows.size());
  std::vector<double> xs{left};
  for (double w : weights) xs.push_back(xs.back() + width * w / total);

  p.setPen(Qt::NoPen);
  p.setBrush(kHeadFill);
  p.drawRect(QRectF(left, top, width, headHeight));
  p.setBrush(Qt::NoBrush);
  p.setPen(kInk);
  for (std::size_t c = 0; c < heads.size(); ++c) {
    const QRectF box(xs[c], top, xs[c + 1] - xs[c], headHeight);
    // A head with no unit is centred over the full head height. Otherwise its symbol takes the
    // upper half and its unit the lower half.
    if (heads[c].unit.empty()) {
      p.setFont(Font(11, true));
      Text(p, box, Q(heads[c].symbol));
      continue;
    }
    p.setFont(Font(11, true));
    Text(p, box.adjusted(0, 2, 0, -headHeight / 2), Q(heads[c].symbol));
    p.setFont(Font(9.5));
    Text(p, box.adjusted(0, headHeight / 2, 0, -2), Q(heads[c].unit));
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = top + headHeight + static_cast<double>(r) * row;
    p.setFont(Font(11, true));
    Text(p, QRectF(xs[0], y, xs[1] - xs[0], row), Q(rows[r].number));
    p.setFont(Font(11));
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      Text(p, QRectF(xs[c + 1], y, xs[c + 2] - xs[c + 1], row), Q(rows[r].cells[c]));
    }
  }
  const double bottom = top + headHeight + static_cast<double>(rows.size()) * row;
  p.setPen(QPen(kInk, 0.6));
  for (std::size_t r = 0; r <= rows.size(); ++r) {
    const double y = top + headHeight + static_cast<double>(r) * row;
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
  }
  for (double x : xs) p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.setPen(QPen(kInk, 1.2));
  // The heavier outer frame is drawn last, over the ends of the thin inner lines.
  p.drawRect(QRectF(left, top, width, bottom - top));
  p.setFont(Font(10.5));
  p.setPen(kInk);
  Text(p, QRectF(left, bottom + 2, width, footHeight), Q(tables::kChainSizeFootnote),
       Qt::AlignLeft | Qt::AlignVCenter);
}

// ------------------------------------------------------------- Table 5 --

QRectF LubricationPlot(const QSizeF& size) {
  return QRectF(QPointF(46, 24), QPointF(size.width() - 10, size.height() - 70));
}

void PaintLubrication(QPainter& p, const QSizeF& size) {
  Title(p, QRectF(0, 2, size.width(), 18), 4, 13);
  const QRectF plot = LubricationPlot(size);
  const LogAxis speed{tables::kLubricationSpeedRange.low, tables::kLubricationSpeedRange.high,
                      plot.left(), plot.right()};
  // The pitch axis runs from top to bottom, so small pitches sit at the top.
  const LogAxis pitch{tables::kLubricationPitchRange.low, tables::kLubricationPitchRange.high,
                      plot.top(), plot.bottom()};
  LogGrid(p, speed, [&](double x) { p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom())); });
  p.setPen(QPen(kGridMajor, 0.6));
  // Horizontal lines mark each listed chain pitch rather than decades.
  for (const tables::ChainSize& chain : tables::ChainSizes()) {
    const double y = pitch.At(chain.pitchMm);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  p.setPen(QPen(kInk, 1.0));
  p.drawRect(plot);

  p.setFont(Font(8.5));
  for (double v : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0}) {
    QRectF label(speed.At(v) - 15, plot.bottom() + 1, 30, 11);
    // The first label starts at the corner, clear of the lowest pitch label.
    if (label.left() < plot.left()) label.moveLeft(plot.left() + 1);
    if (label.right() > size.width() - 2) label.moveRight(size.width() - 2);
    Text(p, label, NumberLabel(v), Qt::AlignHCenter | Qt::AlignVCenter);
  }
  // The labelled pitches are the range ends with every chain pitch between them.
  std::vector<double> pitches{tables::kLubricationPitchRange.low};
  for (const tables::ChainSize& chain : tables::ChainSizes()) pitches.push_back(chain.pitchMm);
  pitches.push_back(tables::kLubricationPitchRange.high);
  // A pitch too close to the one labelled above it keeps its grid line only.
  double lastLabel = -1e9;
  for (std::size_t k = 0; k < pitches.size(); ++k) {
    const double y = pitch.At(pitches[k]);
    const bool last = k + 1 == pitches.size();
    // A label closer than 9.5 units to the one above it is skipped. A label that close above the
    // last one is skipped as well, so the range-end label always shows. For example, pitches at y
    // = 30 and y = 36 keep only the label at 30.
    if (y - lastLabel < 9.5 || (!last && pitch.At(pitches.back()) - y < 9.5)) continue;
    Text(p, QRectF(plot.left() - 34, y - 5, 32, 10), NumberLabel(pitches[k]),
         Qt::AlignRight | Qt::AlignVCenter);
    lastLabel = y;
  }
  p.setFont(Font(10));
  Text(p, QRectF(plot.left(), plot.bottom() + 11, plot.width(), 13), QStringLiteral("链速 v (m/s)"));
  p.save();
  p.translate(7, plot.center().y());
  p.rotate(-90);
  Text(p, QRectF(-plot.height() / 2, -6, plot.height(), 12), QStringLiteral("链节距 p (mm)"));
  p.restore();

  p.save();
  p.setClipRect(plot);
  p.setPen(QPen(kInk, 1.6));
  // Each boundary is drawn straight between its speeds at the top and bottom pitch, which is
  // straight in log–log space.
  for (int line = 0; line < tables::kLubricationBoundaryCount; ++line) {
    const double top = tables::kLubricationPitchRange.low;
    const double bottom = tables::kLubricationPitchRange.high;
    p.drawLine(QPointF(speed.At(tables::LubricationBoundary(line, top)), pitch.At(top)),
               QPointF(speed.At(tables::LubricationBoundary(line, bottom)), pitch.At(bottom)));
  }
  p.restore();
  const QString numerals[4] = {QStringLiteral("Ⅰ"), QStringLiteral("Ⅱ"), QStringLiteral("Ⅲ"),
                               QStringLiteral("Ⅳ")};
  p.setFont(Font(14, true));
  for (int region = 0; region < 4; ++region) {
    const tables::ChartPoint at = tables::LubricationRegionLabel(region);
    Text(p, QRectF(speed.At(at.speed) - 10, pitch.At(at.pitch) - 8, 20, 16), numerals[region]);
  }

  // The legend: the method texts of the lubrication options.
  p.setFont(Font(10.5));
  const double legendTop = plot.bottom() + 26;
  const double half = (size.width() - 8) / 2;
  const LubricationMethod methods[4] = {LubricationMethod::I, LubricationMethod::II,
                                        LubricationMethod::III, LubricationMethod::IV};
  for (int k = 0; k < 4; ++k) {
    // The legend is a two-by-two grid: k % 2 picks the column, and k / 2 picks the row, 19 units
    // apart.
    const QRectF box(4 + (k % 2) * half, legendTop + (k / 2) * 19, half, 18);
    Text(p, box.adjusted(8, 0, 0, 0),
         numerals[k] + QStringLiteral(" — ") + Q(LubricationText(methods[k])),
         Qt::AlignLeft | Qt::AlignVCenter);
  }
}

}  // namespace

void PaintReferenceTable(QPainter& painter, int table, const QSizeF& size) {
  table = std::clamp(table, 0, tables::kTableCount - 1);
  const QSizeF design = DesignSize(table);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The white fill is done in box coordinates before scaling, so it always covers the whole box.
  painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  // Width and height scale separately, so the picture stretches to fill a box of any aspect.
  painter.scale(size.width() / design.width(), size.height() / design.height());
  switch (table) {
    case 0: PaintToothFactors(painter, design); break;
    case 1: PaintStrandFactors(painter, design); break;
    case 2: PaintRatingCurves(painter, design); break;
    case 3: PaintChainSizes(painter, design); break;
    case 4: PaintLubrication(painter, design); break;
    default: break;
  }
  painter.setPen(QPen(kInk, 1.0));
  painter.setBrush(Qt::NoBrush);
  // The frame is inset half a unit so its full line width stays inside the scaled picture.
  painter.drawRect(QRectF(0.5, 0.5, design.width() - 1, design.height() - 1));
  painter.restore();
}

// Uses the rating chart's layout, table index 2, to turn a speed and power into box coordinates.
// Both values must be above zero. Points outside the axis ranges land outside the plot.
QPointF RatingChartPoint(const QSizeF& size, double n1, double kw) {
  const QSizeF design = DesignSize(2);
  const QRectF plot = RatingPlot(design);
  const QPointF at(RatingSpeedAxis(plot).At(n1), RatingPowerAxis(plot).At(kw));
  return {at.x() * size.width() / design.width(), at.y() * size.height() / design.height()};
}

// Uses the lubrication chart's layout, table index 4, to map a chain speed and pitch into box
// coordinates the same way. Both values must be above zero.
QPointF LubricationChartPoint(const QSizeF& size, double speedMs, double pitchMm) {
  const QSizeF design = DesignSize(4);
  const QRectF plot = LubricationPlot(design);
  const LogAxis speed{tables::kLubricationSpeedRange.low, tables::kLubricationSpeedRange.high,
                      plot.left(), plot.right()};
  const LogAxis pitch{tables::kLubricationPitchRange.low, tables::kLubricationPitchRange.high,
                      plot.top(), plot.bottom()};
  return {speed.At(speedMs) * size.width() / design.width(),
          pitch.At(pitchMm) * size.height() / design.height()};
}

QImage RenderReferenceTable(int table, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // The image is filled white before painting.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReferenceTable(painter, table, QSizeF(size));
  // The painter is ended before the image is returned, so all drawing is finished in it.
  painter.end();
  return image;
}

TablePicture::TablePicture(int table, QWidget* parent) : QWidget(parent), table_(table) {}

void TablePicture::paintEvent(QPaintEvent*) {
  // Put away, the box is a single pixel and shows nothing.
  if (width() < 8 || height() < 8) return;
  QPainter painter(this);
  PaintReferenceTable(painter, table_, QSizeF(size()));
}

}  // namespace corvane
