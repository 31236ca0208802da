#pragma once
// Collects the error lines written while it lives, for tests that expect (or forbid) them.

#include "base/log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        m_id = base::AddLogSink([this](base::LogLevel level, std::string_view text) {
            if (level == base::LogLevel::Error) errors.emplace_back(text);
        });
        base::SetStderrLevel(base::LogLevel::Error);
    }
    ~LogCapture() {
        base::RemoveLogSink(m_id);
        base::SetStderrLevel(base::LogLevel::Log);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    int m_id = 0;
};
