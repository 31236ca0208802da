// The battle's mode owner: the switch order and its block, the music, the heartbeat's slot and pace,
// the keypad's developer keys and the map choice.

#include "battle/dungeons/dungeon_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/define.h"
#include "app/messages/content_messages.h"
#include "battle/scenery/bg_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt::test {
namespace {

/// A mode that writes what it is asked into a shared log; its exit completes when the test says so.
class LoggingMode : public Dungeon_Base {
public:
    // With exitAtOnce false the mode holds back its completion, which lets a test look at the
    // manager in the middle of a switch.
    LoggingMode(std::string name, std::vector<std::string>& log, bool exitAtOnce = true)
        : m_name(std::move(name)), m_log(log), m_exitAtOnce(exitAtOnce) {}
    void OnEnterDungeon() override { m_log.push_back("enter " + m_name); }
    void OnExitDungeon(std::function<void()> complete) override {
        m_log.push_back("exit " + m_name);
        if (m_exitAtOnce)
            complete();
        else
            pending = std::move(complete);
    }
    void OnPlayerDead() override { m_log.push_back("dead " + m_name); }
    void Updated() override { ++updates; }

    // Holds the completion the manager passed in. The switch stays open until the test calls it,
    // and it is empty before the first delayed exit.
    std::function<void()> pending;
    int updates = 0;

private:
    std::string m_name;
    // A reference to the fixture's log, so that both modes and the manager's links write into one
    // list and their order can be compared.
    std::vector<std::string>& m_log;
    bool m_exitAtOnce;
};

// Replaces the manager's links with recorders and gives it two modes: a farm whose exit waits for
// the test and a savage mode that leaves at once. The log joins mode calls, deck arming and music
// in the order they happen, while heartbeats are kept apart with their send times.
class DungeonManagerTest : public AppFixture {
protected:
    DungeonManagerTest() : manager(*DungeonManager::Instance().GetIfAlive()) {
        DungeonManager::Links& links = manager.links;
        links = {};
        links.playBGM = [this](std::string_view track) { log.push_back("music " + std::string(track)); };
        links.reArmDecks = [this] { log.push_back("decks"); };
        // Ignores the range asked for and returns the test's roll, which makes the choice of a
        // music track predictable.
        links.random = [this](int, int) { return roll; };
        // Stores the reply instead of answering, so a test decides when, and whether, a beat is
        // answered; sent[i] and replies[i] belong to the same beat.
        links.sendAccessTime = [this](std::int64_t prev, std::function<void(PlayerAccessTimeSetResponse)> reply) {
            sent.push_back({serverClock, prev});
            replies.push_back(std::move(reply));
        };
        links.serverSeconds = [this] { return serverClock; };
        links.rotationSecond = [] { return 3; };
        auto farm = std::make_unique<LoggingMode>("farm", log, false);
        // The plain pointer is taken before the move, as the manager owns the mode afterwards.
        farmMode = farm.get();
        manager.SetDungeonLogic(DungeonType::Farm, std::move(farm));
        auto savage = std::make_unique<LoggingMode>("savage", log);
        manager.SetDungeonLogic(DungeonType::Savage, std::move(savage));
    }

    /// Frames of 1/60 s, with the server clock running alongside.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.05 s gives 3 frames. The server clock
        // moves before the frame, and the frame sees the new time.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            serverClock += 1.0 / 60.0;
            app->Frame(1.0 / 60.0);
        }
    }

    DungeonManager& manager;
    LoggingMode* farmMode = nullptr;
    std::vector<std::string> log;
    int roll = 0;
    double serverClock = 1000.0;
    struct Sent {
        double at;
        std::int64_t prev;
    };
    std::vector<Sent> sent;
    std::vector<std::function<void(PlayerAccessTimeSetResponse)>> replies;
};

