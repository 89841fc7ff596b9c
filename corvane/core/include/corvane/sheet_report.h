// The design sheet as a report: the nine steps with their labels, the
// values as the boxes hold them and their units, the load kind and the
// lubrication chosen, the speed check message and the verdict of step nine.
#pragma once

#include <string>
#include <string_view>

#include "report/document.h"

namespace corvane {

// The texts of the sheet as the window shows them.
struct SheetTexts {
  // Step one
  std::string P, n1, zp, n2;
  // Step two, with the two advice texts beside v and z1
  std::string i, v, speedAdvice, z1, toothAdvice, z2;
  // Step three
  std::string A, Lp;
  // Step four: the caption of the chosen load kind (empty: none) and the
  // advised range beside ka
  std::string loadKind, ka, serviceRange, Kz, Km, Pc;
  // Step five
  std::string p, a;
  // Step six: the message of the speed check (empty: not run)
  std::string speedCheck;
  // Step seven
  std::string F1, Fq;
  // Step eight: the caption of the chosen option (Ⅰ to Ⅳ) and its method
  std::string lubricationOption, lubrication;
  // Step nine
  std::string Q, q, theta, Kf, s, verdict;
  bool stepNineEnabled = false;
};

inline constexpr std::string_view kSheetReportTitle = "滚子链传动设计报告";

report::Document SheetReport(const SheetTexts& sheet, std::string_view dateTime);

// True when the file name asks for the report rather than the parameter
// file: it ends in ".pdf", in any case.
bool IsPdfName(std::string_view path);

}  // namespace corvane
