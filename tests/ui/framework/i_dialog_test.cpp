// The dialog base: its hooks in order through a content's load, entry and exit by message under its
// name, and an animated exit that waits for the longest of its animations.

#include "ui/framework/i_dialog.h"

#include <gtest/gtest.h>

#include "app/scenes/contents_loader.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/content_ui_loader.h"
#include "ui/framework/i_dialog_animation.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::dialog_test {

std::vector<std::string> g_hooks;

/// Reports every hook. Its name is a sibling value that no game dialog bears yet.
class GlobalEmergencyNoticeDialog : public IDialog {
protected:
    void OnLoad() override { g_hooks.push_back("Load"); }
    void OnUnload() override { g_hooks.push_back("Unload"); }
    void OnEnter() override { g_hooks.push_back("Enter"); }
    void OnExit() override { g_hooks.push_back("Exit"); }
    void OnEnterAniStart() override { g_hooks.push_back("EnterAniStart"); }
    void OnEnterAniFinish() override { g_hooks.push_back("EnterAniFinish"); }
    void OnExitAniStart() override { g_hooks.push_back("ExitAniStart"); }
    void OnExitAniFinish() override {
        g_hooks.push_back("ExitAniFinish");
        IDialog::OnExitAniFinish();
    }
    BOOST_DESCRIBE_CLASS(GlobalEmergencyNoticeDialog, (IDialog), (), (), ())
};
VARNHOLT_COMPONENT(GlobalEmergencyNoticeDialog);

/// A type whose name no dialog listens under.
struct StrayName {};

class DialogTestContent : public IContent {
    BOOST_DESCRIBE_CLASS(DialogTestContent, (IContent), (), (), ())
};
VARNHOLT_COMPONENT(DialogTestContent);

class DialogTest : public test::UIFrameworkFixture {
protected:
    DialogTest() { g_hooks.clear(); }

    /// A dialog built in code, loaded without a place in the drawing order.
    GlobalEmergencyNoticeDialog& Build(bool withAnimation, std::vector<float> elementSeconds) {
        engine::Application::AwakeHold hold(*app);
        engine::GameObject& object = app->CreateObject("GlobalEmergencyNoticeDialog");
        object.AddComponent<engine::UIRect>().SetSize({400, 300});
        engine::GameObject& view = object.CreateChild("View");
        if (withAnimation) object.AddComponent<IDialogAnimation>().m_OutAnimation = Fade(0.3f);
        GlobalEmergencyNoticeDialog& dialog = object.AddComponent<GlobalEmergencyNoticeDialog>();
        dialog.dialogView = &view;
        for (float seconds : elementSeconds) {
            IDialogAnimation& element = view.CreateChild("Element").AddComponent<IDialogAnimation>();
            element.m_useInAnimation = element.m_useOutAnimation = true;
            element.m_InAnimation = element.m_OutAnimation = Fade(seconds);
            dialog._uiInAnimations.emplace_back(&element);
            dialog._uiOutAnimations.emplace_back(&element);
        }
        if (withAnimation) object.GetComponent<IDialogAnimation>()->m_useOutAnimation = true;
        return dialog;
    }
    static IDialogAnimations Fade(float seconds) {
        IDialogAnimations set;
        set.m_FadeAni.m_useAnimation = true;
        set.m_FadeAni.m_Duration = seconds;
        set.m_FadeAni.m_StartAlpha = 1;
        return set;
    }
    std::size_t Count(std::string_view hook) const { return std::count(g_hooks.begin(), g_hooks.end(), hook); }
};

TEST_F(DialogTest, HooksRunInOrderThroughLoadEnterExitAndUnload) {
    WriteTemplates(
        engine::AssetStore::PackageKey("Contents/DialogTestContent"),
        {{"DialogTestContent",
          "<Object name='C'><DialogTestContent/><ContentUILoader _uiList='GlobalEmergencyNoticeDialog'/></Object>"}});
    WriteTemplates(engine::AssetStore::PackageKey("ContentResources/DialogTestContent"),
                   {{"GlobalEmergencyNoticeDialog",
                     "<Object name='D' rect='fill'><GlobalEmergencyNoticeDialog dialogView='View'/>"
                     "<Object name='View'/></Object>"}});
    bool loaded = false;
    ContentsLoader& contents = *ContentsLoader::Instance();
    contents.StartRoutine(contents.Load("DialogTestContent", [&loaded](engine::GameObject&) { loaded = true; }));
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));

    engine::GameObject* object = manager.Get("GlobalEmergencyNoticeDialog");
    ASSERT_NE(object, nullptr);
    auto& dialog = *object->GetComponent<GlobalEmergencyNoticeDialog>();
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Load"}));
    EXPECT_EQ(dialog.DialogName(), "GlobalEmergencyNoticeDialog");
    EXPECT_FALSE(dialog.dialogView->ActiveSelf()) << "hidden once loaded";
    EXPECT_EQ(object->Parent(), manager.screenCanvasGlobalContent.GetIfAlive()) << "the layer its name gives";
    auto* loader = contents.Find("DialogTestContent")->GetComponent<ContentUILoader>();
    EXPECT_EQ(loader->CalculateLoadingProgress(), 1.0f);

    // Entry and exit by message under the dialog's name; a second entry is ignored.
    IDialog::RequestDialogEnter<GlobalEmergencyNoticeDialog>(false);
    IDialog::RequestDialogEnter<GlobalEmergencyNoticeDialog>(false);
    EXPECT_TRUE(dialog.isEnter());
    EXPECT_TRUE(dialog.dialogView->ActiveSelf());
    IDialog::RequestDialogExit<StrayName>(false);  // another name reaches nobody
    EXPECT_TRUE(dialog.isEnter());
    IDialog::RequestDialogExit<GlobalEmergencyNoticeDialog>(false);
    EXPECT_FALSE(dialog.isEnter());
    EXPECT_FALSE(dialog.dialogView->ActiveSelf());
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Load", "Enter", "Exit"}));

    // The content lets its dialogs go: Unload, then the destruction runs it once more.
    contents.ForceUnload("DialogTestContent");
    EXPECT_EQ(manager.Get("GlobalEmergencyNoticeDialog"), nullptr);
    IDialog::RequestDialogEnter<GlobalEmergencyNoticeDialog>(false);  // no longer listening
    Frames(1);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Load", "Enter", "Exit", "Exit", "Unload", "Exit", "Unload"}));
}

