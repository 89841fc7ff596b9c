#include "tools/life_curve.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "suiteui/look.h"

namespace taliset::tools {

namespace {

constexpr double kMarkPixels = 4.0;

QString AxisNumber(double x) { return QString::number(x, 'g', 6); }

}  // namespace

QPointF CurveAxes::At(double x, double hours) const {
  const double fx = (x - xLow) / (xHigh - xLow);
  const double fy = (std::log10(hours) - logLow) / (logHigh - logLow);
  return {plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height()};
}

double CurveAxes::XAt(double px) const { return xLow + (px - plot.left()) / plot.width() * (xHigh - xLow); }

CurveAxes AxesFor(const CurvePicture& picture, const QRectF& area, double textHeight) {
  CurveAxes axes;
  if (picture.points.size() < 2) return axes;
  axes.xLow = picture.points.front().x;
  axes.xHigh = picture.points.back().x;
  double low = INFINITY, high = -INFINITY;
  for (const life::CurvePoint& p : picture.points)
    for (const auto& h : p.Lnmh)
      if (h && *h > 0) {
        low = std::min(low, *h);
        high = std::max(high, *h);
      }
  for (const CurvePicture::Mark& m : picture.marks)
    for (double h : m.Lnmh)
      if (h > 0) {
        low = std::min(low, h);
        high = std::max(high, h);
      }
  if (!(low <= high) || !(axes.xHigh > axes.xLow)) return axes;
  // Whole decades around the lives.
  axes.logLow = std::floor(std::log10(low));
  axes.logHigh = std::ceil(std::log10(high));
  if (axes.logHigh <= axes.logLow) axes.logHigh = axes.logLow + 1;
  const double left = textHeight * 4.5, bottom = textHeight * 3.2, top = textHeight * 1.8, right = textHeight;
  axes.plot = QRectF(area.left() + left, area.top() + top, area.width() - left - right,
                     area.height() - top - bottom);
  axes.valid = axes.plot.width() > 10 && axes.plot.height() > 10;
  return axes;
}

void DrawLifeCurve(QPainter& painter, const QRectF& area, const CurvePicture& picture, const QColor& ink,
                   double lineWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QFontMetricsF metrics(painter.font());
  const CurveAxes axes = AxesFor(picture, area, metrics.height());
  painter.setPen(QPen(ink, lineWidth));
  if (!axes.valid) {
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("没有可画的寿命"));
    painter.restore();
    return;
  }
  const QRectF& plot = axes.plot;
  // Grid: each decade of life, five steps of the abscissa.
  QPen grid(ink, lineWidth * 0.5, Qt::DotLine);
  for (double d = axes.logLow; d <= axes.logHigh + 1e-9; d += 1) {
    const double y = plot.bottom() - (d - axes.logLow) / (axes.logHigh - axes.logLow) * plot.height();
    painter.setPen(grid);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(QPen(ink, lineWidth));
    painter.drawText(QRectF(area.left(), y - metrics.height() / 2, plot.left() - area.left() - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1E%1").arg(static_cast<int>(d)));
  }
  for (int i = 0; i <= 5; ++i) {
    const double x = plot.left() + plot.width() * i / 5.0;
    painter.setPen(grid);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QPen(ink, lineWidth));
    const double value = axes.xLow + (axes.xHigh - axes.xLow) * i / 5.0;
    painter.drawText(QRectF(x - 60, plot.bottom() + 2, 120, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     AxisNumber(value));
  }
  painter.setPen(QPen(ink, lineWidth));
  painter.drawRect(plot);
  painter.drawText(QRectF(plot.left(), plot.bottom() + metrics.height() * 1.2, plot.width(), metrics.height()),
                   Qt::AlignHCenter, picture.overPower ? QStringLiteral("功率 P (kW)") : QStringLiteral("转速 n (r/min)"));
  painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height() * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Lnm (h)，对数坐标"));

  // The two curves; a gap where no life was formed.
  const Qt::PenStyle styles[2] = {Qt::SolidLine, Qt::DashLine};
  for (std::size_t b = 0; b < 2; ++b) {
    QPainterPath path;
    bool open = false;
    for (const life::CurvePoint& p : picture.points) {
      if (!p.Lnmh[b] || !(*p.Lnmh[b] > 0)) {
        open = false;
        continue;
      }
      const QPointF at = axes.At(p.x, *p.Lnmh[b]);
      if (open) path.lineTo(at);
      else path.moveTo(at);
      open = true;
    }
    painter.save();
    painter.setClipRect(plot);
    painter.setPen(QPen(ink, lineWidth * 2, styles[b]));
    painter.drawPath(path);
    painter.restore();
  }
  // The conditions: A as a circle, B as a square.
  painter.setPen(QPen(ink, lineWidth));
  for (const CurvePicture::Mark& m : picture.marks) {
    for (std::size_t b = 0; b < 2; ++b) {
      if (!(m.Lnmh[b] > 0) || m.x < axes.xLow || m.x > axes.xHigh) continue;
      const QPointF at = axes.At(m.x, m.Lnmh[b]);
      const QRectF box(at.x() - kMarkPixels, at.y() - kMarkPixels, 2 * kMarkPixels, 2 * kMarkPixels);
      if (b == 0) painter.drawEllipse(box);
      else painter.drawRect(box);
    }
  }
  // Legend above the frame, at its right.
  const QString names[2] = {QStringLiteral("A轴承 ○"), QStringLiteral("B轴承 □")};
  const double line = metrics.height() * 1.6;
  const double w = line * 2 + metrics.horizontalAdvance(names[0]) + metrics.horizontalAdvance(names[1]) + 16;
  QPointF at(plot.right() - w, plot.top() - metrics.height() * 0.6);
  for (std::size_t b = 0; b < 2; ++b) {
    painter.setPen(QPen(ink, lineWidth * 2, styles[b]));
    painter.drawLine(at + QPointF(0, -metrics.height() / 3), at + QPointF(line - 4, -metrics.height() / 3));
    painter.setPen(QPen(ink, lineWidth));
    painter.drawText(at + QPointF(line, 0), names[b]);
    at += QPointF(line + metrics.horizontalAdvance(names[b]) + 16, 0);
  }
  painter.restore();
}

LifeCurveView::LifeCurveView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(suiteui::Twips(6000), suiteui::Twips(3600));
  setAutoFillBackground(true);
}

void LifeCurveView::SetPicture(CurvePicture picture) {
  picture_ = std::move(picture);
  update();
}

LifeCurveView::Hit LifeCurveView::HitAt(const QPointF& at) const {
  Hit hit;
  const CurveAxes axes = AxesFor(picture_, QRectF(rect()).adjusted(4, 4, -4, -4), fontMetrics().height());
  if (!axes.valid || !axes.plot.adjusted(-kMarkPixels, -kMarkPixels, kMarkPixels, kMarkPixels).contains(at))
    return hit;
  for (std::size_t k = 0; k < picture_.marks.size(); ++k)
    for (double h : picture_.marks[k].Lnmh)
      if (h > 0 && QLineF(axes.At(picture_.marks[k].x, h), at).length() <= kMarkPixels + 1) hit.mark = k;
  const double x = axes.XAt(at.x());
  const auto n = picture_.points.size();
  const double f = (x - axes.xLow) / (axes.xHigh - axes.xLow) * static_cast<double>(n - 1);
  hit.point = static_cast<std::size_t>(std::clamp(std::lround(f), 0L, static_cast<long>(n - 1)));
  return hit;
}

void LifeCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::WindowText);
  DrawLifeCurve(painter, QRectF(rect()).adjusted(4, 4, -4, -4), picture_, ink, 1.0);
  if (hoverX_) {
    const CurveAxes axes = AxesFor(picture_, QRectF(rect()).adjusted(4, 4, -4, -4), fontMetrics().height());
    if (axes.valid) {
      painter.setPen(QPen(ink, 1, Qt::DashDotLine));
      painter.drawLine(QPointF(*hoverX_, axes.plot.top()), QPointF(*hoverX_, axes.plot.bottom()));
    }
  }
}

void LifeCurveView::mouseMoveEvent(QMouseEvent* event) {
  const Hit hit = HitAt(event->position());
  hoverX_ = hit.point ? std::optional<double>(event->position().x()) : std::nullopt;
  update();
  emit Hovered(hit);
}

void LifeCurveView::leaveEvent(QEvent*) {
  hoverX_.reset();
  update();
  emit Hovered({});
}

}  // namespace taliset::tools
