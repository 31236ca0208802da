// Plays one scenario file against the engine and says how it went: exit 0 when every command passed.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/util/list_extension.h"
#include "base/log.h"
#include "drive/drive_hooks.h"
#include "drive/other_players.h"
#include "drive/scenario.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "server/core/sql_database.h"
#include "server/in_process_server.h"
#include "server/rules/mail_rules.h"
#include "server/storage/chat_store.h"
#include "server/storage/player_store.h"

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

/// The whole store as text, table by table: two equal texts are two equal states.
std::string StoreDigest(const std::filesystem::path& file) {
    server::SqlDatabase db(file);
    std::string text;
    for (const server::SqlRow& table : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = server::SqlText(table[0]);
        text += name + ':';
        for (const server::SqlRow& row : db.Query(fmt::format("SELECT * FROM \"{}\"", name))) {
            for (const server::SqlValue& cell : row) text += server::SqlText(cell) + ',';
            text += ';';
        }
        text += '\n';
    }
    return text;
}

/// Keeps the console short, so that a failure is read at a glance among many scenarios: every line goes to
/// the log file beside the shots, warnings and errors to the console as well, and a failure repeats the
/// last lines before it there.
class DriveLog {
public:
    explicit DriveLog(const std::filesystem::path& folder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        m_file.open(folder / "log.txt", std::ios::trunc);
        if (!m_file) return;
        base::SetStderrLevel(base::LogLevel::Warning);
        m_sink = base::AddLogSink([this](base::LogLevel, std::string_view text) {
            m_file << text << '\n';
            m_recent.emplace_back(text);
            if (m_recent.size() > kRecentLines) m_recent.pop_front();
        });
    }
    ~DriveLog() {
        if (m_sink) base::RemoveLogSink(m_sink);
        base::SetStderrLevel(base::LogLevel::Log);
    }
    void PrintRecent() const {
        if (!m_sink) return;
        fmt::print(stderr, "the last lines of the log before the failure:\n");
        for (const std::string& line : m_recent) fmt::print(stderr, "  {}\n", line);
    }

private:
    static constexpr std::size_t kRecentLines = 40;
    std::ofstream m_file;
    std::deque<std::string> m_recent;
    int m_sink = 0;
};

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
    // The game's shared dice start from the scenario seed, so that a scenario plays the same every time.
    Varnholt::ListExtension::SeedSharedRandom(options.seed);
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
    Varnholt::Drive::Hooks().postMail = [&game](int playerUid, const Varnholt::MailBoxInfo_ServerData& mail) {
        if (game.DataFolder().empty()) return std::string("the server is not open");
        return server::PostMailInFolder(game.DataFolder(), playerUid, mail);
    };
    Varnholt::Drive::Hooks().setGuideSequence = [&game](int playerUid, int sequence) -> std::string {
        if (game.DataFolder().empty()) return "the server is not open";
        try {
            // The running server holds the folder's lock; the store takes a second writer in turn.
            server::SqlDatabase db(game.DataFolder() / "server.db");
            db.Begin();
            server::PlayerStore store(db);
            std::optional<Varnholt::PlayerInfo_ServerData> player = store.Player(playerUid);
            if (!player) return fmt::format("there is no player {}", playerUid);
            player->guide_last_complete_sequence = sequence;
            store.PutPlayer(*player);
            db.Commit();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    Varnholt::Drive::Hooks().restartServer = [&game] { game.Restart(); };
    Varnholt::Drive::Hooks().serverDigest = [&game] {
        return game.DataFolder().empty() ? std::string() : StoreDigest(game.DataFolder() / "server.db");
    };
    Varnholt::Drive::Hooks().serverWallet = [&game](int playerUid) {
        std::vector<std::pair<int, double>> wallet;
        if (game.DataFolder().empty()) return wallet;
        server::SqlDatabase db(game.DataFolder() / "server.db");
        for (const server::SqlRow& row :
             db.Query("SELECT currency_id, currency_amount FROM wallet WHERE player_uid = ? ORDER BY currency_id",
                      {std::int64_t{playerUid}}))
            wallet.emplace_back(static_cast<int>(server::SqlInt(row[0])), server::SqlReal(row[1]));
        return wallet;
    };
    Varnholt::Drive::Hooks().serverLevel = [&game](int playerUid) {
        if (game.DataFolder().empty()) return 0;
        server::SqlDatabase db(game.DataFolder() / "server.db");
        server::PlayerStore store(db);
        std::optional<Varnholt::PlayerInfo_ServerData> player = store.Player(playerUid);
        std::optional<Varnholt::KnightInfo_ServerData> knight =
            player ? store.Knight(player->selected_char_uid) : std::nullopt;
        return knight ? knight->char_level : 0;
    };
    options.shots = shots;
    if (!language.empty()) options.language = engine::ParseLanguage(language).value_or(engine::Language::English);
    if (!language.empty()) engine::PreferLanguage(language);
    std::optional<DriveLog> log;
    if (!shots.empty()) log.emplace(shots);
    // The runner is named so that a failed run's game stays open, and its closing lines out of the log,
    // until the lines before the failure are shown.
    Varnholt::Drive::ScenarioRunner runner(options);
    Varnholt::Drive::RunResult result = runner.Run(*scenario);
    if (!result.Ok() && log) log->PrintRecent();
    if (!result.Ok()) fmt::print(stderr, "FAILED {}\n", result.failure);
    fmt::print("{}\n", result.Summary());
    return result.Ok() ? 0 : 1;
}
