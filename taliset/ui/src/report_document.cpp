#include "talisetui/report_document.h"

#include <QPainter>

#include "talisetui/shaft_diagram.h"

namespace taliset {

namespace {

// The report's figures: the shaft diagram, then the life curve when there
// is one; lines 0.25 mm wide.
suiteui::FigurePainter Figures(const tools::CurvePicture* curve) {
  return [curve](QPainter& painter, const QRectF& frame, int index) {
    const qreal dotsPerMm = painter.device()->logicalDpiX() / 25.4;
    if (index == 0) DrawShaftDiagram(painter, frame, Qt::black, 0.25 * dotsPerMm);
    else if (curve) tools::DrawLifeCurve(painter, frame, *curve, Qt::black, 0.25 * dotsPerMm);
  };
}

}  // namespace

bool PaintCalculationReport(QPagedPaintDevice& device, const report::Document& report, QString* error,
                            suiteui::ReportLayout* layout, const tools::CurvePicture* curve) {
  return suiteui::PaintReport(device, report, Figures(curve), error, layout);
}

QByteArray CalculationReportPdf(const report::Document& report, suiteui::ReportLayout* layout,
                                const tools::CurvePicture* curve) {
  return suiteui::ReportPdf(report, Figures(curve), layout);
}

}  // namespace taliset
