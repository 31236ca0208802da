// The login snapshot reaches the player's managers, and the daily re-login reaches the wallet.

#include "data/login_hand_over.h"

#include <gtest/gtest.h>

#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/farm_stage_rows.h"
#include "live/chat/chat_data_manager.h"
#include "live/mail/mail_manager.h"
#include "net/orv_server_manager.h"
#include "player/decks/deck_storage.h"
#include "player_fixture.h"

namespace Varnholt::test {
namespace {

using LoginHandOverTest = PlayerFixture;

// The test writes the records straight into the server manager, runs the hand-over once and then
// reads each value back through the manager that owns it, so a record dropped on the way shows up
// as a fixture default.
TEST_F(LoginHandOverTest, TheSnapshotFillsWalletLevelStatsAndGrowth) {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    server->playerInfoData = PlayerInfo_ServerData{.player_uid = 7, .player_name = "Aldric", .attendance_count = 3};
    // The experience fits the fixture's CharLv chart: 250 lies between the accumulated 100 of
    // level 1 and 300 of level 2, so level and experience agree.
    server->knight = KnightInfo_ServerData{.char_uid = 9,
                                           .char_promo_id = 2,
                                           .char_level = 2,
                                           .char_exp = 250,
                                           .open_skill_slot_id = 2,
                                           .open_ally_slot_id = 1,
                                           .promo_ability_deck_id = 2};
    server->knight_skill_list = {{7, 2, 1, 10004}};  // page 2, slot 1
    // Rows starting with 9 match the knight's char_uid, while the skill and currency rows start
    // with 7, the player_uid. The item rows carry no owner, just id and amount.
    server->knight_ally_list = {{9, 1, 1, 11003}};
    server->currency_list = {{7, Items::Gold, 1234}, {7, Items::FreeGem, 50}};
    server->item_list = {{Items::StoneChar, 12}};
    server->knight_stat_list = {{9, 1, 1500}};  // ATK as the server computed it; HP keeps its default
    // Training id 1 is the ATK row of the fixture's CharTraining chart, and enhance id 12 below is
    // the MoveSpeed row of CharEnhance, which is why the checks ask for those two stats.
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
    // HP has no row in knight_stat_list, so it stays at the 500 that the CharStat chart gives as
    // its default.
    EXPECT_EQ(player->GetOutPutStatValue(StatType::HP), 500);

    // Both decks have their chart's pages with the open slots, and the snapshot's entries in them.
    DeckStorage& decks = DeckStorage::Current();
    // The page is a pointer that the next lines follow, so a missing page has to end the test
    // here.
    ASSERT_NE(decks.SkillDeck().GetPage(2), nullptr);
    // Two slots are open because open_skill_slot_id is 2, though the snapshot fills just slot 1.
    EXPECT_EQ(decks.SkillDeck().GetPage(2)->size(), 2u);
    EXPECT_EQ(decks.SkillDeck().GetPage(2)->at(1), 10004);
    ASSERT_NE(decks.AllyDeck().GetPage(1), nullptr);
    EXPECT_EQ(decks.AllyDeck().GetPage(1)->at(1), 11003);

    ASSERT_TRUE(server->links.applyReLogin);
    // The new amounts replace the old ones and are not added: gold goes from 1234 to 99, stones
    // from 12 to 1, attendance from 3 to 4.
    server->links.applyReLogin({{7, Items::Gold, 99}}, {{Items::StoneChar, 1}}, 4);
    EXPECT_EQ(player->GetGoodsAmount(Items::Gold), 99);
    EXPECT_EQ(player->GetGoodsAmount(Items::StoneChar), 1);
    EXPECT_EQ(player->GetPlayerAttendance_Count(), 4);
}

TEST_F(LoginHandOverTest, TheKnightsStagesAndRecordsAndTheRunsReadingsReachTheFarmRecords) {
    // The stage rows are registered before the hand-over runs, so the stage ids in the knight's
    // record have a chart to refer to.
    RegisterFarmStages(FarmStageRows(4));
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    server->playerInfoData = PlayerInfo_ServerData{.player_uid = 7};
    // The two times differ by 10000 seconds, so a mix-up between start time and last online time
    // would fail the checks.
    server->ApplicationStartTime = 1768000000;
    server->LastOnLineTime = 1767990000;
    server->SavedApplicationStartTime = true;
    KnightInfo_ServerData knight{.char_uid = 9, .char_level = 1, .open_skill_slot_id = 1, .open_ally_slot_id = 1};
    knight.farm_clear_max_stage_id = 2;
    knight.farm_reach_max_stage_id = 3;  // progress 0: a knight that never fought goes to the first stage
    knight.savage_monster_best_kill_count = 40;
    knight.phantom_best_id = 2;
    knight.bounty_best_id = 1;
    // The half point shows that the damage keeps its fraction all the way; a trip through an
    // integer would give 12345.
    knight.well_best_damage = 12345.5;
    server->knight = knight;

    LoginHandOver::Run();

    const DungeonDataContainer& records = DungeonDataContainer::Current();
    EXPECT_EQ(records.Farm_Clear_Max_Stage_Id, 2);
    // The cleared, current and reached stages end as 2, 1 and 3, three different values, so none
    // can stand in for another unnoticed.
    EXPECT_EQ(records.Farm_Progress_Stage_Id, 1);
    EXPECT_EQ(records.Farm_Reach_Max_Stage_Id, 3);
    EXPECT_EQ(records.Savage_Monster_Best_Kill_Count, 40);
    EXPECT_EQ(records.Phantom_Best_Id, 2);
    EXPECT_EQ(records.Bounty_Best_Id, 1);
    EXPECT_EQ(records.Well_Best_Damage, 12345.5);
    EXPECT_EQ(DungeonDataManager::Instance()->GetApplicationStartTimeSec(), 1768000000);
    EXPECT_EQ(DungeonDataManager::Instance()->GetLastOnLineTimeSec(), 1767990000);
    EXPECT_TRUE(records.SavedApplicationStartTime);
}

TEST_F(LoginHandOverTest, TheBlockListAndTheMailReachTheLiveServices) {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    server->playerInfoData = PlayerInfo_ServerData{.player_uid = 7};
    server->knight = KnightInfo_ServerData{.char_uid = 9, .char_level = 1};
    server->player_chat_block_list = {{7, 55, "Brann"}};
    // A shop mail and a normal one go to their own boxes; one long expired is left out.
    server->mailbox_list = {{.mail_uid = 1, .mailbox_type = 1},
                            {.mail_uid = 2, .mailbox_type = 2},
                            {.mail_uid = 3, .mailbox_type = 2, .expired_timestamp = 1}};
    // With the clock at 100, the third mail's end at 1 has passed. The first two leave
    // expired_timestamp at its default and are still kept.
    server->SetServerTimeStamp("100");  // the clock stands past the third mail's end

    LoginHandOver::Run();

    EXPECT_TRUE(ChatDataManager::Instance()->IsBlockUser(55));
    EXPECT_EQ(ChatDataManager::Instance()->BlockList().at(55), "Brann");
    engine::Ref<MailManager> mail = MailManager::Instance();
    // The size is asserted first because the next line indexes the box, which would be undefined
    // on an empty vector.
    ASSERT_EQ(mail->GetShopMailBox().size(), 1u);
    EXPECT_EQ(mail->GetShopMailBox()[0].mail_uid, 1);
    ASSERT_EQ(mail->GetNormalMailBox().size(), 1u);
    EXPECT_EQ(mail->GetNormalMailBox()[0].mail_uid, 2);
}

// The currency row is there but playerInfoData is left unset, which is the one condition this test
// is about. It relies on the server manager starting without a player record.
TEST_F(LoginHandOverTest, WithoutAPlayerRecordNothingIsHandedOver) {
    OrvServerManager::Instance()->currency_list = {{7, Items::Gold, 1234}};
    LoginHandOver::Run();
    // This rules out the snapshot's amount without fixing what the wallet starts with.
    EXPECT_NE(player->GetGoodsAmount(Items::Gold), 1234);
}

}  // namespace
}  // namespace Varnholt::test
