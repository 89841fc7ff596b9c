// The five bearing types the shaft calculation distinguishes.  The code of a
// type equals its position in the type lists of the main window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace taliset {

enum class BearingType : std::int16_t {
  SphericalRoller = 0,     // self-aligning roller bearing: e, Y1, Y2, Cr
  TaperedSingle = 1,       // single-row tapered roller bearing: e, Y1, Cr
  TaperedPaired = 2,       // paired tapered roller bearings: e, Y1, Cr
  CylindricalRoller = 3,   // cylindrical roller bearing: Cr
  AngularContactBall = 4,  // angular contact ball bearing: Cr
};

inline constexpr int kBearingTypeCount = 5;

// The entries of the type lists, in code order.
inline constexpr std::array<std::string_view, kBearingTypeCount> kBearingTypeTexts = {
    "调心滚子轴承", "单列圆锥轴承", "配对圆锥轴承", "圆柱滚子轴承", "角接触球轴承",
};

inline constexpr bool IsBearingTypeCode(int code) { return code >= 0 && code < kBearingTypeCount; }

// The list text of a type code; empty for a code outside 0..4.
inline constexpr std::string_view BearingTypeText(int code) {
  return IsBearingTypeCode(code) ? kBearingTypeTexts[static_cast<std::size_t>(code)] : std::string_view{};
}

}  // namespace taliset
