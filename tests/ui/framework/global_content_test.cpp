// The global content's facade: the busy overlay's two sources, the end states of both fades, the reused
// OK/cancel record and the look data read from the content's template.

#include "ui/global/global_content.h"

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/global/global_content_state.h"

namespace Varnholt::global_content_test {

class GlobalContentTest : public test::GlobalContentFixture {
protected:
    bool BusyShown() const { return Shown(Global("GlobalBufferingDialog/View")); }
};

// All cases run on one fixture and the sources keep their state between them, so each case has to
// end with both sources off. In the first case the overlay survives "general off" because network
// is still on, and goes with "network off".
TEST_F(GlobalContentTest, BusyOverlayStaysUpWhileEitherSourceIsOnAndIsNotCounted) {
    enum Source { General, Network };
    // One call to a source, and whether the overlay should be up after it.
    struct Step {
        Source source;
        bool on;
        bool shownAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    for (const Case& c :
         {Case{"general, network, general off, network off",
               {{General, true, true}, {Network, true, true}, {General, false, true}, {Network, false, false}}},
          Case{"network first, then general",
               {{Network, true, true}, {General, true, true}, {Network, false, true}, {General, false, false}}},
          Case{"a second on from one source is not counted",
               {{General, true, true}, {General, true, true}, {General, false, false}}},
          Case{"off with nothing on", {{Network, false, false}}}}) {
        for (const Step& step : c.steps) {
            if (step.source == General)
                GlobalContent::VisibleBufferingUI(step.on);
            else
                GlobalContent::VisibleNetWorkBufferingUI(step.on);
            // The view is read after a frame, and it is compared with IsBuffering below so that
            // the picture and the reported state can't drift apart.
            Frames(1);
            EXPECT_EQ(BusyShown(), step.shownAfter) << c.name;
            EXPECT_EQ(GlobalContent::IsBuffering(), step.shownAfter) << c.name;
        }
    }
}

TEST_F(GlobalContentTest, ButtonLockIsEnteredAndLeft) {
    GlobalContent::SetButtonLock(true);
    // The lock is set twice but cleared once below. If locks were counted, one would be left and
    // the view would still be up at the end.
    GlobalContent::SetButtonLock(true);
    Frames(1);
    EXPECT_TRUE(Shown(Global("GlobalButtonLockDialog/View/Catcher")));
    GlobalContent::SetButtonLock(false);
    Frames(1);
    EXPECT_FALSE(Shown(Global("GlobalButtonLockDialog/View")));
}

TEST_F(GlobalContentTest, FadesEndCoveredOrRevealedAndTheDungeonIsCoveredOnEntry) {
    struct Fade {
        const char* name;
        const char* image;
        void (*run)(bool, float);
    };
    // A missing object or image gives -1, which no fade produces, so a wrong path fails the
    // comparisons with 0 and 1 instead of passing as a clear image.
    auto alpha = [this](const char* path) {
        auto* image = Global(path) ? Global(path)->GetComponent<engine::Image>() : nullptr;
        return image ? image->colour.a : -1.0f;
    };
    // Entry covers the dungeon area at once and keeps it covered.
    Seconds(0.2);
    EXPECT_TRUE(Shown(Global("GlobalDungeonFadeDialog/View/Fade")));
    EXPECT_FLOAT_EQ(alpha("GlobalDungeonFadeDialog/View/Fade"), 1.0f);

    // Both fades take the same arguments, true to reveal and false to cover, and must behave
    // alike, so one body runs over both. The cover at the end of a pass leaves the image opaque
    // and on show.
    for (const Fade& fade : {Fade{"screen", "GlobalFadeDialog/View/Fade", &GlobalContent::DoFade},
                             Fade{"dungeon", "GlobalDungeonFadeDialog/View/Fade", &GlobalContent::DoDungeonFade}}) {
        fade.run(true, 0.5f);
        // No frame has run since the call, so the starting alpha must be set by the call itself
        // and not by the first step of the fade.
        EXPECT_FLOAT_EQ(alpha(fade.image), 1.0f) << fade.name << ": a reveal starts opaque";
        // This is 15 of the fade's 30 frames. The checks ask only for a value strictly between the
        // ends, so they don't depend on the curve of the fade.
        Seconds(0.25);
        EXPECT_GT(alpha(fade.image), 0.0f) << fade.name;
        EXPECT_LT(alpha(fade.image), 1.0f) << fade.name;
        // With these 18 frames, 33 have run against the fade's 30, so the reveal is over.
        Seconds(0.3);
        EXPECT_FALSE(Shown(Global(fade.image))) << fade.name << ": revealed within its time, the image hides";

        fade.run(false, 0.1f);
        // The reveal before this hid the image, so a cover has to switch it on again at once,
        // while it is still clear.
        EXPECT_TRUE(Shown(Global(fade.image))) << fade.name;
        EXPECT_FLOAT_EQ(alpha(fade.image), 0.0f) << fade.name << ": a cover starts clear";
        // The wait is ten times the length of the cover, which shows that the image is held
        // afterwards and not merely caught at its end.
        Seconds(1.0);
        EXPECT_TRUE(Shown(Global(fade.image))) << fade.name << ": a cover stays";
        EXPECT_FLOAT_EQ(alpha(fade.image), 1.0f) << fade.name;
    }
}

TEST_F(GlobalContentTest, AFadeAskedForWhileAnotherRunsDecidesHowTheViewEndsUp) {
    struct Case {
        const char* name;
        bool first, second;  // visible: true reveals, false covers
        bool coveredAtEnd;
    };
    Seconds(0.2);  // past the cover of the entry
    for (const Case& c : {Case{"a cover during a reveal stays", true, false, true},
                          Case{"a reveal during a cover hides the image", false, true, false}}) {
        GlobalContent::DoFade(c.first, 0.5f);
        // The first fade is 6 frames into its 30 here, so the second one starts while it is still
        // running.
        Seconds(0.1);
        GlobalContent::DoFade(c.second, 0.1f);
        // This runs past the end of both fades. If the first were still alive, it would finish in
        // this time and leave its own end state, which is the opposite of the one expected.
        Seconds(1.0);
        engine::GameObject* image = Global("GlobalFadeDialog/View/Fade");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(Shown(image), c.coveredAtEnd) << c.name;
        if (c.coveredAtEnd) {
            EXPECT_FLOAT_EQ(image->GetComponent<engine::Image>()->colour.a, 1.0f) << c.name;
        }
    }
}

TEST_F(GlobalContentTest, PlainOkCancelTurnsTheCustomFaceOffButKeepsItsFields) {
    // This is a reference to the state's own record, so the checks after each call see what that
    // call wrote without fetching it again.
    const Event::ShowPopup_OkCancelMsg& record = GlobalContentState::Current().m_showPopup_OkCancelMsg;
    GlobalContent::ShowPopup_CustomOkCancel("Refill", "Refill now?", "Watch", {}, "Free", {}, {});
    EXPECT_TRUE(record.useCustomOKBtn);
    GlobalContent::ShowPopup_OkCancel("Leave", "Leave now?", {}, {});
    // The button title and content from the custom call are still in the record, so this flag is
    // what tells the two faces apart. Code that reads those fields has to look at it first.
    EXPECT_FALSE(record.useCustomOKBtn);
    EXPECT_EQ(record.titletext, "Leave");
    EXPECT_EQ(record.OKBtnTitle, "Watch");
    EXPECT_EQ(record.OKBtnContent, "Free");
}

TEST_F(GlobalContentTest, LookDataComeFromTheTemplateWithWhiteAndNoneForAbsentRows) {
    // The colour is compared exactly, so the value from the template must match bytes divided by
    // 255: 0xA6 is 166, which gives about 0.651.
    EXPECT_EQ(GlobalContent::GetGradeColor(RarityType::S), glm::vec4(0xA6, 0x5B, 0xE8, 0xFF) / 255.0f);
    EXPECT_EQ(GlobalContent::GetPlayerStatGradeColor(1), glm::vec4(0x9A, 0xA3, 0xAD, 0xFF) / 255.0f);
    EXPECT_EQ(GlobalContent::GetGradeColor(RarityType::None), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(GlobalContent::GetPlayerStatGradeColor(99), glm::vec4(1, 1, 1, 1));
    for (ElementType element :
         {ElementType::Light, ElementType::Darkness, ElementType::Water, ElementType::Fire, ElementType::Grass})
        EXPECT_NE(GlobalContent::GetElementTypeSprite(element), nullptr) << static_cast<int>(element);
    EXPECT_EQ(GlobalContent::GetElementTypeSprite(ElementType::None), nullptr);
    EXPECT_NE(AssetBundleManager::GetLoadedAssetBundle(GlobalContent::kEffectsPackage), nullptr)
        << "the shared effects are open once the content has loaded";
}

TEST_F(GlobalContentTest, TheTabLookComesFromTheTemplateAndDressesATab) {
    const ChangeTabBtnColorData& look = GlobalContent::GetChangeTabBtnColorData();
    EXPECT_TRUE(look.m_btnClickSprite);
    EXPECT_TRUE(look.m_btnReleaseSprite);
    EXPECT_EQ(look.m_btnClickMat, "tab");
    EXPECT_EQ(look.m_btnReleaseMat, "tabOff");

    engine::GameObject& tab = manager->screenCanvasContent->CreateChild("Tab");
    tab.AddComponent<engine::UIRect>();
    auto& background = tab.AddComponent<engine::Image>();
    auto& label = tab.CreateChild("Label").AddComponent<engine::Label>();
    // The released look goes on first and the pressed look over it, so the second call has to
    // replace what the first one set.
    look.Apply(&background, &label, false);
    EXPECT_EQ(background.DrawnSprite().rect, look.m_btnReleaseSprite.rect);
    EXPECT_EQ(background.colour, look.m_btnReleaseColor);
    // The two parts are coloured from different sources: the background takes m_btnReleaseColor,
    // while the label takes the theme look that m_btnReleaseMat names.
    EXPECT_EQ(label.Style().colour, glm::vec4(0xAF, 0xC0, 0xE0, 0xFF) / 255.0f) << "the theme's tabOff look";
    look.Apply(&background, &label, true);
    EXPECT_EQ(background.DrawnSprite().rect, look.m_btnClickSprite.rect);
    EXPECT_EQ(label.Style().colour, glm::vec4(1, 1, 1, 1));
    look.Apply(nullptr, nullptr, true);  // a tab without those parts is left alone
}

}  // namespace Varnholt::global_content_test
