// Chinese causes for the system's error numbers, for the messages the
// windows show when a file cannot be read or written.
#pragma once

#include <string>

namespace files {

// "磁盘已满" for ENOSPC and so on; an error number without a text of its own
// is named by its number ("错误代码 71").  Never the system's English text.
std::string ErrnoCause(int err);

}  // namespace files
