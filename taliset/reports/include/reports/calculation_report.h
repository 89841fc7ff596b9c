// The calculation report of the last computation, as the PDF file and the
// printout show it: the shaft system, the shaft diagram, both bearings and
// every quantity of the detailed export in tables, each with its unit.
//
// Inputs are written as the window's boxes read them (the full stop), the
// results in the user's number conventions, as the result captions show
// them; the two lives read exactly as the captions do.
#pragma once

#include <string>
#include <string_view>

#include "engine/shaft_state.h"
#include "numtext/numtext.h"
#include "report/document.h"

namespace taliset::reports {

struct ReportContext {
  std::string number;        // the current text of the record-number box
  bool assembleA = false;    // the two mounting options as the window shows them
  bool assembleB = false;
  std::string dateTime;      // when the report is made
  numtext::NumberLocale locale;  // the user's, as the result captions use it
};

inline constexpr std::string_view kCalculationReportTitle = "轴承寿命计算报告";
// The shaft diagram's frame in the report: the picture box of the window,
// 3375 x 2775 twips, at 1.4 times its size.
inline constexpr double kDiagramScale = 1.4;
inline constexpr double kDiagramWidthMm = 3375.0 / 1440.0 * 25.4 * kDiagramScale;
inline constexpr double kDiagramHeightMm = 2775.0 / 1440.0 * 25.4 * kDiagramScale;

// The report; its one figure is the shaft diagram.
report::Document CalculationReport(const ShaftSystemState& s, const ReportContext& context);

// The name the PDF save dialog proposes: the record number, or "轴承寿命"
// when there is none, with ".pdf".
std::string ProposedPdfName(std::string_view number);

}  // namespace taliset::reports
