// In-memory images of the two kinds of record that taliset stores: one shaft
// system in gear.sav and one catalogue bearing in bearing.sav.  The fields are
// in stored order; the byte layouts belong to the record-file library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace taliset {

inline constexpr std::size_t kNumberChars = 15;  // record number ("编 号")
inline constexpr std::size_t kModelChars = 12;   // bearing model

struct BearingRecord {
  std::string Model = std::string(kModelChars, ' ');  // UTF-8, kModelChars characters
  std::uint8_t Type = 0;                               // BearingType code 0..4
  std::int16_t d = 0;                                  // bore, mm
  std::int16_t D = 0;                                  // outside diameter, mm
  std::int16_t B = 0;                                  // width, mm
  float e = 0;
  float Y1 = 0;
  float Y2 = 0;
  float Cr = 0;  // dynamic load rating, kN

  bool operator==(const BearingRecord&) const = default;
};

struct ShaftRecord {
  std::string Number = std::string(kNumberChars, ' ');  // UTF-8, kNumberChars characters
  float P1 = 0;
  float P2 = 0;
  float n = 0;
  std::int16_t L = 0;
  std::int16_t ALFA = 0;
  // L1, d1, BTA1, ALFA1, L2, d2, BTA2, ALFA2
  std::array<std::int16_t, 8> Gear{};
  std::uint8_t Flags = 0;
  std::int16_t Weight = 0;  // own weight, kg
  std::string ModelA = std::string(kModelChars, ' ');
  std::string ModelB = std::string(kModelChars, ' ');

  bool operator==(const ShaftRecord&) const = default;
};

// Bit values of ShaftRecord::Flags.
enum ShaftFlag : std::uint8_t {
  kFlagDirection1Left = 64,
  kFlagDirection1Right = 32,
  kFlagDirection2Left = 16,
  kFlagDirection2Right = 8,
  kFlagWeight = 4,
  kFlagAssembleA = 2,
  kFlagAssembleB = 1,
};

}  // namespace taliset
