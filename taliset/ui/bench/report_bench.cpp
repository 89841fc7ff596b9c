// Writing the calculation report of reference case 1 as a PDF file: what
// the user waits for after choosing the file name (the report's content,
// the A4 pages with the diagram, the atomic write).  Offscreen.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "engine/life_engine.h"
#include "reports/calculation_report.h"
#include "reports/reports.h"
#include "talisetui/report_document.h"

namespace {

taliset::ShaftSystemState Case1() {
  taliset::ShaftInputs in;
  in.txtParameter = {"R-001", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  taliset::ShaftSystemState state;
  taliset::RecordingReporter reporter;
  taliset::ComputeLife(in, state, reporter, numtext::NumberLocale::FullStop());
  return state;
}

taliset::reports::ReportContext Context() {
  taliset::reports::ReportContext context;
  context.number = "R-001";
  context.dateTime = "2024-05-01 09:30";
  return context;
}

// The pages only, into memory.
void BM_ReportPdfBytes(benchmark::State& bench) {
  const taliset::ShaftSystemState state = Case1();
  for (auto _ : bench) {
    const QByteArray pdf = taliset::CalculationReportPdf(taliset::reports::CalculationReport(state, Context()));
    benchmark::DoNotOptimize(pdf.size());
  }
}
BENCHMARK(BM_ReportPdfBytes)->Unit(benchmark::kMillisecond);

// The whole export after the dialog: content, pages, file replaced atomically.
void BM_ExportReportFile(benchmark::State& bench) {
  const taliset::ShaftSystemState state = Case1();
  QTemporaryDir folder;
  const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("R-001.pdf"))).toStdString();
  for (auto _ : bench) {
    const QByteArray pdf = taliset::CalculationReportPdf(taliset::reports::CalculationReport(state, Context()));
    const std::string failure =
        taliset::reports::WriteTextFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!failure.empty()) bench.SkipWithError(failure.c_str());
  }
}
BENCHMARK(BM_ExportReportFile)->Unit(benchmark::kMillisecond);

}  // namespace
