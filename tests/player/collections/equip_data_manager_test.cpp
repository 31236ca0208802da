// The equipment collection on scripted replies: the login snapshot, worn stat shares, equip and best
// pick, the enhance run, combine, first rewards and set levels.

#include <gtest/gtest.h>

#include "collection_fixture.h"

namespace Varnholt::test {
namespace {

class EquipDataManagerTest : public CollectionFixture {
protected:
    /// Sword 1110 at level 2 and ring 1510 at level 1 worn; ring 1511 and sword 1111 owned.
    void Login() {
        equip->RefreshEquipInfo({Piece(1110, 4, 2), Piece(1510, 1, 1), Piece(1511, 1, 1), Piece(1111, 1, 1)});
        equip->RefreshEquipIdList({Worn(1110), Worn(1510)});
    }
    void Equipped(bool ok = true) {
        ASSERT_FALSE(equipReplies.empty());
        auto reply = equipReplies.back();
        reply(ok ? KnightEquipGetAllResponse{} : Refused<KnightEquipGetAllResponse>());
    }
};

TEST_F(EquipDataManagerTest, TheLoginSnapshotAddsEachWornShareOnceAndRaisesNoBadge) {
    int weapons = 0;
    equip->ChangeWeapon.Add(probe, [&weapons](const EquipData& row) { weapons += row.EquipID; });
    Login();
    // 1000 + sword (10 + 2 x 2) + ring (5 + 1).
    EXPECT_EQ(Stat(StatType::ATK), 1020);
    EXPECT_EQ(Stat(StatType::HP), 500);
    EXPECT_EQ(equip->CurrentEquipWeaponName(), "Morvaine_Weapon_1110");
    EXPECT_EQ(weapons, 1110);
    EXPECT_TRUE(dots.empty());
    EXPECT_EQ(player->links.equipCount(1110), 4);

    // Later changes raise their slot's badge; a lower level of the worn sword lowers its share.
    equip->RefreshEquipInfo({Piece(1110, 4, 1)});
    EXPECT_EQ(Stat(StatType::ATK), 1018);
    EXPECT_EQ(dots, std::vector<ContentDetailList>{ContentDetailList::EquipmentViewSword});
    // A piece not worn changes no stat; an unknown id is skipped.
    equip->RefreshEquipInfo({Piece(1111, 1, 4), Piece(9999, 1, 1)});
    EXPECT_EQ(Stat(StatType::ATK), 1018);
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1111))->Level, 4);
}

TEST_F(EquipDataManagerTest, ValuesOfPiecesNotOwnedAndAtTheTop) {
    const EquipData& top = *Row(1112);
    EXPECT_EQ(equip->GetEquipmentStatValue(top), 36);  // counted at level 1
    EXPECT_EQ(equip->GetEquipStatValue(nullptr), 0);
    EXPECT_EQ(equip->GetEquipEnhanceData(*Row(1110), nullptr), nullptr);  // level 0 has no price
    equip->RefreshEquipInfo({Piece(1110, 1, 5)});
    EXPECT_EQ(equip->GetNeedLevelUPEquipmentSton(*Row(1110), equip->GetPlayerEquipmentInfo(Row(1110))), 999999999);
    EXPECT_TRUE(equip->IsMaxLevel(*Row(1110)));
    EXPECT_FALSE(equip->IsMaxLevel(top));
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), -1);
    EXPECT_EQ(*equip->GetContainEquipmentSetIDs(1510), std::vector<int>{20});
    EXPECT_EQ(equip->GetWeaponParticle(Row(1110)), nullptr);  // "None" loads nothing
}

TEST_F(EquipDataManagerTest, AWornListWithTwoPiecesForOneSlotCountsOnlyTheLast) {
    equip->RefreshEquipInfo({Piece(1110, 1, 1), Piece(1111, 1, 1)});
    equip->RefreshEquipIdList({Worn(1110), Worn(1111)});
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Sword), 1111);
    EXPECT_EQ(Stat(StatType::ATK), 1024);
    EXPECT_EQ(equip->CurrentEquipWeaponName(), "Morvaine_Weapon_1111");
}

TEST_F(EquipDataManagerTest, ASecondWornListReplacesTheSharesInsteadOfAddingToThem) {
    Login();
    ASSERT_EQ(Stat(StatType::ATK), 1020);  // sword 1110 at level 2 (14) and ring 1510 (6)
    equip->RefreshEquipIdList({Worn(1110), Worn(1510)});
    EXPECT_EQ(Stat(StatType::ATK), 1020) << "the same list again counts each piece once";
    // The ring raising HP replaces the one raising ATK: both stats follow.
    equip->RefreshEquipIdList({Worn(1511)});
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), 1511);
    EXPECT_EQ(Stat(StatType::ATK), 1014);
    EXPECT_EQ(Stat(StatType::HP), 560);
}

