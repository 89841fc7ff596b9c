// The calculation report's section on the modified rating life: the
// factors of both bearings, the duty cycle with each condition's lives, the
// lives combined, the verdicts and notes, and the life curve as a figure.
// Added only for results that are current.
#pragma once

#include "report/document.h"
#include "taliset/modified_life_model.h"

namespace taliset::reports {

// The life curve's frame in the report, mm.
inline constexpr double kLifeCurveWidthMm = 160.0;
inline constexpr double kLifeCurveHeightMm = 95.0;

// Adds the section when `model` shows current results; true when it did.
// The curve, when there is one, is the document's next figure.
bool AddModifiedLifeSection(report::Document& doc, const lifemodel::ModifiedLifeModel& model);

}  // namespace taliset::reports
