#include "drive/scenario_runner.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/log.h"
#include "base/parse_number.h"
#include "drive/drive_hooks.h"
#include "drive/scene_registry.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/ui_query.h"

namespace Varnholt::Drive {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kUntilSeconds = 5.0;  // how long `until` and `gone` wait when no time is given
constexpr int kDragFrames = 8;

std::optional<double> Seconds(const std::string& text) {
    auto value = base::ParseDouble(text);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > 86400.0 * 365) return std::nullopt;
    return value;
}

std::optional<int> Whole(const std::string& text) {
    auto value = base::ParseInt(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

engine::HttpResult NoServer(const engine::HttpRequest& request) {
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::ConnectionFailed;
    result.error = "no game server answers " + request.url + " in this scenario";
    return result;
}

void VisitTree(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) VisitTree(*child, visit);
}

std::string KnownScenes() {
    std::vector<std::string> names = SceneNames();
    return names.empty() ? std::string("none is registered") : fmt::format("{}", fmt::join(names, ", "));
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-drive-XXXXXX").string();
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
    m_logSink = base::AddLogSink([this](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Error) m_errors.emplace_back(text);
    });
}

ScenarioRunner::~ScenarioRunner() {
    Stop();
    base::RemoveLogSink(m_logSink);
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
        if (why.empty()) why = CheckAfter();
        if (!why.empty()) return fail(command.Where(), what, why);
        ++result.passed;
    }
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
    engine::InProcessHttpClient::Handler server = Hooks().server ? Hooks().server : NoServer;
    engine::HostOptions options;
    options.window.size = m_windowSize;
    options.window.vsync = false;  // as fast as the machine allows
    options.language = m_options.language;
    m_host =
        engine::Host::Open(options, std::move(clock), std::make_unique<engine::InProcessHttpClient>(server), error);
    if (!m_host) return error;
    m_clock = &clockRef;
    // Frames run the same with drawing off; only shots draw, which saves most of the time.
    m_host->App().SetDrawing(false);
    m_quit = false;
    return BuildScene();
}

void ScenarioRunner::Stop() {
    if (m_host) m_host->Close();
    m_host.reset();
    m_clock = nullptr;
    m_data.reset();
}

ScenarioRunner::Outcome ScenarioRunner::BuildScene() {
    if (m_scene.empty()) return {};
    const SceneBuilder* build = FindScene(m_scene);
    if (!build) return fmt::format("no scene is called {} (known: {})", m_scene, KnownScenes());
    SceneContext context{*m_host, *m_data, m_random};
    (*build)(context);
    return Frame() ? Outcome{} : Outcome{"the program quit while its scene was built"};
}

bool ScenarioRunner::Frame() {
    if (m_quit || !m_host) return false;
    m_clock->Advance(kFrame);
    if (!m_host->Step()) m_quit = true;
    return !m_quit;
}