TEST_F(EquipDataManagerTest, EquipWaitsForItsReplyAndRecomputesTheStatOfThePieceTakenOff) {
    Login();
    EXPECT_FALSE(equip->SetEquipElement(Row(1112)));  // not owned
    ASSERT_TRUE(equip->SetEquipElement(Row(1511)));
    EXPECT_EQ(sent.back(), (Sent{15, 1511}));
    EXPECT_FALSE(equip->SetEquipElement(Row(1111)));  // one equip at a time

    Equipped(false);
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), 1510);
    EXPECT_EQ(Stat(StatType::ATK), 1020);

    int changes = Count<Event::ChangeEquipElementMsg>();
    ASSERT_TRUE(equip->SetEquipElement(Row(1511)));
    Equipped();
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), 1511);
    // The ring raising ATK came off and the one raising HP went on: both stats follow.
    EXPECT_EQ(Stat(StatType::ATK), 1014);
    EXPECT_EQ(Stat(StatType::HP), 560);
    EXPECT_EQ(Count<Event::ChangeEquipElementMsg>(), changes + 1);
    EXPECT_EQ(guides, std::vector<int>{static_cast<int>(QuestSubTypeNameEnum::EquipInstall)});

    // The same piece again is sent, and its reply takes off and puts on the same value.
    ASSERT_TRUE(equip->SetEquipElement(Row(1511)));
    Equipped();
    EXPECT_EQ(Stat(StatType::HP), 560);
}

TEST_F(EquipDataManagerTest, BestPickEquipsSlotBySlotAndGoesOnAfterAnError) {
    equip->RefreshEquipInfo(
        {Piece(1110, 1, 1), Piece(1111, 1, 1), Piece(1210, 1, 3), Piece(1510, 1, 1), Piece(1511, 1, 1)});
    equip->RefreshEquipIdList({Worn(1110)});
    // Swords: 1111 beats the worn 1110. Gloves are all worth 0: nothing. Rings: 1511 (60) beats 1510.
    ASSERT_TRUE(equip->SetBestPickEquip());
    EXPECT_EQ(sent.back(), (Sent{10, 1111}));
    Equipped();
    EXPECT_EQ(sent.back(), (Sent{15, 1511}));
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Gloves), -1);
    Equipped(false);
    EXPECT_EQ(equip->GetCurrentEquip(EquipTypeName::Ring), -1);

    // A refused ring is not queued again; the next pick finds everything at its best.
    ASSERT_TRUE(equip->SetBestPickEquip());
    Equipped();
    std::size_t sends = sent.size();
    EXPECT_FALSE(equip->SetBestPickEquip());
    EXPECT_EQ(sent.size(), sends);
}

TEST_F(EquipDataManagerTest, ARunStoppedByAnErrorGoesOnWithTheNextManualEquip) {
    equip->RefreshEquipInfo({Piece(1110, 1, 1), Piece(1111, 1, 1), Piece(1510, 1, 1), Piece(1511, 1, 1)});
    equip->RefreshEquipIdList({Worn(1110), Worn(1510)});
    ASSERT_TRUE(equip->SetBestPickEquip());
    Equipped(false);
    EXPECT_EQ(equip->BestPickQueueSize(), 1u);
    ASSERT_TRUE(equip->SetEquipElement(Row(1510)));
    Equipped();
    EXPECT_EQ(sent.back(), (Sent{15, 1511}));
}

