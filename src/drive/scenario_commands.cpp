// The commands a scenario can give, each checked against the game as a player would see it.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/settings/game_setting_manager.h"
#include "base/log.h"
#include "base/parse_number.h"
#include "battle/ally/ally_controller_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/charts/ally_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"

#include "drive/drive_hooks.h"
#include "drive/scenario_runner.h"
#include "drive/scene_registry.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/ui_query.h"

namespace Varnholt::Drive {
namespace {

constexpr double kUntilSeconds = 5.0;  // how long `until` and `gone` wait when no time is given
constexpr int kDragFrames = 8;

// Takes finite values from 0 up to 365 days; text such as "-1", "inf" or "soon" gives nothing, and
// the caller then answers with NotSeconds.
std::optional<double> Seconds(const std::string& text) {
    auto value = base::ParseDouble(text);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > 86400.0 * 365) return std::nullopt;
    return value;
}

std::string NotSeconds(const std::string& text) { return fmt::format("{} is not a number of seconds", text); }

// Visits the object before its children and goes into hidden ones too, which is how Target can
// tell a hidden object from a missing one.
void VisitTree(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.Children()) VisitTree(*child, visit);
}

}  // namespace

// Each row gives a command's name, its least and greatest number of arguments, the usage text, a
// flag and the handler. Handlers index their arguments on the strength of these counts, so a
// minimum can't be lowered without a size check in the handler, as DoUntil has for its second one.
// The flag is false for relaunch and allow, whose handlers do not rely on a running program.
const std::vector<ScenarioRunner::CommandSpec>& ScenarioRunner::Commands() {
    static const std::vector<CommandSpec> commands{
        {"tap", 1, 1, "PATH", true, &ScenarioRunner::DoTap},
        {"hold", 2, 2, "PATH SECONDS", true, &ScenarioRunner::DoHold},
        {"drag", 3, 3, "PATH DX DY", true, &ScenarioRunner::DoDrag},
        {"type", 1, 1, "TEXT", true, &ScenarioRunner::DoType},
        {"key", 1, 1, "NAME", true, &ScenarioRunner::DoKey},
        {"cheat", 2, 2, "one-punch|no-damage on|off", true, &ScenarioRunner::DoCheat},
        {"ally", 1, 2, "NAME [SECONDS]", true, &ScenarioRunner::DoAlly},
        {"language", 1, 1, "en|ko|ja|zh|pt", true, &ScenarioRunner::DoLanguage},
        {"cheat-item", 2, 2, "ID AMOUNT", true, &ScenarioRunner::DoCheatItem},
        {"dungeon", 1, 1, "savage|bounty|phantom|well|farm", true, &ScenarioRunner::DoDungeon},
        {"delay", 2, 2, "PATH SECONDS", true, &ScenarioRunner::DoDelay},
        {"faults", 2, 2, "SEED RATE", true, &ScenarioRunner::DoFaults},
        {"restart-server", 1, 1, "SECONDS", true, &ScenarioRunner::DoRestartServer},
        {"garble", 1, 1, "RATE", true, &ScenarioRunner::DoGarble},
        {"matches-server", 0, 0, "nothing more", true, &ScenarioRunner::DoMatchesServer},
        {"maybe", 2, 2, "PATH SECONDS", true, &ScenarioRunner::DoMaybe},
        {"player", 3, 3, "NAME CHANNEL TEXT", true, &ScenarioRunner::DoPlayer},
        {"operator", 2, 2, "notice|admin TEXT", true, &ScenarioRunner::DoOperator},
        {"mail", 3, 6, "KIND ID|PRODUCT/ITEM COUNT [EXPIRES_IN] [TITLE] [TEXT]", true, &ScenarioRunner::DoMail},
        {"keydown", 1, 1, "NAME", true, &ScenarioRunner::DoKeyDown},
        {"keyup", 1, 1, "NAME", true, &ScenarioRunner::DoKeyUp},
        {"wait", 1, 1, "SECONDS", true, &ScenarioRunner::DoWait},
        {"until", 1, 2, "PATH [SECONDS]", true, &ScenarioRunner::DoUntil},
        {"gone", 1, 2, "PATH [SECONDS]", true, &ScenarioRunner::DoGone},
        {"expect", 2, 2, "PATH TEXT", true, &ScenarioRunner::DoExpect},
        {"note", 1, 1, "PATH", true, &ScenarioRunner::DoNote},
        {"rises", 1, 1, "PATH", true, &ScenarioRunner::DoRises},
        {"same", 1, 1, "PATH", true, &ScenarioRunner::DoSame},
        {"wallet", 2, 2, "ID AMOUNT", true, &ScenarioRunner::DoWallet},
        {"backkeys", 1, 1, "COUNT", true, &ScenarioRunner::DoBackKeys},
        {"sword", 1, 1, "ID", true, &ScenarioRunner::DoSword},
        {"guide", 0, 1, "[PATH]", true, &ScenarioRunner::DoGuide},
        {"guide-at", 1, 1, "SEQUENCE", true, &ScenarioRunner::DoGuideAt},
        {"deck", 2, 4, "skill|ally PAGE [SLOT ID]", true, &ScenarioRunner::DoDeck},
        {"pace", 1, 3, "draw | spend|save STAGE SECONDS", true, &ScenarioRunner::DoPace},
        {"away", 1, 1, "SECONDS", true, &ScenarioRunner::DoAway},
        {"later", 1, 1, "SECONDS", true, &ScenarioRunner::DoLater},
        {"relaunch", 0, 1, "[SECONDS]", false, &ScenarioRunner::DoRelaunch},
        {"monkey", 2, 2, "INPUTS SEED", true, &ScenarioRunner::DoMonkey},
        {"same-as-login", 0, 1, "[SECONDS]", true, &ScenarioRunner::DoSameAsLogin},
        {"shot", 1, 1, "FILE.png", true, &ScenarioRunner::DoShot},
        {"dump", 0, 0, "nothing more", true, &ScenarioRunner::DoDump},
        {"allow", 1, 1, "TEXT", false, &ScenarioRunner::DoAllow},
        {"window", 1, 1, "WIDTHxHEIGHT", true, &ScenarioRunner::DoWindow},
        {"scene", 1, 1, "NAME", true, &ScenarioRunner::DoScene},
    };
    return commands;
}

