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

// What choosing a type for bearing A sets up around it in the main window:
// the type bearing B is switched to, whether the two mounting options mean
// face-to-face / back-to-back (else bearing A / bearing B floating), and
// the mounting selected.
enum class Mounting { None, AssembleA, AssembleB };
struct TypeASetting {
  int typeB;
  bool faceToFace;
  Mounting mounting;
};
inline constexpr std::array<TypeASetting, kBearingTypeCount> kTypeASettings = {{
    {0, false, Mounting::None},       // spherical roller: either end may float
    {1, true, Mounting::AssembleA},   // single-row tapered: face to face
    {3, false, Mounting::AssembleB},  // paired tapered at A, cylindrical at B floating
    {2, false, Mounting::AssembleA},  // cylindrical at A floating, paired tapered at B
    {4, true, Mounting::AssembleA},   // angular contact: face to face
}};

// Whether a bearing type uses the catalogue factor of the bearing's box
// 1 (e), 2 (Y1) or 3 (Y2); the window empties and disables the others.
inline constexpr bool TypeUsesFactor(int code, std::size_t box) {
  const bool withE = code == static_cast<int>(BearingType::SphericalRoller) ||
                     code == static_cast<int>(BearingType::TaperedSingle) ||
                     code == static_cast<int>(BearingType::TaperedPaired);
  if (box == 1 || box == 2) return withE;
  if (box == 3) return code == static_cast<int>(BearingType::SphericalRoller);
  return true;
}

}  // namespace taliset
