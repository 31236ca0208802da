// Level and experience, the stat pipeline and the hero's hit damage through the player data manager.

#include <gtest/gtest.h>

#include "data/charts/skill_rows.h"
#include "player_fixture.h"
#include "shared/player/rules/fixed_random.h"

namespace Varnholt::test {
namespace {

using PlayerStatsTest = PlayerFixture;

TEST_F(PlayerStatsTest, TheServersLevelAnnouncesOnlyARiseAndALowerOneChangesNothing) {
    std::vector<std::pair<int, double>> pass;
    player->links.setPassCount = [&pass](int type, double count) { pass.emplace_back(type, count); };
    // Both decks report one open slot. The slot query goes out only when the new level allows more
    // than the decks report.
    player->links.openSkillSlotCount = [] { return 1; };
    player->links.openAllySlotCount = [] { return 1; };
    player->SetLoginPlayerData("Knight", 1, 1, 0);
    int& levels = Count<Event::RefreshLevelMsg>();
    int& notices = Count<Event::NoticeLevelUpMsg>();

    // An equal level still refreshes and reports to the pass. Only the notice needs a real rise.
    player->SetLevel(1);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(pass, (std::vector<std::pair<int, double>>{{14, 1}}));
    EXPECT_FALSE(slotQuery) << "level 1 opens nothing the decks lack";

    player->SetLevel(2);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(player->GetLevel(), 2);
    ASSERT_TRUE(slotQuery) << "level 2 opens a second skill slot";

    // The lower level is dropped before it has any effect: level, message count and pass reports
    // stay as the two accepted calls left them.
    player->SetLevel(1);
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_EQ(levels, 2);
    EXPECT_EQ(pass.size(), 2u);
}

TEST_F(PlayerStatsTest, TheSlotQueryHandsTheKnightToBothDecksUnlessItFailed) {
    std::vector<std::string> opened;
    player->links.openSkillSlotCount = [] { return 1; };
    player->links.openNewSkillSlot = [&opened](const KnightInfo_ServerData&) { opened.push_back("skill"); };
    player->links.openNewAllySlot = [&opened](const KnightInfo_ServerData&) { opened.push_back("ally"); };
    player->SetLevel(2);
    ASSERT_TRUE(slotQuery);
    KnightGetAllResponse failed;
    failed.error_code = 3;
    failed.error_message = "no knight";
    // The captured callback can be run again, so one query is answered first with a failure and
    // then with a success. The failure must reach neither deck.
    slotQuery(failed);
    EXPECT_TRUE(opened.empty());
    KnightGetAllResponse reply;
    reply.knight = KnightInfo_ServerData{};
    slotQuery(reply);
    // One answer serves both decks, the skill deck first.
    EXPECT_EQ(opened, (std::vector<std::string>{"skill", "ally"}));
}

TEST_F(PlayerStatsTest, ExperienceIsALifetimeTotalWhileTheLocalClimbKeepsItsOwnArithmetic) {
    // The hand-over and the server store the lifetime total as it comes.
    player->SetLoginPlayerData("Knight", 3, 1, 1234);
    // The 1234 stays whole although leaving level 1 takes only 100: storing a lifetime total
    // subtracts no level price.
    EXPECT_EQ(player->GetExp(), 1234);
    player->SetGoodsAmount(Items::Exp, 1500);
    EXPECT_EQ(player->GetGoodsAmount(Items::Exp), 1500);

    // The local climb from 0 with a boost of 150: 150 gained, level 1 leaves with its 100.
    player->SetLoginPlayerData("Knight", 3, 1, 0);
    // The stat is a percentage: 100 gained at 150 becomes 100 x 1.5 = 150.
    player->SetServerOperStatValue(StatType::EXP, 150);
    int& levels = Count<Event::RefreshLevelMsg>();
    int& exps = Count<Event::RefreshExpMsg>();
    int& notices = Count<Event::NoticeLevelUpMsg>();
    // The return value is the boosted gain, not the argument.
    EXPECT_EQ(player->AddExp(100), 150);
    EXPECT_EQ(player->GetLevel(), 2);
    // 150 - 100 = 50 is carried into level 2, which makes this figure progress within a level and
    // no longer a lifetime total.
    EXPECT_EQ(player->GetExp(), 50);
    EXPECT_EQ(player->GetLP(), 5);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(exps, 1);
    // The climb refreshes the level but gives no notice, unlike a rise through SetLevel.
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(slotQuery) << "the local climb leaves the slots to the server's level";

    // The top level needs 0, which ends the climb however much is held.
    player->AddExp(1e6);
    EXPECT_EQ(player->GetLevel(), 3);
    // Reaching level 2 paid 5 points and reaching level 3 pays 7 more.
    EXPECT_EQ(player->GetLP(), 12);
}

TEST_F(PlayerStatsTest, AStatIsItsBasePlusEveryContributionWithinItsBounds) {
    std::vector<double> heard;
    player->AddStatRefrashEvent(StatType::Cooltime, probe, [&heard](double value) { heard.push_back(value); });
    auto first = std::make_shared<StatElementValue>();
    auto second = std::make_shared<StatElementValue>();
    // The manager shares the element with its owner. Writing StatValue later changes nothing by
    // itself: the new value counts, and listeners hear of it, once SetOutPutStatValue runs for
    // that stat.
    player->AddStatElementValue(StatType::Cooltime, first);
    player->AddStatElementValue(StatType::Cooltime, second);
    first->StatValue = 30;
    player->SetOutPutStatValue(StatType::Cooltime);
    second->StatValue = 40;
    player->SetOutPutStatValue(StatType::Cooltime);
    // Told also when nothing changed.
    player->SetOutPutStatValue(StatType::Cooltime);
    // 30 + 40 = 70 is cut to this stat's upper bound of 50.
    EXPECT_EQ(heard, (std::vector<double>{30, 50, 50}));
    // 0.5 is exact in single and double precision, so the comparison needs no tolerance.
    EXPECT_EQ(player->GetOutPutCoolTimeRatio(), static_cast<double>(0.5f));

    // Replaces the base: ATK becomes 2000, not 1000 + 2000, and HP keeps its own value.
    player->SetServerOperStatValue(StatType::ATK, 2000);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::ATK), 2000);
    EXPECT_EQ(player->GetOutPutATK(), 2000);
    EXPECT_EQ(player->GetOutPutHP(), 500);
}

