// The sketch of the shaft system in the main window's top-left frame: the
// shaft on its two supports A and B, gear 1 and the larger gear 2, and the
// dimension lines of L, L1 and L2.  It shows what the inputs refer to and
// does not depend on them.
#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace taliset {

// Draws the sketch into `rect`.  The drawing is laid out in a user system
// whose left edge is x = -500, right edge x = 3400, top edge y = 1200 and
// bottom edge y = -1600 (y grows upwards); lines and texts are drawn in
// `foreground`, the labels in the Song face at 12 pt of a box 2775 twips
// high, scaled with the rectangle.  Lines are one device pixel wide, or
// `lineWidth` in the painter's units where it is given (on paper, where a
// device pixel is a hairline).
void DrawShaftDiagram(QPainter& painter, const QRectF& rect, const QColor& foreground = Qt::black,
                      qreal lineWidth = 0);

// The picture box picA: paints the sketch, the same picture every time.
class ShaftDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit ShaftDiagram(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace taliset
