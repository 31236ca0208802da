// The scenario driver's `skills` scene: the battle screen's in-game content over a plain backdrop, with the
// main menu, for a knight who owns a spread of skills and allies (copies to spare, one skill at its top level,
// one owned with no copies left, parties at every stage) and decks with a few slots filled, so that a played
// test opens the skill and ally screens from the menu and uses every part of them. The page answers the
// collection and deck requests itself, as the game server would.

#include <array>
#include <map>
#include <regex>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/json_record.h"
#include "base/log.h"
#include "battle/battle_hud_links.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "drive/dialog_page_start.h"
#include "drive/global_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/connect_decks.h"
#include "player/decks/deck_storage.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::array<LocalizeType, 5> kLanguages = {LocalizeType::English, LocalizeType::Japanese,
                                                    LocalizeType::ChineseTraditional, LocalizeType::Korean,
                                                    LocalizeType::Portuguesa};
constexpr int kSkillStone = 303;

// Gives null while the table manager holds no such chart, which lets FillKnight leave out the deck
// pages and the party reward answer fall back on an empty list.
template <class T>
const T* Table() {
    return TableManager::Instance()->HasTable<T>() ? TableManager::Instance()->GetTableClass<T>() : nullptr;
}

// Reads the first unsigned number written after the key: {"skill_slot_id":4} gives 4. A missing
// key, a negative number or a number in quotes gives 0. The key goes into the pattern as it is, so
// it must hold no characters that mean something to a regular expression.
int JsonInt(const std::string& body, std::string_view key) {
    std::smatch found;
    std::regex pattern("\"" + std::string(key) + R"("\s*:\s*(\d+))");
    return std::regex_search(body, found, pattern) ? std::stoi(found[1].str()) : 0;
}

/// The collections as the page's stand-in server keeps them, and its answers.
class SkillPageServer {
public:
    // Keyed by skill id. The page, the HTTP handler and the request hooks share one server object,
    // so a change made by one request is there for the next.
    std::map<int, SkillInfo_ServerData> skills;
    std::map<int, AllyInfo_ServerData> allies;
    // From party id to the highest reward step taken, counted from 1.
    std::map<int, int> partyLevels;
    int openSkillSlots = 3;
    int openAllySlots = 2;

    /// The deck paths: sets and unsets are stored by the client already, so they only succeed; an opening
    /// opens exactly the slot asked for.
    engine::HttpResult Answer(const engine::HttpRequest& request) {
        // Starts as a plain success, which is the whole answer to any path other than the two slot
        // openings.
        engine::HttpResult result;
        result.outcome = engine::HttpOutcome::Response;
        result.status = 200;
        result.body = R"({"error_code":0})";
        const bool skill = request.url.find("knight-skill-slot-open") != std::string::npos;
        const bool ally = request.url.find("knight-ally-slot-open") != std::string::npos;
        if (skill || ally) {
            // Both slot numbers go into the reply whichever kind was opened, so the other kind is
            // reported at its present value and not left blank.
            KnightSkillSlotOpenResponse reply;
            // The knight is optional in the reply and has to exist before its fields are written.
            reply.knight.emplace();
            if (skill) openSkillSlots = JsonInt(request.body, "skill_slot_id");
            if (ally) openAllySlots = JsonInt(request.body, "ally_slot_id");
            reply.knight->open_skill_slot_id = openSkillSlots;
            reply.knight->open_ally_slot_id = openAllySlots;
            result.body = base::ToJson(reply);
        }
        return result;
    }

    // Works on the stored record by reference, so the new level and count are kept for later
    // requests, and the reply carries the whole updated record and not a difference. Skill 10001
    // starts at level 3 with 7 copies; one call makes it level 4 with 7 less the cost.
    SkillEnhanceResponse EnhanceSkill(int id) {
        SkillEnhanceResponse reply;
        SkillInfo_ServerData& record = skills[id];
        const SkillData* row = SkillDataManager::Instance()->GetSkillData(id);
        // The cost comes from the client's own skill manager and is read before the reply reaches
        // the client. An id that the manager has no row for costs one copy.
        const int cost = row ? SkillDataManager::Instance()->GetNeedEnhanceSkillCount(*row) : 1;
        record.skill_count -= cost;
        ++record.skill_level;
        reply.skill_list.push_back(record);
        return reply;
    }

