// Where each field of a record lies in its slot, and the byte-wise
// little-endian access to them (the fields are not aligned in the slot).
// Shared by the encoding, the decoding and the quick plausibility check of
// catalogue slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/record_files.h"

namespace taliset::records {

// A shaft system in gear.sav.
namespace shaft_field {
inline constexpr std::size_t Number = 0;  // kNumberBytes of GBK text
inline constexpr std::size_t P1 = 15;     // singles
inline constexpr std::size_t P2 = 19;
inline constexpr std::size_t n = 23;
inline constexpr std::size_t L = 27;      // 16-bit integers
inline constexpr std::size_t ALFA = 29;
inline constexpr std::size_t Gear = 31;   // eight 16-bit integers
inline constexpr std::size_t Flags = 47;  // one byte
inline constexpr std::size_t Weight = 48;
inline constexpr std::size_t ModelA = 50;  // kModelBytes of GBK text each
inline constexpr std::size_t ModelB = 62;
static_assert(Gear + 8 * 2 == Flags && ModelB + kModelBytes == kShaftFieldBytes);
}  // namespace shaft_field

// A catalogue bearing in bearing.sav.
namespace bearing_field {
inline constexpr std::size_t Model = 0;  // kModelBytes of GBK text
inline constexpr std::size_t Type = 12;  // one byte
inline constexpr std::size_t d = 13;     // 16-bit integers
inline constexpr std::size_t D = 15;
inline constexpr std::size_t B = 17;
inline constexpr std::size_t e = 19;     // singles
inline constexpr std::size_t Y1 = 23;
inline constexpr std::size_t Y2 = 27;
inline constexpr std::size_t Cr = 31;
static_assert(Model + kModelBytes == Type && Cr + 4 == kBearingFieldBytes);
}  // namespace bearing_field

inline void PutInt16(unsigned char* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<unsigned char>(u & 0xFF);
  p[1] = static_cast<unsigned char>(u >> 8);
}

inline void PutSingle(unsigned char* p, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
}

inline std::int16_t GetInt16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

inline float GetSingle(const unsigned char* p) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  float v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

}  // namespace taliset::records
