/*
 * Plays a parsed scenario by starting the game on a throwaway data folder, running each command
 * through the command table, and judging the result after each one. Run drives the order: Start
 * opens the host and builds the scene, Execute dispatches, CheckAfter decides whether the command
 * really passed, and Stop tears down. Time moves only as Frame steps the manual clock. Failures
 * travel as strings, empty meaning success, while errors from the log gather in m_errors through a
 * sink until the next CheckAfter takes them.
 */
#include "drive/scenario_runner.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <stdlib.h>

#include "app/settings/preference_store.h"
#include "base/caught.h"
#include "base/log.h"
#include "drive/drive_hooks.h"
#include "drive/scene_registry.h"
#include "engine/host/host.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/ui_query.h"
#include "sdk/reporting/report_log.h"

namespace Varnholt::Drive {
namespace {

// Stands in when the hooks supply no server: each request gets a failed connection as its result,
// with the address in the error text.
engine::HttpResult NoServer(const engine::HttpRequest& request) {
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::ConnectionFailed;
    result.error = "no game server answers " + request.url + " in this scenario";
    return result;
}

/// SDL unloads the GL driver when the window closes; kept loaded, the allocations it never frees can still be
/// named at exit, so that a sanitized build's leak checker can tell them from the project's own.
void KeepGlDriverLoaded() {
    // The static initializer runs once per process, however many runners are built. A library that
    // can't be loaded is passed over, since dlopen's result is not looked at.
    static const bool kept = [] {
        for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)kept;
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-drive-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so the pattern must be a writable
    // string. The empty path returned on failure is what Run tests for.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

std::string RunResult::Summary() const {
    return fmt::format("scenario: {} commands passed, {} failed", passed, failed);
}

ScenarioRunner::ScenarioRunner(RunOptions options) : m_options(std::move(options)), m_random(m_options.seed) {
    // The driver draws into a window that no display shows, so that shots work everywhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // With no window no GL driver is opened, so none is kept.
    if (m_options.window) KeepGlDriverLoaded();
    // The sink only records; nothing fails until CheckAfter reads the list. It captures this, so
    // the destructor must remove it before the object is gone.
    m_logSink = base::AddLogSink([this](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Error) m_errors.emplace_back(text);
    });
    // Exceptions caught before this runner existed are not counted against its scenario.
    m_caughtSeen = base::CaughtCount();
}

ScenarioRunner::~ScenarioRunner() {
    Stop();
    base::RemoveLogSink(m_logSink);
    // The error code overload keeps a folder that can't be removed from throwing out of the
    // destructor.
    std::error_code ec;
    if (!m_dataPath.empty()) std::filesystem::remove_all(m_dataPath, ec);
}

RunResult ScenarioRunner::Run(const Scenario& scenario) {
    RunResult result;
    auto fail = [&](const std::string& where, const std::string& what, const std::string& why) {
        result.failed = 1;
        result.failure = fmt::format("{}: {}: {}", where, what, why);
        return result;
    };
    // A failure before any command has run still needs a place to point at: the first command, or
    // plain "scenario" when there is none.
    std::string first = scenario.commands.empty() ? "scenario" : scenario.commands.front().Where();
    m_dataPath = MakeTempFolder();
    if (m_dataPath.empty()) return fail(first, "start", "cannot make a temporary data folder");
    if (Outcome why = Start(m_options.startTime); !why.empty()) return fail(first, "start", why);
    for (const Command& command : scenario.commands) {
        std::string what = command.name;
        for (const std::string& arg : command.args) what += " " + arg;
        Outcome why;
        try {
            why = Execute(command);
        } catch (const std::exception& e) {
            why = fmt::format("failed: {}", e.what());
        }
        // A command that did its own work can still fail here, on what it caused. It is counted as
        // passed only afterwards, so a failure at the third command gives 2 passed, 1 failed.
        if (why.empty()) why = CheckAfter();
        if (!why.empty()) return fail(command.Where(), what, why);
        ++result.passed;
    }
    // Closing comes before the last check so that errors logged during shutdown fail the run too.
    // Such a failure is laid to the last command although all of them count as passed: three
    // commands give 3 passed, 1 failed.
    Stop();
    if (Outcome why = CheckAfter(); !why.empty()) {
        std::string last = scenario.commands.empty() ? first : scenario.commands.back().Where();
        return fail(last, "quit", why);
    }
    return result;
}

ScenarioRunner::Outcome ScenarioRunner::Start(double wallTime) {
    std::string error;
    m_data = engine::DataFolder::Open(m_dataPath, error);
    if (!m_data) return error;
    auto clock = std::make_unique<engine::ManualClock>(wallTime);
    engine::ManualClock& clockRef = *clock;
    // The handler is copied into the lambda below, which puts m_faults between the game and the
    // server, or NoServer, for every request.
    engine::InProcessHttpClient::Handler inner = Hooks().server ? Hooks().server : NoServer;
    engine::InProcessHttpClient::Handler server = [this, inner](const engine::HttpRequest& request) {
        return m_faults.Answer(inner, request, Hooks().serverDigest);
    };
    engine::HostOptions options;
    options.window.size = kLargestWindow;
    options.window.vsync = false;  // as fast as the machine allows
    options.drawing = m_options.window;
    options.language = m_options.language;
    auto http = std::make_unique<engine::InProcessHttpClient>(server);
    // The plain references are taken before the owning pointers move into the host; m_http and
    // m_clock are set from them.
    engine::InProcessHttpClient& httpRef = *http;
    m_host = engine::Host::Open(options, std::move(clock), std::move(http), error);
    if (!m_host) return error;
    m_http = &httpRef;
    m_delay.reset();
    m_http->SetHold([this](const engine::HttpRequest& request) { return Held(request); });
    m_http->SetDelay([this](const engine::HttpRequest& request) { return m_faults.DelayPolls(request); });
    try {
        Varnholt::PreferenceStore::Install(m_host->App(), *m_data);
        Varnholt::ReportLog::Install(m_host->App(), m_data->Path() / Varnholt::ReportLog::kFileName);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    m_clock = &clockRef;
    m_host->Resize(m_windowSize);
    // Frames run the same with drawing off; only shots draw, which saves most of the time.
    m_host->App().SetDrawing(false);
    m_quit = false;
    m_paceStart.reset();  // game time begins again with each start
    return BuildScene();
}

void ScenarioRunner::Stop() {
    // Moving the frame count makes the cached listing stale, so VisibleNow can't hand out objects
    // of a closed host.
    ++m_frames;  // what was listed belonged to this run
    if (m_host) m_host->Close();
    m_host.reset();
    // Both point at objects the host owned, so they are cleared with it. The data folder goes
    // last, as the host's app was set up with it.
    m_http = nullptr;
    m_clock = nullptr;
    m_data.reset();
}

ScenarioRunner::Outcome ScenarioRunner::BuildScene() {
    // Without a scene there is nothing to build and no frame is stepped.
    if (m_scene.empty()) return {};
    const SceneBuilder* build = FindScene(m_scene);
    if (!build) return fmt::format("no scene is called {} (known: {})", m_scene, DescribeScenes());
    SceneContext context{*m_host, *m_data, m_random};
    (*build)(context);
    return Frame() ? Outcome{} : Outcome{"the program quit while its scene was built"};
}

// The quit and host test comes first because m_clock is null once stopped. After Step reports a
// quit, m_quit makes later calls return false without stepping, until the next Start.
bool ScenarioRunner::Frame() {
    if (m_quit || !m_host) return false;
    m_clock->Advance(kFrame);
    ++m_frames;
    if (!m_host->Step()) m_quit = true;
    return !m_quit;
}

ScenarioRunner::Outcome ScenarioRunner::OneFrame() { return Frame() ? Outcome{} : Outcome{"the program quit"}; }

ScenarioRunner::Outcome ScenarioRunner::Frames(double seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds is 30 frames, while 0.005 is 0.3 of a frame
    // and steps none.
    long count = std::lround(seconds / kFrame);
    for (long i = 0; i < count; ++i)
        if (!Frame()) return "the program quit";
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::CheckAfter() {
    // The errors are taken out first, so each is judged once, against the allowed texts as they
    // stand now.
    std::vector<std::string> errors = std::move(m_errors);
    m_errors.clear();
    // An exception that a hook, routine or callback was ended by is a fault that no `allow` excuses.
    if (std::uint64_t caught = base::CaughtCount(); caught != m_caughtSeen) {
        // Advancing the mark keeps the same exception from failing a later check.
        m_caughtSeen = caught;
        return fmt::format("a caught exception: {}", base::LastCaught());
    }
    if (std::vector<std::string> paidTwice = m_faults.TakeViolations(); !paidTwice.empty()) return paidTwice.front();
    for (const std::string& error : errors) {
        bool allowed =
            std::ranges::any_of(m_allowed, [&](const std::string& a) { return error.find(a) != error.npos; });
        if (!allowed) return fmt::format("error in the log: {}", error);
    }
    // With the game closed or quit there is no screen to inspect, so the log checks above are all
    // that apply.
    if (!m_host || m_quit) return {};
    for (const engine::UIObjectInfo& info : VisibleNow())
        if (info.overflows) return fmt::format("label {} overflows its box", info.path);
    if (Hooks().isStringKey)
        for (const engine::UIObjectInfo& info : VisibleNow())
            if (info.hasText && Hooks().isStringKey(info.text))
                return fmt::format("{} shows the string key {} in place of a text", info.path, info.text);
    return {};
}

const std::vector<engine::UIObjectInfo>& ScenarioRunner::VisibleNow() {
    // A listing walks and hit-tests the whole UI; within one frame nothing it lists can change.
    if (m_visibleFrame != m_frames) {
        m_visible = m_host ? engine::ListVisible(m_host->App()) : std::vector<engine::UIObjectInfo>{};
        m_visibleFrame = m_frames;
    }
    return m_visible;
}

ScenarioRunner::Outcome ScenarioRunner::Execute(const Command& command) {
    const std::vector<CommandSpec>& commands = Commands();
    auto entry = std::ranges::find(commands, std::string_view(command.name), &CommandSpec::name);
    if (entry == commands.end()) return fmt::format("unknown command {}", command.name);
    // Command methods index their arguments directly, so the table's bounds must hold before the
    // call.
    if (command.args.size() < entry->least || command.args.size() > entry->most)
        return fmt::format("wants {} {}", entry->name, entry->usage);
    if (entry->needsGame && (m_quit || !m_host)) return "the program has quit";
    return (this->*entry->run)(command.args);
}

}  // namespace Varnholt::Drive