TEST_F(EquipDataManagerTest, AHoldRaisesLocallyAndSendsItsCountOnRelease) {
    Login();
    equip->RefreshEquipInfo({Piece(1110, 4, 3)});
    player->SetGoodsAmount(Items::StoneEquip, 100);
    // From level 3 of 5: two steps at 30 and 40, the third is refused.
    EXPECT_TRUE(equip->SetEnhanceUpEquipment_Push(Row(1110)));
    EXPECT_TRUE(equip->SetEnhanceUpEquipment_Push(Row(1110)));
    EXPECT_FALSE(equip->SetEnhanceUpEquipment_Push(Row(1110)));
    EXPECT_FALSE(equip->SetEnhanceUpEquipment_Push(Row(1111)));  // one piece a run
    EXPECT_EQ(player->GetEquipmentSton(), 30);
    EXPECT_TRUE(player->IsBanItem(Items::StoneEquip));
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1110))->Level, 5);
    EXPECT_EQ(Stat(StatType::ATK), 1026);
    equip->SetEnhanceUpEquipment_PushEnd(Row(1110));
    EXPECT_EQ(sent.back(), (Sent{1110, 2}));
    EXPECT_FALSE(equip->SetEnhanceUpEquipment_Push(Row(1110)));

    // While the request is out, the server's older entries for that piece are ignored, count too.
    equip->RefreshEquipInfo({Piece(1110, 9, 3)});
    EXPECT_EQ(equip->GetEquipCount(1110), 4);

    EquipEnhanceResponse reply;
    reply.equip_list = {Piece(1110, 4, 4)};
    reply.item_list = {ItemResponseInfo_ServerData{Items::StoneEquip, 35}};
    equipEnhanceReply(reply);
    EXPECT_FALSE(player->IsBanItem(Items::StoneEquip));
    EXPECT_EQ(player->GetEquipmentSton(), 35);
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1110))->Level, 4);
    EXPECT_EQ(Stat(StatType::ATK), 1024);
    EXPECT_EQ(guides.back(), static_cast<int>(QuestSubTypeNameEnum::EquipEnhance));
    equip->RefreshEquipInfo({Piece(1110, 6, 4)});
    EXPECT_EQ(equip->GetEquipCount(1110), 6);
}

TEST_F(EquipDataManagerTest, AnEnhanceErrorPutsLevelStatAndStonesBack) {
    Login();
    player->SetGoodsAmount(Items::StoneEquip, 50);
    ASSERT_TRUE(equip->SetEnhanceUpEquipment_Push(Row(1110)));  // 2 -> 3 for 20
    equip->SetEnhanceUpEquipment_PushEnd(Row(1110));
    EXPECT_EQ(Stat(StatType::ATK), 1022);
    equipEnhanceReply(Refused<EquipEnhanceResponse>());
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1110))->Level, 2);
    EXPECT_EQ(Stat(StatType::ATK), 1020);
    EXPECT_EQ(player->GetEquipmentSton(), 50);
    EXPECT_EQ(equip->EnhancePushEquipID(), 0);
}

TEST_F(EquipDataManagerTest, ARefusedTapOpensNoRun) {
    Login();
    player->SetGoodsAmount(Items::StoneEquip, 5);
    EXPECT_FALSE(equip->SetEnhanceUpEquipment_Push(Row(1110)));
    equip->SetEnhanceUpEquipment_PushEnd(Row(1110));
    EXPECT_EQ(equip->EnhancePushEquipID(), 0);
    // The first piece still takes server updates, and another piece starts from its own level.
    equip->RefreshEquipInfo({Piece(1110, 4, 3)});
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1110))->Level, 3);
    player->SetGoodsAmount(Items::StoneEquip, 15);
    EXPECT_TRUE(equip->SetEnhanceUpEquipment_Push(Row(1111)));
    EXPECT_EQ(equip->GetPlayerEquipmentInfo(Row(1111))->Level, 2);
    EXPECT_TRUE(sent.empty());
}