    /// Each five copies give the next skill of the next rarity in chart order, going round.
    SkillCombineResponse Combine(int rarity, const std::vector<int>& ids) {
        SkillCombineResponse reply;
        // Used as a set: an id handed in five times is changed five times but listed once in the
        // reply.
        std::map<int, int> touched;
        for (int id : ids) {
            --skills[id].skill_count;
            touched[id] = 1;
        }
        // Candidates are the skills exactly one rarity above the one combined, kept in chart order
        // so that the results can be foretold.
        std::vector<int> next;
        for (const SkillData* row : Table<SkillLocalChart>()->GetPlayerSkillAllData())
            if (row && static_cast<int>(row->SkillRarityEnum) == rarity + 1) next.push_back(row->SkillID);
        // Whole groups alone count: at five copies a group, ten ids make two skills. The lower
        // bound of 1 keeps a zero setting from dividing by zero.
        const int made = static_cast<int>(ids.size()) / std::max(1, Define::Skill_Promo_CostSameSkill_Count);
        // Stops at once when there is no higher rarity, which also keeps the remainder below from
        // dividing by zero.
        for (int i = 0; i < made && !next.empty(); ++i) {
            // The counter lives on between calls, so the choice carries on where the last
            // combination stopped. With three candidates the picks run 0, 1, 2, 0, even when each
            // comes from a separate request.
            const int id = next[static_cast<std::size_t>(m_combines++) % next.size()];
            SkillInfo_ServerData& record = skills[id];
            record.skill_id = id;
            // A skill the knight did not own has just been created by the lookup and starts at
            // level 1; an owned one keeps its level and gains a copy.
            if (record.skill_level == 0) record.skill_level = 1;
            ++record.skill_count;
            touched[id] = 1;
            // One entry for each skill made, so the same skill can appear twice here, each time
            // with its count at that moment.
            reply.pick_skill_list.push_back(record);
        }
        // Filled after the loop so that it holds the final counts, both of the copies spent and of
        // the skills gained.
        for (const auto& [id, unused] : touched) reply.skill_list.push_back(skills[id]);
        return reply;
    }

    // Follows EnhanceSkill, with the cost taken from the ally manager. Ally 1 starts at level 6
    // with 3 copies and comes out at level 7 with 3 less the cost.
    AllyEnhanceResponse EnhanceAlly(int id) {
        AllyEnhanceResponse reply;
        AllyInfo_ServerData& record = allies[id];
        const AllyData* row = AllyDataManager::Instance()->GetAllyData(id);
        record.ally_count -= row ? AllyDataManager::Instance()->GetNeedEnhanceAllyCount(*row) : 1;
        ++record.ally_level;
        reply.ally_list.push_back(record);
        return reply;
    }

    // Finds the party and step by the reward id alone. An id that no party has leaves both lists
    // in the reply empty, and null entries in the party list are passed over.
    AllyPartyRewardResponse PartyReward(int rewardId, const std::vector<const AllyPartyListData*>& parties) {
        AllyPartyRewardResponse reply;
        for (const AllyPartyListData* party : parties)
            for (std::size_t step = 0; party && step < party->AllyPartyRewardID.size(); ++step)
                if (party->AllyPartyRewardID[step] == rewardId) {
                    int& level = partyLevels[party->AllyPartyID];
                    // Steps are stored from 0 and levels count from 1, so the reward at index 2
                    // brings the party to level 3.
                    level = static_cast<int>(step) + 1;
                    reply.ally_party_reward_list.push_back({0, party->AllyPartyID, level, 1});
                    // The counts may be a shorter list than the reward ids; a step without one
                    // gives nothing.
                    const int gems = step < party->RewardItemCounts.size() ? party->RewardItemCounts[step] : 0;
                    // Sends the new total and not the gain: with 4200 held, a reward of 50 is
                    // reported as 4250.
                    reply.currency_list.push_back({0, 201, PlayerDataManager::Instance()->GetGoodsAmount(201) + gems});
                }
        return reply;
    }

private:
    // Counts the skills made so far, over all calls to Combine.
    int m_combines = 0;
};

