// The main design parameters as the fourteen lines of a text file for the
// user: a label, the box's text and a unit on each line.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "corvane/chain_drive.h"

namespace corvane {

// The texts of the boxes that the parameter file reports, as the boxes hold
// them.  Each member is named by the quantity's symbol.
struct MainParameterFields {
  std::string P;   // motor power, kW (Textp)
  std::string n1;  // driving sprocket speed, r/min (Textn1)
  std::string n2;  // driven sprocket speed, r/min (Textn2)
  std::string zp;  // number of strands (Textzp)
  std::string z1;  // driving sprocket teeth (Textz1)
  std::string z2;  // driven sprocket teeth (Textz2)
  std::string i;   // transmission ratio (Texti)
  std::string a;   // actual centre distance, mm (Textshia)
  std::string Lp;  // number of links (Textlp)
  std::string p;   // chain pitch, mm (Textjieju)
  std::string F1;  // working tension, N (Textf1)
  std::string Fq;  // load on the shafts, N (Textfq)
};

inline constexpr std::size_t kMainParameterLineCount = 14;
using MainParameterText = std::array<std::string, kMainParameterLineCount>;

// The fourteen lines, UTF-8, without line ends.  Box texts are copied as they
// stand; the chain speed of line 5 is computed anew in double precision,
// (z1 × n1 × p) / 60000, and written with the full stop like every other
// number in the file.  `lubricationMethod` is the chosen method's text, empty
// when none was chosen.  Fails only when the chain speed cannot be computed
// (a number beyond the double range).
Outcome<MainParameterText> MainParameterLines(const MainParameterFields& fields,
                                              std::string_view lubricationMethod);

// The bytes of the parameter file: the lines in GBK, each ended by CR LF.
std::string MainParameterFileImage(const MainParameterText& lines);

}  // namespace corvane
