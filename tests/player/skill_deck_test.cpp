// The skill deck in battle, on a stepped clock and scripted replies: cooldowns, ready order and auto
// mode, buffs and their stacks, placing and moving skills, the set and unset requests, page changes,
// and opening and buying slots.

#include "player/decks/skill_slot_manager.h"

#include <functional>

#include "net/records/growth_records.h"
#include "player/deck_fixture.h"

namespace Varnholt::test {
namespace {

// Drives the battle skill deck through its public calls and checks which skill comes next, which
// bonuses are in force and which requests are sent. The fixture replaces the deck's outgoing links
// with lambdas that read or write its own members, so a test sets `heroAllows` or `gems` before a
// step and reads `bonus`, `releases` and `hpPaid` after it. A test first calls Build, which fills
// storage and then the slots, and then either lets cooldowns run on the stepped clock or ends them
// with AllReady. Replies are given by hand, so a test can act between a request and its answer.
class SkillDeckTest : public DeckFixture {
protected:
    SkillDeckTest() {
        // The pointer is used without a check from the next line on, so the base fixture must have
        // the manager alive before this constructor body runs.
        deck = SkillSlotManager::Instance().GetIfAlive();
        deck->links.CanCoolTime = [this] { return heroAllows; };
        deck->links.GetPlayerSkillInfo = [](const SkillData&) { return true; };
        // The stack count is assigned, not added, so the deck has to pass the running total on
        // each use for the stacking test to hold.
        deck->links.ApplySkillBuff = [this](const SkillData& s, int stacks) { bonus[s.SkillID] = stacks; };
        // A release counts only if a bonus was there to erase. A second removal of the same skill
        // therefore leaves `releases` as it was, and a count of 1 means exactly one real
        // take-back.
        deck->links.RemoveStatElementValue = [this](const SkillData& s) {
            if (bonus.erase(s.SkillID)) ++releases[s.SkillID];
        };
        deck->links.PlayerHPDeCreasePer_CurrentHP = [this](double fraction) { hpPaid.push_back(fraction); };
        // Item 201 is the only one with a balance here, so a purchase that asked about a different
        // item would find 0 and be turned down.
        deck->links.GetGoodsAmount = [this](int item) { return item == 201 ? gems : 0.0; };
    }
    /// The stored deck and its battle slots, with `open` slots open.
    void Build(int open, const std::vector<SkillSlotInfo_ServerData>& snapshot) {
        // The order matters: the pages must exist before the snapshot is filled in, and the deck's
        // slots are set up from storage after both. The closing frame gives the deck one update.
        // Tests may call Build again to start over with new contents.
        storage->CreateSkillPages(open, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
        storage->RefreshSkillSlot(snapshot);
        deck->InitializeSkillSlot();
        Frames(1);
    }
    static SkillSlotInfo_ServerData At(int page, int slot, int skill) { return {kPlayer, page, slot, skill}; }
    /// Every skill ready at once, as when a battle mode starts.
    void AllReady() {
        // Besides ending cooldowns this drops the stacks of accumulating buffs, so calling it in
        // the middle of a test also resets that part of the deck.
        deck->InitSkill(true);
        Frames(1);
    }
    // Gives -1 when there is no next skill at all. The basic attack counts as a skill and gives
    // its own id, so tests for it compare pointers with DefaultSkill instead.
    int NextId() const { return deck->NextActiveSkill() ? deck->NextActiveSkill()->SkillID : -1; }

    SkillSlotManager* deck = nullptr;
    std::map<int, int> bonus;     // skill id to the stacks applied
    std::map<int, int> releases;  // skill id to the bonuses taken back
    std::vector<double> hpPaid;
    double gems = 0;
};

// With 2 of 5 slots open, slots 1 and 2 are open, slot 3 alone is for sale, and slots 4 and 5 stay
// locked until the one before them is bought.
TEST_F(SkillDeckTest, SlotsOpenUpToTheOpenCountThenOneToBuyThenLocked) {
    Build(2, {At(1, 1, 1)});
    std::vector<SlotState> states;
    for (const SkillSlotData* slot : deck->Slots()) states.push_back(slot->CurrSlotState);
    EXPECT_EQ(states, (std::vector<SlotState>{SlotState::OpenSlot, SlotState::OpenSlot, SlotState::AddSlot,
                                              SlotState::LockSlot, SlotState::LockSlot}));
    EXPECT_EQ(deck->FindSlot(1)->SkillData, Skill(1));
    EXPECT_TRUE(deck->IsEquipState(Skill(1)));
    EXPECT_FALSE(deck->IsEquipState(Skill(2)));

    // From here on skill 2 counts as not owned. Placing it, and placing null, must both leave the
    // slot empty and send nothing, which the unchanged request count shows.
    deck->links.GetPlayerSkillInfo = [](const SkillData& s) { return s.SkillID != 2; };
    const std::size_t sent = http->sent.size();
    deck->ChangeSlotSkill(2, Skill(2));
    deck->ChangeSlotSkill(2, nullptr);
    EXPECT_EQ(deck->FindSlot(2)->SkillData, nullptr) << "a skill the player does not own is ignored";
    EXPECT_EQ(http->sent.size(), sent);
}

TEST_F(SkillDeckTest, AFreshSkillRunsOneWholeEffectiveCooldownAndOnlyWhileTheHeroAllows) {
    struct Case {
        float ratio;
        double readyAfter;
    };
    // The ratio scales the base cooldown: skill 1 has 10 s, so a ratio of 0.5 makes it ready after
    // 5 s.
    for (Case c : {Case{1.0f, 10.0}, Case{0.5f, 5.0}}) {
        SCOPED_TRACE(c.ratio);
        // The case is captured by value because the deck keeps this function after the loop
        // iteration has ended.
        deck->links.GetOutPutCoolTimeRatio = [c] { return c.ratio; };
        // The ratio is refreshed before Build so that the cooldown started there already uses it.
        deck->RefreshCoolTimeRatio(0);
        Build(1, {At(1, 1, 1)});
        Seconds(c.readyAfter - 0.1);
        EXPECT_TRUE(deck->ReadyActiveSkills().empty());
        heroAllows = false;  // idle or dead: the clock runs on, the cooldown is not looked at
        // At ratio 1 the clock now stands at about 9.9 + 0.3 = 10.2 s, past the 10 s cooldown, yet
        // nothing is ready until the hero allows it. One allowed frame is then enough, since the
        // time was not lost.
        Seconds(0.3);
        EXPECT_TRUE(deck->ReadyActiveSkills().empty());
        heroAllows = true;
        Frames(1);
        EXPECT_EQ(deck->ReadyActiveSkills().size(), 1u);
        EXPECT_EQ(NextId(), 1);
        deck->UseSkill(Skill(1));
    }
}

TEST_F(SkillDeckTest, AutoModeTakesBuffsBeforeActivesBeforeTheBasicAttack) {
    // The active skill sits in slot 1 and the buff in slot 2, so the buff coming first can't be
    // explained by slot order.
    Build(3, {At(1, 1, 1), At(1, 2, 3)});
    // Nothing is ready straight after Build because placed skills start on cooldown, so auto mode
    // falls back to the basic attack.
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    AllReady();
    EXPECT_EQ(NextId(), 3);
    deck->UseSkill(Skill(3));
    EXPECT_EQ(NextId(), 1);
    deck->UseSkill(Skill(1));
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    deck->UseSkill(deck->DefaultSkill());
    EXPECT_TRUE(hpPaid.empty());
}

TEST_F(SkillDeckTest, ManualModeKeepsTheBasicAttackUntilAReadySkillIsTapped) {
    Build(3, {At(1, 1, 1), At(1, 2, 2)});
    AllReady();
    deck->OnClick_SkillSlot(2, true);
    EXPECT_EQ(NextId(), 1) << "a tap in auto mode changes nothing";

    // Leaving auto mode drops skill 1 as the next skill although it is still ready; manual mode
    // wants a choice.
    deck->OnClick_AutoTrigger();
    EXPECT_FALSE(deck->IsAutoMode());
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    deck->OnClick_SkillSlot(2, false);
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill()) << "the deck dialog does not choose";
    deck->OnClick_SkillSlot(2, true);
    EXPECT_EQ(NextId(), 2);
    // Using the chosen skill spends the choice. Skill 1 is still ready, but the deck goes back to
    // the basic attack and does not pick it unasked.
    deck->UseSkill(Skill(2));
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    deck->OnClick_SkillSlot(2, true);
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill()) << "a skill cooling down can't be chosen";
}

TEST_F(SkillDeckTest, ABuffWearsOffAfterItsTimeWhetherItsCooldownRunsOrIsOver) {
    // Skill 3 lasts 8 s on a 5 s cooldown, so it is ready again before it wears off; skill 7 lasts 3 s
    // on a 10 s cooldown.
    Build(3, {At(1, 1, 3), At(1, 2, 7)});
    AllReady();
    deck->UseSkill(Skill(3));
    deck->UseSkill(Skill(7));
    EXPECT_EQ(bonus, (std::map<int, int>{{3, 1}, {7, 1}}));
    // At 3.2 s skill 7 has passed its 3 s while its 10 s cooldown still runs, so wearing off must
    // be timed during a cooldown too.
    Seconds(3.2);
    EXPECT_EQ(bonus, (std::map<int, int>{{3, 1}}));
    // At 5.4 s skill 3 is past its 5 s cooldown but short of its 8 s duration: queued again with
    // the old bonus in force.
    Seconds(2.2);
    EXPECT_EQ(deck->ReadyBuffSkills().front(), Skill(3)) << "ready again while still running";
    EXPECT_EQ(bonus.count(3), 1u);
    // At 8.4 s skill 3 has ended too, this time with its cooldown already over. Each bonus is
    // taken back once.
    Seconds(3);
    EXPECT_TRUE(bonus.empty());
    EXPECT_EQ(releases, (std::map<int, int>{{3, 1}, {7, 1}}));
}

TEST_F(SkillDeckTest, AnAccumulatingBuffStacksToItsCountAndWaitsForTheNextBattle) {
    Build(1, {At(1, 1, 4)});
    RecordingSlotView& view = MakeView();
    // The view is attached by hand so that the test can see the full-stack flag the slot passes
    // on.
    deck->FindSlot(1)->SlotElements.push_back(view);
    AllReady();
    for (int use = 1; use <= 3; ++use) {
        // The first use needs no wait after AllReady. Later uses wait 4.1 s, long enough for skill
        // 4 to come off cooldown while stacks remain.
        if (use > 1) Seconds(4.1);
        ASSERT_EQ(NextId(), 4) << "use " << use;
        deck->UseSkill(Skill(4));
        EXPECT_EQ(bonus[4], use);
    }
    EXPECT_TRUE(view.accumMax);
    Seconds(30);
    EXPECT_TRUE(deck->ReadyBuffSkills().empty()) << "full stacks never count down";
    EXPECT_EQ(bonus[4], 3) << "stacks do not wear off";
    // A new battle start is what clears full stacks: the bonus goes, the slot's count returns to 0
    // and the skill can be used again.
    AllReady();
    EXPECT_EQ(bonus.count(4), 0u);
    EXPECT_EQ(deck->FindSlot(1)->ApplyAccumCount, 0);
    EXPECT_EQ(NextId(), 4);
}

TEST_F(SkillDeckTest, ASkillWithAnHpCostTakesItsShareOfCurrentHpEachUse) {
    Build(1, {At(1, 1, 6)});
    AllReady();
    deck->UseSkill(Skill(6));
    // Resets the cooldown so that the skill can be used a second time without stepping the clock.
    AllReady();
    deck->UseSkill(Skill(6));
    deck->UseSkill(deck->DefaultSkill());
    // The link receives a fraction, 0.1 for 10 %, not an amount of HP. The basic attack adds no
    // third entry.
    EXPECT_EQ(hpPaid, (std::vector<double>{0.1, 0.1}));
}

TEST_F(SkillDeckTest, AMoveIntoAnOccupiedSlotTakesTheOccupantOutOfTheDeck) {
    Build(3, {At(1, 1, 1), At(1, 2, 5)});
    AllReady();
    ASSERT_EQ(NextId(), 1);
    EXPECT_EQ(bonus[5], 1) << "a passive counts from its placing";
    // Skill 5 moves from slot 2 to slot 1. Skill 1 leaves the ready queue along with the deck, or
    // auto mode could still pick a skill that is no longer placed.
    deck->ChangeSlotSkill(1, Skill(5));
    EXPECT_FALSE(deck->IsEquipState(Skill(1)));
    EXPECT_TRUE(deck->ReadyActiveSkills().empty());
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    EXPECT_EQ(deck->FindSlot(2)->SkillData, nullptr) << "no swap";
    EXPECT_EQ(bonus[5], 1);

    deck->ChangeSlotSkill(1, Skill(2));
    // The total is 1 after both changes, so the earlier move took nothing back; only replacing the
    // passive ends its bonus.
    EXPECT_EQ(releases[5], 1);
    EXPECT_EQ(bonus.count(5), 0u);
}

TEST_F(SkillDeckTest, AnUnsetWaitsForItsSetAndGoesToThePageAndSlotItWasMadeFor) {
    struct Case {
        const char* name;
        std::string reply;
        std::function<void()> between;
        std::vector<std::string> after;
    };
    // `between` runs after the set request is sent and before its reply arrives; `after` lists
    // what may be sent from then on. The unset names page 1 even if page 2 is showing, and is
    // dropped if the deck was refilled or slot 1 has a new skill, which it would otherwise clear
    // on the server.
    const std::vector<Case> cases = {
        {"success", "{}", [] {}, {"knight-skill-slot-unset 1 1"}},
        {"failed set", Failure(), [] {}, {}},
        {"page change", "{}", [this] { deck->ChangeSkillSlotPage(2); }, {"knight-skill-slot-unset 1 1"}},
        {"refill", "{}", [this] { storage->RefreshSkillSlot({}); }, {}},
        {"slot set again", "{}", [this] { deck->ChangeSlotSkill(1, Skill(2)); }, {"knight-skill-slot-set 1 1 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with skill 1 back in slot 1, whatever the case before did to the deck.
        Build(3, {At(1, 1, 1), At(1, 2, 0), At(1, 3, 0)});
        const std::size_t first = http->sent.size();
        deck->ChangeSlotSkill(2, Skill(1));
        EXPECT_EQ(Requests(first), (std::vector<std::string>{"knight-skill-slot-set 1 2 1"}));
        c.between();
        // Skips the set request checked above, so only requests made since then are compared.
        const std::size_t before = first + 1;
        Reply(first, c.reply);
        EXPECT_EQ(Requests(before), c.after);
        // The page change case leaves page 2 current; the next case expects its requests to name
        // page 1.
        storage->ChangeSkillSlotPage(1);
    }
}

TEST_F(SkillDeckTest, APageChangeRefillsEverySlotSoASharedSlotKeepsItsBonusAndQueue) {
    // Both pages hold the same skills in the same slots, which is where a deck that only refreshed
    // differing slots would go wrong.
    Build(2, {At(1, 1, 5), At(1, 2, 1), At(2, 1, 5), At(2, 2, 1)});
    AllReady();
    ASSERT_EQ(NextId(), 1);
    std::vector<int> pages;
    app->GetBus().AddListener<Event::ChangeSkillSlotPageMsg>(
        "", *server, [&](const Event::ChangeSkillSlotPageMsg& m) { pages.push_back(m.SkillPageID); });

    deck->ChangeSkillSlotPage(2);
    EXPECT_EQ(pages, std::vector<int>{2});
    EXPECT_EQ(PreferenceStore::GetInt("SaveCurrentSkillDeck", -1), 2);
    EXPECT_EQ(bonus[5], 1) << "the passive is applied again on the new page";
    // Skill 1 was ready before the change, but its refilled slot starts a new cooldown, so only
    // the basic attack is left for now.
    EXPECT_EQ(deck->NextActiveSkill(), deck->DefaultSkill());
    Seconds(10.2);
    EXPECT_EQ(NextId(), 1) << "the active skill counts down afresh and is queued again";

    deck->ChangeSkillSlotPage(9);
    EXPECT_EQ(pages, std::vector<int>{2}) << "a page that does not exist changes nothing";
}

TEST_F(SkillDeckTest, EachSlotTheServerOpensOpensOnEveryPage) {
    Build(2, {At(4, 1, 2)});
    std::vector<std::vector<int>> stateChanges;
    app->GetBus().AddListener<Event::ChangeSkillSlotStateMsg>("", *server,
                                                              [&](const Event::ChangeSkillSlotStateMsg& m) {
                                                                  std::vector<int> ids;
                                                                  for (const SkillSlotData* slot : m.SkillSlotData)
                                                                      ids.push_back(slot->SlotID);
                                                                  stateChanges.push_back(ids);
                                                              });
    KnightInfo_ServerData knight;
    // The server gives a count of open slots, not a single slot to open: going from 2 to 4 opens
    // slots 3 and 4 in turn.
    knight.open_skill_slot_id = 4;
    deck->OpenNewSkillSlot(&knight);
    EXPECT_EQ(notices, std::vector<std::string>{"Skill_Message_Open_Slot"});
    // Each step reports the slot it opened and the next one now for sale. Slot 4 appears twice,
    // first as for sale and then as open, while the player gets one notice for both steps.
    EXPECT_EQ(stateChanges, (std::vector<std::vector<int>>{{3, 4}, {4, 5}}));
    EXPECT_EQ(deck->FindSlot(4)->CurrSlotState, SlotState::OpenSlot);
    EXPECT_EQ(deck->FindSlot(5)->CurrSlotState, SlotState::AddSlot);
    for (const auto& [page, slots] : storage->SkillDeck().Pages()) EXPECT_EQ(slots.count(4), 1u) << page;

    deck->OpenNewSkillSlot(&knight);
    EXPECT_EQ(notices.size(), 1u) << "the same count changes nothing";
    EXPECT_EQ(storage->SkillDeck().CurrentOpenSlotCount, 4);
}

TEST_F(SkillDeckTest, BuyingASlotAsksFirstAndNeedsThePrice) {
    Build(2, {});
    deck->OnClick_SkillSlot(4, true);
    EXPECT_EQ(popups, 0) << "a locked slot is not for sale";
    deck->OnClick_SkillSlot(3, false);
    ASSERT_EQ(popups, 1);
    EXPECT_EQ(popup.contenttext, "Skill_UI_PurchaseSlot\nSkill_Message_Unlock_Skill");
    EXPECT_EQ(popup.OKBtnTitle, "Skill_UI_PurchaseSlotButton");
    EXPECT_EQ(deck->AddSlotID(), 3);

    const std::size_t first = http->sent.size();
    // The price is 100: 99 is refused with a notice and no request, and exactly 100 is enough. The
    // balance is looked up when the button is pressed, not when the popup opens.
    gems = 99;
    popup.okAction();
    EXPECT_EQ(notices, std::vector<std::string>{"Common_Message_Lack_Cash"});
    EXPECT_TRUE(Requests(first).empty());
    gems = 100;
    popup.okAction();
    EXPECT_EQ(Requests(first), std::vector<std::string>{"knight-skill-slot-open 3"});

    // The slot opens from the count in the reply, not from the click, and the pending purchase is
    // cleared with it.
    Reply(first, R"({"knight": {"open_skill_slot_id": 3}})");
    EXPECT_EQ(deck->AddSlotID(), -1);
    EXPECT_EQ(deck->FindSlot(3)->CurrSlotState, SlotState::OpenSlot);

    // With slot 3 open, slot 4 is now the one for sale, so this tap opens a popup where the first
    // tap on it did not.
    deck->OnClick_SkillSlot(4, true);
    popup.cancelAction();
    EXPECT_EQ(deck->AddSlotID(), -1);
}

TEST_F(SkillDeckTest, TheAutoIndicatorFollowsTheNextSkillOrShowsNothing) {
    RecordingSlotView& indicator = MakeView();
    deck->SetAutoSkillSlot(indicator);
    Build(3, {});
    // With nothing placed the indicator belongs to no slot and shows no skill.
    for (const SkillSlotData* slot : deck->Slots()) EXPECT_TRUE(slot->SlotElements.empty());
    EXPECT_EQ(indicator.skill, nullptr);

    // Skills and slots are crossed on purpose, skill 2 in slot 1 and skill 1 in slot 2, so a
    // mix-up of the two ids would show.
    deck->ChangeSlotSkill(1, Skill(2));
    deck->ChangeSlotSkill(2, Skill(1));
    EXPECT_EQ(deck->FindSlot(2)->SlotElements.size(), 1u) << "the skill closest to ready";
    AllReady();
    // Once skill 1 is used, the indicator has to leave slot 2 and join slot 1. Staying in both
    // would let two slots write to one view.
    deck->UseSkill(Skill(1));
    EXPECT_EQ(NextId(), 2);
    EXPECT_EQ(deck->FindSlot(1)->SlotElements.size(), 1u);
    EXPECT_EQ(indicator.skill, Skill(2));
    EXPECT_TRUE(deck->FindSlot(2)->SlotElements.empty());
}

}  // namespace
}  // namespace Varnholt::test
