// Promotion and its abilities: the step request, the analytics report, slots, locks, the reroll price,
// deck changes and the bonuses that follow the selected deck.

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace Varnholt::test {
namespace {

// Adds promotion helpers to the shared fixture. Outgoing requests land in sent, and an answer runs
// only when the test calls the captured promoReply, rerollReply or deckReply, so everything
// between a request and that call happens while the request is in flight.
class PlayerPromoTest : public PlayerFixture {
protected:
    /// The three decks, the given step, and the ability records.
    void Login(int step, int page, std::vector<PromoAbilityInfo_ServerData> abilities) {
        // Tests of the step request need only this first call. Whatever reads slots or ability
        // bonuses goes through all three, in this order.
        promo->SetLoginPromoData(step, page);
        promo->InitPromoAbilitySlotInfo();
        promo->RefreshPromoAbility(abilities);
    }
    // In the tests below statId 1 raises ATK and 3 raises HP. The deck and the slot together name
    // the place a record fills.
    static PromoAbilityInfo_ServerData Ability(int deck, int slot, int statId, double value, bool locked = false) {
        return PromoAbilityInfo_ServerData{1, deck, slot, 4, statId, value, locked};
    }
    // Reads 1000 while no bonus applies, so 1040 means that the selected deck gives 40.
    double Atk() { return player->GetOutPutStatValue(StatType::ATK); }
};

TEST_F(PlayerPromoTest, OnlyThePaidNextStepIsAskedForAndOnlyOnceAtATime) {
    promo->SetLoginPromoData(1, 1);
    player->SetGoodsAmount(Items::StoneChar, 300);
    promo->OpenPlayerPromo(3);
    promo->OpenPlayerPromo(9);
    EXPECT_TRUE(sent.empty()) << "two steps up, and a step without a row";
    CharPromoData unset;  // cost item and count left at -1: an unknown item must not pass for paid
    unset.CharPromoID = 2;
    // The step check passes because 2 follows 1. Only the price check refuses the unset row, so
    // both have to be asked before a request goes out.
    EXPECT_TRUE(promo->CheckStep_PlayerPromoStep(unset));
    EXPECT_FALSE(promo->CheckPrice_PlayerPromoStep(unset));
    player->SetGoodsAmount(Items::StoneChar, 199);
    promo->OpenPlayerPromo(2);
    EXPECT_TRUE(sent.empty()) << "one stone short";
    // The exact price is enough: 199 is refused and 200 sends.
    player->SetGoodsAmount(Items::StoneChar, 200);
    promo->OpenPlayerPromo(2);
    promo->OpenPlayerPromo(2);
    EXPECT_EQ(sent, (std::vector<Sent>{{2, 1}}));
    EXPECT_EQ(player->GetPromoSton(), 200) << "nothing is spent locally";

    // An error reply only lifts the flag.
    KnightPromoResponse refusal;
    refusal.error_code = 4;
    // The refusal carries a knight at step 2 on purpose. The error code has to win over the
    // payload, so the step stays 1.
    refusal.knight = KnightInfo_ServerData{};
    refusal.knight->char_promo_id = 2;
    promoReply(refusal);
    EXPECT_EQ(promo->GetCurrentPromoStep(), 1);
    // No time passes before this call: a step request waits for its reply alone, unlike the reroll
    // and the deck change.
    promo->OpenPlayerPromo(2);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(PlayerPromoTest, TheReplySetsTheStepAndReportsFormerUsedAndKeptAmounts) {
    promo->SetLoginPromoData(3, 1);
    player->SetGoodsAmount(Items::StoneChar, 500);
    promo->OpenPlayerPromo(4);
    // Stops the test when no request was captured, since the reply below needs a callback to run.
    ASSERT_TRUE(promoReply);
    std::vector<double> log;
    player->links.sendPromoLog = [&log](int item, double former, double used, double kept) {
        log = {static_cast<double>(item), former, used, kept};
    };
    // Count returns a reference that goes on counting, so it is taken before the reply and read
    // after it.
    int& ui = Count<Event::RefreshPromoUIMsg>();
    int& abilityUi = Count<Event::RefreshPromoAbilityUIMsg>();
    KnightPromoResponse reply;
    reply.knight = KnightInfo_ServerData{};
    reply.knight->char_promo_id = 4;
    // This sets the ATK base rather than a bonus: 1200 replaces 1000, it does not make 2200.
    reply.knight_stat_list = {{1, 1, 1200}};
    reply.item_list = {{Items::StoneChar, 200}};
    promoReply(reply);
    EXPECT_EQ(promo->GetCurrentPromoStep(), 4);
    EXPECT_EQ(Atk(), 1200);
    // 500 held before and 200 after give 300 used. The former amount must be read before item_list
    // reaches the wallet, which holds 200 from then on.
    EXPECT_EQ(log, (std::vector<double>{Items::StoneChar, 500, 300, 200}));
    EXPECT_EQ(ui, 1);
    EXPECT_EQ(abilityUi, 1);
    EXPECT_FALSE(promo->PromoInFlight());
}

TEST_F(PlayerPromoTest, SlotsOpenWithTheStepAndOnlyOpenSlotsTakeLocks) {
    Login(2, 1, {});
    PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
    ASSERT_NE(slots, nullptr);
    // One slot per promotion step: the price chart gives three, the promotion chart a fourth.
    std::vector<int> ids;
    for (const auto& [id, slot] : *slots) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    // At step 2, slot 2 is the last open one. Slot 3 is in the map already but stays closed.
    EXPECT_TRUE(promo->IsOpenSlot(slots->find(2)->second));
    // Taken by reference, so the check after the refused toggle looks at the stored slot and not
    // at a copy.
    PromoAbliltySlotInfo& third = slots->find(3)->second;
    EXPECT_FALSE(promo->SetToggleLockPromoAbilitySlot(third));
    EXPECT_FALSE(third.IsLock);
    EXPECT_EQ(promo->HighestPromoAbilityRarity(), 6);
}

TEST_F(PlayerPromoTest, TheRerollPriceCountsLockedOpenSlotsAndAllLockedSendsNothing) {
    Login(2, 1, {});
    PromoAbilitySlots& slots = *promo->GetCurrentPromoAbilityPage_SlotInfos();
    int& prices = Count<Event::RefreshPromoAbilityGachaPriceMsg>();
    const auto& rows =
        TableManager::Instance()->GetTableClass<CharPromoAbilityLocalChart>()->GetPlayerGradeAbilityData_List();
    // Compared by address: the price must be the chart's own row. The number of locked open slots
    // is the index, so no lock gives rows[0], one gives rows[1] and both give rows[2].
    EXPECT_EQ(promo->GetPromoAbilityGaChaPriceData(), &rows[0]);
    ASSERT_TRUE(promo->SetToggleLockPromoAbilitySlot(slots.find(1)->second));
    EXPECT_EQ(prices, 1);
    EXPECT_EQ(promo->GetPromoAbilityGaChaPriceData(), &rows[1]);

    promo->PlayPromoAbilityGacha();
    // Slot 3 is closed at step 2 and appears in neither list. The locked slot 1 travels only in
    // the lock list.
    EXPECT_EQ(rerollSlots, std::vector<int>{2});
    EXPECT_EQ(rerollLocks, std::vector<int>{1});
    ASSERT_TRUE(rerollReply);
    int missions = 0;
    // Despite its name, missions keeps the last mission type and not a count.
    player->links.doGuideMission = [&missions](int type) { missions = type; };
    KnightPromoAbilityGachaResponse reply;
    reply.knight_promo_ability_list = {Ability(1, 2, 1, 40)};
    reply.item_list = {{Items::FreeGem, 5}};
    rerollReply(reply);
    EXPECT_EQ(Atk(), 1040);
    EXPECT_EQ(player->GetDia(), 5);
    EXPECT_EQ(missions, 29);

    ASSERT_TRUE(promo->SetToggleLockPromoAbilitySlot(slots.find(2)->second));
    // A full second is past the half-second wait between rerolls, so only the locks can hold back
    // the next request.
    Seconds(1);
    rerollSlots.clear();
    promo->PlayPromoAbilityGacha();
    EXPECT_TRUE(rerollSlots.empty()) << "every open slot is locked";
    EXPECT_EQ(promo->GetPromoAbilityGaChaPriceData(), &rows[2]);
}

TEST_F(PlayerPromoTest, RerollsWaitForTheirReplyAndHalfASecond) {
    Login(1, 1, {});
    promo->PlayPromoAbilityGacha();
    promo->PlayPromoAbilityGacha();
    EXPECT_EQ(sent.size(), 1u);
    // An empty reply is enough to end the wait for an answer. From here on time is the only limit.
    rerollReply(KnightPromoAbilityGachaResponse{});
    promo->PlayPromoAbilityGacha();
    EXPECT_EQ(sent.size(), 1u) << "within half a second";
    Seconds(0.6);
    promo->PlayPromoAbilityGacha();
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(PlayerPromoTest, ADeckChangeMovesTheBonusesAndIsLimitedToOneASecond) {
    Login(3, 1, {Ability(1, 1, 1, 100), Ability(1, 2, 3, 50), Ability(2, 1, 1, 30), Ability(3, 1, 1, 900)});
    // Deck 1 is selected, so ATK is 1000 + 100 and HP is 500 + 50. The 30 and the 900 of the other
    // decks are stored without counting.
    EXPECT_EQ(Atk(), 1100);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::HP), 550);

    promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(1);
    promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(7);
    EXPECT_TRUE(sent.empty()) << "the selected deck, and a deck that is not there";
    promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(2);
    ASSERT_EQ(sent.size(), 1u);
    KnightPromoAbilityDeckChoiceResponse reply;
    reply.knight = KnightInfo_ServerData{};
    reply.knight->promo_ability_deck_id = 2;
    deckReply(reply);
    EXPECT_EQ(promo->GetCurrentPromoAbilitySlotPage(), 2);
    // Deck 1's 100 comes off and deck 2's 30 goes on: 1000 + 30. Deck 2 has no HP ability, so HP
    // falls back to its base of 500.
    EXPECT_EQ(Atk(), 1030);
    EXPECT_EQ(player->GetOutPutStatValue(StatType::HP), 500);

    promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(1);
    EXPECT_EQ(sent.size(), 1u) << "within a second of the last change";
    Seconds(1.1);
    promo->API_Skill_Promo_Ability_Deck_ChoiceRequest(1);
    EXPECT_EQ(sent.size(), 2u);

    // A reroll reply for another deck only stores that deck's values.
    promo->RefreshPromoAbility({Ability(3, 1, 1, 5)});
    // The request for deck 1 is still unanswered, so deck 2 stays selected and the 5 stored for
    // deck 3 adds nothing.
    EXPECT_EQ(Atk(), 1030);
}

TEST_F(PlayerPromoTest, ABonusNeverGoesBelowZeroAndAnUnknownStatCarriesNone) {
    Login(1, 1, {Ability(1, 1, 1, 100)});
    PromoAbliltySlotInfo larger{1, 1, 250, 4, false};
    // Taking 250 from a bonus of 100 stops at 0, so ATK shows its base of 1000 and not 850.
    promo->DeCreaseGachaStatElementValue(larger);
    EXPECT_EQ(Atk(), 1000);
    promo->InCreaseGachaStatElementValue(PromoAbliltySlotInfo{1, 99, 50, 4, false});
    EXPECT_EQ(Atk(), 1000);
    promo->InCreaseGachaStatElementValue(PromoAbliltySlotInfo{1, 1, 20, 4, false});
    // The 20 is added to 0 and not to a remembered -150, which would give 870.
    EXPECT_EQ(Atk(), 1020);
}

}  // namespace
}  // namespace Varnholt::test
