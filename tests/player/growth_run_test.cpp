// A long seeded run of the hero's growth: random taps, holds, resets, promotions and ability rolls go
// through the client's own managers to the in-process server, and afterwards a fresh client that logs in
// over the same store must hold what the first one holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "base/json_record.h"
#include "base/zip_archive.h"
#include "data/charts/ally_enhance_local_chart.h"
#include "data/charts/ally_friendship_local_chart.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_party_list_local_chart.h"
#include "data/charts/ally_party_reward_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/chart_tables.h"
#include "data/charts/equip_enhance_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "data/charts/gacha_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/login_hand_over.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/platform/in_process_http_client.h"
#include "in_process_growth.h"
#include "net/orv_server_manager.h"
#include "net/records/account_records.h"
#include "net/records/growth_records.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "server/in_process_server.h"

namespace Varnholt::test {
namespace {

/// What one client holds of the hero's growth, to compare two clients by.
struct Held {
    std::map<int, double> wallet;
    std::map<int, int> training;
    std::map<int, int> enhance;
    int promoStep = 0;
    int abilityDeck = 0;
    std::map<std::pair<int, int>, std::tuple<int, double, int>> abilities;  // (deck, slot) -> stat, value, rarity
    std::map<int, double> stats;
    std::map<int, std::tuple<int, int>> equipment;  // id -> count, level
    std::map<int, int> worn;                        // slot type -> piece
    std::map<int, std::tuple<int, int>> skills;     // id -> count, level
    std::map<int, std::tuple<int, int>> allies;     // id -> count, level
    std::map<int, DeckPages::SlotMap> skillPages;
    std::map<int, DeckPages::SlotMap> allyPages;
};

class GrowthRun : public ::testing::Test {
protected:
    GrowthRun() {
        SignIn();
        MakeClient();
        // A high level opens the decks' slots; its rewards land in the wallet before the amounts below.
        Ask("cheat/v1/cheat-knight-exp-add", R"("add_exp":10000000)");
        // Plenty of every cost item, set on the server before the login that hands it over.
        std::set<int> costs;
        for (const CharTrainingData* row : trainings->GetPlayerTrainingDataList()) costs.insert(row->CostItemID);
        for (const CharEnhanceData* row : enhances->GetPlayerIntensionDataList()) costs.insert(row->CostItemID);
        for (const CharPromoData* row : promos->GetPromoDataList()) costs.insert(row->CostItemID);
        for (const GachaCostData& row : gachas->GetGachaCostDatas())
            if (row.CostTypeNameEnum == CostTypeName::Item) costs.insert(row.CostItemSortTypeEnum);
        // The stones and the rest of the wallet kinds pay the collections' upgrades.
        for (int kind = static_cast<int>(ItemSortTypeName::LP); kind <= static_cast<int>(ItemSortTypeName::TicketWell);
             ++kind)
            if (const ItemData* item = items->GetItemData(static_cast<ItemSortTypeName>(kind)))
                costs.insert(item->ItemID);
        if (const CharPromoAbilityData* price = promo->GetPromoAbilityGaChaPriceData()) costs.insert(price->CostItemID);
        for (int id : costs)
            Ask("cheat/v1/cheat-currency-set", fmt::format(R"("currency_id":{},"currency_amount":1000000000)", id));
        costItems.assign(costs.begin(), costs.end());
        LogInAndHandOver();
    }

    template <class T, class Fill>
    std::shared_ptr<T> Make(Fill fill) {
        auto chart = std::make_shared<T>();
        fill(*chart);
        TableManager::Instance()->Register(chart);
        return chart;
    }

