// Reports on paper: a report::Document laid out on A4 portrait pages, the
// same pages for a PDF file, the print preview and the printer.  Texts stay
// text (embedded outline fonts), rules and pictures stay vectors.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>

#include <functional>
#include <vector>

#include "report/document.h"
#include "suiteui/look.h"  // ReportFont

class QPagedPaintDevice;
class QPainter;
class QString;

namespace suiteui {

// Draws the document's figure number `index` (0 for the first figure) into
// `frame`, in the painter's device units.
using FigurePainter = std::function<void(QPainter& painter, const QRectF& frame, int index)>;

// Where PaintReport put things.
struct ReportLayout {
  int pages = 0;
  struct Placed {
    int page = 0;      // from 0
    QRectF frameMm;    // millimetres from the top left corner of the paper
  };
  std::vector<Placed> figures;
};

// Sets `device` to A4 portrait with the report's margins and paints the
// document on as many pages as it needs, each with its page number.  False
// with a reason when the device could not be opened.
bool PaintReport(QPagedPaintDevice& device, const report::Document& document, const FigurePainter& figures,
                 QString* error, ReportLayout* layout = nullptr);

// The document as the bytes of a PDF file (title and creator in its
// properties); empty when it could not be made.
QByteArray ReportPdf(const report::Document& document, const FigurePainter& figures,
                     ReportLayout* layout = nullptr);

}  // namespace suiteui
