#include "suiteui/report_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

#include "suiteui/look.h"

namespace suiteui {

namespace {

QString Q8(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Paper, margins and spacing, in millimetres.
constexpr double kMarginSide = 20, kMarginTop = 15, kMarginBottom = 12;
constexpr double kFooterBand = 8;    // the page number, at the bottom of the printable area
constexpr double kBlockGap = 3;      // between blocks
constexpr double kCellPadding = 1.5; // left and right inside a cell
constexpr double kCellRise = 1.1;    // above and below a cell's text

// Text sizes, in points.
// No bold: the Ming face has no bold cut, and a bold Latin face beside it
// looks patchy; size and the grey header rows set titles apart instead.
constexpr double kTitlePoints = 17, kLeadPoints = 9.5, kHeadingPoints = 12.5, kTextPoints = 10.5,
                 kCaptionPoints = 10.5, kTablePoints = 9.5, kFooterPoints = 9;

// One page's drawing, kept until the page count is known.
using Op = std::function<void(QPainter&)>;

class Layout {
 public:
  Layout(QPagedPaintDevice& device, const FigurePainter& figures, ReportLayout* out)
      : device_(device), figures_(figures), out_(out) {
    dotsPerMm_ = device.logicalDpiY() / 25.4;
    width_ = device.width();
    bottom_ = device.height() - Mm(kFooterBand);
    pages_.emplace_back();
  }

  double Mm(double mm) const { return mm * dotsPerMm_; }
  QFont Font(double points) const { return QFont(ReportFont(points), &device_); }

  void Title(const report::Document& document) {
    const QFont title = Font(kTitlePoints);
    const QFontMetricsF m(title);
    const QRectF box(0, y_, width_, m.lineSpacing());
    Put([=, text = Q8(document.title)](QPainter& p) {
      p.setFont(title);
      p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
    });
    y_ += m.lineSpacing() + Mm(1.5);
    const QFont lead = Font(kLeadPoints);
    const QFontMetricsF lm(lead);
    for (const std::string& line : document.lead) {
      const QRectF row(0, y_, width_, lm.lineSpacing());
      Put([=, text = Q8(line)](QPainter& p) {
        p.setFont(lead);
        p.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, text);
      });
      y_ += lm.lineSpacing();
    }
    y_ += Mm(1.5);
    const QLineF rule(0, y_, width_, y_);
    const double ruleWidth = Mm(0.3);
    Put([rule, ruleWidth](QPainter& p) {
      p.setPen(QPen(Qt::black, ruleWidth));
      p.drawLine(rule);
    });
    y_ += Mm(kBlockGap);
  }

  void Heading(const std::string& text) {
    const QFont font = Font(kHeadingPoints);
    const QFontMetricsF m(font);
    const double height = m.lineSpacing() + Mm(1);
    // A heading stays with what follows it: at least three lines of text.
    Reserve(height + 3 * QFontMetricsF(Font(kTablePoints)).lineSpacing());
    const QRectF box(0, y_, width_, m.lineSpacing());
    Put([=, t = Q8(text)](QPainter& p) {
      p.setFont(font);
      p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, t);
    });
    y_ += height;
  }

  void Text(const std::string& text) {
    const QFont font = Font(kTextPoints);
    const QString t = Q8(text);
    const QRectF box(0, 0, width_, 1e9);
    const double height = QFontMetricsF(font).boundingRect(box, Qt::TextWordWrap, t).height();
    Reserve(height);
    const QRectF at(0, y_, width_, height);
    Put([=](QPainter& p) {
      p.setFont(font);
      p.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    });
    y_ += height + Mm(kBlockGap);
  }

