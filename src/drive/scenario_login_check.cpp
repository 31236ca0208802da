// `same-as-login`: once the game's requests have settled, what the client holds (wallet, level, equipment)
// must be what a fresh login hands over, since the server's records are the truth the client only mirrors.

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <string>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/parse_number.h"
#include "drive/scenario_runner.h"
#include "engine/host/host.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/ui_query.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr double kQuietSeconds = 1.0;    // no request in flight for this long counts as settled
constexpr double kSettleSeconds = 60.0;  // the most that settling may take unless told
constexpr double kLoginSeconds = 30.0;   // the fresh login's screens come within this

/// The figures compared, by a name that says what each is.
using PlayerFigures = std::map<std::string, double>;

PlayerFigures ReadFigures() {
    PlayerFigures figures;
    if (PlayerDataManager::isAlive()) {
        const PlayerDataContainer& p = PlayerDataManager::Instance()->Container();
        figures = {{"level", p.PlayerLevel},
                   {"experience", p.PlayerExp},
                   {"free gems", p.PlayerDia},
                   {"paid gems", p.PlayerDia_Pay},
                   {"gold", p.PlayerGold},
                   {"mileage", p.PlayerMileage},
                   {"LP", p.PlayerLP},
                   {"AFP", p.PlayerAFP},
                   {"Savage tickets", p.PlayerSavageTicket},
                   {"Phantom tickets", p.PlayerPhantomTicket},
                   {"Well tickets", p.PlayerWellTicket},
                   {"hero stones", p.PlayerStoneChar},
                   {"equipment stones", p.PlayerStoneEquip},
                   {"skill stones", p.PlayerStoneSkill}};
    }
    if (EquipDataManager::isAlive()) {
        const EquipDataContainer& e = EquipDataManager::Instance()->Container();
        for (const auto& [type, pieces] : e.m_equipmentInfo)
            for (const auto& [id, info] : pieces) {
                figures[fmt::format("equipment {} copies", id)] = info.Count;
                figures[fmt::format("equipment {} level", id)] = info.Level;
            }
        for (const auto& [type, id] : e.m_equipId) figures[fmt::format("worn {}", base::EnumName(type))] = id;
        for (const auto& [id, set] : e.m_equipmentSetInfo)
            figures[fmt::format("equipment set {} level", id)] = set.CurrentSetLevel;
    }
    return figures;
}

std::string Differences(const PlayerFigures& held, const PlayerFigures& fresh) {
    std::string text;
    auto note = [&](const std::string& name, const std::string& before, const std::string& after) {
        text += fmt::format("{}{} {} before, {} after the login", text.empty() ? "" : "; ", name, before, after);
    };
    auto shown = [](const PlayerFigures& figures, const std::string& name) {
        auto found = figures.find(name);
        return found == figures.end() ? std::string("none") : fmt::format("{}", found->second);
    };
    for (const auto& [name, value] : held) {
        auto found = fresh.find(name);
        // A piece the login leaves out is one with no copies and no level of its own.
        if (found == fresh.end() ? value != 0 && !name.ends_with(" level") : found->second != value)
            note(name, shown(held, name), shown(fresh, name));
    }
    for (const auto& [name, value] : fresh)
        if (!held.contains(name) && value != 0 && !name.ends_with(" level")) note(name, "none", shown(fresh, name));
    return text;
}

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::Settle(double seconds) {
    const long quiet = std::lround(kQuietSeconds / kFrame);
    long still = 0;
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        still = m_http->InFlight() == 0 && !Busy() ? still + 1 : 0;
        if (still >= quiet) return {};
        if (!Frame()) return "the program quit";
    }
    return fmt::format("requests did not settle within {} s", seconds);
}

ScenarioRunner::Outcome ScenarioRunner::DoSameAsLogin(const Args& args) {
    double seconds = kSettleSeconds;
    if (!args.empty()) {
        auto given = base::ParseDouble(args[0]);
        if (!given || !std::isfinite(*given) || *given <= 0)
            return fmt::format("{} is not a number of seconds", args[0]);
        seconds = *given;
    }
    if (!PlayerDataManager::isAlive()) return "the game has no player yet";
    if (Outcome why = Settle(seconds); !why.empty()) return why;
    const PlayerFigures held = ReadFigures();
    // The program starts again on the same data a second later, and signs in as a returning player does.
    double wall = m_clock->Now();
    Stop();
    if (Outcome why = CheckAfter(); !why.empty()) return "on quitting: " + why;
    if (Outcome why = Start(wall + 1); !why.empty()) return why;
    if (Outcome why = Until("TouchToStart/Label", kLoginSeconds, true); !why.empty()) return why;
    glm::vec2 point;
    if (Outcome why = Target("TouchToStart", point); !why.empty()) return why;
    if (Outcome why = Tap(point); !why.empty()) return why;
    if (Outcome why = Until("LoginDialog/View", kLoginSeconds, false); !why.empty()) return why;
    if (Outcome why = CheckAfter(); !why.empty()) return why;
    const PlayerFigures fresh = ReadFigures();
    if (std::string differ = Differences(held, fresh); !differ.empty())
        return "the client held what a fresh login does not: " + differ;
    base::Log("same-as-login: {} figures agree", held.size());
    return {};
}

}  // namespace Varnholt::Drive
