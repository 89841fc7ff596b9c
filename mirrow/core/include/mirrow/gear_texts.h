// Texts of the gear geometry values: what the window's boxes show and the
// twenty-line printout.  Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mirrow/gear_geometry.h"
#include "numtext/numtext.h"

namespace mirrow {

// One shown quantity of items 1 to 20 and the text it is shown with.
struct QuantityText {
  std::string_view quantity;  // its name in GearState: "Mt", "Alphat" ... "Wkn2"
  std::string text;

  bool operator==(const QuantityText&) const = default;
};

// BasicNumberText of a value (always the full stop, so the two boxes of item
// 7 read back what they show); an unset value gives the empty text.  Angles
// are shown in degrees.
std::string ShownText(const std::optional<double>& value);
std::string ShownAngleText(const std::optional<double>& radians);

// Items 1 to 7 in the order the window writes them: Mt, Alphat, Hat, Ct,
// Ztmin, Xtmin, Xn1, Xn2.
std::vector<QuantityText> TransverseTexts(const GearState& state);

// Items 8 to 20 in the order the window writes them, gear 1 before gear 2:
// Xt1, Xt2, D1, D2, A0, Da1 ... Ste2, Epshilon, Z1p ... Wkn2.
std::vector<QuantityText> GeometryTexts(const GearState& state);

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
