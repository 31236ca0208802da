/*
 * Sends each log line to stderr and to the registered listeners, and keeps a count and the last
 * text of caught errors. All state sits in one Sinks object, and its mutex is held for every
 * access but never while a listener runs.
 */
#include "base/log.h"

#include "base/caught.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct Sinks {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> list;
    // Ids only grow and are not reused, so removing an old id twice cannot hit a newer listener.
    int next = 1;
    LogLevel stderrLevel = LogLevel::Log;
    std::uint64_t caught = 0;
    std::string lastCaught;
};

// Built on first use, so logging also works from the initialisers of other static objects.
Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    Sinks& sinks = TheSinks();
    std::vector<LogSink> copy;
    {
        std::lock_guard lock(sinks.mutex);
        // The level filters stderr only; listeners get every line.
        if (level >= sinks.stderrLevel)
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        // Because this is a copy, a listener removed by another thread meanwhile may still receive
        // this line.
        for (auto& [id, sink] : sinks.list) copy.push_back(sink);
    }
    // Listeners run outside the lock, so that one may log again.
    for (const LogSink& sink : copy) sink(level, text);
}

int AddLogSink(LogSink sink) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.list.emplace_back(sinks.next, std::move(sink));
    return sinks.next++;
}

void RemoveLogSink(int id) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    std::erase_if(sinks.list, [id](const auto& entry) { return entry.first == id; });
}

void WriteCaught(std::string_view text) {
    Sinks& sinks = TheSinks();
    {
        // Counted before the line goes out, so that a listener that reads the count sees this one.
        std::lock_guard lock(sinks.mutex);
        ++sinks.caught;
        sinks.lastCaught = text;
    }
    // The lock must be released by now: Write takes the same mutex, which is not recursive.
    Write(LogLevel::Error, text);
}

std::uint64_t CaughtCount() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    return sinks.caught;
}

std::string LastCaught() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    // The copy is made under the lock, so a later WriteCaught cannot change what the caller holds.
    return sinks.lastCaught;
}

void SetStderrLevel(LogLevel level) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.stderrLevel = level;
}

}  // namespace base
