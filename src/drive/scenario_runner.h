#pragma once
// Plays a scenario against the real engine: a fresh data folder, a stepped clock, an offscreen window.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/random.h"
#include "drive/scenario.h"
#include "engine/render/font.h"

namespace engine {
class DataFolder;
class GameObject;
class Host;
class ManualClock;
}  // namespace engine

namespace Varnholt::Drive {

struct RunOptions {
    std::filesystem::path shots;  ///< where `shot` saves; empty: shots are skipped
    engine::Language language = engine::Language::English;
    std::uint64_t seed = 1013;
    double startTime = 1767225600.0;  ///< the wall clock at the start (2026-01-01 00:00 UTC)
};

struct RunResult {
    int passed = 0;
    int failed = 0;
    std::string failure;  ///< "file:line: command: why", when one failed

    bool Ok() const { return failed == 0; }
    /// "scenario: 12 commands passed, 0 failed"
    std::string Summary() const;
};

class ScenarioRunner {
public:
    explicit ScenarioRunner(RunOptions options);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;

    /// Plays the commands in order and stops at the first that fails.
    RunResult Run(const Scenario& scenario);

private:
    using Outcome = std::string;  // empty when the command passed, else why it failed

    Outcome Start(double wallTime);
    void Stop();
    Outcome BuildScene();
    Outcome Execute(const Command& command);
    Outcome CheckAfter();
    /// One frame of 1/60 s; false once the program quit.
    bool Frame();
    Outcome Frames(double seconds);
    /// The visible object whose path ends in `path` and a point at which the pointer reaches it.
    Outcome Target(const std::string& path, glm::vec2& point);
    Outcome Tap(glm::vec2 point);
    Outcome Hold(glm::vec2 point, double seconds);
    Outcome Drag(glm::vec2 from, glm::vec2 by);
    Outcome Until(const std::string& path, double seconds, bool shown);
    Outcome Expect(const std::string& path, const std::string& text);
    Outcome Key(const std::string& name);
    Outcome Away(double seconds);
    Outcome Monkey(int inputs, std::uint64_t seed);
    Outcome Shot(const std::string& file);
    Outcome Resize(const std::string& size);
    Outcome Scene(const std::string& name);

    RunOptions m_options;
    std::filesystem::path m_dataPath;
    base::SeededRandom m_random;
    std::unique_ptr<engine::DataFolder> m_data;
    std::unique_ptr<engine::Host> m_host;
    engine::ManualClock* m_clock = nullptr;  // owned by the host
    std::string m_scene;
    glm::ivec2 m_windowSize{1280, 720};
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_errors;
    int m_logSink = 0;
    bool m_quit = false;
};

}  // namespace Varnholt::Drive