    /// A client application over the built hero charts, its managers sending to the server with the
    /// replies held back until `Deliver`, as they would come from the network.
    void MakeClient() {
        pending.clear();
        app.reset();
        app = std::make_unique<engine::Application>();
        // Requests sent through the server client reach the same server and are answered on a later frame.
        auto http = std::make_shared<engine::InProcessHttpClient>([this](const engine::HttpRequest& request) {
            server::ServerReply reply =
                game.Answer(request.method, request.url, request.headers.Get("Authorization"), request.body);
            engine::HttpResult result;
            result.outcome = engine::HttpOutcome::Response;
            result.status = reply.status;
            result.body = std::move(reply.body);
            result.headers.Set("Content-Type", reply.contentType);
            for (auto& [name, value] : reply.headers) result.headers.Add(name, value);
            return result;
        });
        app->ProvideService<engine::HttpClient>(http);
        app->AddSystem(engine::Phase::Results, [http] { http->Poll(); });
        ChartSource source(texts);
        stats = Make<CharStatLocalChart>([&](auto& chart) { chart.InitData(source, nullptr); });
        items = Make<ItemLocalChart>([&](auto& chart) { chart.InitData(source); });
        trainings = Make<CharTrainingLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        enhances = Make<CharEnhanceLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        Make<CharLvLocalChart>([&](auto& chart) { chart.InitData(source); });
        promos = Make<CharPromoLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoStatLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityStatLocalChart>([&](auto& chart) { chart.InitData(source); });
        // The rest of the login hand-over: the worn starting sword and both decks' pages.
        Make<EquipLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<SkillSlotLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllySlotLocalChart>([&](auto& chart) { chart.InitData(source); });
        gachas = Make<GachaLocalChart>([&](auto& chart) { chart.InitData(source); });
        auto skills = Make<SkillLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyLocalChart>([&](auto& chart) { chart.InitData(source, *skills); });
        Make<EquipEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        sets = Make<EquipSetLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<SkillEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyEnhanceLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyFriendshipLocalChart>([&](auto& chart) { chart.InitData(source); });
        parties = Make<AllyPartyListLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<AllyPartyRewardLocalChart>([&](auto& chart) { chart.InitData(source, *parties); });

        player = PlayerDataManager::Instance().GetIfAlive();
        training = PlayerTrainingDataManager::Instance().GetIfAlive();
        enhance = PlayerEnhanceDataManager::Instance().GetIfAlive();
        promo = PlayerPromoDataManager::Instance().GetIfAlive();
        training->sendTraining = [this](int id, int count, std::function<void(KnightTrainingResponse)> reply) {
            Later<KnightTrainingResponse>("api/v1/knight-training",
                                          fmt::format(R"("training_id":{},"training_count":{})", id, count), reply);
        };
        enhance->sendEnhance = [this](int id, int count, std::function<void(KnightEnhanceResponse)> reply) {
            Later<KnightEnhanceResponse>("api/v1/knight-enhance",
                                         fmt::format(R"("enhance_id":{},"enhance_count":{})", id, count), reply);
        };
        enhance->sendEnhanceReset = [this](std::function<void(KnightEnhanceInitResponse)> reply) {
            Later<KnightEnhanceInitResponse>("api/v1/knight-enhance-init", "", reply);
        };
        promo->sendPromo = [this](int step, std::function<void(KnightPromoResponse)> reply) {
            Later<KnightPromoResponse>("api/v1/knight-promo", fmt::format(R"("char_promo_id":{})", step), reply);
        };
        promo->sendDeckChoice = [this](int deck, std::function<void(KnightPromoAbilityDeckChoiceResponse)> reply) {
            Later<KnightPromoAbilityDeckChoiceResponse>("api/v1/knight-promo-ability-deck-choice",
                                                        fmt::format(R"("promo_ability_deck_id":{})", deck), reply);
        };
        promo->sendAbilityGacha = [this](int deck, const std::vector<int>& slots, const std::vector<int>& locks,
                                         std::function<void(KnightPromoAbilityGachaResponse)> reply) {
            Later<KnightPromoAbilityGachaResponse>(
                "api/v1/knight-promo-ability-gacha",
                fmt::format(R"("promo_ability_deck_id":{},"promo_ability_slot_id_list":[{}],"lock_slot_id_list":[{}])",
                            deck, fmt::join(slots, ","), fmt::join(locks, ",")),
                reply);
        };
    }

    server::ServerReply Post(std::string_view path, const std::string& body, const std::string& token = "") {
        return game.Answer("POST", fmt::format("http://127.0.0.1:3013/{}", path),
                           token.empty() ? "" : "Bearer " + token, body);
    }
    server::ServerReply Ask(std::string_view path, std::string_view fields) {
        return Post(path,
                    fmt::format(R"({{"player_uid":{},"char_uid":{}{}{}}})", playerUid, charUid,
                                fields.empty() ? "" : ",", fields),
                    bearer);
    }

