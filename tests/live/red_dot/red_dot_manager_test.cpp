// The badge service and its widget: stored state per kind, widgets lit by count, taps that clear one
// kind, the change record, and the state surviving a new run on the same store.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app_fixture.h"
#include "app/messages/red_dot_messages.h"
#include "app/settings/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/red_dot/red_dot_manager.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt::red_dot_manager_test {

using K = ContentDetailList;

// The fixture puts a preference store under its own folder, records each RefreshRedDotMsg in sent,
// and builds badges by hand. The tests raise and clear kinds through RedDotManager and then
// compare what must agree afterwards: the dot and count of the badge, the stored integer, and the
// messages recorded.
class RedDotTest : public test::AppFixture {
protected:
    RedDotTest() {
        InstallStore();
        Listen();
    }

    // Kept apart from the constructor because the new-run test calls it again on a fresh
    // application. Both calls name the same two files, so what the first run wrote is what the
    // second one reads.
    void InstallStore() { PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key"); }
    void Listen() {
        app->GetBus().AddListener<Event::RefreshRedDotMsg>(
            {}, app->CreateObject("Listener"), [this](const Event::RefreshRedDotMsg& msg) { sent.push_back(msg); });
    }

    /// A badge as a layout makes it: fields filled first, then woken, with its dot hidden.
    UIRedDotElement& Badge(std::vector<K> kinds, K tap = K::None, bool autoSetting = true) {
        engine::GameObject& object = app->CreateObject("Button");
        engine::GameObject& dot = app->CreateObject("Dot", &object);
        engine::Image& image = dot.AddComponent<engine::Image>();
        dot.SetActive(false);
        // The hold lasts until the function returns. AddComponent would otherwise wake the element
        // while its list of kinds is still empty, before the lines below have filled it.
        engine::Application::AwakeHold hold(*app);
        object.AddComponent<engine::Button>();
        auto& element = object.AddComponent<UIRedDotElement>();
        element.m_myRecvRedDotType = std::move(kinds);
        element.m_myRedDotKind = tap;
        element.m_myRedDotImage = &image;
        element.m_isAutoSetting = autoSetting;
        return element;
    }
    // Follows the image pointer without a check, so it must not be used on a badge whose
    // m_myRedDotImage is null.
    static bool Lit(const UIRedDotElement& element) { return element.m_myRedDotImage->Owner().ActiveSelf(); }
    static RedDotManager& Badges() { return *RedDotManager::Instance(); }
    // The default of -1 tells a key that was never written from one that was cleared, which reads
    // 0.
    int Stored(const char* key) { return PreferenceStore::Of(*app)->Plain().GetInt(key, -1); }

    std::vector<Event::RefreshRedDotMsg> sent;
};

TEST_F(RedDotTest, ARaiseOrClearActsOnlyOnARealChange) {
    UIRedDotElement& badge = Badge({K::PostNormal});
    EXPECT_FALSE(Lit(badge));
    Badges().ShowRedDot(K::PostNormal);
    Badges().ShowRedDot(K::PostNormal);
    EXPECT_TRUE(Lit(badge));
    EXPECT_EQ(badge.m_visibleCount, 1);
    EXPECT_EQ(Stored("RedDot_PostNormal"), 1);
    EXPECT_TRUE(Badges().GetMyRedDotState(K::PostNormal));

    Badges().HideRedDot(K::PostNormal);
    Badges().HideRedDot(K::PostNormal);
    EXPECT_FALSE(Lit(badge));
    EXPECT_EQ(badge.m_visibleCount, 0);
    EXPECT_EQ(Stored("RedDot_PostNormal"), 0);

    // Four calls gave two messages, because the second raise and the second clear found the state
    // already as asked. The assertion also guards the two indexes used below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Kind, K::PostNormal);
    EXPECT_TRUE(sent[0].Visible);
    EXPECT_FALSE(sent[1].Visible);
}

TEST_F(RedDotTest, NoneChangesNothingAndWritesNothing) {
    // None stands beside a real kind here, so the badge does register for something and the empty
    // list checked below is about None itself.
    UIRedDotElement& badge = Badge({K::None, K::GachaSword});
    Badges().ShowRedDot(K::None);
    Badges().HideRedDot(K::None);
    EXPECT_EQ(Stored("RedDot_None"), -1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(badge.m_visibleCount, 0);
    EXPECT_TRUE(Badges().GetUIRedDotElements(K::None).empty()) << "None is never registered";
}

TEST_F(RedDotTest, ABadgeOfTwoKindsStaysLitUntilBothAreCleared) {
    UIRedDotElement& badge = Badge({K::GachaSword, K::GachaArmor});
    badge.m_redDotCountText = &badge.Owner().AddComponent<engine::Label>();
    Badges().ShowRedDot(K::GachaSword);
    Badges().ShowRedDot(K::GachaArmor);
    EXPECT_EQ(badge.m_redDotCountText->Text(), "2");
    Badges().HideRedDot(K::GachaSword);
    EXPECT_TRUE(Lit(badge));
    // The text goes from "2" to empty when the count falls to 1; the number appears for two raised
    // kinds, while the dot itself stays lit.
    EXPECT_EQ(badge.m_redDotCountText->Text(), "") << "one kind is a plain dot";
    Badges().HideRedDot(K::GachaArmor);
    EXPECT_FALSE(Lit(badge));
}

TEST_F(RedDotTest, ATapClearsOnlyTheTapKind) {
    UIRedDotElement& badge = Badge({K::PassLogin, K::PassPlayTime}, K::PassLogin);
    Badges().ShowRedDot(K::PassLogin);
    Badges().ShowRedDot(K::PassPlayTime);
    // Both kinds are raised, so the count is 2 before the tap. The tap clears PassLogin, leaving
    // PassPlayTime and a count of 1.
    badge.Owner().GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Badges().GetMyRedDotState(K::PassLogin));
    EXPECT_TRUE(Badges().GetMyRedDotState(K::PassPlayTime));
    EXPECT_TRUE(Lit(badge));
    EXPECT_EQ(badge.m_visibleCount, 1);
}

TEST_F(RedDotTest, AKindRaisedEarlierLightsANewBadgeAndANewRun) {
    Badges().ShowRedDot(K::DungeonWell);
    // The raise came before this badge existed, so the badge has to read the kind's state as it
    // wakes rather than wait for a change.
    EXPECT_TRUE(Lit(Badge({K::DungeonWell})));

    // A new run over the same store: nothing in memory, the stored state alone lights the badge.
    app.reset();
    app = std::make_unique<engine::Application>();
    InstallStore();
    UIRedDotElement& again = Badge({K::DungeonWell});
    EXPECT_TRUE(Lit(again));
    EXPECT_EQ(again.m_visibleCount, 1);
}

TEST_F(RedDotTest, EveryInitRegistersAndCountsAgain) {
    Badges().ShowRedDot(K::AllyParty);
    UIRedDotElement& badge = Badge({K::AllyParty}, K::None, false);
    EXPECT_EQ(badge.m_visibleCount, 0) << "automatic setting off: nothing until Init";
    // Each Init adds the badge to the kind's list again and counts the raised kind again: the
    // count goes 0, 1, 2 and the list holds the same badge twice.
    badge.Init();
    badge.Init();
    EXPECT_EQ(badge.m_visibleCount, 2);
    EXPECT_EQ(Badges().GetUIRedDotElements(K::AllyParty).size(), 2u);
    // This acts on the badge alone and takes the count from 2 to 1. The kind itself stays raised,
    // which is why the HideRedDot below is still a real change.
    badge.VisibleRedDot(false);
    EXPECT_TRUE(Lit(badge)) << "counted twice, so one clear leaves it lit";
    // The clear reaches the badge once for each of its two registrations, so the count goes 1, 0,
    // -1. Nothing stops it at zero, and the dot is hidden below it as well.
    Badges().HideRedDot(K::AllyParty);
    EXPECT_EQ(badge.m_visibleCount, -1);
    EXPECT_FALSE(Lit(badge));
    Badges().ShowRedDot(K::AllyParty);
    EXPECT_TRUE(Lit(badge)) << "a raise shows the dot whatever the count";

    // One call takes away one registration, so a badge that was initialised twice is still listed
    // once.
    Badges().RemoveRedDotElement(&badge);
    EXPECT_EQ(Badges().GetUIRedDotElements(K::AllyParty).size(), 1u);
}

TEST_F(RedDotTest, KindsAddedInCodeAndBadgesWithoutADot) {
    UIRedDotElement& badge = Badge({}, K::None, false);
    badge.AddRecvRedDotType(K::AdBuffATK);
    badge.AddRecvRedDotType(K::AdBuffHP);
    // Automatic setting is off, so the image can be taken away before Init runs. The count is
    // checked instead of Lit, which needs the image.
    badge.m_myRedDotImage = nullptr;
    badge.Init();
    Badges().ShowRedDot(K::AdBuffHP);
    EXPECT_EQ(badge.m_visibleCount, 1) << "a badge without its dot still counts";
    // The null calls have no expectation after them; the test passes if both return.
    Badges().AddRedDotElement(nullptr);
    Badges().RemoveRedDotElement(nullptr);
}

TEST_F(RedDotTest, AGoneBadgeIsDroppedRatherThanFollowed) {
    UIRedDotElement& badge = Badge({K::StoreGem});
    UIRedDotElement& kept = Badge({K::StoreGem});
    app->Destroy(badge.Owner());
    // The frame lets the destruction take effect before the raise goes through the badges of this
    // kind.
    Frames(1);
    Badges().ShowRedDot(K::StoreGem);
    EXPECT_TRUE(Lit(kept));
    EXPECT_EQ(Badges().GetUIRedDotElements(K::StoreGem).size(), 1u);
}

TEST_F(RedDotTest, KeysAreThePrefixAndTheKindsName) {
    EXPECT_EQ(Badges().GetRedDotSaveKey(K::PassLogin), "RedDot_PassLogin");
    EXPECT_EQ(Badges().GetRedDotSaveKey(K::AdBuffEXP), "RedDot_AdBuffEXP");
    // A value without a name falls back to its number, so it still gets a key of its own.
    EXPECT_EQ(Badges().GetRedDotSaveKey(static_cast<K>(1234)), "RedDot_1234");
    // Compares addresses, not text: the key is returned by reference, and two calls for one kind
    // must give the same string object.
    EXPECT_EQ(&Badges().GetRedDotSaveKey(K::PassLogin), &Badges().GetRedDotSaveKey(K::PassLogin));
    EXPECT_EQ(ParseContentDetailList("EquipmentViewRing"), K::EquipmentViewRing);
    // The parser takes a kind's number as well as its name; text that is neither gives no value.
    EXPECT_EQ(ParseContentDetailList("905"), K::PassMonsterClear);
    EXPECT_EQ(ParseContentDetailList("NoSuchKind"), std::nullopt);
}

}  // namespace Varnholt::red_dot_manager_test
