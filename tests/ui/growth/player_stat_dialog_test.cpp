// The hero's growth dialog over the shipped charts: it reopens on the page it was left on, the header's
// level is written on entry and the name literally, the stat list keeps the gear's place while it is open
// (also across a closing) and gives it back when it closes, the worn cards are refilled on every entry and
// follow an equip, training rows tap, hold and release at the hold threshold as the push button rules, a
// hold that reaches the maximum ends there and sends what it raised, the reroll warns before it would
// replace an ability of the highest rarity and shows its overlay when no price row is left, and abilities
// and their rates read as a name and a value, with a percent for percent stats.

#include <gtest/gtest.h>

#include "app/messages/collection_messages.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/records/growth_records.h"
#include "net/records/server_data.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "player/player_enhance_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/growth/stats/ui_player_promo_ability_element.h"

namespace Varnholt::player_stat_dialog_test {

// Drives the hero's growth dialog from outside, by object path: the tests open it with a bus
// message, press its controls and read back texts and visibility. Player state is set straight in
// the data managers, and requests are caught by replacing the managers' send functions, so the
// counts and slot lists can be checked without a server. A test that sends twice first answers the
// earlier request by hand and lets the send gap pass.
constexpr std::string_view kContent = "PlayerStatDialog/View/Window/Frame/Content";

// For paths below the content only. The dialog's own close button, the warning and the rates popup
// lie outside it, so their paths are written in full.
std::string In(std::string_view path) { return std::string(kContent) + "/" + std::string(path); }

class PlayerStatDialogTest : public test::BattleHudFixture {
protected:
    // Opening goes by the dialog's name over the bus; the frame after it lets the entry finish
    // before anything is read.
    void Open() {
        app->GetBus().Send(std::string("PlayerStatDialog"), UI::Event::ShowDialogMsg(false));
        Frames(1);
    }
    /// The first training row's push button (attack).
    UIPushBtn* AttackButton() const {
        return Part<UIPushBtn>(In("Pages/Training/List/Viewport/Content/TrainingRow1/Upgrade"));
    }
};

TEST_F(PlayerStatDialogTest, ReopensOnTheLastPageWithTheLevelAndTheNameAsTyped) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    // Written straight into the container, which sends no level message, so the header can only be
    // right if the entry itself reads the level.
    player->Container().PlayerLevel = 27;
    // The name carries colour tags on purpose: read as markup they would vanish from the label and
    // colour the x.
    player->SetPlayerName("Rook <#FF0000FF>x</color>");
    app->GetBus().Send(Event::RefreshNickNameMsg{});
    Open();
    EXPECT_EQ(Text(In("Card/Level")), "Lv.27") << "written on entry, with no level message";
    auto* name = Part<engine::Label>(In("Card/Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), "Rook <#FF0000FF>x</color>");
    EXPECT_TRUE(name->Literal()) << "a name is never read as markup";

    EXPECT_TRUE(Visible(In("Pages/Training")));
    Click(In("Tabs/Enhance"));
    EXPECT_TRUE(Visible(In("Pages/Enhance")));
    EXPECT_FALSE(Visible(In("Pages/Training")));
    Click("PlayerStatDialog/View/Window/Frame/Close");
    EXPECT_FALSE(Visible("PlayerStatDialog/View"));
    Open();
    // Open names no page, so the dialog itself has to remember Enhance across the closing.
    EXPECT_TRUE(Visible(In("Pages/Enhance"))) << "the page shown when it was closed";
    EXPECT_FALSE(Visible(In("Pages/Training")));
}

// The stat list and the gear share one place on the card, so exactly one of them may show. The
// closing in the middle matters because entering again refills the gear and could bring it back
// under the open list.
TEST_F(PlayerStatDialogTest, TheStatListKeepsTheGearsPlaceAcrossAClosingAndGivesItBackWhenClosed) {
    Open();
    Click(In("Card/StatList"));
    EXPECT_TRUE(Visible(In("Card/Stats")));
    EXPECT_FALSE(Visible(In("Card/Gear")));
    // Closed with the list open: it opens again on the list, with the gear still out of its way.
    Click("PlayerStatDialog/View/Window/Frame/Close");
    Open();
    EXPECT_TRUE(Visible(In("Card/Stats")));
    EXPECT_FALSE(Visible(In("Card/Gear")));
    Click(In("Card/Stats/Close"));
    EXPECT_FALSE(Visible(In("Card/Stats")));
    EXPECT_TRUE(Visible(In("Card/Gear")));
}

// Sets only the id, a count of one and the level; the other fields keep their defaults.
EquipDataInfo_ServerData Piece(int id, int level) {
    EquipDataInfo_ServerData piece;
    piece.equip_id = id;
    piece.equip_count = 1;
    piece.equip_level = level;
    return piece;
}

TEST_F(PlayerStatDialogTest, WornCardsAreRefilledOnEveryEntryAndFollowAnEquip) {
    // Shipped ids: 1000 * (kind + 1) + 100 * rarity + 10 * star.
    EquipDataManager& equipment = *EquipDataManager::Instance().GetIfAlive();
    // By the id scheme above, 1110 and 1120 are the same kind and rarity with one and two stars,
    // while 6110 is of kind 5. All three are owned, but only those in the id list on the next line
    // are worn.
    equipment.RefreshEquipInfo({Piece(1110, 3), Piece(1120, 1), Piece(6110, 2)});
    equipment.RefreshEquipIdList({{0, 0, 1110}});
    Open();
    EXPECT_TRUE(Visible(In("Card/Gear/Sword/Card")));
    EXPECT_EQ(Text(In("Card/Gear/Sword/Card/Face/Level")), "Lv.3");
    EXPECT_FALSE(Visible(In("Card/Gear/Ring/Card"))) << "no ring is worn";

    Click("PlayerStatDialog/View/Window/Frame/Close");
    // Changes the worn piece's level while the dialog is closed, with no equip message, so the
    // card is right only if entry refills it.
    equipment.RefreshEquipInfo({Piece(1110, 9)});
    Open();
    EXPECT_EQ(Text(In("Card/Gear/Sword/Card/Face/Level")), "Lv.9") << "a level gained while closed shows on entry";

    // The worn list changes before the message goes out, because the message announces a change
    // that is already in the data.
    equipment.RefreshEquipIdList({{0, 0, 1120}});
    app->GetBus().Send(Event::ChangeEquipElementMsg{EquipTypeName::Sword, 1110, 1120});
    EXPECT_EQ(Text(In("Card/Gear/Sword/Card/Face/Level")), "Lv.1");
    // No chart row has the id 999999, so the card must keep the piece it shows instead of going
    // blank or failing on a missing row.
    app->GetBus().Send(Event::ChangeEquipElementMsg{EquipTypeName::Sword, 1120, 999999});
    EXPECT_EQ(Text(In("Card/Gear/Sword/Card/Face/Level")), "Lv.1") << "an id with no row changes nothing";
    EXPECT_FALSE(Visible(In("Card/Gear/Ring/Card")));
}

// Covers the three ways a press can end: before the delay it is a tap and sends one level, exactly
// at the delay it sends nothing, and after a hold it sends the sum of the levels raised.
TEST_F(PlayerStatDialogTest, ATapSendsOneLevelAndAReleaseAtTheThresholdSendsNothing) {
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    player->SetServerOperStatValue(StatType::UpgradeCost, 100);
    // Far more than the test spends, so the balance does not cut the hold below short.
    player->SetGoodsAmount(202, 1e6);
    std::vector<int> counts;
    // The reply callback is left unnamed and never called, so the request stays open until the
    // test hands in the response itself.
    training->sendTraining = [&counts](int, int count, std::function<void(KnightTrainingResponse)>) {
        counts.push_back(count);
    };
    Open();
    UIPushBtn* push = AttackButton();
    ASSERT_NE(push, nullptr);
    Frames(2);  // the button joins its trigger

    // Down and up come with no frame between them, so no time passes and the press counts as a
    // tap.
    push->OnPointDown({});
    push->OnPointUp({});
    EXPECT_EQ(counts, std::vector<int>{1}) << "a tap sends one level at once";
    // Answers the first request; together with the wait on the next line, this clears the way for
    // the later send.
    training->API_Knight_Training_Response(KnightTrainingResponse{});
    Seconds(1);  // past the send gap

    // Released exactly at the delay: no longer a tap, and nothing was pushed, so nothing is paid or sent.
    double gold = player->GetGoodsAmount(202);
    push->OnPointDown({});
    double now = app->GetTime().time;
    // Moves the start of the press back so that exactly the delay has passed, with no need to hit
    // that moment by stepping frames.
    push->m_pointDownStartTime = now - push->m_pointDownDelay;
    // The subtraction above can round so that start plus delay comes out just after now, which
    // would still be a tap. The start is lowered by one representable double at a time until the
    // sum is no longer past now.
    while (push->m_pointDownStartTime + push->m_pointDownDelay > now)
        push->m_pointDownStartTime = std::nextafter(push->m_pointDownStartTime, -1e300);
    push->OnPointUp({});
    EXPECT_EQ(counts, std::vector<int>{1});
    // Gold is compared as well as the sends, because a hold pays as it goes and could charge for a
    // level that is never sent.
    EXPECT_DOUBLE_EQ(player->GetGoodsAmount(202), gold);

    // A real hold pays level by level and sends the whole count on release.
    int before = training->GetCurrentTrainingStatLevel(StatType::ATK);
    push->OnPointDown({});
    Seconds(1);
    // The level rises locally during the hold, before the server has heard of it; the release must
    // then send exactly this difference.
    int raised = training->GetCurrentTrainingStatLevel(StatType::ATK) - before;
    EXPECT_GT(raised, 5);
    EXPECT_EQ(Text(In("Pages/Training/List/Viewport/Content/TrainingRow1/Level/Current")),
              fmt::format("Lv.{}", before + raised))
        << "the row redraws on every step of a hold";
    push->OnPointUp({});
    // Two sends in all, the tap and this hold: the many steps of the hold go out as one request.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.back(), raised);
}

TEST_F(PlayerStatDialogTest, AHoldThatReachesTheMaximumHidesTheButtonAndSendsAtOnce) {
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    const CharEnhanceData* row = enhance->GetCharEnhanceData(StatType::MoveSpeed);
    ASSERT_NE(row, nullptr);
    // Starts two levels short of the maximum, so the hold has exactly two levels to raise and the
    // expected count is 2.
    enhance->AddEnhanceStatLevel(StatType::MoveSpeed, row->CharEnhanceMaxLv - 2);
    PlayerDataManager::Instance()->SetGoodsAmount(102, 1e6);
    std::vector<int> counts;
    enhance->sendEnhance = [&counts](int, int count, std::function<void(KnightEnhanceResponse)>) {
        counts.push_back(count);
    };
    Open();
    Click(In("Tabs/Enhance"));
    // The row objects are named after the chart id, so the path is built from the row and not from
    // its place in the list.
    const std::string path = In(fmt::format("Pages/Enhance/List/Viewport/Content/EnhanceRow{}", row->CharEnhanceID));
    auto* push = Part<UIPushBtn>(path + "/Upgrade");
    ASSERT_NE(push, nullptr);
    Frames(2);  // the button joins its trigger
    push->OnPointDown({});
    Seconds(1);
    EXPECT_EQ(enhance->GetCurrentEnhanceStatLevel(StatType::MoveSpeed), row->CharEnhanceMaxLv);
    EXPECT_FALSE(Visible(path + "/Upgrade")) << "the maximum takes the button's place";
    EXPECT_TRUE(Visible(path + "/MaxMark"));
    // Checked before the release below: the send has to come from the button being hidden, since a
    // player may keep the finger down long after the maximum.
    EXPECT_EQ(counts, std::vector<int>{2}) << "hiding the held button ends the hold, which sends the two levels";
    EXPECT_EQ(Text(path + "/Upgrade/Price"), "MAX");
    // The hold is already over, so this late release must be neither a tap nor a second send of
    // the same two levels.
    push->OnPointUp({});
    EXPECT_EQ(counts.size(), 1u) << "the release after the hold ended sends nothing more";
}

TEST_F(PlayerStatDialogTest, TheRerollHasNoPriceOnceEveryPriceRowIsLockedAway) {
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    // The step is set before the slots are built on the next line, because the step decides which
    // slots are open and can be locked.
    promo->SetLoginPromoData(20, 1);
    promo->InitPromoAbilitySlotInfo();
    PlayerDataManager::Instance()->SetGoodsAmount(301, 1e6);
    Open();
    Click(In("Tabs/Ability"));
    // The gems were set directly, so the price is asked to redraw here; this gives the normal
    // state to compare with.
    app->GetBus().Send(Event::RefreshPromoAbilityGachaPriceMsg{});
    EXPECT_TRUE(Visible(In("Pages/Ability/Reroll/Price")));
    EXPECT_FALSE(Visible(In("Pages/Ability/Reroll/Lock")));
    PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
    ASSERT_NE(slots, nullptr);
    // This is a toggle, so it locks the slots only because they start unlocked; a second pass
    // would open them again.
    for (auto& [id, slot] : *slots) promo->SetToggleLockPromoAbilitySlot(slot);
    Frames(1);
    // With no slot left to reroll there is no price row, and null is the regular answer, so the
    // page must show its lock overlay instead of reading a price.
    EXPECT_EQ(promo->GetPromoAbilityGaChaPriceData(), nullptr);
    EXPECT_FALSE(Visible(In("Pages/Ability/Reroll/Price")));
    EXPECT_TRUE(Visible(In("Pages/Ability/Reroll/Lock")));
    EXPECT_FALSE(AttackButton() == nullptr);
}

TEST_F(PlayerStatDialogTest, AnOpenSlotOfTheHighestRarityWarnsBeforeARerollAndALockedOneDoesNot) {
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    // Slot 3 opens at step 3, as the next test shows, so step 2 leaves slots 1 and 2 for the
    // reroll.
    promo->SetLoginPromoData(2, 1);
    promo->InitPromoAbilitySlotInfo();
    int attack = PlayerDataManager::Instance()->GetPlayerStatData(StatType::ATK)->CharStatID;
    PromoAbilityInfo_ServerData best;
    best.promo_ability_deck_id = 1;
    best.promo_ability_slot_id = 1;
    // Asked of the manager instead of written as a number, so the test follows the chart if a
    // rarity is added.
    best.promo_ability_rarity = promo->HighestPromoAbilityRarity();
    best.stat_id = attack;
    best.stat_value = 30;
    // A copy that differs only in slot and rarity, so the warning can come from nothing but the
    // rarity of slot 1.
    PromoAbilityInfo_ServerData plain = best;
    plain.promo_ability_slot_id = 2;
    plain.promo_ability_rarity = 1;
    promo->RefreshPromoAbility({best, plain});
    PlayerDataManager::Instance()->SetGoodsAmount(301, 1e6);
    struct Sent {
        std::vector<int> rerolls, locks;
    };
    std::vector<Sent> sent;
    // Keeps the rerolled and the locked slots of each request apart, since the checks below depend
    // on which list a slot lands in.
    promo->sendAbilityGacha = [&sent](int, const std::vector<int>& rerolls, const std::vector<int>& locks,
                                      std::function<void(KnightPromoAbilityGachaResponse)>) {
        sent.push_back({rerolls, locks});
    };
    Open();
    Click(In("Tabs/Ability"));
    auto* reroll = Part<UIPushBtn>(In("Pages/Ability/Reroll"));
    ASSERT_NE(reroll, nullptr);
    Frames(2);  // the button joins its trigger
    // The frame after the release gives the warning time to open before it is looked for.
    auto tap = [&] {
        reroll->OnPointDown({});
        reroll->OnPointUp({});
        Frames(1);
    };
    const std::string warning = "PlayerStatDialog/View/Warning";

    tap();
    EXPECT_TRUE(Visible(warning));
    EXPECT_TRUE(sent.empty()) << "the warning asks first";
    Click(warning + "/Window/Frame/Content/Cancel");
    EXPECT_FALSE(Visible(warning));
    EXPECT_TRUE(sent.empty()) << "cancel rerolls nothing";

    tap();
    Click(warning + "/Window/Frame/Content/OK");
    EXPECT_FALSE(Visible(warning));
    ASSERT_EQ(sent.size(), 1u);
    // After the OK both slots are rerolled, the best one included; the warning asks but does not
    // lock anything.
    EXPECT_EQ(sent[0].rerolls, (std::vector<int>{1, 2}));
    // Answers the request before the next tap, which otherwise would come while the first is still
    // open.
    promo->API_Skill_Promo_Ability_GachaResponse(KnightPromoAbilityGachaResponse{});
    Seconds(1);  // past the send gap

    // Locked, the best ability is kept, so the reroll goes at once.
    Click(In("Pages/Ability/List/Viewport/Content/AbilitySlot1/LockBtn"));
    tap();
    EXPECT_FALSE(Visible(warning));
    ASSERT_EQ(sent.size(), 2u);
    // Slot 1 has moved to the lock list, so only the plain slot 2 is rerolled and there is nothing
    // left to warn about.
    EXPECT_EQ(sent[1].rerolls, std::vector<int>{2});
    EXPECT_EQ(sent[1].locks, std::vector<int>{1});
}

TEST_F(PlayerStatDialogTest, OnlyTheNextPaidStepLightsAndASlotAboveTheStepKeepsItsLock) {
    engine::Ref<PlayerPromoDataManager> promo = PlayerPromoDataManager::Instance();
    promo->SetLoginPromoData(1, 1);
    promo->InitPromoAbilitySlotInfo();
    app->GetBus().Send(Event::RefreshPromoAbilityUIMsg{});
    Open();
    // A missing image gives -1 in all four parts, which is no real colour, so the check on step 2
    // fails instead of crashing on a null pointer.
    auto colour = [this](int step) {
        auto* image = Part<engine::Image>(In(fmt::format("Pages/Promo/List/Viewport/Content/PromoRow{}/Apply", step)));
        return image ? image->colour : glm::vec4(-1);
    };
    // Enough stones for steps 2 and 3 (100 and 200): only step 2 is next.
    PlayerDataManager::Instance()->SetGoodsAmount(301, 500);
    app->GetBus().Send(Event::RefreshPromoStonMsg{});
    Click(In("Tabs/Promo"));
    EXPECT_FALSE(Visible(In("Pages/Promo/List/Viewport/Content/PromoRow1/Apply"))) << "a step already taken";
    // A step already taken shows neither the button nor the maximum mark.
    EXPECT_FALSE(Visible(In("Pages/Promo/List/Viewport/Content/PromoRow1/MaxMark")));
    EXPECT_EQ(colour(2), glm::vec4(1, 1, 1, 1));
    EXPECT_NE(colour(3), glm::vec4(1, 1, 1, 1)) << "two steps ahead stays in the disabled colour";
    EXPECT_TRUE(RedDotManager::Instance()->GetMyRedDotState(ContentDetailList::CharacterPromo));

    // Slot 3 opens at step 3: its lock does nothing yet.
    Click(In("Tabs/Ability"));
    PromoAbilitySlots* slots = promo->GetCurrentPromoAbilityPage_SlotInfos();
    ASSERT_NE(slots, nullptr);
    // The slot is in the map although it is not open yet, so being listed does not mean that it
    // can be used.
    ASSERT_NE(slots->find(3), slots->end());
    EXPECT_FALSE(Visible(In("Pages/Ability/List/Viewport/Content/AbilitySlot3/LockBtn")));
    EXPECT_TRUE(Visible(In("Pages/Ability/List/Viewport/Content/AbilitySlot3/Needs")));
    // The refusal must come from the manager as well; hiding the lock button alone would not stop
    // another caller.
    EXPECT_FALSE(promo->SetToggleLockPromoAbilitySlot(slots->find(3)->second));
    EXPECT_TRUE(Visible(In("Pages/Ability/List/Viewport/Content/AbilitySlot1/LockBtn"))) << "an opened slot, empty";
    EXPECT_FALSE(Visible(In("Pages/Ability/List/Viewport/Content/AbilitySlot1/Ability")));
}

TEST_F(PlayerStatDialogTest, AbilitiesAndTheirRatesReadAsNameAndValueWithAPercentForPercentStats) {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    const CharStatData* attack = player->GetPlayerStatData(StatType::ATK);
    const CharStatData* critical = player->GetPlayerStatData(StatType::CriticalRate);
    ASSERT_TRUE(attack && critical);
    // Pins down one percent stat and one plain value, so that the two texts below go through
    // different formats.
    ASSERT_EQ(critical->StatDataSortType, StatDataSortType::Percent);
    ASSERT_EQ(attack->StatDataSortType, StatDataSortType::Value);
    EXPECT_EQ(PromoAbilityText(*critical, 12.5), "Critical Chance 12.5%");
    // 1800 is 1.800 thousands, and the letter A stands for the thousand.
    EXPECT_EQ(PromoAbilityText(*attack, 1800), "Attack 1.800A") << "a value in the letter form";

    Open();
    Click(In("Tabs/Ability"));
    Click(In("Pages/Ability/Rates"));
    engine::GameObject* blocks = Global("PlayerStatDialog/View/Rates/Window/Frame/Content/Blocks/Viewport/Content");
    ASSERT_NE(blocks, nullptr);
    ASSERT_FALSE(blocks->Children().empty());
    engine::GameObject& first = *blocks->Children().front();
    auto* name = first.Find("Name") ? first.Find("Name")->GetComponent<engine::Label>() : nullptr;
    ASSERT_NE(name, nullptr);
    // The block's heading carries the percent sign because it gives a chance, whatever the stats
    // in its lines are.
    EXPECT_TRUE(name->Text().ends_with("(%)")) << name->Text();
    engine::GameObject* lines = first.Find("Lines");
    ASSERT_TRUE(lines && !lines->Children().empty());
    std::string line = lines->Children().front()->GetComponent<engine::Label>()->Text();
    // Each line gives a range, so the separator between the lowest and the highest value is looked
    // for and not the chart's numbers.
    EXPECT_NE(line.find(" ~ "), std::string::npos) << line;
}

}  // namespace Varnholt::player_stat_dialog_test
