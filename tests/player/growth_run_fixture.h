#pragma once
// The fixture of the seeded growth runs: a client whose managers send to the in-process server, with the
// replies held back until `Deliver`, a fresh login over the same store, and what a client holds, to
// compare two clients by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/messages/global_ui_messages.h"
#include "app/messages/server_reply_messages.h"
#include "app/settings/preference_store.h"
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
#include "player/decks/slot_state.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "server/in_process_server.h"

namespace Varnholt::test {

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
    std::tuple<int, int, int, int> deckState;  // skill page, ally page, open skill slots, open ally slots
};

/// How well the cards drawn from one gacha type at one level follow a set of row weights: Pearson's
/// statistic, with the rows expected fewer than five times pooled into one cell.
struct DrawFit {
    int cards = 0;
    double chiSquare = 0;
    int freedom = 0;
    /// The statistic that a fair draw stays below but once in a thousand runs (Wilson and Hilferty).
    double Limit() const {
        const double k = freedom;
        const double cube = 1 - 2 / (9 * k) + 3.09 * std::sqrt(2 / (9 * k));
        return k * cube * cube * cube;
    }
};
inline DrawFit FitDraws(const std::map<int, int>& counts, const std::map<int, double>& weights) {
    DrawFit fit;
    double total = 0;
    for (const auto& [row, weight] : weights) total += weight;
    for (const auto& [row, count] : counts) fit.cards += count;
    double pooledSeen = 0;
    double pooledExpected = 0;
    int cells = 0;
    for (const auto& [row, weight] : weights) {
        auto seen = counts.find(row);
        const double observed = seen == counts.end() ? 0 : seen->second;
        const double expected = fit.cards * weight / total;
        if (expected < 5) {
            pooledSeen += observed;
            pooledExpected += expected;
            continue;
        }
        fit.chiSquare += (observed - expected) * (observed - expected) / expected;
        ++cells;
    }
    if (pooledExpected > 0) {
        fit.chiSquare += (pooledSeen - pooledExpected) * (pooledSeen - pooledExpected) / pooledExpected;
        ++cells;
    }
    // A card from a row that the chart does not list for the group can't be fair at all.
    for (const auto& [row, count] : counts)
        if (!weights.contains(row)) fit.chiSquare = std::numeric_limits<double>::infinity();
    fit.freedom = std::max(1, cells - 1);
    return fit;
}

