// Texts of the gear geometry values: what the window's boxes show and the
// twenty-line printout.  Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mirrow/gear_geometry.h"
#include "numtext/numtext.h"

namespace mirrow {

// One result box and the text it is to show.
struct BoxText {
  std::string_view box;  // name of the text box, "Text4" ... "Text42"
  std::string text;

  bool operator==(const BoxText&) const = default;
};

// BasicNumberText of a value (always the full stop, so the two boxes of item
// 7 read back what they show); an unset value gives the empty text.  Angles
// are shown in degrees.
std::string ShownText(const std::optional<double>& value);
std::string ShownAngleText(const std::optional<double>& radians);

// Items 1 to 7 in the order the window writes them: Text4, Text6, Text7,
// Text12, Text13, Text14, Text15 (Xn1), Text16 (Xn2).
std::vector<BoxText> TransverseBoxTexts(const GearState& state);

// Items 8 to 20 in the order the window writes them, gear 1 before gear 2:
// Text17, Text18, Text19, Text20, Text21, Text23 ... Text35, Text37 ... Text42.
std::vector<BoxText> GeometryBoxTexts(const GearState& state);

// The printout: twenty lines, each its label, the value or the two values
// joined by " , " (Fixed3Text, angles in degrees), and a carriage return.
// A value not yet computed is written as the empty text; a line none of whose
// values has been computed is its label alone.  The numbers follow the given
// locale's decimal separator: the printout is read
// by people only.
std::vector<std::string> PrintReportLines(
    const GearState& state, const numtext::NumberLocale& loc);
std::string PrintReport(const GearState& state,
                        const numtext::NumberLocale& loc);

}  // namespace mirrow
