#pragma once
// Exceptions that were caught so that the program could go on (the hook, routine or callback they ended):
// each is written as an error line and counted, since such a line stands for a fault whatever its text
// says, and a test harness reads the count rather than matching words.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/log.h"

namespace base {

/// Counts the caught exception, then writes its error line.
void WriteCaught(std::string_view text);
/// How many caught exceptions were reported in this process, and the text of the last.
std::uint64_t CaughtCount();
std::string LastCaught();

template <class... Args>
void Caught(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteCaught(fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace base
