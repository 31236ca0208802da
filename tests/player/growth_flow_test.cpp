// The hero's growth end to end: the client's own managers send their requests to the in-process server over
// the built charts, and after each reply the client holds what the server keeps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "base/json_record.h"
#include "base/zip_archive.h"
#include "data/charts/chart_tables.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "in_process_growth.h"
#include "net/records/account_records.h"
#include "net/records/growth_records.h"
#include "net/records/live_records.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "server/in_process_server.h"

namespace Varnholt::test {
namespace {

// Connects the client's training and enhance managers to a server in the same process by replacing
// their send functions. The constructor loads the charts, signs in and applies the login reply, so
// both sides start from the same state. A click reaches the server at once, but its reply waits in
// pending until the test calls Deliver. The checks then compare what the client holds with values
// read fresh from the server.
class GrowthFlow : public ::testing::Test {
protected:
    GrowthFlow() {
        ChartSource source(texts);
        // The stat chart is built first because the training and enhance charts take it as an
        // argument when they load.
        auto stats = Make<CharStatLocalChart>([&](auto& chart) { chart.InitData(source, nullptr); });
        Make<ItemLocalChart>([&](auto& chart) { chart.InitData(source); });
        trainings = Make<CharTrainingLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        enhances = Make<CharEnhanceLocalChart>([&](auto& chart) { chart.InitData(source, *stats); });
        Make<CharLvLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoStatLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityLocalChart>([&](auto& chart) { chart.InitData(source); });
        Make<CharPromoAbilityStatLocalChart>([&](auto& chart) { chart.InitData(source); });

        // This has to run before the first Ask, which puts the player id, character id and bearer
        // token from here into each request.
        SignIn();
        player = PlayerDataManager::Instance().GetIfAlive();
        training = PlayerTrainingDataManager::Instance().GetIfAlive();
        enhance = PlayerEnhanceDataManager::Instance().GetIfAlive();
        // Replies run after the sender returns, as they would from the network.
        training->sendTraining = [this](int id, int count, std::function<void(KnightTrainingResponse)> reply) {
            // The fields are only the inside of a JSON object; Ask adds the ids and the outer
            // braces.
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
        LoginResponse login = ReadReply<LoginResponse>(Ask("api/v1/login", R"("refresh_token":"")"));
        for (const PlayerCurrencyInfo_ServerData& entry : login.currency_list)
            player->SetGoodsAmount(entry.currency_id, entry.currency_amount);
        player->SetLoginStatDatas(login.knight_stat_list);
        training->SetLoginTrainingDatas(login.knight_training_list);
        enhance->SetLoginEnhanceDatas(login.knight_enhance_list);
    }

    template <class T, class Fill>
    std::shared_ptr<T> Make(Fill fill) {
        auto chart = std::make_shared<T>();
        fill(*chart);
        // The chart is registered only after it has been filled, so nobody can look up an empty
        // one. The table manager and the caller then share the same object.
        TableManager::Instance()->Register(chart);
        return chart;
    }

    server::ServerReply Post(std::string_view path, const std::string& body, const std::string& bearer = "") {
        return game.Answer("POST", fmt::format("http://127.0.0.1:3013/{}", path),
                           bearer.empty() ? "" : "Bearer " + bearer, body);
    }
    // Builds the body from the two ids and the extra fields, with a comma only if there are any.
    // For ids 1 and 2, the field "training_id":4 gives
    // {"player_uid":1,"char_uid":2,"training_id":4}, and empty fields give just the ids.
    server::ServerReply Ask(std::string_view path, std::string_view fields) {
        return Post(path,
                    fmt::format(R"({{"player_uid":{},"char_uid":{}{}{}}})", playerUid, charUid,
                                fields.empty() ? "" : ",", fields),
                    bearer);
    }

    // Each step feeds the next: the sign-in gives the member id and token that player-auth sends,
    // and creating the knight gives the ids and the session token. These calls go through Post
    // without a bearer, since none exists yet.
    void SignIn() {
        auto signIn =
            ReadReply<SignInReply>(Post("sdk/v1/sign-in", R"({"provider":9,"secret":"growth-flow-device-secret"})"));
        std::string member = signIn.member_id;
        Post("api/v1/player-auth", fmt::format(R"({{"member_id":"{}","token":"{}"}})", member, signIn.token));
        auto created = ReadReply<PlayerKnightCreateResponse>(
            Post("api/v1/player-knight-create", fmt::format(R"({{"member_id":"{}"}})", member)));
        playerUid = created.player->player_uid;
        charUid = created.knight->char_uid;
        bearer = created.session_token;
    }

    template <class Reply>
    void Later(std::string_view path, std::string fields, std::function<void(Reply)> reply) {
        // The server changes its state here, before the client hears of it. The answer is captured
        // by value because this local is gone by the time Deliver runs.
        Reply answer = ReadReply<Reply>(Ask(path, fields));
        pending.push_back([reply, answer] { reply(answer); });
    }
    void Deliver() {
        // The queue is moved out before the replies run, because a reply may send another request
        // and add to pending, and growing a vector while looping over it breaks the loop. Such new
        // replies wait for the next Deliver.
        std::vector<std::function<void()>> now = std::move(pending);
        pending.clear();
        for (auto& each : now) each();
    }

    // Looks among the currencies first and then among the items, so callers need not know which
    // kind an id is. An id in neither list counts as 0.
    double ServerAmount(int itemId) {
        auto wallet = ReadReply<PlayerGetAllResponse>(Ask("api/v1/player-get-all", ""));
        for (const PlayerCurrencyInfo_ServerData& entry : wallet.currency_list)
            if (entry.currency_id == itemId) return entry.currency_amount;
        for (const ItemResponseInfo_ServerData& entry : wallet.item_list)
            if (entry.item_id == itemId) return entry.item_count;
        return 0;
    }
    double ServerStat(int statId) {
        auto knight = ReadReply<KnightGetAllResponse>(Ask("api/v1/knight-get-all", ""));
        for (const KnightStatInfo_ServerData& stat : knight.knight_stat_list)
            if (stat.stat_id == statId) return stat.stat_value;
        // A stat the server does not list gives -1, so it cannot be mistaken for one whose value
        // is 0.
        return -1;
    }
    void Seconds(double seconds) {
        // Time advances in frames of a sixtieth of a second, and the added half rounds to the
        // nearest frame: 0.6 seconds is 36 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) app->Frame(1.0 / 60.0);
    }

    ChartTexts texts = BuiltChartTexts();
    std::shared_ptr<CharTrainingLocalChart> trainings;
    std::shared_ptr<CharEnhanceLocalChart> enhances;
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    // The server's clock reads this field through a lambda, so it is declared ahead of the server.
    // Frames run by the application do not move it.
    double now = 1767225600.0 + 10 * 3600;
    server::InProcessServer game{GrowthContent(), {[this] { return now; }, [](double) { return 0; }}, 3, true};
    int playerUid = 0;
    int charUid = 0;
    std::string bearer;
    std::vector<std::function<void()>> pending;
    PlayerDataManager* player = nullptr;
    PlayerTrainingDataManager* training = nullptr;
    PlayerEnhanceDataManager* enhance = nullptr;
};

TEST_F(GrowthFlow, TheClientHoldsTheServersTotalsAfterEachUpgrade) {
    const CharTrainingData* atk = trainings->GetPlayerTrainingData(1);
    ASSERT_TRUE(atk);
    Ask("cheat/v1/cheat-currency-set", fmt::format(R"("currency_id":{},"currency_amount":100000)", atk->CostItemID));
    // The cheat changes only the server's amount and its reply is not passed on, so the client
    // must be given the same total by hand.
    player->SetGoodsAmount(atk->CostItemID, 100000);

    // Three taps, each answered before the next.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(training->InCreaseTrainingStatLevel_Click(atk->StatType)) << tap;
        Deliver();
        Seconds(0.6);
    }
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(atk->StatType), 3);
    EXPECT_EQ(player->GetGoodsAmount(atk->CostItemID), ServerAmount(atk->CostItemID));
    // Equal totals alone would also hold if neither side had charged anything; this shows that the
    // upgrades were paid for.
    EXPECT_LT(ServerAmount(atk->CostItemID), 100000);
    // The client finds the stat by type and the server by id, so both keys are taken from the same
    // chart row.
    EXPECT_EQ(player->GetOutPutStatValue(atk->StatType), ServerStat(atk->StatID));

    // Enhance spends level points the client holds; the reset brings both sides back to the same total.
    const CharEnhanceData* line = enhances->GetPlayerEnhanceData(1);
    ASSERT_TRUE(line);
    Ask("cheat/v1/cheat-currency-set", fmt::format(R"("currency_id":{},"currency_amount":40)", line->CostItemID));
    player->SetGoodsAmount(line->CostItemID, 40);
    ASSERT_TRUE(enhance->InCreaseEnhanceStatLevel_Click(line->StatType));
    Deliver();
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(line->StatType), 1);
    EXPECT_EQ(player->GetGoodsAmount(line->CostItemID), ServerAmount(line->CostItemID));
    enhance->API_Knight_Enhance_InitRequest();
    Deliver();
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(line->StatType), 0);
    // The reset is checked against the number 40 on both sides, since comparing them only with
    // each other would miss a refund that neither made.
    EXPECT_EQ(player->GetGoodsAmount(line->CostItemID), 40);
    EXPECT_EQ(ServerAmount(line->CostItemID), 40);
}

}  // namespace
}  // namespace Varnholt::test
