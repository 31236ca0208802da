// A long seeded run of the hero's growth: random taps, holds, resets, promotions, ability rolls, draws,
// collection upgrades and deck changes go through the client's own managers to the in-process server,
// and afterwards a fresh client that logs in over the same store must hold what the first one holds.

#include "growth_run_fixture.h"

namespace Varnholt::test {
namespace {

TEST_F(GrowthRun, AFreshLoginHoldsWhatASeededRunOfGrowthLeft) {
    // The fixed seed gives the same sequence of raw numbers on each run, so a failure can be run
    // again with the same choices. The distribution below is left to the standard library, so
    // another library may turn the same seed into other actions.
    std::mt19937 rng(20261229);
    // Returns 0 to `count - 1`. A count of zero would give the distribution an upper bound below
    // its lower one, which is undefined, so callers test for an empty list before they pick from
    // it.
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); };
    // The rows come from the first client's charts. `MakeClient` builds new charts for the second
    // login, so these two lists are for the action loop and must not be read after it.
    const auto& trainingRows = trainings->GetPlayerTrainingDataList();
    const auto& enhanceRows = enhances->GetPlayerIntensionDataList();
    ASSERT_FALSE(trainingRows.empty());
    ASSERT_FALSE(enhanceRows.empty());
    // Counts by name the actions that went through. Reading a name that was never counted gives
    // zero, so the check after the loop fails with that name.
    std::map<std::string, int> done;
    // The growth screens offer only lines that are open and below their maximum.
    auto trainable = [&] {
        // Built anew on each call, because earlier actions and their replies move lines to their
        // maximum or open locked ones.
        std::vector<StatType> open;
        for (const CharTrainingData* row : trainingRows)
            if (!training->CheckLockTraining(row->StatType) && !training->IsMaxTrainingStat(row->StatType))
                open.push_back(row->StatType);
        return open;
    };
    auto enhanceable = [&] {
        std::vector<StatType> open;
        // Unlike the training lines, these are tested for their maximum alone, with no lock.
        for (const CharEnhanceData* row : enhanceRows)
            if (!enhance->IsMaxEnhanceStat(row->StatType)) open.push_back(row->StatType);
        return open;
    };