TEST_F(DialogTest, AnAnimatedExitClosesWhenTheLastAnimationEnds) {
    // The dialog's own out-animation takes 0.3 s, its two elements 0.5 s and 0.4 s.
    GlobalEmergencyNoticeDialog& dialog = Build(true, {0.5f, 0.4f});
    ASSERT_TRUE(dialog.TestLoad());
    dialog.EnterDialog(false);
    Frames(40);  // element in-animations play even without PlayAni
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Load", "Enter"}));

    double exitTime = app->GetTime().time;
    dialog.ExitDialog(true);
    EXPECT_TRUE(dialog.IsClosing());
    EXPECT_TRUE(dialog.isEnter());
    dialog.EnterDialog(false);  // ignored while closing
    EXPECT_EQ(Count("Enter"), 1u);
    Frames(24);  // 0.4 s: the dialog's own animation is over
    EXPECT_EQ(Count("ExitAniFinish"), 1u);
    EXPECT_TRUE(dialog.dialogView->ActiveSelf()) << "an element still plays";
    ASSERT_TRUE(FramesUntil([&] { return !dialog.isEnter(); }, 10));
    EXPECT_GT(app->GetTime().time, exitTime + 0.49);
    EXPECT_FALSE(dialog.dialogView->ActiveSelf());
    EXPECT_FALSE(dialog.IsClosing());
    // The finish hook runs for the dialog's own animation and again for the last element, which closes.
    EXPECT_EQ(g_hooks,
              (std::vector<std::string>{"Load", "Enter", "ExitAniStart", "ExitAniFinish", "ExitAniFinish", "Exit"}));
}

TEST_F(DialogTest, AnAnimatedEntryReportsItsStartBeforeOnEnterAndItsEndLater) {
    GlobalEmergencyNoticeDialog& dialog = Build(true, {});
    dialog.GetComponent<IDialogAnimation>()->m_useInAnimation = true;
    dialog.GetComponent<IDialogAnimation>()->m_InAnimation = Fade(0.2f);
    ASSERT_TRUE(dialog.TestLoad());
    dialog.EnterDialog(true);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Load", "EnterAniStart", "Enter"}));
    ASSERT_TRUE(FramesUntil([&] { return Count("EnterAniFinish") == 1; }));
    EXPECT_GT(app->GetTime().time, 0.19);
}

TEST_F(DialogTest, AnExitWithoutAnimationsClosesAtOnceEvenWhenAskedToAnimate) {
    GlobalEmergencyNoticeDialog& plain = Build(false, {});
    ASSERT_TRUE(plain.TestLoad());
    plain.EnterDialog(true);
    plain.ExitDialog(true);
    EXPECT_FALSE(plain.isEnter());

    // With animations but PlayAni false, nothing plays.
    GlobalEmergencyNoticeDialog& animated = Build(true, {0.5f});
    ASSERT_TRUE(animated.TestLoad());
    animated.EnterDialog(false);
    animated.ExitDialog(false);
    EXPECT_FALSE(animated.isEnter());
    EXPECT_EQ(Count("ExitAniStart"), 0u);

    // Elements only: the exit waits for them.
    GlobalEmergencyNoticeDialog& elements = Build(false, {0.2f});
    ASSERT_TRUE(elements.TestLoad());
    elements.EnterDialog(false);
    Frames(15);
    elements.ExitDialog(true);
    EXPECT_TRUE(elements.isEnter());
    ASSERT_TRUE(FramesUntil([&] { return !elements.isEnter(); }, 20));
}

}  // namespace Varnholt::dialog_test