  void Table(const report::Table& table) {
    const std::size_t columns = table.header.size();
    if (columns == 0) return;
    std::vector<double> widths(columns, 1.0);
    for (std::size_t c = 0; c < columns && c < table.widths.size(); ++c) widths[c] = std::max(1, table.widths[c]);
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (double& w : widths) w = w / total * width_;

    const QFont plain = Font(kTablePoints);
    const QFont caption = Font(kCaptionPoints);
    auto rowHeight = [&](const std::vector<std::string>& cells, const QFont& font) {
      const QFontMetricsF m(font);
      double height = m.lineSpacing();
      for (std::size_t c = 0; c < columns && c < cells.size(); ++c) {
        const QRectF cell(0, 0, widths[c] - 2 * Mm(kCellPadding), 1e9);
        height = std::max(height, m.boundingRect(cell, Qt::TextWordWrap, Q8(cells[c])).height());
      }
      return height + 2 * Mm(kCellRise);
    };
    const double headerHeight = rowHeight(table.header, plain);
    const QFontMetricsF captionMetrics(caption);
    const double captionHeight = table.caption.empty() ? 0 : captionMetrics.lineSpacing() + Mm(0.8);

    auto putRow = [&](const std::vector<std::string>& cells, double height, bool header) {
      double x = 0;
      for (std::size_t c = 0; c < columns; ++c) {
        const QRectF cell(x, y_, widths[c], height);
        const bool right = !header && c < table.rightAligned.size() && table.rightAligned[c];
        const QString text = c < cells.size() ? Q8(cells[c]) : QString();
        const double pad = Mm(kCellPadding);
        const double pen = Mm(0.15);
        Put([=, font = plain](QPainter& p) {
          if (header) p.fillRect(cell, QColor(232, 232, 232));
          p.setPen(QPen(Qt::black, pen));
          p.drawRect(cell);
          p.setFont(font);
          p.drawText(cell.adjusted(pad, 0, -pad, 0),
                     (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap, text);
        });
        x += widths[c];
      }
      y_ += height;
    };
    auto putCaption = [&](const QString& text) {
      const QRectF box(0, y_, width_, captionMetrics.lineSpacing());
      Put([=](QPainter& p) {
        p.setFont(caption);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
      });
      y_ += captionHeight;
    };

    // The caption, the header and the first row stay together.
    const double firstRow = table.rows.empty() ? 0 : rowHeight(table.rows.front(), plain);
    Reserve(captionHeight + headerHeight + firstRow);
    if (!table.caption.empty()) putCaption(Q8(table.caption));
    putRow(table.header, headerHeight, true);
    for (const auto& row : table.rows) {
      const double height = rowHeight(row, plain);
      if (y_ + height > bottom_) {  // the table goes on, its header again on the next page
        NewPage();
        if (!table.caption.empty()) putCaption(Q8(table.caption) + QStringLiteral("（续）"));
        putRow(table.header, headerHeight, true);
      }
      putRow(row, height, false);
    }
    y_ += Mm(kBlockGap);
  }

  void Figure(const report::Figure& figure, int index) {
    const QFont font = Font(kTablePoints);
    const QFontMetricsF m(font);
    const double w = std::min(Mm(figure.widthMm), width_);
    const double h = Mm(figure.heightMm);
    const double captionHeight = figure.caption.empty() ? 0 : m.lineSpacing() + Mm(1);
    Reserve(h + captionHeight);
    const QRectF frame((width_ - w) / 2, y_, w, h);
    if (out_) {
      const QPageLayout page = device_.pageLayout();
      const QRectF paint = page.paintRect(QPageLayout::Millimeter);
      out_->figures.push_back({static_cast<int>(pages_.size()) - 1,
                               QRectF(paint.left() + frame.left() / dotsPerMm_, paint.top() + frame.top() / dotsPerMm_,
                                      frame.width() / dotsPerMm_, frame.height() / dotsPerMm_)});
    }
    Put([=, draw = figures_](QPainter& p) {
      p.save();
      if (draw) draw(p, frame, index);
      p.restore();
    });
    y_ += h;
    if (!figure.caption.empty()) {
      const QRectF box(0, y_ + Mm(1), width_, m.lineSpacing());
      Put([=, text = Q8(figure.caption)](QPainter& p) {
        p.setFont(font);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, text);
      });
      y_ += captionHeight;
    }
    y_ += Mm(kBlockGap);
  }

  bool Paint(QPainter& painter) {
    const int count = static_cast<int>(pages_.size());
    const QFont footer = Font(kFooterPoints);
    const QRectF band(0, bottom_, width_, Mm(kFooterBand));
    for (int page = 0; page < count; ++page) {
      if (page > 0 && !device_.newPage()) return false;
      for (const Op& op : pages_[static_cast<std::size_t>(page)]) op(painter);
      painter.setFont(footer);
      painter.setPen(Qt::black);
      painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("第 %1 页 / 共 %2 页").arg(page + 1).arg(count));
    }
    if (out_) out_->pages = count;
    return true;
  }

 private:
  void Put(Op op) { pages_.back().push_back(std::move(op)); }
  void NewPage() {
    pages_.emplace_back();
    y_ = 0;
  }
  // Starts a new page unless `height` fits below the current line (a block
  // taller than a page starts at the top of one and runs on as it can).
  void Reserve(double height) {
    if (y_ > 0 && y_ + height > bottom_) NewPage();
  }

  QPagedPaintDevice& device_;
  const FigurePainter& figures_;
  ReportLayout* out_;
  double dotsPerMm_ = 1;
  double width_ = 0;
  double bottom_ = 0;
  double y_ = 0;
  std::vector<std::vector<Op>> pages_;
};

}  // namespace

bool PaintReport(QPagedPaintDevice& device, const report::Document& document, const FigurePainter& figures,
                 QString* error, ReportLayout* layout) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginSide, kMarginTop, kMarginSide, kMarginBottom),
                                   QPageLayout::Millimeter));
  if (layout) *layout = {};
  Layout pages(device, figures, layout);
  pages.Title(document);
  int figure = 0;
  for (const report::Block& block : document.blocks) {
    switch (block.kind) {
      case report::Block::Kind::Heading: pages.Heading(block.text); break;
      case report::Block::Kind::Text: pages.Text(block.text); break;
      case report::Block::Kind::Table: pages.Table(block.table); break;
      case report::Block::Kind::Figure: pages.Figure(block.figure, figure++); break;
    }
  }
  QPainter painter;
  if (!painter.begin(&device)) {
    if (error) *error = QStringLiteral("无法开始打印");
    return false;
  }
  if (!pages.Paint(painter)) {
    painter.end();
    if (error) *error = QStringLiteral("无法开始新的一页");
    return false;
  }
  return painter.end();
}

QByteArray ReportPdf(const report::Document& document, const FigurePainter& figures, ReportLayout* layout) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setTitle(Q8(document.title));
    pdf.setCreator(QStringLiteral("Design calculators %1").arg(Q8(std::string(report::kSuiteVersion))));
    if (!PaintReport(pdf, document, figures, nullptr, layout)) return {};
  }
  return bytes;
}

}  // namespace suiteui
