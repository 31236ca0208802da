// The login snapshot reaches the collections, both decks and the gacha state in the order that lets
// each rely on the one before: worn pieces after the owned ones, parties after the ally page.

#include <gtest/gtest.h>

#include "collection_fixture.h"
#include "data/login_hand_over.h"
#include "net/orv_server_manager.h"
#include "player/decks/deck_storage.h"
#include "player/gacha/gacha_data_manager.h"

namespace Varnholt::test {
namespace {

using CollectionLoginTest = CollectionFixture;

TEST_F(CollectionLoginTest, TheSnapshotFillsCollectionsDecksAndGachaWithoutBadges) {
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    server->playerInfoData = PlayerInfo_ServerData{.player_uid = 7, .player_name = "Aldric"};
    server->knight = KnightInfo_ServerData{.char_uid = 9, .open_skill_slot_id = 2, .open_ally_slot_id = 2};
    server->equip_list = {Piece(1110, 2, 2), Piece(1510, 1, 1)};
    server->knight_equip_list = {Worn(1110)};
    server->equip_collection_list = {EquipCollectionInfo_ServerData{7, 20, 1}};
    server->skill_list = {SkillInfo_ServerData{7, 2, 3, 1}};
    server->ally_list = {AllyInfo_ServerData{7, 10, 2, 1}, AllyInfo_ServerData{7, 11, 2, 1}};
    server->knight_ally_list = {{9, 1, 1, 10}, {9, 1, 2, 11}};
    server->ally_party_reward_list = {AllyPartyReward_ServerData{7, 1, 1, 0}};
    server->player_gacha_list = {PlayerGachaInfo_ServerData{.gacha_type = 11, .gacha_level = 3, .gacha_count = 45}};
    server->player_gacha_reward_list = {{7, 11, 2, 0}, {7, 11, 1, 0}};

    LoginHandOver::Run();

    // The worn sword (10 + 2 x 2) counts once; the unworn ring and the set add nothing of their own, the
    // set's bonus being in the server's base. Party 1 sits whole in ally page 1 at level 1 (+100).
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Sword), 1110);
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), -1);
    EXPECT_EQ(equip
                  ->GetEquipmentSetInfo(
                      *TableManager::Instance()->GetTableClass<EquipSetLocalChart>()->GetEquipmentSetData(20))
                  .CurrentSetLevel,
              1);
    EXPECT_EQ(Stat(StatType::ATK), 1000 + 14 + 100);
    EXPECT_EQ(skill->GetPlayerSkillCount(2), 3);
    EXPECT_EQ(ally->GetPlayerAllyCount(ally->GetAllyData(11)), 1);
    EXPECT_TRUE(dots.empty()) << "the snapshot raises no badge";

    DeckStorage& decks = DeckStorage::Current();
    EXPECT_EQ(decks.SkillDeck().CurrentOpenSlotCount, 2);
    EXPECT_EQ(decks.AllyDeck().CurrentOpenSlotCount, 2);
    ASSERT_NE(decks.GetCurrentAllySlot(), nullptr);
    EXPECT_EQ(*decks.GetCurrentAllySlot(), (DeckPages::SlotMap{{1, 10}, {2, 11}}));

    // The reward records keep the snapshot's order until the first answer sorts them.
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    ASSERT_NE(gacha->GetPlayerGachaInfo(11), nullptr);
    EXPECT_EQ(gacha->GetPlayerGachaInfo(11)->gacha_level, 3);
    ASSERT_NE(gacha->GetPlayerFirstGachaRewardInfo(11), nullptr);
    EXPECT_EQ(gacha->GetPlayerFirstGachaRewardInfo(11)->gacha_level, 2);

    // Later changes do raise badges.
    equip->RefreshEquipInfo({Piece(1510, 2, 1)});
    EXPECT_EQ(dots, std::vector<ContentDetailList>{ContentDetailList::EquipmentViewRing});
}

}  // namespace
}  // namespace Varnholt::test