ScenarioRunner::Outcome ScenarioRunner::Frames(double seconds) {
    long count = std::lround(seconds / kFrame);
    for (long i = 0; i < count; ++i)
        if (!Frame()) return "the program quit";
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::CheckAfter() {
    std::vector<std::string> errors = std::move(m_errors);
    m_errors.clear();
    for (const std::string& error : errors) {
        bool allowed =
            std::ranges::any_of(m_allowed, [&](const std::string& a) { return error.find(a) != error.npos; });
        if (!allowed) return fmt::format("error in the log: {}", error);
    }
    if (!m_host || m_quit) return {};
    engine::Application& app = m_host->App();
    std::vector<std::string> overflowing = engine::OverflowingLabels(app);
    if (!overflowing.empty()) return fmt::format("label {} overflows its box", overflowing.front());
    if (Hooks().isStringKey)
        for (const engine::UIObjectInfo& info : engine::ListVisible(app))
            if (info.hasText && Hooks().isStringKey(info.text))
                return fmt::format("{} shows the string key {} in place of a text", info.path, info.text);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::Execute(const Command& command) {
    const std::string& name = command.name;
    const std::vector<std::string>& args = command.args;
    auto wants = [&](std::size_t least, std::size_t most, const char* usage) -> Outcome {
        if (args.size() < least || args.size() > most) return fmt::format("wants {}", usage);
        return {};
    };
    if (name != "scene" && name != "allow" && (m_quit || !m_host)) return "the program has quit";

    if (name == "tap" || name == "hold" || name == "drag") {
        bool tap = name == "tap", hold = name == "hold";
        if (Outcome bad = wants(tap    ? 1
                                : hold ? 2
                                       : 3,
                                tap    ? 1
                                : hold ? 2
                                       : 3,
                                tap    ? "PATH"
                                : hold ? "PATH SECONDS"
                                       : "PATH DX DY");
            !bad.empty())
            return bad;
        glm::vec2 point;
        if (Outcome why = Target(args[0], point); !why.empty()) return why;
        if (tap) return Tap(point);
        if (hold) {
            auto seconds = Seconds(args[1]);
            if (!seconds) return fmt::format("{} is not a number of seconds", args[1]);
            return Hold(point, *seconds);
        }
        auto dx = base::ParseFloat(args[1]), dy = base::ParseFloat(args[2]);
        if (!dx || !dy || !std::isfinite(*dx) || !std::isfinite(*dy)) return "DX and DY must be numbers";
        return Drag(point, {*dx, *dy});
    }
    if (name == "type") {
        if (Outcome bad = wants(1, 1, "TEXT"); !bad.empty()) return bad;
        m_host->GetInput().Push(engine::InputEvent::Text(args[0]));
        return Frame() ? Outcome{} : Outcome{"the program quit"};
    }
    if (name == "key") {
        if (Outcome bad = wants(1, 1, "NAME"); !bad.empty()) return bad;
        return Key(args[0]);
    }
    if (name == "wait") {
        if (Outcome bad = wants(1, 1, "SECONDS"); !bad.empty()) return bad;
        auto seconds = Seconds(args[0]);
        if (!seconds) return fmt::format("{} is not a number of seconds", args[0]);
        return Frames(*seconds);
    }
    if (name == "until" || name == "gone") {
        if (Outcome bad = wants(1, 2, "PATH [SECONDS]"); !bad.empty()) return bad;
        auto seconds = args.size() > 1 ? Seconds(args[1]) : std::optional<double>(kUntilSeconds);
        if (!seconds) return fmt::format("{} is not a number of seconds", args[1]);
        return Until(args[0], *seconds, name == "until");
    }
    if (name == "expect") {
        if (Outcome bad = wants(2, 2, "PATH TEXT"); !bad.empty()) return bad;
        return Expect(args[0], args[1]);
    }
    if (name == "away") {
        if (Outcome bad = wants(1, 1, "SECONDS"); !bad.empty()) return bad;
        auto seconds = Seconds(args[0]);
        if (!seconds) return fmt::format("{} is not a number of seconds", args[0]);
        return Away(*seconds);
    }
    if (name == "monkey") {
        if (Outcome bad = wants(2, 2, "INPUTS SEED"); !bad.empty()) return bad;
        auto inputs = Whole(args[0]);
        auto seed = base::ParseLong(args[1]);
        if (!inputs || !seed || *seed < 0) return "INPUTS and SEED must be whole numbers";
        return Monkey(*inputs, std::uint64_t(*seed));
    }
    if (name == "shot") {
        if (Outcome bad = wants(1, 1, "FILE.png"); !bad.empty()) return bad;
        return Shot(args[0]);
    }
    if (name == "dump") {
        if (Outcome bad = wants(0, 0, "nothing more"); !bad.empty()) return bad;
        std::fputs(engine::DumpVisible(m_host->App()).c_str(), stdout);
        std::fflush(stdout);
        return {};
    }
    if (name == "allow") {
        if (Outcome bad = wants(1, 1, "TEXT"); !bad.empty()) return bad;
        m_allowed.push_back(args[0]);
        return {};
    }
    if (name == "window") {
        if (Outcome bad = wants(1, 1, "WIDTHxHEIGHT"); !bad.empty()) return bad;
        return Resize(args[0]);
    }
    if (name == "scene") {
        if (Outcome bad = wants(1, 1, "NAME"); !bad.empty()) return bad;
        return Scene(args[0]);
    }
    return fmt::format("unknown command {}", name);
}

ScenarioRunner::Outcome ScenarioRunner::Target(const std::string& path, glm::vec2& point) {
    engine::Application& app = m_host->App();
    engine::GameObject* object = engine::FindVisible(app, path);
    if (object) {
        if (auto reachable = engine::ReachablePoint(*object)) {
            point = *reachable;
            return {};
        }
    }
    // Say why: nothing of that name, hidden, or covered by something on top.
    bool exists = false, shown = false;
    for (const auto& root : app.Roots())
        VisitTree(*root, [&](engine::GameObject& o) {
            if (!engine::PathEndsWith(o.Path(), path)) return;
            exists = true;
            shown = shown || engine::IsShown(o);
        });
    if (!exists) return fmt::format("no object's path ends in {}", path);
    if (!shown) return fmt::format("{} is hidden", path);
    return fmt::format("{} is covered: the pointer does not reach it", path);
}

ScenarioRunner::Outcome ScenarioRunner::Tap(glm::vec2 point) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(point));
    input.Push(engine::InputEvent::Down(point));
    if (!Frame()) return "the program quit";
    input.Push(engine::InputEvent::Up(point));
    return Frame() ? Outcome{} : Outcome{"the program quit"};
}

ScenarioRunner::Outcome ScenarioRunner::Hold(glm::vec2 point, double seconds) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(point));
    input.Push(engine::InputEvent::Down(point));
    if (Outcome why = Frames(std::max(seconds, kFrame)); !why.empty()) return why;
    input.Push(engine::InputEvent::Up(point));
    return Frame() ? Outcome{} : Outcome{"the program quit"};
}

ScenarioRunner::Outcome ScenarioRunner::Drag(glm::vec2 from, glm::vec2 by) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(from));
    input.Push(engine::InputEvent::Down(from));
    if (!Frame()) return "the program quit";
    for (int i = 1; i <= kDragFrames; ++i) {
        input.Push(engine::InputEvent::Move(from + by * (float(i) / kDragFrames)));
        if (!Frame()) return "the program quit";
    }
    input.Push(engine::InputEvent::Up(from + by));
    return Frame() ? Outcome{} : Outcome{"the program quit"};
}

