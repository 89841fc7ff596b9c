// A made-up catalogue of n bearings with eleven model beginnings, every
// seventh a Chinese one, for timing and looking at full windows.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/record_images.h"

namespace taliset::tools::sample {

inline std::vector<taliset::BearingRecord> MakeCatalogue(int n) {
  const char* const prefixes[] = {"NSK", "SKF", "FAG", "NTN", "KOY", "TIM", "HRB", "ZWZ", "LYC", "INA", "NAC"};
  std::vector<taliset::BearingRecord> list;
  unsigned seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int i = 0; i < n; ++i) {
    taliset::BearingRecord r;
    char model[32];
    std::snprintf(model, sizeof model, "%s%05d", i % 7 == 3 ? "轴承" : prefixes[next() % 11], i);
    r.Model = std::string(model) + std::string(12 - std::min<std::size_t>(12, std::string(model).size()), ' ');
    r.Type = static_cast<std::uint8_t>(next() % 5);
    r.d = static_cast<std::int16_t>(10 + next() % 500);
    r.D = static_cast<std::int16_t>(r.d * 2);
    r.B = static_cast<std::int16_t>(r.d / 3 + 5);
    r.e = static_cast<float>(next() % 1000) / 1000.0f;
    r.Y1 = 1.0f + static_cast<float>(next() % 900) / 1000.0f;
    r.Y2 = 1.5f + static_cast<float>(next() % 900) / 1000.0f;
    r.Cr = 10.0f + static_cast<float>(next() % 90000) / 10.0f;
    list.push_back(r);
  }
  return list;
}

}  // namespace taliset::tools::sample
