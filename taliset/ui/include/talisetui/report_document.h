// The calculation report on paper: the report's tables laid out on A4
// pages with the shaft diagram drawn in as vectors.  The PDF export and the
// printout use these same pages.
#pragma once

#include <QByteArray>

#include "report/document.h"
#include "suiteui/report_pages.h"
#include "tools/life_curve.h"

class QPagedPaintDevice;
class QString;

namespace taliset {

// Paints the report on `device` (a printer, a preview or a PDF writer).
// Its first figure is the shaft diagram, its second, when the report has
// the modified life's section, `curve`.
bool PaintCalculationReport(QPagedPaintDevice& device, const report::Document& report, QString* error,
                            suiteui::ReportLayout* layout = nullptr, const tools::CurvePicture* curve = nullptr);

// The report as the bytes of a PDF file; empty when it could not be made.
QByteArray CalculationReportPdf(const report::Document& report, suiteui::ReportLayout* layout = nullptr,
                                const tools::CurvePicture* curve = nullptr);

}  // namespace taliset
