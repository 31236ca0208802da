// The skill collection on scripted replies: values at the owned level, enhance, combine with its
// analytics figures, buff shares and badges.

#include <gtest/gtest.h>

#include "collection_fixture.h"

namespace Varnholt::test {
namespace {

// Skill 2 serves as the plain attack, skill 3 as the buff, and skill 5 as what a combine yields.
class SkillDataManagerTest : public CollectionFixture {
protected:
    // The arguments after the player are skill id, copies and level, all plain ints, so a swapped
    // pair still compiles. Owned(2, 1, 3) is one copy of skill 2 at level 3.
    static SkillInfo_ServerData Owned(int id, int count, int level) {
        return SkillInfo_ServerData{1, id, count, level};
    }
    const SkillData* Skill(int id) { return skill->GetSkillData(id); }
};

// Skill 2 is worth 110 at level 1 and 130 at level 3. Its control time fits 1.5 plus 0.5 a level,
// so level 3 gives 1.5 + 3 x 0.5 = 3.0. Level 1 would give 2.0, so the 1.5 read while it is not
// owned shows level 0.
TEST_F(SkillDataManagerTest, ASkillNotOwnedCountsAtLevelOneForItsValueAndZeroForItsControlTime) {
    const SkillData* strike = Skill(2);
    EXPECT_EQ(skill->GetSkillOptionValue(strike), 110);
    EXPECT_FLOAT_EQ(skill->GetSkillCCTime(strike), 1.5f);
    EXPECT_EQ(skill->GetSkillOptionValue(nullptr), 0);
    skill->RefreshSkillDataInfo({Owned(2, 1, 3)});
    EXPECT_EQ(skill->GetSkillOptionValue(strike), 130);
    EXPECT_FLOAT_EQ(skill->GetSkillCCTime(strike), 3.0f);
    // The hero's hits read the same values through the player's links.
    EXPECT_EQ(player->links.skillOptionValue(*strike), 130);
    EXPECT_EQ(player->links.defaultSkill(), Skill(1));
}

TEST_F(SkillDataManagerTest, OnlyNewlyOwnedSkillsAfterTheSnapshotRaiseTheBadge) {
    // The first refresh after set-up counts as the snapshot, so even a newly owned skill raises
    // nothing here.
    skill->RefreshSkillDataInfo({Owned(2, 1, 1)});
    EXPECT_TRUE(dots.empty());
    std::vector<const SkillData*> listed;
    app->GetBus().AddListener<Event::RefreshSkillInfoListMsg>(
        {}, probe, [&listed](const Event::RefreshSkillInfoListMsg& msg) { listed = msg.datas; });
    skill->RefreshSkillDataInfo({Owned(2, 1, 2), Owned(3, 1, 1), Owned(4, 0, 0)});
    // Three rows are listed but two badges are raised, so being listed is not enough to get one.
    EXPECT_EQ(dots, (std::vector<ContentDetailList>{ContentDetailList::SkillDetail, ContentDetailList::SkillDetail}));
    EXPECT_EQ(listed, (std::vector<const SkillData*>{Skill(2), Skill(3), Skill(4)}));
    // An unchanged entry lists nothing.
    skill->RefreshSkillDataInfo({Owned(3, 1, 1)});
    // The listener overwrites the list with each message and it held three rows, so finding it
    // empty proves that a message was still sent, with nothing in it.
    EXPECT_TRUE(listed.empty());
}

TEST_F(SkillDataManagerTest, EnhanceNeedsExactlyTheCopiesAndStonesAndGivesStonesBackOnAnError) {
    struct Case {
        int copies;
        double stones;
        bool sent;
    };
    // Level 1 asks for 2 copies and 10 stones; the second case is one copy short and the third one
    // stone short.
    for (Case c : {Case{2, 10, true}, Case{1, 10, false}, Case{2, 9, false}}) {
        // The label joins both figures: 210, 110 and 209 name the three cases.
        SCOPED_TRACE(c.copies * 100 + c.stones);
        skill->RefreshSkillDataInfo({Owned(2, c.copies, 1)});
        player->SetGoodsAmount(Items::StoneSkill, c.stones);
        EXPECT_EQ(skill->SetSkillEnhance(Skill(2)), c.sent);
        if (c.sent) {
            EXPECT_EQ(sent.back(), (Sent{2, 11}));
            // The stones leave the wallet when the request goes out, so a refusal has to return
            // them.
            EXPECT_EQ(player->GetSkillSton(), 0);
            EXPECT_FALSE(skill->SetSkillEnhance(Skill(2)));  // in flight
            // The refusal also ends the request. Were it still pending, the two cases after it
            // would be turned down for that and prove nothing about the price.
            skillEnhanceReply(Refused<SkillEnhanceResponse>());
            EXPECT_EQ(player->GetSkillSton(), 10);
        }
    }
    // At the last level there is no price row.
    skill->RefreshSkillDataInfo({Owned(2, 9, 3)});
    player->SetGoodsAmount(Items::StoneSkill, 100);
    // Here -1 means that there is no next price. Compared with the 9 copies as a plain count it
    // would look affordable.
    EXPECT_EQ(skill->GetNeedEnhanceSkillCount(*Skill(2)), -1);
    EXPECT_FALSE(skill->SetSkillEnhance(Skill(2)));

    skill->RefreshSkillDataInfo({Owned(2, 3, 2)});
    ASSERT_TRUE(skill->SetSkillEnhance(Skill(2)));
    SkillEnhanceResponse reply;
    reply.skill_list = {Owned(2, 0, 3)};
    reply.item_list = {ItemResponseInfo_ServerData{Items::StoneSkill, 80}};
    skillEnhanceReply(reply);
    EXPECT_EQ(skill->GetPlayerSkillInfo(Skill(2))->Level, 3);
    EXPECT_EQ(player->GetSkillSton(), 80);
    EXPECT_EQ(guides.back(), static_cast<int>(QuestSubTypeNameEnum::SkillEnhance));
}

TEST_F(SkillDataManagerTest, CombineSendsWholeBatchesAndCutsTheCallersList) {
    std::vector<const SkillData*> four(4, Skill(2));
    EXPECT_FALSE(skill->SetSkillCombine(four, RarityType::C));
    std::vector<const SkillData*> twelve{Skill(2), Skill(3), Skill(2), Skill(4), Skill(2), Skill(3),
                                         Skill(4), Skill(2), Skill(3), Skill(4), Skill(2), Skill(3)};
    // A batch is five skills: four are too few, and twelve are cut to the ten that fill two
    // batches. The list is changed in place, so the caller sees what was really sent.
    ASSERT_TRUE(skill->SetSkillCombine(twelve, RarityType::C));
    // Each of the two extras goes as the first entry equal to the current last, a 3 both times.
    EXPECT_EQ(twelve.size(), 10u);
    // Index 1 goes first, as the last entry is a 3. The last is then still a 3, and the first
    // match is now at index 4 of the eleven left.
    EXPECT_EQ(combineIds, (std::vector<int>{2, 2, 4, 2, 4, 2, 3, 4, 2, 3}));
    // The list now holds ten entries, two whole batches, so this refusal comes from the unanswered
    // request and not from the size.
    EXPECT_FALSE(skill->SetSkillCombine(twelve, RarityType::C));
}

TEST_F(SkillDataManagerTest, ACombineReplyCountsWhatItGaveAndLogsCountsBeforeAndAfter) {
    skill->RefreshSkillDataInfo({Owned(2, 2, 1), Owned(3, 2, 1), Owned(4, 1, 1)});
    std::vector<const SkillData*> five{Skill(2), Skill(2), Skill(3), Skill(3), Skill(4)};
    ASSERT_TRUE(skill->SetSkillCombine(five, RarityType::C));
    EXPECT_EQ(combineIds, (std::vector<int>{2, 2, 3, 3, 4}));
    SkillMixLog log;
    // The log is sent while the reply is handled, so the recorder has to be in place before the
    // answer is given.
    skill->links.sendSkillMixLog = [&log](const SkillMixLog& sentLog) { log = sentLog; };
    std::vector<std::pair<int, int>> produced;
    app->GetBus().AddListener<Event::ResultSkillPromoMsg>({}, probe,
                                                          [&produced](const Event::ResultSkillPromoMsg& msg) {
                                                              for (const auto& [row, count] : msg.CombineResultSkillDic)
                                                                  produced.emplace_back(row->SkillID, count);
                                                          });
    SkillCombineResponse reply;
    reply.pick_skill_list = {Owned(5, 1, 1), Owned(5, 1, 1), Owned(5, 1, 1)};
    reply.skill_list = {Owned(2, 0, 1), Owned(3, 0, 1), Owned(4, 0, 1), Owned(5, 3, 1)};
    skillCombineReply(reply);
    EXPECT_EQ(produced, (std::vector<std::pair<int, int>>{{5, 3}}));
    EXPECT_EQ(log.usedTypes, (std::vector<int>{2, 3, 4}));
    // The reply sets these skills to 0, so the former counts must be taken before its list is
    // applied; afterwards they would read 0, 0, 0.
    EXPECT_EQ(log.formerQuan, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(log.usedQuan, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(log.keepQuan, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(log.rewardTypes, std::vector<int>{5});
    EXPECT_EQ(log.beforeQuan, std::vector<int>{0});
    EXPECT_EQ(log.rewardQuan, std::vector<int>{3});
    EXPECT_EQ(guides.back(), static_cast<int>(QuestSubTypeNameEnum::SkillCombine));
}

// The share is 55 at level 1 and 165 at level 3. Adding the second to the first would give 1220
// instead of 1165.
TEST_F(SkillDataManagerTest, ABuffAppliedAgainReplacesItsShareAndIsReleasedOnce) {
    const SkillData* buff = Skill(3);
    skill->ApplySkillBuff(buff, 1);
    EXPECT_EQ(Stat(StatType::ATK), 1055);
    skill->ApplySkillBuff(buff, 3);
    EXPECT_EQ(Stat(StatType::ATK), 1165);
    skill->ReleaseSkillBuff(buff);
    EXPECT_EQ(Stat(StatType::ATK), 1000);
    skill->ReleaseSkillBuff(buff);  // nothing left to take
    EXPECT_EQ(Stat(StatType::ATK), 1000);

    // A skill whose stat row is missing adds nothing.
    skill->ApplySkillBuff(Skill(2), 1);
    // The same skill has an option value of 110 at level 1, so that value alone does not make a
    // buff share.
    EXPECT_EQ(skill->BuffValue(Skill(2)), 0);
    EXPECT_EQ(Stat(StatType::ATK), 1000);
}

TEST_F(SkillDataManagerTest, CrowdControlRecordsComeBackOldestFirstAsTheyWereReturned) {
    std::unique_ptr<CCStateData> first = skill->GetCCStateData();
    std::unique_ptr<CCStateData> second = skill->GetCCStateData();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get()) << "an empty pool makes a new record";
    first->CCValue = 7;
    // The addresses are noted before the moves, which leave both owning pointers null.
    const CCStateData* firstAt = first.get();
    const CCStateData* secondAt = second.get();
    skill->PoolCCStateData(std::move(first));
    skill->PoolCCStateData(std::move(second));
    // A null kept by the pool would come out third, after the two records, and fail the last check
    // below.
    skill->PoolCCStateData(nullptr);  // nothing to keep

    std::unique_ptr<CCStateData> again = skill->GetCCStateData();
    EXPECT_EQ(again.get(), firstAt);
    EXPECT_EQ(again->CCValue, 7) << "handed out as it was given back";
    EXPECT_EQ(skill->GetCCStateData().get(), secondAt);
    EXPECT_NE(skill->GetCCStateData(), nullptr);
}

}  // namespace
}  // namespace Varnholt::test