    void SignIn() {
        auto signIn =
            ReadReply<SignInReply>(Post("sdk/v1/sign-in", R"({"provider":9,"secret":"growth-run-device-secret"})"));
        Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})", signIn.member_id, signIn.token));
        auto created = ReadReply<PlayerKnightCreateResponse>(
            Post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}"}})", signIn.member_id)));
        ASSERT_TRUE(created.player && created.knight);
        playerUid = created.player->player_uid;
        charUid = created.knight->char_uid;
        bearer = created.session_token;
    }

    /// Logs in as the client does and hands the snapshot to the managers.
    void LogInAndHandOver() {
        LoginResponse login = ReadReply<LoginResponse>(Ask("api/v1/login", R"("refresh_token":"")"));
        engine::Ref<OrvServerManager> client = OrvServerManager::Instance();
        static_cast<LoginSnapshot&>(*client) = login;
        client->playerInfoData = login.player;
        client->knight = login.knight;
        if (!login.session_token.empty()) bearer = login.session_token;
        client->SetAuthorizationToken(bearer);
        LoginHandOver::Run();
        // The battle scene builds the decks' runtime slots from the pages once it starts.
        SkillSlotManager::Instance()->InitializeSkillSlot();
        AllySlotManager::Instance()->InitializeAllySlot();
    }

    template <class Reply>
    void Later(std::string_view path, std::string fields, std::function<void(Reply)> reply) {
        Reply answer = ReadReply<Reply>(Ask(path, fields));
        pending.push_back([reply, answer] { reply(answer); });
    }
    void Deliver() {
        std::vector<std::function<void()>> now = std::move(pending);
        pending.clear();
        for (auto& each : now) each();
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }

    /// One of the pieces the player owns, or none yet.
    template <class Pick>
    const EquipData* OwnedPiece(Pick& pick) {
        EquipDataManager& equip = *EquipDataManager::Instance();
        std::vector<int> owned;
        for (const auto& [type, pieces] : equip.Container().m_equipmentInfo)
            for (const auto& [id, info] : pieces) owned.push_back(id);
        return owned.empty() ? nullptr : equip.GetEquipmentData(owned[pick(static_cast<int>(owned.size()))]);
    }

    Held Hold() {
        Held held;
        for (int id : costItems) held.wallet[id] = player->GetGoodsAmount(id);
        for (const CharTrainingData* row : trainings->GetPlayerTrainingDataList())
            held.training[row->CharTrainingID] = training->GetCurrentTrainingStatLevel(row->StatType);
        for (const CharEnhanceData* row : enhances->GetPlayerIntensionDataList())
            held.enhance[row->CharEnhanceID] = enhance->GetCurrentEnhanceStatLevel(row->StatType);
        held.promoStep = promo->GetCurrentPromoStep();
        held.abilityDeck = promo->GetCurrentPromoAbilitySlotPage();
        // Locks are the client's own choice until the next roll, so only what was rolled is compared.
        for (const auto& [deck, slots] : promo->Container().PromoAbilitySlot_Dic)
            for (const auto& [id, slot] : slots)
                held.abilities[{deck, id}] = {slot.StatId, slot.StatValue, slot.Rarity};
        const EquipDataContainer& equip = EquipDataManager::Instance()->Container();
        for (const auto& [type, pieces] : equip.m_equipmentInfo)
            for (const auto& [id, info] : pieces) held.equipment[id] = {info.Count, info.Level};
        for (const auto& [type, id] : equip.m_equipId) held.worn[static_cast<int>(type)] = id;
        for (const auto& [id, info] : SkillDataManager::Instance()->Container().m_skillInfo)
            held.skills[id] = {info.Count, info.Level};
        for (const auto& [id, info] : AllyDataManager::Instance()->Container().m_allyInfo)
            held.allies[id] = {info.AllyCount, info.AllyLv};
        held.skillPages = DeckStorage::Current().SkillDeck().Pages();
        held.allyPages = DeckStorage::Current().AllyDeck().Pages();
        for (const CharStatData* row : stats->GetPlayerStatList())
            held.stats[static_cast<int>(row->StatType)] = player->GetOutPutStatValue(row->StatType);
        return held;
    }

    ChartTexts texts = BuiltChartTexts();
    double now = 1767225600.0 + 10 * 3600;
    server::InProcessServer game{GrowthContent(), {[this] { return now; }, [](double) { return 0; }}, 11, true};
    std::unique_ptr<engine::Application> app;
    std::shared_ptr<CharTrainingLocalChart> trainings;
    std::shared_ptr<CharEnhanceLocalChart> enhances;
    std::shared_ptr<CharPromoLocalChart> promos;
    std::shared_ptr<GachaLocalChart> gachas;
    std::shared_ptr<CharStatLocalChart> stats;
    std::shared_ptr<ItemLocalChart> items;
    std::shared_ptr<EquipSetLocalChart> sets;
    std::shared_ptr<AllyPartyListLocalChart> parties;
    std::vector<int> costItems;
    int playerUid = 0;
    int charUid = 0;
    std::string bearer;
    std::vector<std::function<void()>> pending;
    PlayerDataManager* player = nullptr;
    PlayerTrainingDataManager* training = nullptr;
    PlayerEnhanceDataManager* enhance = nullptr;
    PlayerPromoDataManager* promo = nullptr;
};

