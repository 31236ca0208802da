// The commands that look into the game beyond what the screen shows: the wallet, set through the developer
// cheat path or read, the back key's stack of open panels, the sword the knight wears and draws, and a figure on a
// label that must have risen since it was noted, and what the stored decks hold.

#include <fmt/format.h>

#include <cmath>

#include "app/define.h"
#include "base/parse_number.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "drive/drive_hooks.h"
#include "drive/scenario_runner.h"
#include "engine/host/host.h"
#include "engine/platform/manual_clock.h"
#include "engine/ui/ui_query.h"
#include "live/guide/guide_manager.h"
#include "net/orv_server_manager.h"
#include "player/decks/deck_storage.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt::Drive {
namespace {

constexpr double kReplySeconds = 2.0;  // how long a cheat waits for its reply
constexpr double kSwordSeconds = 2.0;  // a frame that draws the sword comes within this time

/// A label's figure as the game writes it: digits with thousands commas after a caption such as "Lv.", and
/// perhaps a percent sign or the letter of a power of one thousand, or a goal after a slash.
std::optional<double> Figure(std::string text) {
    std::size_t digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return std::nullopt;
    text.erase(0, digit > 0 && text[digit - 1] == '-' ? digit - 1 : digit);
    std::erase(text, ',');
    // Progress over its goal ("12/300") reads as the progress.
    if (std::size_t slash = text.find('/'); slash != std::string::npos) text.erase(slash);
    if (!text.empty() && text.back() == '%') text.pop_back();
    // The game's letter form: A for thousands, B for millions, and so on to Z.
    double factor = 1;
    if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z') {
        factor = std::pow(1000.0, double(text.back() - 'A' + 1));
        text.pop_back();
    }
    std::optional<double> value = base::ParseDouble(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value * factor;
}

bool SameSprite(const engine::Sprite& a, const engine::Sprite& b) {
    return a.texture == b.texture && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w &&
           a.rect.h == b.rect.h;
}

/// The sprite the hero's weapon part shows now; empty when there is no hero or the frame shows no sword.
engine::Sprite DrawnSword() {
    if (!PlayerManager::isAlive()) return {};
    PlayerController* hero = PlayerManager::Instance()->GetPlayerController().GetIfAlive();
    CharacterAniController* figure = hero ? hero->AniController().GetIfAlive() : nullptr;
    if (!figure) return {};
    auto found = figure->CharAniPart_Dic().find(AnimationPart::Weapon);
    if (found == figure->CharAniPart_Dic().end()) return {};
    SpriteAniPart* part = found->second.GetIfAlive();
    engine::SpriteRenderer* renderer = part ? part->Renderer.GetIfAlive() : nullptr;
    if (!renderer || !renderer->Owner().ActiveInHierarchy() || !renderer->Enabled()) return {};
    return renderer->GetSprite();
}

}  // namespace

ScenarioRunner::Outcome ScenarioRunner::DoLater(const Args& args) {
    std::optional<double> seconds = base::ParseDouble(args[0]);
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > 86400.0 * 365)
        return fmt::format("{} is not a number of seconds", args[0]);
    // The server reads the wall clock; the game keeps the server time of the last reply and moves it on
    // by its frames. Both move by the same step, so that the game meets the new time as a reply would
    // bring it: a passed midnight starts the daily reset at once.
    m_clock->SetNow(m_clock->Now() + *seconds);
    if (!OrvServerManager::isAlive()) return {};
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (server->Server_TimeStamp() <= 0) return {};
    const std::string utc = fmt::format("{}", server->Server_Utc_TimeStamp() + *seconds);
    const std::string local = fmt::format("{}", server->Server_TimeStamp() + *seconds);
    server->SetServerUTCTimeStamp(utc);
    server->SetServerTimeStamp(local);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::VisibleText(const std::string& path, std::string& text) {
    const engine::UIObjectInfo* found = nullptr;
    bool any = false;
    std::vector<engine::UIObjectInfo> visible = engine::ListVisible(m_host->App());
    for (const engine::UIObjectInfo& info : visible) {
        if (!engine::PathEndsWith(info.path, path)) continue;
        any = true;
        if (info.hasText) found = &info;  // the last drawn is on top
    }
    if (!found) return any ? fmt::format("{} shows no text", path) : fmt::format("no visible object ends in {}", path);
    text = found->text;
    return {};
}

