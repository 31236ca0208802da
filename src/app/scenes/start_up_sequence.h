#pragma once
// The steps of start-up that other parts of the game plug into the scene manager: checks that run
// inside its Init (the device strings, the build environment), and the login phase, a routine that
// runs before the start scene loads. A failed check stops start-up with its error and asks the
// program to quit.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/routine.h"

namespace Varnholt {

class StartUpSequence {
public:
    /// Returns false with `error` set when start-up can't go on.
    using Check = std::function<bool(std::string& error)>;
    /// Makes the routine of the login phase; it runs under the scene manager.
    using LoginPhase = std::function<engine::Routine()>;

    explicit StartUpSequence(engine::Application& /*app*/) {}
    static StartUpSequence& Of(engine::Application& app) { return app.Service<StartUpSequence>(); }

    /// Checks run in the order added; `name` says what failed ("build environment").
    void AddCheck(std::string name, Check check);
    void SetLoginPhase(LoginPhase phase) { m_loginPhase = std::move(phase); }
    const LoginPhase& GetLoginPhase() const { return m_loginPhase; }

    /// Runs the checks until one fails; its message is kept and logged.
    bool RunChecks();
    /// The message of the check that stopped start-up; empty while none has.
    const std::string& Failure() const { return m_failure; }

private:
    struct Named {
        std::string name;
        Check check;
    };
    std::vector<Named> m_checks;
    LoginPhase m_loginPhase;
    std::string m_failure;
};

}  // namespace Varnholt