// Sits on the backdrop object and ties the parts together: it holds the server and the HTTP
// client, fills the client's managers from the server, and points their requests back at it.
class SkillPage : public engine::Component {
public:
    std::shared_ptr<engine::InProcessHttpClient> http;
    std::shared_ptr<SkillPageServer> server;

    void Update() override {
        // The in-process client moves on when it is polled, so requests depend on this component
        // being updated. The test covers the time before BuildSkills has set the client.
        if (http) http->Poll();
    }
    void OnLanguage() {
        // Steps through kLanguages and wraps: 0 to 1, and from 4 back to 0.
        m_language = (m_language + 1) % static_cast<int>(kLanguages.size());
        LocalStringManager::Instance()->ChangeLocalize(kLanguages[static_cast<std::size_t>(m_language)]);
    }

    // Writes the collections into the server first and then gives the client managers copies of
    // the same records, so that both sides begin in agreement. A new skill or ally therefore
    // belongs in the server's map and not in a refresh call. The server must be set before this
    // runs.
    void FillKnight() {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        player->Container().PlayerLevel = 27;
        player->SetGoodsAmount(202, 950000);
        player->SetGoodsAmount(201, 4200);
        player->SetGoodsAmount(kSkillStone, 2400);
        // Skill id, copies, level: spare copies of the common ones, one at its top level, one owned with none
        // left, and a few of each higher rarity.
        for (auto [id, count, level] : {std::tuple{10001, 7, 3},
                                        {10002, 4, 1},
                                        {10003, 3, 20},
                                        {10004, 0, 2},
                                        {10005, 2, 1},
                                        {10006, 1, 1},
                                        {10009, 1, 2},
                                        {10013, 0, 1},
                                        {10017, 1, 1}})
            server->skills[id] = {0, id, count, level};
        // Ally id, level, copies: the first party ready to rise, another one short, the last one complete.
        for (auto [id, level, count] :
             {std::tuple{1, 6, 3}, {2, 5, 1}, {3, 2, 2}, {9, 1, 0}, {4, 3, 1}, {7, 30, 0}, {8, 31, 2}})
            server->allies[id] = {0, id, level, count};
        // Party id and step reached: party 1 has taken one step, party 5 five.
        server->partyLevels = {{1, 1}, {5, 5}};
        // The managers take lists, so each map is copied out, in order of id.
        std::vector<SkillInfo_ServerData> skills;
        for (const auto& [id, record] : server->skills) skills.push_back(record);
        SkillDataManager::Instance()->RefreshSkillDataInfo(skills);
        std::vector<AllyInfo_ServerData> allies;
        for (const auto& [id, record] : server->allies) allies.push_back(record);
        AllyDataManager::Instance()->RefreshAllyDataInfo(allies);
        std::vector<AllyPartyReward_ServerData> parties;
        for (const auto& [id, level] : server->partyLevels) parties.push_back({0, id, level, 1});
        AllyDataManager::Instance()->RefreshAllyPartyReward(parties);
        // Decks as the login leaves them: three skill slots and two ally slots open on every page.
        DeckStorage& decks = DeckStorage::Of(App());
        // Without the chart no pages are made for this kind, and the rest of the setup goes on.
        if (const SkillSlotLocalChart* slots = Table<SkillSlotLocalChart>())
            decks.CreateSkillPages(server->openSkillSlots, *slots);
        // Comes after the pages are created, since it fills slots on them. The last number in each
        // row is a skill id, and each of the three is in the collection above.
        decks.RefreshSkillSlot({{0, 1, 1, 10001}, {0, 1, 2, 10005}, {0, 2, 1, 10002}});
        if (const AllySlotLocalChart* slots = Table<AllySlotLocalChart>())
            decks.CreateAllyPages(server->openAllySlots, *slots);
        // Here the last number is an ally id, again one from the collection above.
        decks.RefreshAllySlot({{0, 1, 1, 1}, {0, 2, 1, 3}});
        // Runs last, when the allies, the party steps and the decks it may draw on have all been
        // refreshed.
        AllyDataManager::Instance()->RefreshPartyActivationStat();
    }