TEST_F(GrowthRun, AFreshLoginHoldsWhatASeededRunOfGrowthLeft) {
    std::mt19937 rng(20261229);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); };
    const auto& trainingRows = trainings->GetPlayerTrainingDataList();
    const auto& enhanceRows = enhances->GetPlayerIntensionDataList();
    ASSERT_FALSE(trainingRows.empty());
    ASSERT_FALSE(enhanceRows.empty());
    std::map<std::string, int> done;
    // The growth screens offer only lines that are open and below their maximum.
    auto trainable = [&] {
        std::vector<StatType> open;
        for (const CharTrainingData* row : trainingRows)
            if (!training->CheckLockTraining(row->StatType) && !training->IsMaxTrainingStat(row->StatType))
                open.push_back(row->StatType);
        return open;
    };
    auto enhanceable = [&] {
        std::vector<StatType> open;
        for (const CharEnhanceData* row : enhanceRows)
            if (!enhance->IsMaxEnhanceStat(row->StatType)) open.push_back(row->StatType);
        return open;
    };

    for (int action = 0; action < 3000; ++action) {
        switch (pick(19)) {
            case 18:
                if (auto& rows = gachas->GetGachaCostDatas(); !rows.empty()) {
                    GachaDataManager& gacha = *GachaDataManager::Instance();
                    if (const PlayerGachaRewardInfo_ServerData* reward =
                            gacha.GetPlayerFirstGachaRewardInfo(rows[pick(rows.size())].GachaTypeEnum);
                        reward && !gacha.IsClaimWaiting()) {
                        gacha.GetLvGachaReward(reward);
                        ++done["level reward"];
                    }
                }
                break;
            case 12:
                if (const EquipData* piece = OwnedPiece(pick)) {
                    int amount = 1 + pick(3);
                    if (EquipDataManager::Instance()->CombineEquipment(piece, amount)) ++done["combine"];
                }
                break;
            case 13:
                if (const EquipData* piece = OwnedPiece(pick)) {
                    EquipDataManager& equip = *EquipDataManager::Instance();
                    bool any = false;
                    for (int i = 1 + pick(5); i > 0 && !equip.IsMaxLevel(*piece); --i) {
                        any = equip.SetEnhanceUpEquipment_Push(piece) || any;
                        Frames(2);
                    }
                    equip.SetEnhanceUpEquipment_PushEnd(piece);
                    if (any) ++done["equipment enhance"];
                }
                break;
            case 14:
                if (auto& list = sets->GetEquipmentSetDataList(); !list.empty()) {
                    const EquipSetData& set = *list[pick(list.size())];
                    EquipDataManager& equip = *EquipDataManager::Instance();
                    if (equip.CheckEquipmentSetLevelUp(set) && equip.DoEquipmentSetLevelUp(set)) ++done["set level-up"];
                }
                break;
            case 15:
                if (auto& owned = SkillDataManager::Instance()->Container().m_skillInfo; !owned.empty()) {
                    auto entry = owned.begin();
                    std::advance(entry, pick(static_cast<int>(owned.size())));
                    SkillDataManager& skill = *SkillDataManager::Instance();
                    if (skill.SetSkillEnhance(skill.GetSkillData(entry->first))) ++done["skill enhance"];
                }
                break;
            case 16:
                if (auto& owned = AllyDataManager::Instance()->Container().m_allyInfo; !owned.empty()) {
                    auto entry = owned.begin();
                    std::advance(entry, pick(static_cast<int>(owned.size())));
                    AllyDataManager& ally = *AllyDataManager::Instance();
                    if (ally.SetAllyEnhance(ally.GetAllyData(entry->first))) ++done["ally enhance"];
                }
                break;
            case 17:
                if (auto& list = parties->GetAllyPartyDataList(); !list.empty())
                    if (AllyDataManager::Instance()->DoAllyPartyLevelUp(*list[pick(list.size())]))
                        ++done["party level-up"];
                break;
            case 11:
                if (EquipDataManager::Instance()->SetBestPickEquip()) ++done["best pick"];
                break;
            case 10:
                if (auto& rows = gachas->GetGachaCostDatas(); !rows.empty()) {
                    const GachaCostData& row = rows[pick(rows.size())];
                    if (row.CostTypeNameEnum == CostTypeName::Item) {
                        GachaDataManager::Instance()->PlayGacha(row);
                        ++done["draw"];
                    }
                }
                break;
            case 0:
            case 1:
                if (auto open = trainable(); !open.empty())
                    if (training->InCreaseTrainingStatLevel_Click(open[pick(open.size())])) ++done["training tap"];
                break;
            case 2: {
                auto open = trainable();
                if (open.empty()) break;
                StatType type = open[pick(open.size())];
                int pushes = 1 + pick(6);
                bool any = false;
                for (int i = 0; i < pushes && !training->IsMaxTrainingStat(type); ++i) {
                    any = training->InCreaseTrainingStatLevel_Push(type) || any;
                    Frames(2);
                }
                training->InCreaseTrainingStatLevel_PushEnd(type);
                if (any) ++done["training hold"];
                break;
            }
            case 3:
                if (auto open = enhanceable(); !open.empty())
                    if (enhance->InCreaseEnhanceStatLevel_Click(open[pick(open.size())])) ++done["enhance tap"];
                break;
            case 4: {
                auto open = enhanceable();
                if (open.empty()) break;
                StatType type = open[pick(open.size())];
                int pushes = 1 + pick(6);
                bool any = false;
                for (int i = 0; i < pushes && !enhance->IsMaxEnhanceStat(type); ++i) {
                    any = enhance->InCreaseEnhanceStatLevel_Push(type) || any;
                    Frames(2);
                }
                enhance->InCreaseEnhanceStatLevel_PushEnd(type);
                if (any) ++done["enhance hold"];
                break;
            }
            case 5:
                if (pick(8) == 0 && !enhance->InFlight()) {
                    enhance->API_Knight_Enhance_InitRequest();
                    ++done["enhance reset"];
                }
                break;
            case 6: promo->OpenPlayerPromo(promo->GetCurrentPromoStep() + 1); break;
            case 7: promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(1 + pick(3)); break;
            case 8:
                if (PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
                    slots && !slots->empty()) {
                    auto slot = slots->begin();
                    std::advance(slot, pick(static_cast<int>(slots->size())));
                    promo->SetToggleLockPromoAbilitySlot(slot->second);
                }
                break;
            default: promo->PlayPromoAbilityGacha(); break;
        }
        // Replies come sometimes at once and sometimes after a few more actions.
        if (pick(3) != 0) Deliver();
        Frames(pick(20));
    }
    Deliver();
    Frames(120);
    Deliver();

    // The run reached every kind of action at least once.
    for (const char* kind : {"training tap", "training hold", "enhance tap", "enhance hold", "enhance reset", "draw",
                             "best pick", "combine", "equipment enhance", "set level-up", "skill enhance",
                             "ally enhance", "party level-up", "level reward"})
        EXPECT_GT(done[kind], 0) << kind;
    EXPECT_GT(promo->GetCurrentPromoStep(), 0);
    Held first = Hold();
    MakeClient();
    LogInAndHandOver();
    Held fresh = Hold();

    EXPECT_EQ(first.wallet, fresh.wallet);
    EXPECT_EQ(first.training, fresh.training);
    EXPECT_EQ(first.enhance, fresh.enhance);
    EXPECT_EQ(first.promoStep, fresh.promoStep);
    EXPECT_EQ(first.abilityDeck, fresh.abilityDeck);
    EXPECT_EQ(first.abilities, fresh.abilities);
    EXPECT_EQ(first.equipment, fresh.equipment);
    EXPECT_EQ(first.worn, fresh.worn);
    EXPECT_EQ(first.skills, fresh.skills);
    EXPECT_EQ(first.allies, fresh.allies);
    EXPECT_EQ(first.skillPages, fresh.skillPages);
    EXPECT_EQ(first.allyPages, fresh.allyPages);
    ASSERT_EQ(first.stats.size(), fresh.stats.size());
    for (const auto& [stat, value] : first.stats)
        EXPECT_NEAR(value, fresh.stats[stat], 1e-6 * std::max(1.0, std::abs(value))) << "stat " << stat;
}

}  // namespace
}  // namespace Varnholt::test
