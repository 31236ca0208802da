#pragma once
// The program's one log: three levels, any number of listeners, stderr by default.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { Log, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one line at the given level to every sink.
void Write(LogLevel level, std::string_view text);

/// Adds a listener and returns its id.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// Lines below this level are not written to stderr (listeners still hear them).
void SetStderrLevel(LogLevel level);

template <class... Args>
void Log(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Log, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace base
