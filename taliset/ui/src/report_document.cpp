#include "talisetui/report_document.h"

#include <QPainter>

#include "talisetui/shaft_diagram.h"

namespace taliset {

namespace {

// The report's one figure: the shaft diagram, lines 0.25 mm wide.
void DrawFigure(QPainter& painter, const QRectF& frame, int /*index*/) {
  const qreal dotsPerMm = painter.device()->logicalDpiX() / 25.4;
  DrawShaftDiagram(painter, frame, Qt::black, 0.25 * dotsPerMm);
}

}  // namespace

bool PaintCalculationReport(QPagedPaintDevice& device, const report::Document& report, QString* error,
                            suiteui::ReportLayout* layout) {
  return suiteui::PaintReport(device, report, DrawFigure, error, layout);
}

QByteArray CalculationReportPdf(const report::Document& report, suiteui::ReportLayout* layout) {
  return suiteui::ReportPdf(report, DrawFigure, layout);
}

}  // namespace taliset