// Shows the order of a switch: close the play menu, leave the old mode, and only on its completion
// enter the new one, arm the decks and start its music. While an exit is pending the old mode
// stays current and further switches are refused.
TEST_F(DungeonManagerTest, TheFirstSwitchEntersAtOnceAndTheNextWaitsForTheOldModesExit) {
    EXPECT_EQ(manager.CurrentDungeonKinds(), DungeonType::Max);
    app->GetBus().AddListener<UI::Event::HideDialogMsg>("InGamePlayMenuDialog", manager,
                                                        [this](const auto&) { log.push_back("close menu"); });
    manager.ChangeDungeon(DungeonType::Farm, false);
    EXPECT_EQ(log, (std::vector<std::string>{"close menu", "enter farm", "decks", "music Cinematic Trailer 1 min"}))
        << "no mode to leave: the farm is entered in the same call";
    EXPECT_FALSE(manager.BlockDungeonChange());
    Run(0.1);
    EXPECT_GT(farmMode->updates, 0);

    log.clear();
    roll = 1;
    manager.ChangeDungeon(DungeonType::Savage, false);
    EXPECT_EQ(log, (std::vector<std::string>{"close menu", "exit farm"})) << "the play menu closes first";
    // Removes the menu entry, leaving only the mode steps to compare from here on.
    log.erase(log.begin());
    EXPECT_TRUE(manager.BlockDungeonChange());
    // A refused switch doesn't even close the menu: the log still holds nothing but the farm's
    // exit after a whole second.
    manager.ChangeDungeon(DungeonType::Farm, false);  // dropped, not queued
    Run(1);
    EXPECT_EQ(log, std::vector<std::string>{"exit farm"}) << "the farm's exit takes its time";
    EXPECT_EQ(manager.CurrentDungeonLogic(), farmMode) << "and the farm keeps ticking meanwhile";
    // Completes the farm's exit by hand; the few frames after it give the manager time to carry
    // the switch through.
    farmMode->pending();
    Run(0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"exit farm", "enter savage", "decks", "music Short Version"}));
    EXPECT_EQ(manager.CurrentDungeonKinds(), DungeonType::Savage);

    // The current kind again still leaves and enters; a kind with no mode is ignored.
    log.clear();
    // Max has no mode registered, and it is also the kind reported before the first switch. Asking
    // for it must not close the menu or leave the savage mode.
    manager.ChangeDungeon(DungeonType::Max, false);
    EXPECT_TRUE(log.empty());
    // The savage mode completes its exit inside the call, so the whole sequence is in the log
    // without running a frame.
    manager.ChangeDungeon(DungeonType::Savage, false);
    EXPECT_EQ(log,
              (std::vector<std::string>{"close menu", "exit savage", "enter savage", "decks", "music Short Version"}));
    manager.PlayerDead();
    EXPECT_EQ(log.back(), "dead savage");
}

// The second argument of ChangeDungeon asks for the select screen. Opening it must push exactly
// one back-key action, and pressing the key has to hide that same dialog.
TEST_F(DungeonManagerTest, BackFromARunTheSelectScreenOpensWithItsBackKeyClose) {
    // The setting is global to the process, so the test puts it back with Define::Reset at its
    // end.
    Define::EnableBackBtn = true;
    AOSBackBtnManager& back = *AOSBackBtnManager::Instance();
    std::vector<std::string> heard;
    app->GetBus().AddListener<UI::Event::ShowDialogMsg>("DungeonSelectDialog", manager,
                                                        [&](const auto&) { heard.push_back("show"); });
    app->GetBus().AddListener<UI::Event::HideDialogMsg>("DungeonSelectDialog", manager,
                                                        [&](const auto&) { heard.push_back("hide"); });
    manager.ChangeDungeon(DungeonType::Farm, true);
    EXPECT_EQ(heard, std::vector<std::string>{"show"});
    ASSERT_EQ(back.Count(), 1u);
    back.OnBackKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide"}));
    Define::Reset();
}

// Roll 1 takes the farm's second track; roll 0, used in the first switch test, takes the other.
TEST_F(DungeonManagerTest, TheFarmPlaysEitherOfItsTwoTracks) {
    roll = 1;
    manager.ChangeDungeon(DungeonType::Farm, false);
    EXPECT_EQ(log.back(), "music 40 sec Version");
}