    for (int action = 0; action < 3000; ++action) {
        // Each number comes up about 120 times in 3000 actions. An action with several labels is
        // that much more frequent, and `default` is reached by 9 alone.
        switch (pick(25)) {
            case 19:
            case 20: {
                SkillDataManager& skill = *SkillDataManager::Instance();
                std::vector<const SkillData*> owned;
                for (const auto& [id, info] : skill.Container().m_skillInfo) owned.push_back(skill.GetSkillData(id));
                std::string what =
                    ChangeDeck(*SkillSlotManager::Instance(), owned, DeckStorage::Current().SkillDeck(), pick,
                               &SkillSlotManager::ChangeSlotSkill, &SkillSlotManager::ChangeSkillSlotPage);
                // The deck's name is put before what `ChangeDeck` reports, so "missing page" is
                // counted as "skill missing page". An empty answer means the roll found nothing to
                // change.
                if (!what.empty()) ++done["skill " + what];
                break;
            }
            case 21:
            case 22: {
                AllyDataManager& ally = *AllyDataManager::Instance();
                std::vector<const AllyData*> owned;
                for (const auto& [id, info] : ally.Container().m_allyInfo) owned.push_back(ally.GetAllyData(id));
                std::string what =
                    ChangeDeck(*AllySlotManager::Instance(), owned, DeckStorage::Current().AllyDeck(), pick,
                               &AllySlotManager::ChangeSlotAlly, &AllySlotManager::ChangeAllySlotPage);
                if (!what.empty()) ++done["ally " + what];
                break;
            }
            case 23:
                // The number of copies offered is rolled too: 7 spare copies give `pick(3)`, so 5
                // to 7 are combined, and 23 or more give `pick(19)`, so 5 to 23.
                if (CombineSkills(pick)) ++done["skill combine"];
                break;
            case 24:
                // The first roll chooses the deck and the second whether the tap comes from the
                // bar. The purchase goes through once the popup message has reached the fixture's
                // listener, which keeps it in `offer` for `BuySlot` to accept.
                if (pick(2) == 0 ? BuySlot(*SkillSlotManager::Instance(), pick(2) == 0)
                                 : BuySlot(*AllySlotManager::Instance(), pick(2) == 0))
                    ++done["slot bought"];
                break;
            case 18:
                if (auto& rows = gachas->GetGachaCostDatas(); !rows.empty()) {
                    GachaDataManager& gacha = *GachaDataManager::Instance();
                    // The type is taken from a random cost row, so a type with more rows is tried
                    // more often. Nothing is claimed while an earlier claim still waits for its
                    // reply.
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
                    // Asks for one to three combinations. The manager may refuse the amount, and
                    // then nothing is counted.
                    int amount = 1 + pick(3);
                    if (EquipDataManager::Instance()->CombineEquipment(piece, amount)) ++done["combine"];
                }
                break;
            case 13:
                if (const EquipData* piece = OwnedPiece(pick)) {
                    EquipDataManager& equip = *EquipDataManager::Instance();
                    bool any = false;
                    for (int i = 1 + pick(5); i > 0 && !equip.IsMaxLevel(*piece); --i) {
                        // The push stands before `|| any` on purpose: the other way round, the
                        // first success would short-circuit the later pushes away.
                        any = equip.SetEnhanceUpEquipment_Push(piece) || any;
                        Frames(2);
                    }
                    // Ends the hold even when the piece was at its maximum and the loop never
                    // pushed.
                    equip.SetEnhanceUpEquipment_PushEnd(piece);
                    if (any) ++done["equipment enhance"];
                }
                break;
            case 14:
                if (auto& list = sets->GetEquipmentSetDataList(); !list.empty()) {
                    const EquipSetData& set = *list[pick(list.size())];
                    EquipDataManager& equip = *EquipDataManager::Instance();
                    // The check comes first, so a set that isn't ready is passed over without
                    // asking for the level-up.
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
                    // Rows paid in another way are skipped, so such a roll does nothing.
                    if (row.CostTypeNameEnum == CostTypeName::Item) {
                        GachaDataManager::Instance()->PlayGacha(row);
                        // Counts the call, not the cards. What was really drawn is gathered in
                        // `drawn` by the fixture's listeners when the result messages come.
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
                // The maximum is tested again before each push, since the pushes before it may
                // have reached it.
                for (int i = 0; i < pushes && !training->IsMaxTrainingStat(type); ++i) {
                    any = training->InCreaseTrainingStatLevel_Push(type) || any;
                    // Lets time pass between two pushes, as it does while a button is held down.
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
                // One roll in eight of one number in 25 makes about 15 resets in the whole run at
                // most on average, so levels have time to build up in between. A reset is not sent
                // while an enhancement is in flight.
                if (pick(8) == 0 && !enhance->InFlight()) {
                    enhance->API_Knight_Enhance_InitRequest();
                    ++done["enhance reset"];
                }
                break;
            // Asks for the next step whether or not the hero is ready for it. No count is kept;
            // the step reached is checked after the loop.
            case 6: promo->OpenPlayerPromo(promo->GetCurrentPromoStep() + 1); break;
            case 7: promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(1 + pick(3)); break;
            case 8:
                if (PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
                    slots && !slots->empty()) {
                    auto slot = slots->begin();
                    std::advance(slot, pick(static_cast<int>(slots->size())));
                    // A changed lock reaches the server with the next ability roll, which sends
                    // the list of locked slots.
                    promo->SetToggleLockPromoAbilitySlot(slot->second);
                }
                break;
            default: promo->PlayPromoAbilityGacha(); break;
        }
        // Replies come sometimes at once and sometimes after a few more actions.
        if (pick(3) != 0) Deliver();
        // Runs 0 to 19 frames, under a third of a second. Frames also poll the HTTP client, so its
        // requests can be answered while those in `pending` still wait, and the two kinds overlap
        // in varying order.
        Frames(pick(20));
    }
    // A queued request reaches the server only in `Deliver`, so the queue must be emptied before
    // the clients are compared. The two seconds of frames let delayed work and HTTP replies
    // finish, and the second call delivers what they queued.
    Deliver();
    Frames(120);
    Deliver();

    // The run reached every kind of action at least once.
    for (const char* kind : {"training tap",      "training hold",     "enhance tap",
                             "enhance hold",      "enhance reset",     "draw",
                             "best pick",         "combine",           "equipment enhance",
                             "set level-up",      "skill enhance",     "ally enhance",
                             "party level-up",    "level reward",      "skill slot set",
                             "skill slot unset",  "skill page change", "skill missing page",
                             "ally slot set",     "ally slot unset",   "ally page change",
                             "ally missing page", "skill combine",     "slot bought"})
        EXPECT_GT(done[kind], 0) << kind;
    EXPECT_GT(promo->GetCurrentPromoStep(), 0);
    // The run's own draws follow the chart too, where a group has cards enough to tell.
    EXPECT_GE(ExpectDrawsFollowTheChart(300), 1);
    // A passive skill keeps the bonus of the level it had when placed, while a fresh login places it
    // at its level now; the run does not end with a passive enhanced since it was placed.
    Held first = Hold();
    // Destroys the first application, so `first` has to be taken before this. The server and the
    // preference folder belong to the fixture and live on, which gives the second client the same
    // store to log in to.
    MakeClient();
    LogInAndHandOver();
    Held fresh = Hold();

    // Covers the cost items the fixture gathered, not the whole wallet.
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
    EXPECT_EQ(first.deckState, fresh.deckState);
    // Stops here when the sizes differ, because the lookup below would add a missing stat as zero.
    ASSERT_EQ(first.stats.size(), fresh.stats.size());
    // The tolerance grows with the value, as floating-point sums may differ slightly when added in
    // another order: 0.5 may be off by 0.000001, and 2,000,000 by 2.
    for (const auto& [stat, value] : first.stats)
        EXPECT_NEAR(value, fresh.stats[stat], 1e-6 * std::max(1.0, std::abs(value))) << "stat " << stat;
}

/// Draws through the server client, many cards of each kind, follow the chart's weights; the same
/// cards would not pass for an even table.
TEST_F(GrowthRun, DrawnCardsFollowTheChartWeights) {
    std::map<int, const GachaCostData*> largest;  // gacha type -> the paid row with the most cards
    // A type seen for the first time gets a null pointer from the lookup, which the test takes as
    // "none yet". The comparison is strict, so of rows with 10, 30 and 30 cards the first with 30
    // is kept.
    for (const GachaCostData& row : gachas->GetGachaCostDatas())
        if (row.CostTypeNameEnum == CostTypeName::Item &&
            (!largest[row.GachaTypeEnum] || largest[row.GachaTypeEnum]->GachaCount < row.GachaCount))
            largest[row.GachaTypeEnum] = &row;
    for (int type : {11, 20, 30}) {
        // The loop below dereferences the row, so a type without a paid row must end the test
        // here.
        ASSERT_TRUE(largest[type]) << type;
        for (int draw = 0; draw < 100; ++draw) {
            GachaDataManager::Instance()->PlayGacha(*largest[type]);
            // Replies of the server client arrive on a frame, and with them the cards that the
            // listeners count.
            Frames(1);
        }
    }
    // Groups are split by gacha level as well as type, and those under 500 cards are passed over.
    // The fit of each checked group is tested inside the call.
    EXPECT_GE(ExpectDrawsFollowTheChart(500), 3);

    for (int type : {20, 30}) {
        // If no card was drawn at level 1, this is an empty map; its statistic is then 0, and the
        // check below fails.
        const std::map<int, int>& counts = drawn[{type, 1}];
        std::map<int, double> even = ChartWeights(type, 1);
        // With equal weights, 400 cards over four rows are expected to fall 100 to each. Counts of
        // 250, 100, 40 and 10 would give a statistic of 342 against a limit of about 16.5, so the
        // even table is refused.
        for (auto& [row, weight] : even) weight = 1;
        const DrawFit fit = FitDraws(counts, even);
        EXPECT_GT(fit.chiSquare, fit.Limit()) << "gacha " << type << " is told apart from an even table";
    }
}

}  // namespace
}  // namespace Varnholt::test