ScenarioRunner::Outcome ScenarioRunner::Until(const std::string& path, double seconds, bool shown) {
    auto met = [&] {
        engine::Application& app = m_host->App();
        if (shown) return engine::FindVisible(app, path) != nullptr;
        bool any = false;
        for (const auto& root : app.Roots())
            VisitTree(*root, [&](engine::GameObject& o) {
                any = any || (engine::PathEndsWith(o.Path(), path) && engine::IsShown(o));
            });
        return !any;
    };
    long frames = std::lround(seconds / kFrame);
    for (long i = 0;; ++i) {
        if (met()) return {};
        if (i >= frames) break;
        if (!Frame()) return "the program quit";
    }
    return fmt::format("{} {} within {} s", path, shown ? "did not show" : "was still shown", seconds);
}

ScenarioRunner::Outcome ScenarioRunner::Expect(const std::string& path, const std::string& text) {
    std::vector<engine::UIObjectInfo> visible = engine::ListVisible(m_host->App());
    const engine::UIObjectInfo* found = nullptr;
    bool any = false;
    for (const engine::UIObjectInfo& info : visible) {
        if (!engine::PathEndsWith(info.path, path)) continue;
        any = true;
        if (info.hasText) found = &info;  // the last drawn is on top
    }
    if (!found) return any ? fmt::format("{} shows no text", path) : fmt::format("no visible object ends in {}", path);
    if (found->text != text) return fmt::format("{} shows \"{}\", not \"{}\"", found->path, found->text, text);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::Key(const std::string& name) {
    std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key && !name.empty()) {
        std::string capitalised = name;
        capitalised[0] = char(std::toupper(static_cast<unsigned char>(capitalised[0])));
        key = engine::KeyFromName(capitalised);
    }
    if (!key || *key == engine::Key::Unknown) return fmt::format("no key is called {}", name);
    m_host->GetInput().PressKey(*key);
    return Frame() ? Outcome{} : Outcome{"the program quit"};
}

ScenarioRunner::Outcome ScenarioRunner::Away(double seconds) {
    double wall = m_clock->Now();
    Stop();
    if (Outcome why = CheckAfter(); !why.empty()) return "on quitting: " + why;
    return Start(wall + seconds);
}

ScenarioRunner::Outcome ScenarioRunner::Monkey(int inputs, std::uint64_t seed) {
    base::SeededRandom random(seed);
    for (int i = 0; i < inputs; ++i) {
        std::vector<engine::UIObjectInfo> visible = engine::ListVisible(m_host->App());
        int roll = random.Range(0, 100);
        Outcome why;
        if (visible.empty() || roll < 10) {
            m_host->GetInput().PressKey(engine::Key::Escape);
            why = Frame() ? Outcome{} : Outcome{"the program quit"};
        } else {
            const engine::Rect& r = visible[std::size_t(random.Range(0, int(visible.size())))].rect;
            glm::vec2 point{r.x + random.Value() * r.w, r.y + random.Value() * r.h};
            if (roll < 70)
                why = Tap(point);
            else if (roll < 85)
                why = Hold(point, random.Range(0.2f, 1.5f));
            else
                why = Drag(point, {random.Range(-300.0f, 300.0f), random.Range(-300.0f, 300.0f)});
        }
        if (why.empty()) why = CheckAfter();
        if (!why.empty()) return fmt::format("input {} of {}: {}", i + 1, inputs, why);
    }
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::Shot(const std::string& file) {
    if (m_options.shots.empty()) {
        base::Log("{} not saved: no --shots folder was given", file);
        return {};
    }
    std::filesystem::path target = m_options.shots / file;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    m_host->CaptureNextFrame(target);
    m_host->App().SetDrawing(true);
    bool stepped = Frame();
    if (m_host) m_host->App().SetDrawing(false);
    if (!stepped) return "the program quit";
    std::optional<bool> saved = m_host->LastCapture();
    if (!saved) return "no frame was drawn (is the window minimised?)";
    return *saved ? Outcome{} : fmt::format("{} could not be saved", target.string());
}

ScenarioRunner::Outcome ScenarioRunner::Resize(const std::string& size) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1 ||
        w > 16384 || h > 16384)
        return fmt::format("{} is not WIDTHxHEIGHT", size);
    m_windowSize = {w, h};
    m_host->Resize(m_windowSize);
    return Frame() ? Outcome{} : Outcome{"the program quit"};
}

ScenarioRunner::Outcome ScenarioRunner::Scene(const std::string& name) {
    if (!FindScene(name)) return fmt::format("no scene is called {} (known: {})", name, KnownScenes());
    if (!m_host || m_quit) return "the program has quit";
    if (!m_scene.empty() || !m_host->App().Roots().empty()) {
        m_host->App().DestroyNonPersistentRoots();
        if (!Frame()) return "the program quit";
    }
    m_scene = name;
    return BuildScene();
}

}  // namespace Varnholt::Drive
