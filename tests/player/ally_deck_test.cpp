// The ally deck in battle, on a stepped clock and scripted replies: the friendship cut, the ready
// queue and the late-step call to the ally actors, taps in both modes, moves and page changes.

#include "player/decks/ally_slot_manager.h"

#include "player/deck_fixture.h"

namespace Varnholt::test {
namespace {

// Replaces the deck's outside links with switches and records. A test sets friendshipCut or
// actorsAccept, steps frames, and reads what was played and when parties were recounted.
class AllyDeckTest : public DeckFixture {
protected:
    AllyDeckTest() {
        deck = AllySlotManager::Instance().GetIfAlive();
        deck->links.CanCoolTime = [this] { return heroAllows; };
        deck->links.GetPlayerAllyInfo = [](const AllyData&) { return true; };
        deck->links.GetCurrentAllyCoolDownRatio = [this](const AllyData& ally) {
            return ally.AllyID == 1 ? friendshipCut : 0.0f;
        };
        // The return value tells the deck whether the actors took the ally. Only accepted allies
        // are recorded, so a refused try leaves no trace in played.
        deck->links.PlayAlly = [this](const AllyData& ally) {
            if (actorsAccept) played.push_back(ally.AllyID);
            return actorsAccept;
        };
        // Storing the request count instead of a plain tick lets a test prove that a recount came
        // before a request and not after it.
        storage->RefreshPartyActivationStat = [this] { partyRecounts.push_back(http->sent.size()); };
    }
    // The pages must exist before the snapshot fills them, and the deck reads them last. The tests
    // pass 2 for open whenever they use slot 2.
    void Build(int open, const std::vector<AllySlotInfo_ServerData>& snapshot) {
        storage->CreateAllyPages(open, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
        storage->RefreshAllySlot(snapshot);
        deck->InitializeAllySlot();
        Frames(1);
    }
    static AllySlotInfo_ServerData At(int page, int slot, int ally) { return {kKnight, page, slot, ally}; }
    // The frame also runs the deck's late step, so in auto mode with accepting actors one ally has
    // already played on return. Tests that need a full queue set actorsAccept to false first.
    void AllReady() {
        deck->InitSkill(true);
        Frames(1);
    }

    AllySlotManager* deck = nullptr;
    // A fraction of the cooldown, given to ally 1 only; others get 0.
    float friendshipCut = 0;
    bool actorsAccept = true;
    std::vector<int> played;
    std::vector<std::size_t> partyRecounts;  // the requests sent by the time of each recount
};

// The second play falls between 15.9 and 16.1 s, as a 20 s cooldown cut by 0.2 gives: 20 * 0.8 =
// 16.
TEST_F(AllyDeckTest, FriendshipCutsTheCooldownAndTheAllyPlaysAgainOnceItIsOver) {
    friendshipCut = 0.2f;
    Build(1, {At(1, 1, 1)});
    AllReady();
    EXPECT_EQ(played, std::vector<int>{1}) << "ready and played in the same frame's late step";
    Seconds(15.9);
    EXPECT_EQ(played.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(played, (std::vector<int>{1, 1}));
}

// Ally 2 sits in slot 1, so playing it first shows that the slot decides and not the id. One frame
// plays one ally, hence the two separate steps.
TEST_F(AllyDeckTest, AlliesReadyTogetherPlayInSlotOrderOneAtATime) {
    Build(2, {At(1, 1, 2), At(1, 2, 1)});
    actorsAccept = false;
    AllReady();
    Frames(3);
    EXPECT_EQ(deck->ReadyAllies().size(), 2u) << "auto mode keeps trying the head";
    EXPECT_EQ(deck->NextAllySlot(), Ally(2));
    actorsAccept = true;
    Frames(1);
    EXPECT_EQ(played, std::vector<int>{2});
    Frames(1);
    EXPECT_EQ(played, (std::vector<int>{2, 1}));
}

TEST_F(AllyDeckTest, AManualTapPlaysOnceIfTheActorsAcceptElseItIsDropped) {
    Build(1, {At(1, 1, 1)});
    // Auto mode is switched off before AllReady, since the frame in there would otherwise play the
    // ally at once.
    deck->OnClick_AutoTrigger();
    AllReady();
    EXPECT_EQ(deck->NextAllySlot(), nullptr);
    // A refused tap is used up by the next frame: the choice is cleared, but the ally keeps its
    // place among the ready ones and can be tapped again.
    actorsAccept = false;
    deck->OnClick_AllySlot(1, true);
    EXPECT_EQ(deck->NextAllySlot(), Ally(1));
    Frames(1);
    EXPECT_EQ(deck->NextAllySlot(), nullptr);
    EXPECT_EQ(deck->ReadyAllies().size(), 1u) << "it stays ready";

    deck->OnClick_AllySlot(1, false);
    EXPECT_EQ(deck->NextAllySlot(), nullptr) << "the ally dialog does not choose";
    actorsAccept = true;
    deck->OnClick_AllySlot(1, true);
    Frames(1);
    EXPECT_EQ(played, std::vector<int>{1});
    EXPECT_TRUE(deck->ReadyAllies().empty());
}

TEST_F(AllyDeckTest, InAutoModeATappedAllyPlaysBeforeTheQueueHead) {
    Build(2, {At(1, 1, 1), At(1, 2, 2)});
    // Refusing here keeps both allies ready. Slot 1 is the queue head, so ally 2 playing next can
    // come only from the tap.
    actorsAccept = false;
    AllReady();
    deck->OnClick_AllySlot(2, true);
    actorsAccept = true;
    Frames(1);
    EXPECT_EQ(played, std::vector<int>{2});
}

TEST_F(AllyDeckTest, APassiveAllyNeverCountsDownNorPlays) {
    Build(1, {At(1, 1, 3)});
    AllReady();
    // 30 s is well past the 16 s after which ally 1 plays again above, so a countdown would have
    // shown.
    Seconds(30);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(deck->ReadyAllies().empty());
}

TEST_F(AllyDeckTest, ABuffAllyWearsOffAfterItsTimeAlsoWhileItWaitsReady) {
    // Ally 4's buff lasts 8 s on a 5 s cooldown; in manual mode it is played by a tap only.
    std::vector<int> releases;
    deck->links.RemoveStatElementValue = [&](const SkillData& skill) { releases.push_back(skill.SkillID); };
    Build(1, {At(1, 1, 4)});
    deck->OnClick_AutoTrigger();
    AllReady();
    deck->OnClick_AllySlot(1, true);
    Frames(1);
    ASSERT_EQ(played, std::vector<int>{4});
    // Drops releases made while building and playing, so that what follows belongs to the running
    // buff.
    releases.clear();
    // At 5.2 s the cooldown is over but the 8 s buff is not; 3 s more makes 8.2 s. Manual mode
    // matters, as a replay at 5 s would blur which buff ended.
    Seconds(5.2);
    EXPECT_EQ(deck->ReadyAllies().size(), 1u);
    EXPECT_TRUE(releases.empty()) << "still running";
    Seconds(3);
    EXPECT_FALSE(releases.empty()) << "worn off while waiting ready";
    EXPECT_EQ(releases.front(), 53);
}

TEST_F(AllyDeckTest, AMoveRecountsThePartiesOnceBeforeItsRequests) {
    Build(2, {At(1, 1, 1)});
    // Marks where the move's requests begin. A single recount holding this same number shows that
    // it ran once, with no request of the move sent yet.
    const std::size_t first = http->sent.size();
    deck->ChangeSlotAlly(2, Ally(1));
    EXPECT_EQ(partyRecounts, std::vector<std::size_t>{first});
    EXPECT_EQ(Requests(first), std::vector<std::string>{"knight-ally-slot-set 1 2 1"});
    // The old slot is emptied only after the server has answered the set for the new one, so the
    // unset appears after this reply.
    Reply(first);
    EXPECT_EQ(Requests(first + 1), std::vector<std::string>{"knight-ally-slot-unset 1 1"});
}

TEST_F(AllyDeckTest, APageChangeRefillsEverySlotSoASharedSlotIsQueuedAgain) {
    // Ally 2 is in slot 1 of both pages, so the slot's content does not differ across the change;
    // a refill that skipped equal slots would leave it out of the queue.
    Build(1, {At(1, 1, 2), At(2, 1, 2)});
    actorsAccept = false;
    AllReady();
    ASSERT_EQ(deck->ReadyAllies().size(), 1u);
    deck->ChangeAllySlotPage(2);
    EXPECT_EQ(partyRecounts.size(), 1u);
    EXPECT_TRUE(deck->ReadyAllies().empty());
    actorsAccept = true;
    // The new cooldown ends between 9.9 and 10.2 s after the change, although the ally was ready
    // on the old page.
    Seconds(9.9);
    EXPECT_TRUE(played.empty()) << "every ally of the new page starts a fresh cooldown";
    Seconds(0.3);
    EXPECT_EQ(played, std::vector<int>{2}) << "the ally of the shared slot is queued again";
}

}  // namespace
}  // namespace Varnholt::test