TEST_F(EquipDataManagerTest, CombineNeedsTheCopiesAndANextGrade) {
    equip->RefreshEquipInfo({Piece(1110, 6, 1), Piece(1112, 9, 1)});
    EXPECT_FALSE(equip->CombineEquipment(Row(1110), 0));
    EXPECT_FALSE(equip->CombineEquipment(Row(1110), 3));  // 9 needed, 6 owned
    EXPECT_FALSE(equip->CombineEquipment(Row(1112), 1));  // the highest grade
    ASSERT_TRUE(equip->CombineEquipment(Row(1110), 2));
    EXPECT_EQ(sent.back(), (Sent{1110, 2}));
    EXPECT_FALSE(equip->CombineEquipment(Row(1110), 1));
    combineReply(Refused<EquipCombineResponse>());
    EXPECT_EQ(equip->GetEquipCount(1110), 6);

    ASSERT_TRUE(equip->CombineEquipment(Row(1110), 2));
    EquipCombineResponse reply;
    reply.equip_list = {Piece(1110, 0, 1), Piece(1111, 2, 1)};
    combineReply(reply);
    EXPECT_EQ(equip->GetEquipCount(1110), 0);
    EXPECT_NE(equip->GetPlayerEquipmentInfo(Row(1110)), nullptr);  // a record stays at 0
    EXPECT_EQ(equip->GetEquipCount(1111), 2);
    EXPECT_EQ(guides.back(), static_cast<int>(QuestSubTypeNameEnum::EquipCombine));
    EXPECT_EQ(questLists.size(), 1u);

    equip->API_Equip_Combine_BatchRequest(EquipTypeName::Ring);
    equip->API_Equip_Combine_BatchRequest(EquipTypeName::Ring);
    EXPECT_EQ(sent.back(), (Sent{15, 0}));
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(EquipDataManagerTest, FirstRewardIsClaimedOnceAndMarkedFromTheReply) {
    equip->RefreshEquipInfo({Piece(1110, 1, 1), Piece(1510, 1, 1, 5)});
    EXPECT_FALSE(equip->OnFirstReward(Row(1510), equip->GetPlayerEquipmentInfo(Row(1510))));
    ASSERT_TRUE(equip->OnFirstReward(Row(1110), equip->GetPlayerEquipmentInfo(Row(1110))));
    EXPECT_FALSE(equip->OnFirstReward(Row(1110), equip->GetPlayerEquipmentInfo(Row(1110))));
    EquipRewardFirstResponse reply;
    reply.currency_list = {PlayerCurrencyInfo_ServerData{1, Items::FreeGem, 40}};
    reply.equip_list = {Piece(1110, 1, 1, 9)};
    firstReply(reply);
    EXPECT_TRUE(equip->GetPlayerEquipmentInfo(Row(1110))->IsGetReward);
    EXPECT_EQ(player->GetDia(), 40);
}

TEST_F(EquipDataManagerTest, SetsLevelOnTheServersStatBaseWithTheRewardStepOfTheNextLevel) {
    const EquipSetData& set = *TableManager::Instance()->GetTableClass<EquipSetLocalChart>()->GetEquipmentSetData(20);
    equip->RefreshEquipInfo({Piece(1110, 1, 2), Piece(1510, 1, 1)});
    EXPECT_FALSE(equip->CheckEquipmentSetLevelUp(set));  // the ring is a level short
    equip->RefreshEquipInfo({Piece(1510, 1, 2)});
    EXPECT_TRUE(equip->CheckEquipmentSetLevelUp(set));
    EXPECT_EQ(equip->GetCurrentEquipmentSetEquipmentElementTargetLevel(set), 2);
    EXPECT_EQ(equip->GetCurrentRewardItemCount(set), 100);

    ASSERT_TRUE(equip->DoEquipmentSetLevelUp(set));
    EXPECT_EQ(sent.back(), (Sent{5, 0}));
    EXPECT_FALSE(equip->DoEquipmentSetLevelUp(set));
    EquipCollectionSetResponse reply;
    reply.knight_stat_list = {KnightStatInfo_ServerData{1, 1, 1007}};
    reply.equip_collection_list = {EquipCollectionInfo_ServerData{1, 20, 1}};
    setReply(reply);
    // The server's base holds the set's 7; nothing is added on top of it.
    EXPECT_EQ(Stat(StatType::ATK), 1007);
    EXPECT_EQ(equip->GetCurrentEquipmentSetStatValue(set), 7);

    equip->RefreshEquipInfo({Piece(1110, 1, 4), Piece(1510, 1, 4)});
    ASSERT_TRUE(equip->DoEquipmentSetLevelUp(set));
    EXPECT_EQ(sent.back(), (Sent{7, 0}));
    reply.equip_collection_list = {EquipCollectionInfo_ServerData{1, 20, 2}};
    setReply(reply);
    EXPECT_TRUE(equip->IsMaxEquipmentSetLevel(set));
    EXPECT_EQ(equip->GetCurrentEquipmentSetEquipmentElementTargetLevel(set), 4);
    EXPECT_EQ(equip->GetCurrentRewardItemCount(set), 0);
    EXPECT_FALSE(equip->DoEquipmentSetLevelUp(set));

    // A lower level from the server is ignored and lists nothing.
    std::vector<int> ids{-1};
    app->GetBus().AddListener<Event::RefreshEquipmentSetInfoListMsg>(
        {}, probe, [&ids](const Event::RefreshEquipmentSetInfoListMsg& msg) { ids = msg.ids; });
    equip->RefreshEquipSetInfo({EquipCollectionInfo_ServerData{1, 20, 1}});
    EXPECT_EQ(equip->GetCurrentEquipmentSetLevel(set), 2);
    EXPECT_TRUE(ids.empty());
}

}  // namespace
}  // namespace Varnholt::test
