// Records made up for tests, every field given, texts padded to their width
// in characters (as the record files hold them).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/record_images.h"
#include "numtext/numtext.h"

namespace taliset::records::testing {

inline ShaftRecord Shaft(std::string_view number, float P1, float P2, float n, int L, std::string_view modelA,
                         std::string_view modelB) {
  ShaftRecord r;
  r.Number = numtext::FixedCharacters(number, kNumberChars);
  r.P1 = P1;
  r.P2 = P2;
  r.n = n;
  r.L = static_cast<std::int16_t>(L);
  r.ModelA = numtext::FixedCharacters(modelA, kModelChars);
  r.ModelB = numtext::FixedCharacters(modelB, kModelChars);
  return r;
}

inline BearingRecord Bearing(std::string_view model, int type, int d, int D, int B, float e, float Y1, float Y2,
                             float Cr) {
  BearingRecord r;
  r.Model = numtext::FixedCharacters(model, kModelChars);
  r.Type = static_cast<std::uint8_t>(type);
  r.d = static_cast<std::int16_t>(d);
  r.D = static_cast<std::int16_t>(D);
  r.B = static_cast<std::int16_t>(B);
  r.e = e;
  r.Y1 = Y1;
  r.Y2 = Y2;
  r.Cr = Cr;
  return r;
}

}  // namespace taliset::records::testing