// The clock starts at 1000. The first beat goes out at once, the reply comes at 1020, and the next
// beat waits for the first second ending in 3, which is 1023. From there the pace is 60 s.
TEST_F(DungeonManagerTest, TheHeartbeatWaitsForItsFirstReplyThenItsSecondOfTenAndGoesEveryMinute) {
    manager.InitPlayDungeon();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].prev, 0);
    Run(20);
    EXPECT_EQ(sent.size(), 1u) << "no second beat before the first reply";
    PlayerAccessTimeSetResponse reply;
    reply.last_access_timestamp = 777;
    replies[0](reply);
    EXPECT_EQ(manager.PrevAccessTimestamp(), 777);
    // Twelve seconds lead from 1020 to 1032. That takes in 1023 but stops short of 1033, so a beat
    // sent at each second ending in 3 would not show here; the checks below pin the minute.
    Run(12);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(static_cast<int>(std::fmod(sent[1].at, 10.0)), 3) << "player id ...3 beats at second 3";
    EXPECT_EQ(sent[1].prev, 777);

    PlayerAccessTimeSetResponse refused;
    // The refusal carries a stamp of its own, 5, to prove that it is ignored and 777 stays. A
    // refusal must not stop the heartbeat either.
    refused.error_code = 1;
    refused.last_access_timestamp = 5;
    replies[1](refused);
    EXPECT_EQ(manager.PrevAccessTimestamp(), 777) << "a refused beat keeps the stamp";
    // Runs to about 0.1 s before a minute has passed since the second beat, whatever time has
    // already gone by; the following 0.2 s crosses the minute.
    Run(60 - (serverClock - sent[1].at) - 0.1);
    EXPECT_EQ(sent.size(), 2u);
    Run(0.2);
    ASSERT_EQ(sent.size(), 3u) << "the heartbeat goes on";
    EXPECT_NEAR(sent[2].at - sent[1].at, 60, 0.05);
}

TEST_F(DungeonManagerTest, TheKeypadAidsActOnlyInDevelopAndTimeStopsAtZero) {
    // Builds a new input for each press, so no key stays held from one call to the next.
    auto press = [&](std::vector<engine::Key> keys) {
        engine::Input input;
        for (engine::Key key : keys) input.PressKey(key);
        input.Take();
        manager.DevelopKeys(input);
    };
    // A reference to the live time scale, so each check reads what the last key press left behind.
    double& scale = app->GetTime().timeScale;
    manager.links.isDevelop = [] { return false; };
    press({engine::Key::KeypadPlus});
    EXPECT_EQ(scale, 1) << "not in other builds";

    manager.links.isDevelop = [] { return true; };
    // Each plus adds 1, taking the scale from 1 to 3. Enter returns it to 1, the first minus
    // brings it to 0 and the second has no further effect.
    press({engine::Key::KeypadPlus});
    press({engine::Key::KeypadPlus});
    EXPECT_EQ(scale, 3);
    press({engine::Key::KeypadEnter});
    EXPECT_EQ(scale, 1);
    press({engine::Key::KeypadMinus});
    press({engine::Key::KeypadMinus});
    EXPECT_EQ(scale, 0) << "never below 0";
    // This key sends a heartbeat by hand; it is the only one here, since InitPlayDungeon was not
    // called.
    press({engine::Key::Keypad6});
    EXPECT_EQ(sent.size(), 1u);
}

// A map is replaced only when the new one has loaded, so a bad name can't leave the battle without
// scenery. The reference to the first map turns false once its object is destroyed, which is how
// the test tells the two cases apart.
TEST_F(DungeonManagerTest, AMapIsShownOnceAndAMissingOneLeavesThePreviousInPlace) {
    WriteTemplates("mapresources/map", {{"Map_1", R"(<Object name="Map_1"><BGManager/></Object>)"},
                                        {"Map_2", R"(<Object name="Map_2"><BGManager/></Object>)"},
                                        {"Test", R"(<Object name="Test"><BGManager/></Object>)"}});
    manager.SelectMap("Map", "Map_1");
    engine::Ref<BGManager> first = manager.GetBGManager();
    ASSERT_TRUE(first);
    manager.SelectMap("Map", "Map_1");
    EXPECT_EQ(manager.GetBGManager().GetIfAlive(), first.GetIfAlive()) << "the map shown is not loaded again";

    // No template is written for Map_9, so the load fails; both the object and the remembered name
    // must stay those of Map_1.
    manager.SelectMap("Map", "Map_9");
    Run(0.05);
    EXPECT_TRUE(first) << "a map that does not load leaves the old one";
    EXPECT_EQ(manager.LastBGName(), "Map_1");

    manager.SelectMap("Map", "Map_2");
    Run(0.05);
    EXPECT_FALSE(first) << "the old map is destroyed";
    EXPECT_EQ(manager.LastBGName(), "Map_2");
    manager.ResetBGManager();

    // With the test map switched on, its key and name replace the ones passed in. Map_5 has no
    // template, and yet Test is shown.
    manager.ShowTestBG = true;
    manager.TestBGResMapKey = "Map";
    manager.TestBGResMapName = "Test";
    manager.SelectMap("Other", "Map_5");
    EXPECT_EQ(manager.LastBGName(), "Test");
}

}  // namespace
}  // namespace Varnholt::test
