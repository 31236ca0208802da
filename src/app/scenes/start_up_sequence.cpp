// The steps of start-up that other parts of the game plug into the scene manager.

#include "app/scenes/start_up_sequence.h"

#include <fmt/format.h>

#include "base/log.h"

namespace Varnholt {

void StartUpSequence::AddCheck(std::string name, Check check) {
    m_checks.push_back({std::move(name), std::move(check)});
}

bool StartUpSequence::RunChecks() {
    for (const Named& step : m_checks) {
        std::string error;
        bool passed = false;
        try {
            passed = step.check(error);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (passed) continue;
        m_failure = fmt::format("start-up stopped at the {}: {}", step.name, error.empty() ? "no reason given" : error);
        base::Error("{}", m_failure);
        return false;
    }
    return true;
}

}  // namespace Varnholt