/// Sets a wallet amount on the server through the cheat path a developer build offers, and applies the
/// reply as the game applies any wallet reply.
ScenarioRunner::Outcome ScenarioRunner::DoCheatItem(const Args& args) {
    std::optional<int> id = base::ParseInt(args[0]);
    std::optional<double> amount = base::ParseDouble(args[1]);
    if (!id || !amount || !std::isfinite(*amount) || *amount < 0) return "ID and AMOUNT must be numbers";
    if (!OrvServerManager::isAlive() || !PlayerDataManager::isAlive()) return "the game has no player yet";
    auto answered = std::make_shared<int>(0);  // 1 applied, -1 refused
    OrvServerManager::Instance()->API_Cheat_Currency_SetRequest(
        *id, *amount, [answered](CheatCurrencySetResponse reply) {
            if (reply.error_code != 0) {
                *answered = -1;
                return;
            }
            if (PlayerDataManager::isAlive()) PlayerDataManager::Instance()->SetCurrencyDatas(reply.currency_list);
            *answered = 1;
        });
    for (long frame = std::lround(kReplySeconds / kFrame); *answered == 0 && frame > 0; --frame)
        if (!Frame()) return "the program quit";
    if (*answered == 0) return "the server did not answer the cheat";
    if (*answered < 0) return fmt::format("the server refused to set item {}", *id);
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoWallet(const Args& args) {
    std::optional<int> id = base::ParseInt(args[0]);
    std::optional<double> want = base::ParseDouble(args[1]);
    if (!id || !want) return "ID and AMOUNT must be numbers";
    if (!PlayerDataManager::isAlive()) return "the game has no player yet";
    double held = PlayerDataManager::Instance()->GetGoodsAmount(*id);
    if (held != *want) return fmt::format("the player holds {} of item {}, not {}", held, *id, *want);
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoBackKeys(const Args& args) {
    std::optional<int> want = base::ParseInt(args[0]);
    if (!want || *want < 0) return "COUNT must be a whole number";
    std::size_t count = AOSBackBtnManager::isAlive() ? AOSBackBtnManager::Instance()->Count() : 0;
    if (count != std::size_t(*want)) return fmt::format("the back key has {} panels to close, not {}", count, *want);
    return {};
}

/// The sword worn is ID, and the hero's figure draws that sword's picture.
ScenarioRunner::Outcome ScenarioRunner::DoGuide(const Args& args) {
    engine::Ref<GuideManager> guide = GuideManager::isAlive() ? GuideManager::Instance() : engine::Ref<GuideManager>();
    engine::GameObject* marker = guide ? guide->Marker() : nullptr;
    if (!marker) return "the guide has no marker";
    engine::GameObject* control = marker->Parent();
    // The marker itself is a point; its pictures are what shows.
    bool shown = false;
    if (marker->ActiveInHierarchy() && control)
        for (const auto& part : marker->Children()) shown = shown || engine::IsShown(*part);
    if (!shown) return "the guide's marker is not on show";
    if (!args.empty() && !engine::PathEndsWith(control->Path(), args[0]))
        return fmt::format("the marker points at {}, not {}", control->Path(), args[0]);
    auto point = engine::ReachablePoint(*control);
    if (!point) return fmt::format("the marker points at {}, which the pointer does not reach", control->Path());
    return Tap(*point);
}

ScenarioRunner::Outcome ScenarioRunner::DoGuideAt(const Args& args) {
    std::optional<int> sequence = base::ParseInt(args[0]);
    if (!sequence || *sequence < 0) return "SEQUENCE must be a number, 0 or more";
    if (!Hooks().setGuideSequence) return "no server to set the guide on";
    if (!OrvServerManager::isAlive() || !OrvServerManager::Instance()->playerInfoData)
        return "the game has no player yet";
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    if (std::string fault = Hooks().setGuideSequence(server->GetPlayerUid(), *sequence); !fault.empty()) return fault;
    server->playerInfoData->guide_last_complete_sequence = *sequence;
    // As a claim's reply would, the marker leaves the step it was on before the guide moves.
    if (GuideManager::isAlive()) {
        GuideManager::Instance()->HideFocus();
        GuideManager::Instance()->SetCompleteGuideID(&*server->playerInfoData);
    }
    return OneFrame();
}

ScenarioRunner::Outcome ScenarioRunner::DoSword(const Args& args) {
    std::optional<int> want = base::ParseInt(args[0]);
    if (!want) return "ID must be a whole number";
    if (!EquipDataManager::isAlive() || !AnimationSpriteManager::isAlive()) return "the game has no equipment yet";
    int worn = EquipDataManager::Instance()->GetCurrentEquip(EquipTypeName::Sword);
    if (worn != *want) return fmt::format("the knight wears sword {}, not {}", worn, *want);
    engine::Sprite picture = AnimationSpriteManager::Instance()->GetWeaponSprite(
        Define::WeaponAniResourceKey, fmt::format(fmt::runtime(Define::WeaponResourceNameKey), *want));
    if (!picture) return fmt::format("sword {} has no picture", *want);
    for (long frame = std::lround(kSwordSeconds / kFrame);; --frame) {
        if (SameSprite(DrawnSword(), picture)) return {};
        if (frame <= 0) break;
        if (!Frame()) return "the program quit";
    }
    return fmt::format("the hero's figure did not draw sword {} within {} s", *want, kSwordSeconds);
}

ScenarioRunner::Outcome ScenarioRunner::DoNote(const Args& args) {
    std::string text;
    if (Outcome why = VisibleText(args[0], text); !why.empty()) return why;
    std::optional<double> value = Figure(text);
    if (!value) return fmt::format("{} shows \"{}\", which is no figure", args[0], text);
    m_noted[args[0]] = *value;
    return {};
}

/// The label's figure is higher than when it was last noted (`rises`), or the same (`same`); it is noted
/// again.
ScenarioRunner::Outcome ScenarioRunner::CompareNoted(const std::string& path, bool rise) {
    auto noted = m_noted.find(path);
    if (noted == m_noted.end()) return fmt::format("{} was not noted before", path);
    std::string text;
    if (Outcome why = VisibleText(path, text); !why.empty()) return why;
    std::optional<double> value = Figure(text);
    if (!value) return fmt::format("{} shows \"{}\", which is no figure", path, text);
    if (rise && *value <= noted->second)
        return fmt::format("{} shows {}, no more than the {} noted", path, text, noted->second);
    if (!rise && *value != noted->second)
        return fmt::format("{} shows {}, not the {} noted", path, text, noted->second);
    noted->second = *value;
    return {};
}

ScenarioRunner::Outcome ScenarioRunner::DoRises(const Args& args) { return CompareNoted(args[0], true); }

ScenarioRunner::Outcome ScenarioRunner::DoSame(const Args& args) { return CompareNoted(args[0], false); }

/// The stored skill or ally deck shows PAGE as its current page, or holds ID (0 for none) in PAGE's SLOT.
ScenarioRunner::Outcome ScenarioRunner::DoDeck(const Args& args) {
    if (args[0] != "skill" && args[0] != "ally") return "the deck is skill or ally";
    if (args.size() == 3) return "give PAGE alone or PAGE SLOT ID";
    std::vector<int> numbers;
    for (std::size_t n = 1; n < args.size(); ++n) {
        std::optional<int> number = base::ParseInt(args[n]);
        if (!number) return "PAGE, SLOT and ID must be whole numbers";
        numbers.push_back(*number);
    }
    DeckStorage& storage = DeckStorage::Of(m_host->App());
    const DeckPages& deck = args[0] == "skill" ? storage.SkillDeck() : storage.AllyDeck();
    if (numbers.size() == 1) {
        if (deck.CurrentPage != numbers[0])
            return fmt::format("the {} deck is on page {}, not {}", args[0], deck.CurrentPage, numbers[0]);
        return {};
    }
    const DeckPages::SlotMap* page = deck.GetPage(numbers[0]);
    if (!page) return fmt::format("the {} deck has no page {}", args[0], numbers[0]);
    auto slot = page->find(numbers[1]);
    int held = slot == page->end() ? 0 : slot->second;
    if (held != numbers[2])
        return fmt::format("{} page {} slot {} holds {}, not {}", args[0], numbers[0], numbers[1], held, numbers[2]);
    return {};
}

}  // namespace Varnholt::Drive
