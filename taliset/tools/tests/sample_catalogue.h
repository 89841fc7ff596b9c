// A made-up catalogue of n bearings with eleven model beginnings, every
// seventh a Chinese one, and n made-up shaft systems, for timing and looking
// at full windows.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/record_images.h"
#include "numtext/numtext.h"
#include "records/record_files.h"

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

// gear.sav with n shaft systems, every seventh with a Chinese number and
// models, every third with two powers.
inline void WriteShafts(const std::filesystem::path& folder, int n) {
  std::ofstream out(taliset::records::GearPath(folder), std::ios::binary | std::ios::trunc);
  for (int i = 0; i < n; ++i) {
    taliset::ShaftRecord r;
    const bool chinese = i % 7 == 3;
    r.Number = numtext::FixedCharacters(std::string(chinese ? "轴系" : "R-") + std::to_string(i + 1),
                                        taliset::kNumberChars);
    r.P1 = 5.5f + static_cast<float>(i % 40);
    r.P2 = i % 3 ? r.P1 : 3.0f;
    r.n = 960.0f + static_cast<float>(i % 500);
    r.L = static_cast<std::int16_t>(200 + i % 300);
    r.ModelA = numtext::FixedCharacters(chinese ? "轴承甲" : "NU2210", taliset::kModelChars);
    r.ModelB = numtext::FixedCharacters(chinese ? "轴承乙" : "30212", taliset::kModelChars);
    const auto slot = taliset::records::EncodeShaft(r);
    out.write(reinterpret_cast<const char*>(slot.data()), static_cast<std::streamsize>(slot.size()));
  }
}

}  // namespace taliset::tools::sample
