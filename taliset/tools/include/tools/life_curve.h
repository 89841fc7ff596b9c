// The life curve: Lnm of bearings A and B against speed or power, the life
// on a logarithmic axis, the duty cycle's conditions marked.  One drawing
// for the window (with the pointer's values) and for the report's pages.
#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "engine/duty_cycle.h"

class QPainter;

namespace taliset::tools {

struct CurvePicture {
  std::vector<life::CurvePoint> points;
  bool overPower = false;  // the abscissa: power (kW), else speed (r/min)
  struct Mark {
    double x = 0;
    std::array<double, 2> Lnmh{};
  };
  std::vector<Mark> marks;  // the conditions of the duty cycle
};

// Where the curve's frame lies in `area` and how values map into it.
struct CurveAxes {
  QRectF plot;
  double xLow = 0, xHigh = 1;
  double logLow = 0, logHigh = 1;  // log10 of the life axis' ends, h
  bool valid = false;
  QPointF At(double x, double hours) const;
  double XAt(double px) const;
};

CurveAxes AxesFor(const CurvePicture& picture, const QRectF& area, double textHeight);

// Draws axes, grid, the two curves (A solid, B dashed), the marks and the
// legend into `area` with `ink` for lines and texts.
void DrawLifeCurve(QPainter& painter, const QRectF& area, const CurvePicture& picture, const QColor& ink,
                   double lineWidth);

// The window's picture box of the curve: shows the pointer's nearest point
// through `hover` (its text, empty when the pointer is away).
class LifeCurveView : public QWidget {
  Q_OBJECT

 public:
  explicit LifeCurveView(QWidget* parent = nullptr);
  void SetPicture(CurvePicture picture);
  const CurvePicture& Picture() const { return picture_; }
  // The index of the curve point nearest the pointer at x = `px`, or of the
  // condition mark within a few pixels of (px, py).
  struct Hit {
    std::optional<std::size_t> point;
    std::optional<std::size_t> mark;
  };
  Hit HitAt(const QPointF& at) const;

 signals:
  void Hovered(Hit hit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  CurvePicture picture_;
  std::optional<double> hoverX_;
};

}  // namespace taliset::tools