ScenarioRunner::Outcome ScenarioRunner::DoTap(const Args& args) {
    // A background refresh may raise the busy overlay at any frame, as for a player, and a press that it
    // catches is lost under it; then the tap is made again once the overlay has gone, as a player would.
    // An overlay that the tap itself raises comes after the release, and is left alone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // An empty Outcome means success, here and in the other handlers; any text is the reason
        // for the failure. The target is looked up again on the second attempt, since the screen
        // may have changed under the overlay.
        if (Outcome why = WaitWhileBusy(); !why.empty()) return why;
        glm::vec2 point;
        if (Outcome why = Target(args[0], point); !why.empty()) return why;
        bool caught = false;
        // A tap the game answers by quitting (its exit button) has done its work: the next command that
        // needs the game fails on the quit, and a relaunch starts it again.
        if (Outcome why = Tap(point, &caught); !why.empty()) return m_quit ? Outcome{} : why;
        if (!caught) return {};
    }
    return fmt::format("the busy overlay caught the tap on {} twice", args[0]);
}

// False when there is no host, so a wait on the overlay can't go on after the program has gone.
bool ScenarioRunner::Busy() const {
    return m_host && engine::FindVisible(m_host->App(), "GlobalBufferingDialog/View") != nullptr;
}

ScenarioRunner::Outcome ScenarioRunner::WaitWhileBusy() {
    constexpr double kLongestBusy = 10.0;
    // Runs frames only while the overlay is up, so a free screen costs no time. The limit is
    // counted in frames: a step of 0.02 s, for example, would allow 500 of them before the wait is
    // given up.
    for (long frame = std::lround(kLongestBusy / kFrame); Busy(); --frame) {
        if (frame <= 0) return fmt::format("the busy overlay stayed up for {} s", kLongestBusy);
        if (!Frame()) return "the program quit";
    }
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoHold(const Args& args) {
    auto seconds = Seconds(args[1]);
    if (!seconds) return NotSeconds(args[1]);
    glm::vec2 point;
    if (Outcome why = Target(args[0], point); !why.empty()) return why;
    return Hold(point, *seconds);
}

ScenarioRunner::Outcome ScenarioRunner::DoDrag(const Args& args) {
    // The finite check is needed beside the parse, since an infinite or NaN offset would put the
    // pointer nowhere. Negative offsets are fine.
    auto dx = base::ParseFloat(args[1]), dy = base::ParseFloat(args[2]);
    if (!dx || !dy || !std::isfinite(*dx) || !std::isfinite(*dy)) return "DX and DY must be numbers";
    glm::vec2 point;
    if (Outcome why = Target(args[0], point); !why.empty()) return why;
    return Drag(point, {*dx, *dy});
}

ScenarioRunner::Outcome ScenarioRunner::DoType(const Args& args) {
    m_host->GetInput().Push(engine::InputEvent::Text(args[0]));
    return OneFrame();
}

/// The developer switches of the settings' cheat buttons, which count outside Product builds only.
ScenarioRunner::Outcome ScenarioRunner::DoDungeon(const Args& args) {
    static const std::pair<const char*, DungeonType> kModes[] = {{"farm", DungeonType::Farm},
                                                                 {"savage", DungeonType::Savage},
                                                                 {"bounty", DungeonType::Bounty},
                                                                 {"phantom", DungeonType::Phantom},
                                                                 {"well", DungeonType::Well}};
    auto mode = std::find_if(std::begin(kModes), std::end(kModes), [&](const auto& m) { return args[0] == m.first; });
    if (mode == std::end(kModes)) return fmt::format("no dungeon is called {}", args[0]);
    if (!DungeonManager::isAlive()) return "the battle has not begun";
    DungeonManager& battle = *DungeonManager::Instance();
    if (!battle.GetDungeonLogic(mode->second)) return fmt::format("the {} dungeon is not built", args[0]);
    // The change is refused, not queued, while another is under way; a scenario has to wait for
    // the first to finish.
    if (battle.BlockDungeonChange()) return "a change of mode is under way";
    battle.ChangeDungeon(mode->second, false);
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoDelay(const Args& args) {
    auto seconds = Seconds(args[1]);
    if (!seconds) return NotSeconds(args[1]);
    // A new delay replaces one still pending. The empty body marks that no request has been caught
    // yet; Held fills it in and sets the end time.
    m_delay = Delay{args[0], *seconds, 0, {}};
    return {};
}

// Tells whether this request must still wait. The path is compared with the end of the URL, so
// "/login" matches any address that ends in it. With a delay of 3 s and a first request at time
// 10, the same body gets true until 13; then the delay is dropped and the request passes. Requests
// with another body pass meanwhile. Time is the game's own, not the wall clock.
bool ScenarioRunner::Held(const engine::HttpRequest& request) {
    if (!m_delay || !m_host) return false;
    const std::string& url = request.url;
    const std::string& path = m_delay->path;
    if (url.size() < path.size() || url.compare(url.size() - path.size(), path.size(), path) != 0) return false;
    const double now = m_host->App().GetTime().time;
    if (m_delay->body.empty()) {
        // The first request on the path is the one held; a re-send of it carries another body.
        m_delay->body = request.body;
        m_delay->until = now + m_delay->seconds;
    }
    if (request.body != m_delay->body) return false;
    if (now < m_delay->until) return true;
    m_delay.reset();
    return false;
}

ScenarioRunner::Outcome ScenarioRunner::DoPlayer(const Args& args) {
    if (!Hooks().otherSay) return "no server for other players";
    // A refused line is what some scenarios play (a forged notice): it is logged, not a failure.
    if (std::string fault = Hooks().otherSay(args[0], args[1], args[2]); !fault.empty())
        base::Log("{}'s line to {} was refused: {}", args[0], args[1], fault);
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoOperator(const Args& args) {
    if (!Hooks().operatorSay) return "no server for the operator";
    // Unlike a refused player's line, a refused operator's line fails the command.
    if (std::string fault = Hooks().operatorSay(args[0], args[1]); !fault.empty()) return fault;
    return OneFrame();
}

// Only the exact words on and off are taken, and they are checked before the settings are touched,
// so a misspelt command changes nothing.
ScenarioRunner::Outcome ScenarioRunner::DoCheat(const Args& args) {
    if (args[1] != "on" && args[1] != "off") return "a cheat is on or off";
    const bool on = args[1] == "on";
    if (!GameSettingManager::isAlive()) return "the game has no settings yet";
    GameSettingManager& settings = *GameSettingManager::Instance();
    if (args[0] == "one-punch")
        settings.cheat_onePunch = on;
    else if (args[0] == "no-damage")
        settings.cheat_NoDamage = on;
    else
        return fmt::format("no cheat is called {}", args[0]);
    return OneFrame();
}

namespace {

// Read in both directions: DoLanguage goes from code to language, ShotName from language to code.
// Each language should therefore have one code only. A new entry also belongs in the usage text of
// the language command.
const std::map<std::string, LocalizeType> kLanguageCodes{{"en", LocalizeType::English},
                                                         {"ko", LocalizeType::Korean},
                                                         {"ja", LocalizeType::Japanese},
                                                         {"zh", LocalizeType::ChineseTraditional},
                                                         {"pt", LocalizeType::Portuguesa}};

/// A shot's file name with `{language}` and `{window}` filled in, so that one list of steps, played in
/// every language and window, keeps each run's pictures apart.
std::string ShotName(std::string name, glm::ivec2 window) {
    // Stays "none" until the string manager exists, and also for a language that has no code in
    // the map.
    std::string language = "none";
    if (LocalStringManager::isAlive())
        for (const auto& [code, type] : kLanguageCodes)
            if (type == LocalStringManager::Instance()->GetLocalizeType()) language = code;
    const std::pair<std::string, std::string> fields[] = {{"{language}", language},
                                                          {"{window}", fmt::format("{}x{}", window.x, window.y)}};
    // The search goes on after the inserted value, so a value can't be expanded again and the loop
    // ends. In Korean at 1280x720, "{language}/{window}.png" becomes "ko/1280x720.png", and DoShot
    // then makes the "ko" folder.
    for (const auto& [field, value] : fields)
        for (std::size_t at = name.find(field); at != std::string::npos; at = name.find(field, at + value.size()))
            name.replace(at, field.size(), value);
    return name;
}

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::DoLanguage(const Args& args) {
    auto code = kLanguageCodes.find(args[0]);
    if (code == kLanguageCodes.end()) return fmt::format("no language is called {}", args[0]);
    if (!LocalStringManager::isAlive()) return "the game has no strings yet";
    LocalStringManager::Instance()->ChangeLocalize(code->second);
    return OneFrame();
}

namespace {

/// Asks the ally manager for one ally in every late step until it comes.
class AllyCall : public engine::Component {
public:
    // Clearing the pointer after an accepted call keeps the ally from being called again in the
    // next step; the started flag is what DoAlly watches.
    void LateUpdate() override {
        if (ally && AllyControllerManager::isAlive() && AllyControllerManager::Instance()->PlayAlly(*ally)) {
            started = true;
            ally = nullptr;
        }
    }
    // Null while no call is wanted. It points at a row of the ally chart, which this component
    // does not own.
    const AllyData* ally = nullptr;
    bool started = false;
};

}  // namespace

/// Calls an ally into the fight as the ally deck would, waiting (5 s unless told) for the ally manager to
/// take it: the previous ally must have acted and a monster must be in the ally's reach.
ScenarioRunner::Outcome ScenarioRunner::DoAlly(const Args& args) {
    auto seconds = args.size() > 1 ? Seconds(args[1]) : std::optional<double>(kUntilSeconds);
    // This can fail only when a time was given, so args[1] is there to be quoted.
    if (!seconds) return NotSeconds(args[1]);
    const AllyLocalChart* chart = TableManager::isAlive() && TableManager::Instance()->HasTable<AllyLocalChart>()
                                      ? TableManager::Instance()->GetTableClass<AllyLocalChart>()
                                      : nullptr;
    if (!chart) return "the game has no ally chart yet";
    const AllyData* ally = nullptr;
    for (const AllyData* row : chart->AllyDatas_List())
        if (row->AllyAni == args[0]) ally = row;
    if (!ally) return fmt::format("no ally is called {}", args[0]);
    // The call is made in the late step, where the ally deck makes it, while the frame's monster distances
    // are still known.
    engine::Application& app = m_host->App();
    // The holder is found by name and used again by later calls, and made anew when it is not
    // there, for example on the first call.
    engine::GameObject* holder = app.Find("ScenarioAllyCall");
    if (!holder) holder = &app.CreateObject("ScenarioAllyCall");
    AllyCall* call = holder->GetComponent<AllyCall>();
    if (!call) call = &holder->AddComponent<AllyCall>();
    call->ally = ally;
    // The component may be left from an earlier call with the flag still true; without the reset
    // this call would succeed after one frame with no ally called.
    call->started = false;
    const long frames = std::lround(*seconds / kFrame);
    // Counts up to and including the limit, so that even 0 seconds gives the call one frame.
    for (long i = 0; i <= frames; ++i) {
        if (!Frame()) return "the program quit";
        if (call->started) return {};
    }
    // The wish is withdrawn on giving up; otherwise the ally could still come during a later
    // command.
    call->ally = nullptr;
    return fmt::format("{} did not come within {} s", args[0], *seconds);
}

namespace {

/// A key by the name a scenario gives it, with the first letter's case forgiven.
std::optional<engine::Key> ScenarioKey(const std::string& name) {
    // The name is tried as written, then with its first letter capitalised, so "space" can find
    // "Space". Later letters are not changed. The cast is needed because toupper is undefined for
    // negative char values. Unknown counts as no key, even if it was asked for by name.
    std::optional<engine::Key> key = engine::KeyFromName(name);
    if (!key && !name.empty()) {
        std::string capitalised = name;
        capitalised[0] = char(std::toupper(static_cast<unsigned char>(capitalised[0])));
        key = engine::KeyFromName(capitalised);
    }
    if (key && *key == engine::Key::Unknown) return std::nullopt;
    return key;
}

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::DoKey(const Args& args) {
    std::optional<engine::Key> key = ScenarioKey(args[0]);
    if (!key) return fmt::format("no key is called {}", args[0]);
    m_host->GetInput().PressKey(*key);
    return OneFrame();
}

// Sends the press alone; the release is left to a keyup command, so other commands can be played
// in between with the key down.
ScenarioRunner::Outcome ScenarioRunner::DoKeyDown(const Args& args) {
    std::optional<engine::Key> key = ScenarioKey(args[0]);
    if (!key) return fmt::format("no key is called {}", args[0]);
    m_host->GetInput().Push(engine::InputEvent::KeyPress(*key, 0));
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoKeyUp(const Args& args) {
    std::optional<engine::Key> key = ScenarioKey(args[0]);
    if (!key) return fmt::format("no key is called {}", args[0]);
    m_host->GetInput().Push(engine::InputEvent::KeyRelease(*key, 0));
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoWait(const Args& args) {
    auto seconds = Seconds(args[0]);
    if (!seconds) return NotSeconds(args[0]);
    return Frames(*seconds);
}

ScenarioRunner::Outcome ScenarioRunner::DoUntil(const Args& args) {
    auto seconds = args.size() > 1 ? Seconds(args[1]) : std::optional<double>(kUntilSeconds);
    if (!seconds) return NotSeconds(args[1]);
    return Until(args[0], *seconds, true);
}

ScenarioRunner::Outcome ScenarioRunner::DoGone(const Args& args) {
    // The time is optional, with the same default as for until.
    auto seconds = args.size() > 1 ? Seconds(args[1]) : std::optional<double>(kUntilSeconds);
    if (!seconds) return NotSeconds(args[1]);
    return Until(args[0], *seconds, false);
}

// Looks once, without waiting, and the text must match exactly, case and spaces included. Where
// the text takes time to appear, the scenario needs a wait or an until first.
ScenarioRunner::Outcome ScenarioRunner::DoExpect(const Args& args) {
    std::string shown;
    if (Outcome why = VisibleText(args[0], shown); !why.empty()) return why;
    if (shown != args[1]) return fmt::format("{} shows \"{}\", not \"{}\"", args[0], shown, args[1]);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoAway(const Args& args) {
    auto seconds = Seconds(args[0]);
    if (!seconds) return NotSeconds(args[0]);
    // The clock is read before the program is stopped, and the new start is set from that reading:
    // at 1000 with 3600 seconds away, the program starts again at 4600. A fault found after the
    // stop is reported and prevents the new start.
    double wall = m_clock->Now();
    Stop();
    if (Outcome why = CheckAfter(); !why.empty()) return "on quitting: " + why;
    return Start(wall + *seconds);
}

ScenarioRunner::Outcome ScenarioRunner::DoRelaunch(const Args& args) {
    // The program runs on for up to SECONDS until it quits or asks to be started afresh; then it starts
    // again on the same data.
    double limit = 0;
    if (!args.empty()) {
        auto seconds = Seconds(args[0]);
        if (!seconds) return NotSeconds(args[0]);
        limit = *seconds;
    }
    // Frame's answer can be ignored because the loop tests the host and the quit flag itself.
    // Without SECONDS the limit is 0 and no frame is run, so the program must already have quit or
    // asked for a restart.
    for (long frame = std::lround(limit / kFrame); m_host && !m_quit && !Hooks().restartAsked && frame > 0; --frame)
        Frame();
    if (m_host && !m_quit && !Hooks().restartAsked) return "the program neither quit nor asked for a restart";
    // Cleared so that this request can't satisfy a later relaunch. The clock carries on from where
    // it stood, with no time added as there is in DoAway.
    Hooks().restartAsked = false;
    double wall = m_clock ? m_clock->Now() : 0;
    Stop();
    if (Outcome why = CheckAfter(); !why.empty()) return "on quitting: " + why;
    return Start(wall);
}

ScenarioRunner::Outcome ScenarioRunner::DoShot(const Args& args) {
    const std::string file = ShotName(args[0], m_windowSize);
    // Without a folder the command still succeeds, so the same scenario can be played with or
    // without pictures.
    if (m_options.shots.empty()) {
        base::Log("{} not saved: no --shots folder was given", file);
        return {};
    }
    std::filesystem::path target = m_options.shots / file;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // The capture has to be asked for before the frame that it is to catch. Drawing is on for that
    // frame alone and is turned off again even if the frame failed, provided that the host still
    // exists.
    m_host->CaptureNextFrame(target);
    m_host->App().SetDrawing(true);
    bool stepped = Frame();
    if (m_host) m_host->App().SetDrawing(false);
    if (!stepped) return "the program quit";
    // Three outcomes: no value when no frame was drawn, false when the picture could not be saved,
    // true when it was.
    std::optional<bool> saved = m_host->LastCapture();
    if (!saved) return "no frame was drawn (is the window minimised?)";
    return *saved ? Outcome{} : fmt::format("{} could not be saved", target.string());
}

ScenarioRunner::Outcome ScenarioRunner::DoDump(const Args&) {
    std::fputs(engine::DumpVisible(m_host->App()).c_str(), stdout);
    // Flushed at once so that the dump is out before the next command runs.
    std::fflush(stdout);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoAllow(const Args& args) {
    m_allowed.push_back(args[0]);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoWindow(const Args& args) {
    const std::string& size = args[0];
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth field is there to catch trailing text: "1280x720" fills three fields and is
    // taken, "1280x720p" fills four and "1280x" two, and both are refused. A capital X will do.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1)
        return fmt::format("{} is not WIDTHxHEIGHT", size);
    if (w > kLargestWindow.x || h > kLargestWindow.y)
        return fmt::format("{} is larger than a scenario's window can be ({}x{})", size, kLargestWindow.x,
                           kLargestWindow.y);
    // The size is also kept here because ShotName puts it into file names.
    m_windowSize = {w, h};
    m_host->Resize(m_windowSize);
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoScene(const Args& args) {
    const std::string& name = args[0];
    if (!FindScene(name)) return fmt::format("no scene is called {} (known: {})", name, DescribeScenes());
    if (!m_host || m_quit) return "the program has quit";
    // The old scene is torn down only if there is something to tear down. A frame is run between
    // that and the build, so the new scene does not begin in the frame in which the old one was
    // dismissed. Persistent roots stay.
    if (!m_scene.empty() || !m_host->App().Roots().empty()) {
        m_host->App().DestroyNonPersistentRoots();
        if (!Frame()) return "the program quit";
    }
    m_scene = name;
    return BuildScene();
}

// On success the point is one where the pointer reaches the object; on failure it is left
// unchanged. The search for a reason covers every object whose path ends this way, so "hidden"
// means that none of them is shown.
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

// The press gets a frame of its own before the release, so the game sees the two apart. The
// overlay is looked for between them: at that moment it can only have come before the release,
// which is what DoTap needs to know. Callers that don't care may pass null.
ScenarioRunner::Outcome ScenarioRunner::Tap(glm::vec2 point, bool* caughtByBusy) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(point));
    input.Push(engine::InputEvent::Down(point));
    if (!Frame()) return "the program quit";
    if (caughtByBusy) *caughtByBusy = Busy();
    input.Push(engine::InputEvent::Up(point));
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::Hold(glm::vec2 point, double seconds) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(point));
    input.Push(engine::InputEvent::Down(point));
    // At least one frame passes even for 0 seconds, so that press and release do not fall into the
    // same frame.
    if (Outcome why = Frames(std::max(seconds, kFrame)); !why.empty()) return why;
    input.Push(engine::InputEvent::Up(point));
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::Drag(glm::vec2 from, glm::vec2 by) {
    engine::Input& input = m_host->GetInput();
    input.Push(engine::InputEvent::Move(from));
    input.Push(engine::InputEvent::Down(from));
    if (!Frame()) return "the program quit";
    // The path is cut into equal moves, one a frame, so that the game sees a drag and not a jump.
    // A drag by 80 goes 10, 20 and so on up to 80, and the release comes at the last point.
    for (int i = 1; i <= kDragFrames; ++i) {
        input.Push(engine::InputEvent::Move(from + by * (float(i) / kDragFrames)));
        if (!Frame()) return "the program quit";
    }
    input.Push(engine::InputEvent::Up(from + by));
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::Until(const std::string& path, double seconds, bool shown) {
    auto met = [&] {
        engine::Application& app = m_host->App();
        if (shown) return engine::FindVisible(app, path) != nullptr;
        // Gone means that no matching object is shown anywhere; while one of several is still
        // visible the wait goes on. An object that doesn't exist counts as gone.
        bool any = false;
        for (const auto& root : app.Roots())
            VisitTree(*root, [&](engine::GameObject& o) {
                any = any || (engine::PathEndsWith(o.Path(), path) && engine::IsShown(o));
            });
        return !any;
    };
    long frames = std::lround(seconds / kFrame);
    // The condition is tested before the first frame and again after the last, so a limit of 10
    // frames gives 11 tests. With 0 seconds it is tested once and no frame is run.
    for (long i = 0;; ++i) {
        if (met()) return {};
        if (i >= frames) break;
        if (!Frame()) return "the program quit";
    }
    return fmt::format("{} {} within {} s", path, shown ? "did not show" : "was still shown", seconds);
}

}  // namespace Varnholt::Drive
