// Any bytes given to the case reader: it answers with a case or a named
// fault, never a crash; a case it accepts is written and read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "suitecase/case_file.h"

namespace {

const suitecase::Schema kSchema{"pellan",
                                {{"v", suitecase::Kind::Number},
                                 {"d", suitecase::Kind::Number},
                                 {"t", suitecase::Kind::Text},
                                 {"c", suitecase::Kind::Choice},
                                 {"f", suitecase::Kind::Flag},
                                 {"r", suitecase::Kind::Rows}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const suitecase::ReadResult read = suitecase::ReadCase(bytes, kSchema);
  (void)suitecase::ProgramOf(bytes);
  if (const auto* error = std::get_if<suitecase::CaseError>(&read)) {
    (void)suitecase::ProblemText(*error, "pellan");
    (void)suitecase::ProblemTextEnglish(*error, "pellan");
    return 0;
  }
  const suitecase::Case& c = std::get<suitecase::Case>(read);
  const suitecase::ReadResult again = suitecase::ReadCase(suitecase::WriteCase(c), kSchema);
  if (!std::holds_alternative<suitecase::Case>(again) || std::get<suitecase::Case>(again).inputs != c.inputs)
    __builtin_trap();
  return 0;
}