    // Puts functions in place of the managers' send hooks, so enhancing, combining and party
    // rewards go straight to the server object and not through HTTP. Each one calls reply before
    // it returns, so the result arrives inside the sending call.
    void AnswerRequests() {
        // The hooks capture this shared pointer and not the page, so the server lives as long as a
        // hook does, even if the page is destroyed first.
        std::shared_ptr<SkillPageServer> stand = server;
        // Dereferenced without a test: the skill manager must be alive here, and so must the ally
        // manager below.
        SkillDataManager& skills = *SkillDataManager::Instance().GetIfAlive();
        // The second number is ignored; one call raises the skill by one level.
        skills.sendEnhance = [stand](int id, int, auto reply) { reply(stand->EnhanceSkill(id)); };
        skills.sendCombine = [stand](int rarity, const std::vector<int>& ids, auto reply) {
            reply(stand->Combine(rarity, ids));
        };
        AllyDataManager& allies = *AllyDataManager::Instance().GetIfAlive();
        allies.sendEnhance = [stand](int id, int, auto reply) { reply(stand->EnhanceAlly(id)); };
        // The chart is looked up at each claim. Without it the party list is empty, and so is the
        // reply.
        allies.sendPartyReward = [stand](int rewardId, auto reply) {
            const AllyPartyListLocalChart* chart = Table<AllyPartyListLocalChart>();
            reply(stand->PartyReward(rewardId,
                                     chart ? chart->GetAllyPartyDataList() : std::vector<const AllyPartyListData*>{}));
        };
    }

    engine::Routine Enter() {
        engine::Routine contents = EnterGameContents({"InGameContent"});
        // The back button is switched on after this wait, so it stays as it was while the contents
        // are still being entered.
        co_await contents;
        Define::EnableBackBtn = true;
    }

private:
    int m_language = 0;
};

// The order matters: packages, then theme and charts, then the UI root, then the services and the
// signed-in session, and the page last, because it draws on all of them. A failure is logged and
// ends the scene there.
void BuildSkills(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    // English when the host has no font to ask; the charts are loaded for this language.
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    // Tested from left to right, so a missing loader is caught before it is used and the charts
    // are not loaded without a theme.
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme") ||
        !GlobalPage::LoadTables(app, root, language)) {
        base::Error("the skill page could not load its theme and charts");
        return;
    }
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();
    app.ProvideService(std::make_shared<BattleHudLinks>(app));
    ConnectDecks();
    // A signed-in knight, as the login leaves one, so that the deck requests are sent.
    engine::Ref<OrvServerManager> session = OrvServerManager::Instance();
    // The session's player and knight are optional values and must exist before their ids are set.
    session->playerInfoData.emplace();
    session->playerInfoData->player_uid = 1;
    session->knight.emplace();
    session->knight->char_uid = 1;

    // The backdrop goes inside the screen canvas that BuildUIRoot has just made.
    engine::GameObject* built =
        loader->Instantiate("Test/SkillPage", "SkillPage", manager.screenCanvasContent.GetIfAlive());
    if (!built) {
        base::Error("the skill page has no backdrop");
        return;
    }
    // First among its siblings, so that the game's contents come after the backdrop in the canvas.
    built->SetSiblingIndex(0);
    auto& page = built->AddComponent<SkillPage>();
    // The server must exist before the HTTP client and the hooks are made, as they capture it.
    page.server = std::make_shared<SkillPageServer>();
    std::shared_ptr<SkillPageServer> stand = page.server;
    page.http = std::make_shared<engine::InProcessHttpClient>(
        [stand](const engine::HttpRequest& request) { return stand->Answer(request); });
    // The application and the page hold the same client: requests enter through the service and
    // move on when the page polls.
    app.ProvideService<engine::HttpClient>(page.http);
    // The language button is optional: a backdrop without it still gives a working page.
    if (engine::GameObject* language = built->Find("Controls/Language"))
        if (auto* button = language->GetComponent<engine::Button>()) button->onClick.Add(&page, &SkillPage::OnLanguage);
    // The collections and the hooks are in place before Enter starts, so the contents find a
    // filled knight and their first request has somewhere to go.
    page.FillKnight();
    page.AnswerRequests();
    page.StartRoutine(page.Enter());
}

const SceneRegistration kSkills{"skills", &BuildSkills};

}  // namespace
}  // namespace Varnholt::Drive
