// The small shared widgets: the numbered button, the tween replays on click and on showing, the
// background that ignores the safe area, the reward icon, and their template fields.

#include <gtest/gtest.h>

#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_framework_fixture.h"
#include "ui/framework/widgets/active_color_data.h"
#include "ui/framework/widgets/ui_bg_ignore_safe_area.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"
#include "ui/framework/widgets/ui_number_call_back_btn.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/framework/widgets/ui_tween_replay_on_click.h"
#include "ui/framework/widgets/ui_tween_replay_on_show.h"

namespace Varnholt::shared_widgets_test {

// Exercises the shared widgets against a real UI root, some built from the template that the
// constructor writes and some assembled by hand. Tests that need the template call Build first and
// then reach its parts through root, which stays null in the others. The tween tests step frames
// of a sixtieth of a second and judge progress by an object's local x, while the remaining tests
// read colours, texts, active flags or rectangles right after a call.
class SharedWidgetsTest : public test::UIFrameworkFixture {
protected:
    SharedWidgetsTest() {
        // Widget fields refer to objects by path from the widget's own object: "." is that object
        // itself and "Percent/Text" is a child of a child. The tweens have autoPlay off, so they
        // wait until a replay widget starts them.
        WriteTemplates(engine::AssetStore::PackageKey("Test/Widgets"), {{"Widgets", R"(
<Object name="Widgets" rect="fill">
  <Button name="Page" rect="centre 0 0 120 64" colour="#203060">
    <UINumberCallBackBtn m_btn="." m_btnNumber="Number" m_enableEffect="Glow" m_myNumber="3"
                         m_btnBG_Enable="#FFFFFF" m_btnBG_Disable="#808080"
                         m_btnNumber_Enable="#F5B731" m_btnNumber_Disable="#9AA3AD"/>
    <UITweenReplayOnClick m_tweens="Number"/>
    <Text name="Number" text="3" rect="fill">
      <TweenAnimation kind="Scale" endValue="1.2 1.2 1 0" duration="0.2" autoPlay="false"/>
    </Text>
    <Object name="Glow" rect="fill"/>
  </Button>
  <Object name="Pop" rect="centre 0 100 64 64">
    <UITweenReplayOnShow m_tweens="Icon"/>
    <Image name="Icon" rect="fill">
      <TweenAnimation kind="Fade" endValue="0 0 0 0" duration="0.2" from="true" autoPlay="false"/>
    </Image>
  </Object>
  <Image name="Hold" rect="centre 0 -100 64 64">
    <UIPushBtn m_pointDownDelay="0.25" m_pointDownTurm="0.05"/>
  </Image>
  <Image name="Reward" rect="centre 200 0 96 96" colour="#203060FF">
    <UIFarmChapterListPopupRewardIcon m_backGround="." m_backGroundDefaultColor="#203060FF" m_rewardIconImage="Icon"
        m_rewardAmountText="Amount" m_percentGroup="Percent" m_rewardPercentText="Percent/Text"
        m_rewardRarityText="Rarity" m_amountInBG="Inner" m_completeGroup="Done"/>
    <Image name="Icon" rect="fill 8 8 8 8"/>
    <Text name="Amount" text="" rect="bottom-stretch 0 24"/>
    <Object name="Percent" rect="top-stretch 0 24"><Text name="Text" text="" rect="fill"/></Object>
    <Text name="Rarity" text="" rect="top-left 0 0 32 24"/>
    <Text name="Inner" text="" rect="fill"/>
    <Object name="Done" rect="fill"/>
  </Image>
</Object>)"}});
    }

    // Puts the template under the screen layer and remembers the result in root. Callers assert
    // that it is not null before looking anything up in it.
    engine::GameObject* Build() {
        root = engine::TemplateLoader::Of(*app)->Instantiate("Test/Widgets", "Widgets",
                                                             manager.screenCanvasContent.GetIfAlive());
        return root;
    }
    // Adds a tween that takes the object's local x to 100 in half a second, which is 30 frames. A
    // new object starts at x 0, so X tells directly how far the tween has come.
    static engine::TweenAnimation& Mover(engine::GameObject& object, bool autoPlay) {
        engine::TweenAnimation& tween = object.AddComponent<engine::TweenAnimation>();
        tween.kind = engine::TweenAnimation::Kind::LocalMove;
        tween.endValue = {100, 0, 0, 0};
        tween.duration = 0.5;
        tween.autoPlay = autoPlay;
        return tween;
    }
    static float X(engine::GameObject& object) { return object.GetTransform().LocalPosition().x; }

    engine::GameObject* root = nullptr;
};

TEST_F(SharedWidgetsTest, TemplatesFillEveryWidgetsFields) {
    ASSERT_NE(Build(), nullptr);
    auto* number = root->Find("Page")->GetComponent<UINumberCallBackBtn>();
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->m_btn && number->m_btnNumber && number->m_enableEffect);
    EXPECT_EQ(number->m_myNumber, 3);
    // The template gives #808080: 0x80 is 128, so each channel is 128/255, about 0.502, and the
    // alpha left out of the string becomes 1.
    EXPECT_EQ(number->m_btnBG_Disable, glm::vec4(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    // One path in the template makes a list of one entry, the tween found on the object at that
    // path.
    ASSERT_EQ(root->Find("Page")->GetComponent<UITweenReplayOnClick>()->m_tweens.size(), 1u);
    ASSERT_EQ(root->Find("Pop")->GetComponent<UITweenReplayOnShow>()->m_tweens.size(), 1u);
    auto* push = root->Find("Hold")->GetComponent<UIPushBtn>();
    EXPECT_EQ(push->m_pointDownDelay, 0.25f);
    EXPECT_EQ(push->m_pointDownTurm, 0.05f);
}

TEST_F(SharedWidgetsTest, TheNumberedButtonReportsItsNumberAndShowsItsState) {
    ASSERT_NE(Build(), nullptr);
    engine::GameObject& page = *root->Find("Page");
    auto& number = *page.GetComponent<UINumberCallBackBtn>();
    number.OnClick();  // no callback yet: nothing

    std::vector<int> reported;
    number.Init([&reported](int n) { reported.push_back(n); });
    // With the number 7 set below, one click must report 70 once. A surviving first callback would
    // add a 7, and a button bound twice would add a second 70.
    number.Init([&reported](int n) { reported.push_back(n * 10); });  // replaces, and binds only once
    number.SetNumber(7);
    // Changes the label alone: the button then shows 12 while a click still reports from the 7 set
    // before.
    number.SetViewNumber(12);
    number.m_btn->Click();
    EXPECT_EQ(reported, (std::vector<int>{70}));
    EXPECT_EQ(number.m_btnNumber->Text(), "12");

    number.SetEnable(false);
    EXPECT_FALSE(number.m_enableEffect->ActiveSelf());
    EXPECT_EQ(page.GetComponent<engine::Image>()->colour, number.m_btnBG_Disable);
    EXPECT_EQ(number.m_btnNumber->AnimatedColour(), number.m_btnNumber_Disable);
    number.SetEnable(true);
    EXPECT_TRUE(number.m_enableEffect->ActiveSelf());
    EXPECT_EQ(page.GetComponent<engine::Image>()->colour, number.m_btnBG_Enable);
    EXPECT_EQ(number.m_btnNumber->AnimatedColour(), number.m_btnNumber_Enable);
}

TEST_F(SharedWidgetsTest, ReplaysRestartTheirTweensOnClickAndOnEachShowSkippingEmptyEntries) {
    std::vector<std::string> warnings;
    int sink = base::AddLogSink([&warnings](base::LogLevel level, std::string_view text) {
        if (level == base::LogLevel::Warning) warnings.emplace_back(text);
    });

    engine::GameObject& button = manager.screenCanvasContent->CreateChild("Button");
    engine::GameObject& icon = button.CreateChild("Icon");
    engine::TweenAnimation& move = Mover(icon, false);
    button.AddComponent<engine::Button>();
    auto& onClick = button.AddComponent<UITweenReplayOnClick>();
    engine::GameObject& gone = button.CreateChild("Gone");
    // The entry that is about to become empty stands first, so the test also shows that the replay
    // goes on to the entries after it. Destroying its owner and running a frame empties the
    // reference, but the list keeps its two entries.
    onClick.m_tweens = {engine::Ref<engine::TweenAnimation>(&Mover(gone, false)),
                        engine::Ref<engine::TweenAnimation>(&move)};
    gone.Destroy();
    Frames(1);

    button.GetComponent<engine::Button>()->Click();
    // 16 frames are about 0.27 s of the 0.5 s move, so x must lie strictly between the ends. The
    // 30 frames that follow carry it past the end, where it rests at 100.
    Frames(16);  // about a quarter of a second
    EXPECT_GT(X(icon), 10.0f);
    EXPECT_LT(X(icon), 100.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(icon), 100.0f);
    // Counted before the second click, because that click meets the same empty entry again.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("UITweenReplayOnClick"), std::string::npos) << warnings[0];

    button.GetComponent<engine::Button>()->Click();  // from the start again
    Frames(1);
    // One frame is a thirtieth of the move, so x is small only if the tween went back to its
    // start. Without a restart it would still read 100.
    EXPECT_LT(X(icon), 10.0f);

    engine::GameObject& popup = manager.screenCanvasContent->CreateChild("Popup");
    // Hidden before the widget is added, so the first pass of the loop is a real change from
    // hidden to shown, just like the second.
    popup.SetActive(false);
    engine::TweenAnimation& pop = Mover(popup.CreateChild("Icon"), false);
    popup.AddComponent<UITweenReplayOnShow>().m_tweens = {engine::Ref<engine::TweenAnimation>(&pop)};
    for (int show = 0; show < 2; ++show) {
        popup.SetActive(true);
        Frames(1);
        EXPECT_LT(X(pop.Owner()), 10.0f) << "from the start on show " << show;
        // 40 frames are about 0.67 s, enough for the move to finish before the popup is hidden for
        // the next pass.
        Frames(40);
        EXPECT_FLOAT_EQ(X(pop.Owner()), 100.0f) << "show " << show;
        popup.SetActive(false);
    }
    base::RemoveLogSink(sink);
}

TEST_F(SharedWidgetsTest, TheBackgroundCoversTheWholeCanvasInsideAnInsetLayer) {
    engine::UIRect& layer = *manager.screenCanvasContent->GetComponent<engine::UIRect>();
    layer.Fill(44, 20, 30, 12);  // a notch on the left, rounded corners
    engine::GameObject& panel = manager.screenCanvasContent->CreateChild("Panel");
    engine::UIRect& panelRect = panel.AddComponent<engine::UIRect>();
    panelRect.Place({0.25f, 0.75f}, {0.5f, 0.5f}, {10, -6}, {300, 200});
    engine::GameObject& background = panel.CreateChild("Background");
    engine::UIRect& rect = background.AddComponent<engine::UIRect>();
    // The uneven pivot, together with the panel's split anchors and offset, makes sure that the
    // cover is worked out from the real geometry. A widget that assumed a centred pivot or a
    // centred parent would miss.
    rect.SetPivot({0.2f, 0.7f});
    background.AddComponent<UIBGIgnoreSafeArea>();

    // Both rectangles are in canvas space, and the expected one is the canvas itself, not the
    // inset layer. No frame runs after the widget is added, so the cover has to be in place
    // without one.
    engine::Rect whole = manager.screenCanvasRect->CanvasRect();
    engine::Rect got = rect.CanvasRect();
    EXPECT_FLOAT_EQ(got.x, whole.x);
    EXPECT_FLOAT_EQ(got.y, whole.y);
    EXPECT_FLOAT_EQ(got.w, whole.w);
    EXPECT_FLOAT_EQ(got.h, whole.h);
}

TEST(ActiveColorDataTest, ColoursItsTargetByStateAndIgnoresAGoneOne) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("Tab");
    ActiveColorData data{&object.AddComponent<engine::Image>(), {1, 0.8f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    data.Apply(false);
    EXPECT_EQ(data.TargetImage->colour, data.InActiveColor);
    data.Apply(true);
    EXPECT_EQ(data.TargetImage->colour, data.ActiveColor);
    // With no target, Apply has nothing to colour and must simply return. The test passes by
    // getting through the call.
    data.TargetImage = nullptr;
    data.Apply(false);
}

TEST_F(SharedWidgetsTest, TheRewardIconShowsOnlyWhatItIsGivenAndStartsFreshOnEachIcon) {
    ASSERT_NE(Build(), nullptr);
    engine::GameObject& reward = *root->Find("Reward");
    auto& icon = *reward.GetComponent<UIFarmChapterListPopupRewardIcon>();
    auto text = [&](const char* path) { return reward.Find(path)->GetComponent<engine::Label>()->Text(); };
    auto shown = [&](const char* path) { return reward.Find(path)->ActiveSelf(); };
    const glm::vec4 navy = glm::vec4(0x20, 0x30, 0x60, 0xFF) / 255.0f;
    const glm::vec4 purple{0.65f, 0.36f, 0.91f, 1.0f};

    // SetIcon goes first because it restores the default background and hides the extras, as the
    // second call below shows. Called last, it would undo the rarity, percent, inner amount and
    // complete mark.
    icon.SetIcon({}, "1.234A");
    icon.SetRarityIcon(purple, "S");
    icon.SetPercent(12.5f);
    icon.SetBGInAmount("x3");
    icon.SetComplete();
    EXPECT_EQ(text("Amount"), "1.234A");
    EXPECT_EQ(text("Rarity"), "S");
    EXPECT_EQ(reward.GetComponent<engine::Image>()->colour, purple);
    EXPECT_EQ(text("Percent/Text"), "12.50%");
    for (const char* part : {"Rarity", "Percent", "Inner", "Done"}) EXPECT_TRUE(shown(part)) << part;

    // The next reward on the same icon: back to the default background, the extras hidden.
    icon.SetIcon({}, "300");
    EXPECT_EQ(reward.GetComponent<engine::Image>()->colour, navy);
    for (const char* part : {"Rarity", "Percent", "Inner", "Done"}) EXPECT_FALSE(shown(part)) << part;
    // As a float, 0.005 is stored slightly below its decimal value, so plain two-decimal
    // formatting would print 0.00. The expected 0.01% needs the rounding to treat it as a half.
    icon.SetPercent(0.005f);
    EXPECT_EQ(text("Percent/Text"), "0.01%") << "halves round away from zero";

    // Unlike the extras, the amount label is not reset by SetIcon: its text is still written, here
    // 5, but its object stays inactive.
    icon.HideAmountAndPercent();
    icon.SetIcon({}, "5");
    EXPECT_FALSE(shown("Amount")) << "an amount hidden before stays hidden";
    EXPECT_EQ(text("Amount"), "5");

    // Built outside any object, so its references are empty. Each setter has to check its parts
    // before using them.
    UIFarmChapterListPopupRewardIcon bare;  // no parts at all: every call is skipped
    bare.SetIcon({}, "1");
    bare.SetRarityIcon(purple, "S");
    bare.SetPercent(1.0f);
}

}  // namespace Varnholt::shared_widgets_test
