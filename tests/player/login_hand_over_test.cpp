// The login snapshot reaches the player's managers, and the daily re-login reaches the wallet.

#include "data/login_hand_over.h"

#include <gtest/gtest.h>

#include "net/orv_server_manager.h"
#include "player_fixture.h"

namespace Varnholt::test {
namespace {

using LoginHandOverTest = PlayerFixture;

TEST_F(LoginHandOverTest, TheSnapshotFillsWalletLevelStatsAndGrowth) {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    server->playerInfoData = PlayerInfo_ServerData{.player_uid = 7, .player_name = "Aldric", .attendance_count = 3};
    server->knight = KnightInfo_ServerData{
        .char_uid = 9, .char_promo_id = 2, .char_level = 2, .char_exp = 250, .promo_ability_deck_id = 2};
    server->currency_list = {{7, Items::Gold, 1234}, {7, Items::FreeGem, 50}};
    server->item_list = {{Items::StoneChar, 12}};
    server->knight_stat_list = {{9, 1, 1500}};  // ATK as the server computed it; HP keeps its default
    server->knight_training_list = {{9, 1, 4}};
    server->knight_enhance_list = {{9, 12, 3}};

    LoginHandOver::Run();

    EXPECT_EQ(player->GetGoodsAmount(Items::Gold), 1234);
    EXPECT_EQ(player->GetGoodsAmount(Items::FreeGem), 50);
    EXPECT_EQ(player->GetGoodsAmount(Items::StoneChar), 12);
    EXPECT_EQ(player->GetPlayerName(), "Aldric");
    EXPECT_EQ(player->GetPlayerAttendance_Count(), 3);
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_EQ(player->GetExp(), 250);
    EXPECT_EQ(promo->GetCurrentPromoStep(), 2);
    EXPECT_EQ(promo->GetCurrentPromoAbilitySlotPage(), 2);
    EXPECT_EQ(training->GetCurrentTrainingStatLevel(StatType::ATK), 4);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::MoveSpeed), 3);
    // The server's value already holds training and enhance; the levels only feed the growth screens.
    EXPECT_EQ(player->GetOutPutStatValue(StatType::ATK), 1500);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::HP), 500);

    ASSERT_TRUE(server->links.applyReLogin);
    server->links.applyReLogin({{7, Items::Gold, 99}}, {{Items::StoneChar, 1}}, 4);
    EXPECT_EQ(player->GetGoodsAmount(Items::Gold), 99);
    EXPECT_EQ(player->GetGoodsAmount(Items::StoneChar), 1);
    EXPECT_EQ(player->GetPlayerAttendance_Count(), 4);
}

TEST_F(LoginHandOverTest, WithoutAPlayerRecordNothingIsHandedOver) {
    OrvServerManager::Instance()->currency_list = {{7, Items::Gold, 1234}};
    LoginHandOver::Run();
    EXPECT_NE(player->GetGoodsAmount(Items::Gold), 1234);
}

}  // namespace
}  // namespace Varnholt::test
