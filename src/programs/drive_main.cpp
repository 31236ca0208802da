// Plays one scenario file against the engine and says how it went: exit 0 when every command passed.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "drive/drive_hooks.h"
#include "drive/other_players.h"
#include "drive/scenario.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "server/in_process_server.h"
#include "server/storage/chat_store.h"

// The GL driver behind the offscreen window and fontconfig keep allocations that can't be freed; a sanitized
// build's leak checker overlooks them, so that it reports the project's own leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libEGL\nleak:libGL\nleak:libglapi\nleak:swrast_dri\nleak:libLLVM\nleak:libdbus\n"
           "leak:libfontconfig\n";
}

namespace {

/// The played game's clock: the server keeps the scenario's stepped time, `away` included.
double DriveNow() {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>()) return clock->Now();
    return 0;
}

int DriveUtcOffset(double now) {
    if (engine::Application::HasCurrent())
        if (engine::Clock* clock = engine::Application::Current().FindService<engine::Clock>())
            return clock->UtcOffsetSeconds(now);
    return 0;
}

/// Requests reach the real rules in-process, answered on a later frame by the driver's HTTP client.
engine::HttpResult AnswerInProcess(server::InProcessServer& game, const engine::HttpRequest& request) {
    server::ServerReply reply =
        game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
    engine::HttpResult result;
    result.outcome = engine::HttpOutcome::Response;
    result.status = reply.status;
    result.body = std::move(reply.body);
    result.headers.Set("Content-Type", reply.contentType);
    for (auto& [name, value] : reply.headers) result.headers.Add(name, value);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a scenario file against the game in a fresh data folder, with a stepped clock."};
    std::string file, language;
    std::filesystem::path shots;
    app.add_option("FILE", file, "The scenario (.play) to play")->required();
    app.add_option("--shots", shots, "Where `shot` saves its pictures (default: shots are skipped)");
    app.add_option("--language", language, "Language of the texts")
        ->check(CLI::IsMember({"ko", "en", "ja", "zhcht", "pt"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "varnholt-drive: {} (try --help)\n", e.what());
        return 2;
    }

    std::string error;
    std::optional<Varnholt::Drive::Scenario> scenario = Varnholt::Drive::ReadScenario(file, error);
    if (!scenario) {
        fmt::print(stderr, "varnholt-drive: {}\n", error);
        return 2;
    }
    Varnholt::Drive::RunOptions options;
    // Scenarios are tests: the cheat paths are served whatever environment a scenario picks.
    server::InProcessServer game(engine::ProgramFolder().parent_path() / "content", {DriveNow, DriveUtcOffset},
                                 options.seed, true);
    Varnholt::Drive::Hooks().server = [&game](const engine::HttpRequest& request) {
        return AnswerInProcess(game, request);
    };
    Varnholt::Drive::OtherPlayers others(Varnholt::Drive::Hooks().server,
                                         [&game](const std::string& channel, const std::string& text) {
                                             if (game.DataFolder().empty())
                                                 return std::string("the server is not open");
                                             return server::ChatStore::Say(game.DataFolder(), channel, text);
                                         });
    Varnholt::Drive::Hooks().otherSay = [&others](const std::string& name, const std::string& channel,
                                                  const std::string& text) { return others.Say(name, channel, text); };
    Varnholt::Drive::Hooks().operatorSay = [&others](const std::string& channel, const std::string& text) {
        return others.Operator(channel, text);
    };
    options.shots = shots;
    if (!language.empty()) options.language = engine::ParseLanguage(language).value_or(engine::Language::English);
    if (!language.empty()) engine::PreferLanguage(language);
    Varnholt::Drive::RunResult result = Varnholt::Drive::ScenarioRunner(options).Run(*scenario);
    if (!result.Ok()) fmt::print(stderr, "FAILED {}\n", result.failure);
    fmt::print("{}\n", result.Summary());
    return result.Ok() ? 0 : 1;
}