TEST_F(PlayerStatsTest, AStatSubscribedBeforeItsFirstComputationReadsZeroUntilRecomputed) {
    std::vector<double> heard;
    player->AddStatRefrashEvent(StatType::Resist, probe, [&heard](double value) { heard.push_back(value); });
    // Subscribing creates the stat's entry at 0 and sends nothing. The read finds that entry and
    // does not compute, so a subscriber has to wait for a recomputation to get a real value.
    EXPECT_EQ(player->GetOutPutStatValue(StatType::Resist), 0);
    player->SetServerOperStatValue(StatType::Resist, 7);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::Resist), 7);
    EXPECT_EQ(heard, std::vector<double>{7});
    // Computed on first read when nobody subscribed: the login set ATKPer from its default.
    EXPECT_EQ(player->GetOutPutStatValue(StatType::ATKPer), 100);
}

TEST_F(PlayerStatsTest, TheHerosHitTakesItsSkillsOptionItsShareAndItsCritical) {
    SkillData basic;
    basic.ElementEnum = ElementType::None;
    basic.CCTypeEnum = CCType::Stun;
    basic.CCValue = 2;
    // Equal in every field but a separate object. The default skill is recognised by its address,
    // so this copy counts as another skill.
    SkillData other = basic;
    player->links.defaultSkill = [&basic]() -> const SkillData* { return &basic; };
    // The option is a percentage of ATK: 1000 x 100 / 100 = 1000.
    player->links.skillOptionValue = [](const SkillData&) { return 100.0; };
    player->links.skillCCTime = [](const SkillData&) { return 1.5f; };
    player->links.heroPosition = [] { return glm::vec3(4, 5, 6); };
    // A share of 200 doubles the hit of every skill but the default one: 1000 stays 1000 for
    // basic, and other deals 2000.
    player->SetServerOperStatValue(StatType::SkillDamage, 200);
    // A scripted source makes the critical roll repeatable. With this value the first hits are not
    // critical, and at a rate of 100 the hit is.
    auto random = std::make_shared<FixedRandom>(std::vector<std::uint32_t>{FixedRandom::kHigh});
    player->SetRandom(random);

    DamageData hit = player->GetAttackDamage(basic);
    EXPECT_EQ(hit.DamageValue, 1000);
    EXPECT_EQ(hit.DamageType, 1);
    EXPECT_EQ(hit.CCApplyData.CCTypeEnum, CCType::Stun);
    EXPECT_EQ(hit.CCApplyData.CCTime, 1.5f);
    EXPECT_EQ(hit.CCApplyData.CCValue, 2);
    EXPECT_EQ(hit.CCApplyData.AttackerPos, glm::vec3(4, 5, 6));
    // The same row copied is not the deck's default skill, so it takes the skill share.
    EXPECT_EQ(player->GetAttackDamage(other).DamageValue, 2000);

    player->SetServerOperStatValue(StatType::CriticalRate, 100);
    hit = player->GetAttackDamage(basic);
    EXPECT_EQ(hit.DamageType, static_cast<int>(StatType::CriticalRate));
    // The critical hit deals one and a half times the plain one: 1000 x 1.5.
    EXPECT_EQ(hit.DamageValue, 1500);
}

}  // namespace
}  // namespace Varnholt::test
