// A reference table of the chain drive sheet as a picture box: it draws its
// table from the table data at whatever size the box has, so it stays sharp
// at any screen scale.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QWidget>

class QPainter;

namespace corvane {

// Draws table 0 to 4 into the rectangle (0, 0, size) of `painter`.
void PaintReferenceTable(QPainter& painter, int table, const QSizeF& size);

// Where the rating chart (table 2, the third) draws n1 r/min and kw kW when
// drawn at `size`: for checking the curves against their data.
QPointF RatingChartPoint(const QSizeF& size, double n1, double kw);

// Where the lubrication chart (table 4, the fifth) draws v m/s at pitch p mm.
QPointF LubricationChartPoint(const QSizeF& size, double speedMs, double pitchMm);

// The table drawn on a white image of `size` pixels (device pixel ratio 1).
QImage RenderReferenceTable(int table, const QSize& size);

class TablePicture : public QWidget {
  Q_OBJECT

 public:
  TablePicture(int table, QWidget* parent);
  int Table() const { return table_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int table_;
};

}  // namespace corvane