class GrowthRun : public ::testing::Test {
protected:
    GrowthRun() {
        SignIn();
        MakeClient();
        // Level 40 or so opens most of the decks' slots and leaves the last ones to buy; its rewards land
        // in the wallet before the amounts below.
        Ask("cheat/v1/cheat-knight-exp-add", R"("add_exp":20000)");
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
        // Both clients run on one device: the deck pages chosen by the first are the second's too.
        PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
        app->AddSystem(engine::Phase::Results, [http] { http->Poll(); });
        // The slot purchase asks first; the run answers the last question it was asked.
        engine::GameObject& listener = app->CreateObject("growth run");
        engine::Bus& bus = app->GetBus();
        bus.AddListener<Event::ShowPopup_OkCancelMsg>("", listener,
                                                      [this](const Event::ShowPopup_OkCancelMsg& m) { offer = m; });
        // Every card drawn, by the chart row it came from.
        bus.AddListener<Event::GachaResultList_EquipMsg>(
            "", listener, [this](const Event::GachaResultList_EquipMsg& m) {
                for (const GachaEquipData& card : m.gachaEquipResponse.pick_equip_list) Count(card, card.GachaEquipID);
            });
        bus.AddListener<Event::GachaResultList_SkillMsg>(
            "", listener, [this](const Event::GachaResultList_SkillMsg& m) {
                for (const GachaSkillData& card : m.gachaSkillResponse.pick_skill_list) Count(card, card.GachaSkillID);
            });
        bus.AddListener<Event::GachaResultList_AllyMsg>("", listener, [this](const Event::GachaResultList_AllyMsg& m) {
            for (const GachaAllyData& card : m.gachaAllyResponse.pick_ally_list) Count(card, card.GachaAllyID);
        });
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
        // The request is on its way until delivery, and the server answers it then. Answering at once
        // and holding the reply would let a request sent later through the server client be answered
        // later yet arrive first, and its newer amounts be overwritten by older ones: no client can
        // tell, since every reply carries absolute amounts.
        pending.push_back([this, path = std::string(path), fields = std::move(fields), reply] {
            reply(ReadReply<Reply>(Ask(path, fields)));
        });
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

    void Count(const GachaData& card, int row) { ++drawn[{card.GachaTypeEnum, card.GachaLv}][row]; }

    /// The chart's weight of every row that a gacha type can give at a level.
    std::map<int, double> ChartWeights(int type, int level) const {
        std::map<int, double> weights;
        auto add = [&](const auto& rows, auto id) {
            for (const auto& row : rows)
                if (row.GachaTypeEnum == type && row.GachaLv == level && row.AcquiredRate > 0)
                    weights[row.*id] = row.AcquiredRate;
        };
        add(gachas->GetGachaEquipDatas(), &GachaEquipData::GachaEquipID);
        add(gachas->GetGachaSkillDatas(), &GachaSkillData::GachaSkillID);
        add(gachas->GetGachaAllyDatas(), &GachaAllyData::GachaAllyID);
        return weights;
    }

    /// Checks every group of cards drawn so far with at least `least` cards against the chart; returns
    /// how many groups were checked.
    int ExpectDrawsFollowTheChart(int least) const {
        int checked = 0;
        for (const auto& [group, counts] : drawn) {
            const DrawFit fit = FitDraws(counts, ChartWeights(group.first, group.second));
            if (fit.cards < least) continue;
            ++checked;
            EXPECT_LT(fit.chiSquare, fit.Limit())
                << "gacha " << group.first << " level " << group.second << ", " << fit.cards << " cards";
        }
        return checked;
    }

    /// One random change of a deck, as the deck dialog makes them: an owned entry put in an open slot,
    /// a placed entry moved to another slot (which empties the one it left), or a page change, now and
    /// then to a page that does not exist. Returns what was done, or nothing.
    template <class Row, class Deck, class Pick>
    std::string ChangeDeck(Deck& deck, const std::vector<const Row*>& owned, const DeckPages& pages, Pick& pick,
                           void (Deck::*place)(int, const Row*), void (Deck::*turn)(int)) {
        std::vector<int> open;
        std::vector<int> placed;
        for (const auto* slot : deck.Slots()) {
            if (slot->CurrSlotState != SlotState::OpenSlot) continue;
            open.push_back(slot->SlotID);
            if (slot->Entry()) placed.push_back(slot->SlotID);
        }
        switch (pick(3)) {
            case 0:
                if (open.empty() || owned.empty()) return {};
                (deck.*place)(open[pick(open.size())], owned[pick(owned.size())]);
                return "slot set";
            case 1: {
                if (placed.empty() || open.size() < 2) return {};
                const int from = placed[pick(placed.size())];
                const int to = open[pick(open.size())];
                if (to == from) return {};
                (deck.*place)(to, deck.FindSlot(from)->Entry());
                return "slot unset";
            }
            default: {
                std::vector<int> ids;
                for (const auto& [id, slots] : pages.Pages()) ids.push_back(id);
                ids.push_back(100);
                const int page = ids[pick(ids.size())];
                (deck.*turn)(page);
                return pages.Pages().contains(page) ? "page change" : "missing page";
            }
        }
    }

    /// Taps the slot on sale and agrees to the price; false when no slot is on sale.
    template <class Deck>
    bool BuySlot(Deck& deck, bool fromBar) {
        for (const auto* slot : deck.Slots()) {
            if (slot->CurrSlotState != SlotState::AddSlot) continue;
            offer.reset();
            deck.OnClickSlot(slot->SlotID, fromBar);
            if (!offer || !offer->okAction) return false;
            offer->okAction();
            return true;
        }
        return false;
    }

    /// Combines spare copies (all but one of each skill) of a rarity that has enough of them.
    template <class Pick>
    bool CombineSkills(Pick& pick) {
        SkillDataManager& skill = *SkillDataManager::Instance();
        std::map<RarityType, std::vector<const SkillData*>> spare;
        for (const auto& [id, info] : skill.Container().m_skillInfo)
            if (const SkillData* row = skill.GetSkillData(id))
                for (int copy = 1; copy < info.Count; ++copy) spare[row->SkillRarityEnum].push_back(row);
        std::vector<RarityType> ready;
        for (const auto& [rarity, copies] : spare)
            if (rarity < RarityType::U && copies.size() >= 5) ready.push_back(rarity);
        if (ready.empty()) return false;
        const RarityType rarity = ready[pick(ready.size())];
        std::vector<const SkillData*>& copies = spare[rarity];
        copies.resize(5 + pick(static_cast<int>(std::min<std::size_t>(copies.size(), 23)) - 4));
        return skill.SetSkillCombine(copies, rarity);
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
        held.deckState = {DeckStorage::Current().SkillDeck().CurrentPage, DeckStorage::Current().AllyDeck().CurrentPage,
                          DeckStorage::Current().SkillDeck().CurrentOpenSlotCount,
                          DeckStorage::Current().AllyDeck().CurrentOpenSlotCount};
        for (const CharStatData* row : stats->GetPlayerStatList())
            held.stats[static_cast<int>(row->StatType)] = player->GetOutPutStatValue(row->StatType);
        return held;
    }

    ~GrowthRun() override {
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / fmt::format("growth-run-{}", std::random_device{}());
        std::filesystem::create_directories(made);
        return made;
    }();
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
    std::optional<Event::ShowPopup_OkCancelMsg> offer;
    /// (gacha type, level) -> chart row -> cards drawn.
    std::map<std::pair<int, int>, std::map<int, int>> drawn;
    PlayerDataManager* player = nullptr;
    PlayerTrainingDataManager* training = nullptr;
    PlayerEnhanceDataManager* enhance = nullptr;
    PlayerPromoDataManager* promo = nullptr;
};

}  // namespace Varnholt::test
