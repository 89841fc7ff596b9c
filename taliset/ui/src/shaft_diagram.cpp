#include "talisetui/shaft_diagram.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "suiteui/look.h"

namespace taliset {

namespace {

// The user coordinate system of the sketch.
constexpr double kLeft = -500, kRight = 3400, kTop = 1200, kBottom = -1600;
// The picture box, in twips, and the label size in twips (12 pt).
constexpr int kBoxWidthTwips = 3375, kBoxHeightTwips = 2775;
constexpr double kLabelTwips = 12 * 20;

struct Segment {
  double x1, y1, x2, y2;
};

// Shaft, supports, gears, extension and dimension lines, in drawing order.
constexpr Segment kSegments[] = {
    {0, 0, 2900, 0},                                                        // shaft axis A..B
    {0, 0, -80, -200},       {0, 0, 80, -200},       {-80, -200, 80, -200},  // support A
    {2900, 0, 2820, -200},   {2900, 0, 2980, -200},  {2820, -200, 2980, -200},  // support B
    {800, 400, 800, -400},                                                  // gear 1
    {2000, 600, 2000, -600},                                                // gear 2
    {740, 400, 880, 400},    {740, -400, 880, -400},                        // gear 1 end marks
    {1920, 600, 2100, 600},  {1920, -600, 2100, -600},                      // gear 2 end marks
    {0, -300, 0, -1300},     {2900, -300, 2900, -1300},                     // extension lines A, B
    {0, -1200, 2900, -1200},                                                // dimension L
    {800, -500, 800, -1000}, {0, -900, 800, -900},                          // extension and L1
    {2000, -700, 2000, -1000}, {2000, -900, 2900, -900},                    // extension and L2
};

struct Label {
  const char* text;
  double x, y;  // top-left corner
};

constexpr Label kLabels[] = {
    {"A", -50, 300}, {"B", 2850, 300}, {"L1", 300, -600}, {"L2", 2300, -600},
    {"L", 1400, -900}, {"1", 750, 700}, {"2", 1950, 900},
};

}  // namespace

void DrawShaftDiagram(QPainter& painter, const QRectF& rect, const QColor& foreground, qreal lineWidth) {
  // Points are mapped by hand rather than through a flipped transform, so the
  // labels stay upright.
  const auto map = [&rect](double x, double y) {
    return QPointF(rect.left() + (x - kLeft) / (kRight - kLeft) * rect.width(),
                   rect.top() + (kTop - y) / (kTop - kBottom) * rect.height());
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(foreground);
  if (lineWidth > 0) {
    pen.setWidthF(lineWidth);
  } else {
    pen.setCosmetic(true);
    pen.setWidth(1);
  }
  painter.setPen(pen);
  for (const Segment& s : kSegments) painter.drawLine(QLineF(map(s.x1, s.y1), map(s.x2, s.y2)));

  QFont font = suiteui::SongFontLatinFirst(12);  // the labels are Latin letters and digits
  font.setPixelSize(std::max(1, qRound(rect.height() * kLabelTwips / kBoxHeightTwips)));
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  for (const Label& label : kLabels) {
    const QString text = QString::fromLatin1(label.text);
    const QPointF topLeft = map(label.x, label.y);
    painter.drawText(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text) + 1, metrics.height())),
                     Qt::AlignLeft | Qt::AlignTop, text);
  }
  painter.restore();
}

ShaftDiagram::ShaftDiagram(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picA"));
  setAutoFillBackground(true);
  // The ground and the lines are the window's (its working and printable
  // looks), not the text boxes' ground of the desktop.
  setBackgroundRole(QPalette::Window);
  setForegroundRole(QPalette::WindowText);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ShaftDiagram::sizeHint() const {
  return {suiteui::Twips(kBoxWidthTwips), suiteui::Twips(kBoxHeightTwips)};
}

QSize ShaftDiagram::minimumSizeHint() const { return sizeHint(); }

void ShaftDiagram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawShaftDiagram(painter, QRectF(rect()), palette().color(foregroundRole()));
}

}  // namespace taliset
