// The ally collection on scripted replies: records and badges, enhance, friendship, the ally hit and
// the party bonuses with their level-up.

#include <gtest/gtest.h>

#include "collection_fixture.h"

namespace Varnholt::test {
namespace {

// Drives the ally manager with hand-made server records and answers its requests through the reply
// functions kept by the fixture. Stat checks start from the hero's 1000 ATK and 500 HP, so a party
// bonus shows as the difference.
class AllyDataManagerTest : public CollectionFixture {
protected:
    // The order is id, level, count, while the fixture's Piece takes the count before the level.
    static AllyInfo_ServerData Owned(int id, int level, int count) { return AllyInfo_ServerData{1, id, level, count}; }
    static AllyPartyReward_ServerData PartyLevel(int id, int level) {
        return AllyPartyReward_ServerData{1, id, level, 0};
    }
    const AllyData* Ally(int id) { return ally->GetAllyData(id); }
    const AllyPartyListData& Party(int id) {
        return *TableManager::Instance()->GetTableClass<AllyPartyListLocalChart>()->GetAllyPartyData(id);
    }
    /// Allies 10 and 11 at level 2 with party 1 at level 1 and both in the page.
    void ActiveParty() {
        ally->RefreshAllyDataInfo({Owned(10, 2, 1), Owned(11, 2, 1), Owned(12, 1, 1)});
        ally->RefreshAllyPartyReward({PartyLevel(1, 1)});
        // The members stand in another order with a stranger between them, so a party must be
        // found by membership and not by position.
        page = std::vector<int>{11, 12, 10};
        // The recount comes last because it needs the ally records, the party level and the page;
        // it brings ATK to 1100.
        ally->RefreshPartyActivationStat();
    }
};

TEST_F(AllyDataManagerTest, ANewAllyTakesTheEntryAsItIsAndOnlyLaterOnesRaiseTheBadge) {
    ally->RefreshAllyDataInfo({Owned(10, 3, 1)});
    EXPECT_EQ(ally->GetPlayerAllyInfo(Ally(10))->AllyLv, 3);
    EXPECT_EQ(ally->GetPlayerAllyInfo(Ally(10))->AllyCount, 1);
    EXPECT_TRUE(dots.empty());
    // Three entries give one badge: 11 is new, 10 is already known, and 77 has no chart row. The
    // known ally's count still follows the server, down to 0.
    ally->RefreshAllyDataInfo({Owned(11, 1, 1), Owned(10, 4, 0), Owned(77, 1, 1)});
    EXPECT_EQ(dots, std::vector<ContentDetailList>{ContentDetailList::AllyDetail});
    EXPECT_EQ(ally->GetPlayerAllyCount(Ally(10)), 0);
}

TEST_F(AllyDataManagerTest, EnhanceTakesCopiesOnTheServerAndStopsAtTheLastLevel) {
    // Ally 10 has exactly the 2 copies that level 1 costs. Ally 11 has plenty, but no price row
    // exists for level 3, so its need is 0 and enhancing is refused.
    ally->RefreshAllyDataInfo({Owned(10, 1, 2), Owned(11, 3, 9)});
    EXPECT_EQ(ally->GetNeedEnhanceAllyCount(*Ally(11)), 0);  // no row past level 2
    EXPECT_FALSE(ally->CheckIsAlreadyEnhance(*Ally(11)));
    EXPECT_FALSE(ally->SetAllyEnhance(Ally(11)));
    EXPECT_FALSE(ally->SetAllyEnhance(Ally(12)));  // not owned
    ASSERT_TRUE(ally->SetAllyEnhance(Ally(10)));
    EXPECT_EQ(sent.back(), (Sent{10, 1}));
    // The first request is still unanswered, so a second is held back. The refusal below ends the
    // wait and leaves the level at 1.
    EXPECT_FALSE(ally->SetAllyEnhance(Ally(10)));
    allyEnhanceReply(Refused<AllyEnhanceResponse>());
    EXPECT_EQ(ally->GetPlayerAllyInfo(Ally(10))->AllyLv, 1);
    ASSERT_TRUE(ally->SetAllyEnhance(Ally(10)));
    AllyEnhanceResponse reply;
    // Level and count come from the reply: 2 copies less the price of 2 leave 0. Nothing is taken
    // locally when the request goes out.
    reply.ally_list = {Owned(10, 2, 0)};
    allyEnhanceReply(reply);
    EXPECT_EQ(ally->GetPlayerAllyInfo(Ally(10))->AllyLv, 2);
    // Two replies came in, but the refused one passed on no quest list.
    EXPECT_EQ(questLists.size(), 1u);
}

TEST_F(AllyDataManagerTest, FriendshipRisesOnlyWithEnoughPointsAndStopsAtTheLastLevel) {
    ally->RefreshAllyDataInfo({Owned(10, 1, 1)});
    // A reference to the manager's own record, so points written here count at once and level
    // changes can be read back through it.
    PlayerAllyInfo& info = *ally->MutableAllyInfo(Ally(10));
    EXPECT_EQ(ally->GetAllyNeedFriendshipPoint(&info), 10);
    // One point short of the 10 needed, so the call changes nothing.
    info.AllyFriendShipPoint = 9;
    ally->SetFriendshipLevelUp(Ally(10));
    EXPECT_EQ(info.AllyFriendShip, 0);
    // 35 points pay 10 for the first level and 20 for the second, leaving 5. The third call finds
    // no further row and must not touch the rest.
    info.AllyFriendShipPoint = 35;
    ally->SetFriendshipLevelUp(Ally(10));
    ally->SetFriendshipLevelUp(Ally(10));
    ally->SetFriendshipLevelUp(Ally(10));
    EXPECT_EQ(info.AllyFriendShip, 2);
    EXPECT_EQ(info.AllyFriendShipPoint, 5);
    EXPECT_EQ(ally->GetAllyNeedFriendshipPoint(&info), -1);
    EXPECT_FLOAT_EQ(ally->GetCurrentAllyCoolDownRatio(*Ally(10)), 0.2f);
    // Friendship levels are settled locally, without a request.
    EXPECT_TRUE(sent.empty());
}

TEST_F(AllyDataManagerTest, TheAllyHitScalesTheHerosAttackBySkillValueAndSkillDamage) {
    // At level 3 the skill gives 100 + 3 * 10 = 130 percent and a crowd control time of 1 + 3 *
    // 0.25 = 1.75 s: the growth is counted for the full level, not for level - 1.
    ally->RefreshAllyDataInfo({Owned(10, 3, 1)});
    player->SetServerOperStatValue(StatType::SkillDamage, 150);
    DamageData hit = ally->GetAllyAttackDamage(*Ally(10), {1, 2, 0});
    // The skill's 130 percent times the output skill damage factor 1.5, as a hero skill would hit.
    EXPECT_DOUBLE_EQ(hit.DamageValue, 1.95 * 1000);
    EXPECT_EQ(hit.DamageType, static_cast<int>(DamageType::NomalDamage));
    EXPECT_FLOAT_EQ(hit.CCApplyData.CCTime, 1.75f);
    EXPECT_EQ(hit.CCApplyData.CCValue, 2);
    EXPECT_EQ(hit.CCApplyData.AttackerPos.y, 2);

    // A rate of 100 makes the critical hit certain, so the random draw cannot upset the test.
    player->SetServerOperStatValue(StatType::CriticalRate, 100);
    hit = ally->GetAllyAttackDamage(*Ally(10));
    // A critical hit carries the stat's own number as its damage type, unlike the normal hit
    // above.
    EXPECT_EQ(hit.DamageType, static_cast<int>(StatType::CriticalRate));
    EXPECT_DOUBLE_EQ(hit.DamageValue, 1000 * player->GetCriticalDamageValue(StatType::CriticalRate) * 1.95);
    // An ally without a skill row hits for nothing.
    EXPECT_EQ(ally->GetAllyAttackDamage(*Ally(12)).DamageValue, 0);
}

TEST_F(AllyDataManagerTest, APartyCountsWhileAllItsMembersSitInThePage) {
    ally->RefreshAllyDataInfo({Owned(10, 2, 1), Owned(11, 2, 1)});
    page = std::vector<int>{10, 11};
    ally->RefreshPartyActivationStat();
    EXPECT_TRUE(ally->IsActivationAllyParty(Party(1)));
    EXPECT_EQ(Stat(StatType::ATK), 1000);  // level 0 gives nothing
    // A new level alone is not relied on to move the stat; the recount after it adds the step's
    // 100 to the 1000.
    ally->RefreshAllyPartyReward({PartyLevel(1, 1)});
    ally->RefreshPartyActivationStat();
    EXPECT_EQ(Stat(StatType::ATK), 1100);
    page = std::vector<int>{10};
    ally->RefreshPartyActivationStat();
    EXPECT_FALSE(ally->IsActivationAllyParty(Party(1)));
    EXPECT_EQ(Stat(StatType::ATK), 1000);
    // No page at all also means inactive, and the answer follows without a recount.
    page.reset();
    EXPECT_FALSE(ally->IsActivationAllyParty(Party(1)));
    // A level from the server below the local one is ignored; past the last step the bonus is 0.
    ally->RefreshAllyPartyReward({PartyLevel(1, 0)});
    EXPECT_EQ(ally->GetCurrentAllyPartyLevel(Party(1)), 1);
    // Level 5 is taken over though the chart ends at step 2; with no row to read, the bonus is 0.
    ally->RefreshAllyPartyReward({PartyLevel(1, 5)});
    EXPECT_EQ(ally->GetCurrentAllyPartyStatValue(Party(1)), 0);
}

TEST_F(AllyDataManagerTest, ALevelUpOfAnActivePartyPutsItsBonusBackAtTheRightLevel) {
    ActiveParty();
    EXPECT_FALSE(ally->CheckAllyPartyLevelUp(Party(1)));  // level 2 needs allies at 3
    ally->RefreshAllyDataInfo({Owned(10, 3, 1), Owned(11, 3, 1)});
    ASSERT_TRUE(ally->DoAllyPartyLevelUp(Party(1)));
    // The request names the row id of the next step, 102, and not the party; the fixture fills the
    // second number with 0.
    EXPECT_EQ(sent.back(), (Sent{102, 0}));
    // The old bonus is taken out before the request, so the reply can add whichever level then
    // holds without removing the old value. The refusal puts the 100 back.
    EXPECT_EQ(Stat(StatType::ATK), 1000);  // out while the request is
    EXPECT_FALSE(ally->DoAllyPartyLevelUp(Party(1)));
    partyReply(Refused<AllyPartyRewardResponse>());
    EXPECT_EQ(Stat(StatType::ATK), 1100);

    ASSERT_TRUE(ally->DoAllyPartyLevelUp(Party(1)));
    AllyPartyRewardResponse reply;
    reply.ally_party_reward_list = {PartyLevel(1, 2)};
    reply.currency_list = {PlayerCurrencyInfo_ServerData{1, Items::FreeGem, 60}};
    partyReply(reply);
    // Step 2's 250 replaces step 1's 100 and is not added to it: 1000 + 250.
    EXPECT_EQ(Stat(StatType::ATK), 1250);
    EXPECT_EQ(player->GetDia(), 60);
    EXPECT_TRUE(ally->IsMaxAllyPartyLevel(Party(1)));
    // At the last level there is no next reward, so the count is 0, while the target level stays
    // at the last step's 3.
    EXPECT_EQ(ally->GetCurrentRewardItemCount(Party(1)), 0);
    EXPECT_EQ(ally->GetCurrentAllyPartyEquipmentElementTargetLevel(Party(1)), 3);
}

TEST_F(AllyDataManagerTest, ADeckChangeDuringALevelUpLeavesTheBonusCountedOnce) {
    ActiveParty();
    ally->RefreshAllyDataInfo({Owned(10, 3, 1), Owned(11, 3, 1)});
    ASSERT_TRUE(ally->DoAllyPartyLevelUp(Party(1)));
    // The page changes and is put together again while the request is out.
    page = std::vector<int>{10, 11};
    ally->RefreshPartyActivationStat();
    EXPECT_EQ(Stat(StatType::ATK), 1000);
    AllyPartyRewardResponse reply;
    reply.ally_party_reward_list = {PartyLevel(1, 2)};
    partyReply(reply);
    EXPECT_EQ(Stat(StatType::ATK), 1250);
    // One more recount must find the bonus already counted and leave it alone.
    ally->RefreshPartyActivationStat();
    EXPECT_EQ(Stat(StatType::ATK), 1250);
}

TEST_F(AllyDataManagerTest, ALevelUpOfAnInactivePartyChangesNoStat) {
    ally->RefreshAllyDataInfo({Owned(12, 1, 1)});
    page = std::vector<int>{10};
    ally->RefreshPartyActivationStat();
    // A level-up needs only the allies' levels, not a place in the page: ally 12 at level 1 meets
    // step 201. Its 40 HP waits until the page holds the ally, then gives 540.
    ASSERT_TRUE(ally->DoAllyPartyLevelUp(Party(2)));
    EXPECT_EQ(sent.back(), (Sent{201, 0}));
    EXPECT_EQ(Stat(StatType::HP), 500);
    AllyPartyRewardResponse reply;
    reply.ally_party_reward_list = {PartyLevel(2, 1)};
    partyReply(reply);
    EXPECT_EQ(Stat(StatType::HP), 500);
    page = std::vector<int>{12};
    ally->RefreshPartyActivationStat();
    EXPECT_EQ(Stat(StatType::HP), 540);
}

}  // namespace
}  // namespace Varnholt::test
