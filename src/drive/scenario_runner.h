#pragma once
// Plays a scenario against the real engine: a fresh data folder, a stepped clock, an offscreen window.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/random.h"
#include "drive/scenario.h"
#include "drive/transit_faults.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/render/font.h"
#include "engine/ui/ui_query.h"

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
    bool window = true;               ///< off: no window and no renderer, as a game with drawing off; shots fail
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
    using Args = std::vector<std::string>;
    static constexpr double kFrame = 1.0 / 60.0;
    /// The offscreen window keeps the drawing surface of the size it was opened at, so it opens at the largest
    /// size a scenario may ask for and is then made as small as wanted.
    static constexpr glm::ivec2 kLargestWindow{3840, 2160};

    /// A command's name, how many words it takes, and what runs it.
    struct CommandSpec {
        std::string_view name;
        std::size_t least, most;
        std::string_view usage;
        bool needsGame;  ///< fails once the program has quit
        Outcome (ScenarioRunner::*run)(const Args& args);
    };
    static const std::vector<CommandSpec>& Commands();

    Outcome Start(double wallTime);
    void Stop();
    Outcome BuildScene();
    Outcome Execute(const Command& command);
    Outcome CheckAfter();
    /// One frame of 1/60 s; false once the program quit.
    bool Frame();
    Outcome OneFrame();
    Outcome Frames(double seconds);

    // The commands, in scenario_commands.cpp.
    Outcome DoTap(const Args& args);
    Outcome DoHold(const Args& args);
    Outcome DoDrag(const Args& args);
    Outcome DoType(const Args& args);
    Outcome DoKey(const Args& args);
    Outcome DoCheat(const Args& args);
    Outcome DoAlly(const Args& args);
    /// Switches the game's language, as the settings would.
    Outcome DoLanguage(const Args& args);
    Outcome DoDungeon(const Args& args);
    Outcome DoDelay(const Args& args);
    Outcome DoPlayer(const Args& args);
    Outcome DoOperator(const Args& args);
    Outcome DoMail(const Args& args);
    bool Held(const engine::HttpRequest& request);
    /// Holds a key down, or lets it go, for the commands that follow (a modifier with `key`).
    Outcome DoKeyDown(const Args& args);
    Outcome DoKeyUp(const Args& args);
    Outcome DoWait(const Args& args);
    Outcome DoUntil(const Args& args);
    Outcome DoGone(const Args& args);
    Outcome DoExpect(const Args& args);
    Outcome DoAway(const Args& args);
    Outcome DoRelaunch(const Args& args);
    // The monkey, in scenario_monkey.cpp.
    Outcome DoMonkey(const Args& args);
    /// True when the pointer at `point` would press a control the monkey must leave alone (quit, sign-out,
    /// account deletion, outside links), or anything inside one.
    bool NeverPressed(glm::vec2 point) const;
    /// Back keys until the quit question shows with nothing but `home` open, and one more to close it; a
    /// screen that can't be left that way fails, named.
    Outcome LeaveToMainScreen(const std::set<std::string>& home);
    // The login comparison, in scenario_login_check.cpp.
    /// Steps frames until no request has been in flight for a second.
    Outcome Settle(double seconds);
    Outcome DoSameAsLogin(const Args& args);
    Outcome DoShot(const Args& args);
    Outcome DoDump(const Args& args);
    Outcome DoAllow(const Args& args);
    Outcome DoWindow(const Args& args);
    Outcome DoScene(const Args& args);
    // The commands that look into the game's state, in scenario_game_checks.cpp.
    Outcome DoCheatItem(const Args& args);
    Outcome DoWallet(const Args& args);
    Outcome DoBackKeys(const Args& args);
    Outcome DoSword(const Args& args);
    /// Taps the control the guide's marker points at; with a PATH, that control's path must end in it.
    Outcome DoGuide(const Args& args);
    /// Sets the last completed guide step on the server and in the game: a scenario that is about something
    /// else starts past the guide.
    Outcome DoGuideAt(const Args& args);
    Outcome DoNote(const Args& args);
    Outcome DoRises(const Args& args);
    Outcome DoSame(const Args& args);
    /// Moves the wall clock on while the game runs, the server's and the game's server clock alike, as a
    /// device that slept with the game open finds it; no frame passes and no request is sent meanwhile.
    Outcome DoLater(const Args& args);
    Outcome CompareNoted(const std::string& path, bool rise);

    Outcome DoDeck(const Args& args);
    // Faults on the line to the server, in scenario_faults.cpp.
    Outcome DoFaults(const Args& args);
    Outcome DoRestartServer(const Args& args);
    Outcome DoGarble(const Args& args);
    Outcome DoMatchesServer(const Args& args);
    /// Taps PATH if it shows within SECONDS: over a bad line a claim may be refused as already paid.
    Outcome DoMaybe(const Args& args);
    /// A new player farms, spending what he earns or nothing, until he clears a stage or time runs out.
    Outcome DoPace(const Args& args);

    /// The visible object whose path ends in `path` and a point at which the pointer reaches it.
    Outcome Target(const std::string& path, glm::vec2& point);
    /// Presses and releases at a point; `caughtByBusy` tells whether the busy overlay was up while pressed.
    Outcome Tap(glm::vec2 point, bool* caughtByBusy = nullptr);
    /// Steps frames while the busy overlay covers the screen, as a player waits for it to go.
    Outcome WaitWhileBusy();
    bool Busy() const;
    Outcome Hold(glm::vec2 point, double seconds);
    Outcome Drag(glm::vec2 from, glm::vec2 by);
    Outcome Until(const std::string& path, double seconds, bool shown);
    /// Every visible UI object, listed once a frame: the checks after a command and the monkey share it.
    const std::vector<engine::UIObjectInfo>& VisibleNow();
    /// The text of the topmost visible label whose path ends in `path`.
    Outcome VisibleText(const std::string& path, std::string& text);

    RunOptions m_options;
    std::filesystem::path m_dataPath;
    base::SeededRandom m_random;
    std::unique_ptr<engine::DataFolder> m_data;
    std::unique_ptr<engine::Host> m_host;
    engine::ManualClock* m_clock = nullptr;         // owned by the host
    engine::InProcessHttpClient* m_http = nullptr;  // owned by the host
    /// `delay`: the next request whose address ends in the path waits until the game time given.
    struct Delay {
        std::string path;
        double seconds = 0;
        double until = 0;  ///< set when the held request is first seen
        std::string body;  ///< the held request's body, once one was seen; a re-send differs in it
    };
    std::optional<Delay> m_delay;
    TransitFaults m_faults;
    std::string m_scene;
    glm::ivec2 m_windowSize{1280, 720};
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_errors;
    /// Caught exceptions reported before this point; one more fails the run, whatever `allow` permits.
    std::uint64_t m_caughtSeen = 0;
    int m_logSink = 0;
    bool m_quit = false;
    std::map<std::string, double> m_noted;  ///< figures that `note` read, by path
    std::optional<double> m_paceStart;      ///< game time of the first `pace` stretch
    long m_frames = 0;                      ///< frames stepped, which date the listing below
    long m_visibleFrame = -1;
    std::vector<engine::UIObjectInfo> m_visible;
};

}  // namespace Varnholt::Drive
