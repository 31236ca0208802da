// The dialog manager: layers by sibling value, drawing order inside a layer, loading from a
// content's package (a second request joins the first) and the refusal of dialogs it can't place.

#include "ui/framework/ui_manager.h"

#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/log_capture.h"
#include "engine/assets/material_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_framework_fixture.h"

namespace Varnholt::ui_manager_test {

/// A dialog whose name no sibling value bears.
class StrayDialog : public IDialog {
    BOOST_DESCRIBE_CLASS(StrayDialog, (IDialog), (), (), ())
};
VARNHOLT_COMPONENT(StrayDialog);

/// Gives the sprite renderer on its object the material that the test hands it, as a figure of a panel
/// takes its material from a package when it wakes.
class FigureStandIn : public engine::Component {
public:
    static inline std::shared_ptr<engine::Material> s_material;
    void Awake() override {
        if (auto* renderer = Owner().GetComponent<engine::SpriteRenderer>()) renderer->SetSharedMaterial(s_material);
    }
    BOOST_DESCRIBE_CLASS(FigureStandIn, (), (), (), ())
};
VARNHOLT_COMPONENT(FigureStandIn);

class UIManagerTest : public test::UIFrameworkFixture {
protected:
    UIManagerTest() {
        // LoginDialog and GlobalEmergencyNoticeDialog are sibling values that no dialog class bears.
        WriteTemplates(engine::AssetStore::PackageKey("ContentResources/TestContent"),
                       {{"LoginDialog", "<Object name='Anything' rect='fill'><Object name='View'/></Object>"},
                        {"GlobalEmergencyNoticeDialog", "<Object name='Notice' rect='fill'/>"},
                        {"StrayDialog",
                         "<Object name='Stray'><StrayDialog dialogView='View'/><Object name='View'/>"
                         "</Object>"},
                        {"PlayerInfoDialog",
                         "<Object name='Info' rect='fill'><Object name='Figure'><SpriteRenderer/><FigureStandIn/>"
                         "</Object></Object>"}});
    }

    std::vector<std::string> Names(const engine::GameObject& root) const {
        std::vector<std::string> names;
        for (const auto& child : root.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(UIManagerTest, SiblingValuesPickTheLayerWithStrictBounds) {
    struct Case {
        int value;
        engine::GameObject* root;
    };
    for (const Case& c :
         {Case{1, manager.screenCanvasContent.GetIfAlive()}, Case{499, manager.screenCanvasContent.GetIfAlive()},
          Case{501, manager.screenCanvasGlobalContent.GetIfAlive()},
          Case{799, manager.screenCanvasGlobalContent.GetIfAlive()},
          Case{801, manager.screenCanvasPowerSavingContent.GetIfAlive()},
          Case{999, manager.screenCanvasPowerSavingContent.GetIfAlive()}, Case{0, nullptr}, Case{500, nullptr},
          Case{800, nullptr}, Case{1000, nullptr}, Case{-3, nullptr}}) {
        EXPECT_EQ(manager.LayerRoot(c.value), c.root) << c.value;
    }
}

TEST_F(UIManagerTest, DialogsOfALayerDrawInSiblingOrderAfterWhatIsNoDialog) {
    engine::GameObject& screen = *manager.screenCanvasContent;
    screen.CreateChild("Backdrop").AddComponent<engine::UIRect>();
    auto place = [&](const char* name) {
        engine::UIRect& rect = app->CreateObject(name).AddComponent<engine::UIRect>();
        manager.SetSibling(rect, static_cast<int>(*base::ParseEnum<UISibling>(name)));
        return &rect.Owner();
    };
    engine::GameObject* ally = place("AllySlotDialog");  // 7
    place("AdBuffDialog");                               // 12
    place("ChatViewDialog");                             // 9
    EXPECT_EQ(Names(screen),
              (std::vector<std::string>{"Backdrop", "AllySlotDialog", "ChatViewDialog", "AdBuffDialog"}));
    EXPECT_EQ(ally->Layer(), screen.Layer());

    // Placing again keeps the order; an equal value goes after the one already there.
    manager.SetSibling(*ally->GetComponent<engine::UIRect>(), 7);
    engine::UIRect& twin = app->CreateObject("SkillSlotDialog").AddComponent<engine::UIRect>();
    manager.SetSibling(twin, 9);
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"Backdrop", "AllySlotDialog", "ChatViewDialog",
                                                       "SkillSlotDialog", "AdBuffDialog"}));

    // The global layer takes its own values; a value with no layer is logged and moves nothing.
    engine::UIRect& popup = app->CreateObject("GlobalPopupDialog").AddComponent<engine::UIRect>();
    manager.SetSibling(popup, 503);
    EXPECT_EQ(popup.Owner().Parent(), manager.screenCanvasGlobalContent.GetIfAlive());
    LogCapture log;
    engine::UIRect& marker = app->CreateObject("GlobalUI").AddComponent<engine::UIRect>();
    manager.SetSibling(marker, 500);
    EXPECT_EQ(marker.Owner().Parent(), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(UIManagerTest, ASecondLoadJoinsThePendingOneAndALoadedDialogAnswersAtOnce) {
    std::vector<std::string> calls;
    auto note = [&calls](const char* who) {
        return [&calls, who](engine::GameObject& dialog) { calls.push_back(std::string(who) + ":" + dialog.Name()); };
    };
    manager.Load("LoginDialog", "TestContent", note("first"));
    manager.Load("LoginDialog", "TestContent");  // no callback: registers nothing
    manager.Load("LoginDialog", "TestContent", note("second"));
    EXPECT_TRUE(manager.IsLoading("LoginDialog"));
    EXPECT_EQ(manager.GetProgress("LoginDialog"), 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return manager.Get("LoginDialog") != nullptr; }));
    Frames(3);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:LoginDialog", "second:LoginDialog"}));
    engine::GameObject& dialog = *manager.Get("LoginDialog");
    EXPECT_EQ(dialog.Parent(), manager.screenCanvasContent.GetIfAlive());
    EXPECT_EQ(manager.screenCanvasContent->ChildCount(), 1u) << "one object for the name";
    EXPECT_EQ(manager.GetProgress("LoginDialog"), 1.0f);
    EXPECT_FALSE(manager.IsLoading("LoginDialog"));

    // Loaded: shown again, put back on its layer and answered before Load returns.
    dialog.SetActive(false);
    dialog.SetParent(nullptr);
    manager.Load("LoginDialog", "TestContent", note("third"));
    EXPECT_EQ(calls.back(), "third:LoginDialog");
    EXPECT_TRUE(dialog.ActiveSelf());
    EXPECT_EQ(dialog.Parent(), manager.screenCanvasContent.GetIfAlive());

    // The global layer, from the same package.
    manager.Load("GlobalEmergencyNoticeDialog", "TestContent", note("notice"));
    ASSERT_TRUE(FramesUntil([&] { return manager.Get("GlobalEmergencyNoticeDialog") != nullptr; }));
    EXPECT_EQ(manager.Get("GlobalEmergencyNoticeDialog")->Parent(), manager.screenCanvasGlobalContent.GetIfAlive());

    // Unloading: an unknown name does nothing; a dialog unloaded loads anew.
    manager.Unload("GachaDialog");
    manager.Unload("LoginDialog");
    EXPECT_EQ(manager.Get("LoginDialog"), nullptr);
    manager.UnloadAll();
    EXPECT_EQ(manager.Get("GlobalEmergencyNoticeDialog"), nullptr);
    manager.Load("LoginDialog", "TestContent", note("after"));
    ASSERT_TRUE(FramesUntil([&] { return manager.Get("LoginDialog") != nullptr; }));
    EXPECT_EQ(calls.back(), "after:LoginDialog");
}

TEST_F(UIManagerTest, ADialogWithoutLayerOrViewIsLoggedAndRefused) {
    std::vector<std::string> refused;
    int answered = 0;
    auto answer = [&answered](engine::GameObject&) { ++answered; };
    auto refuse = [&refused](const std::string& name) { refused.push_back(name); };
    {
        LogCapture log;
        manager.Load("StrayDialog", "TestContent", answer, refuse);  // not a sibling value
        manager.Load("GlobalUI", "TestContent", answer, refuse);     // a marker
        EXPECT_EQ(refused, (std::vector<std::string>{"StrayDialog", "GlobalUI"}));
        EXPECT_EQ(log.errors.size(), 2u);
        EXPECT_NE(log.errors[0].find("StrayDialog"), std::string::npos);
    }
    EXPECT_FALSE(manager.IsLoading("StrayDialog"));

    // A dialog component with no view: the template builds, wakes with the error, and is refused.
    WriteTemplates(engine::AssetStore::PackageKey("ContentResources/Broken"),
                   {{"LoginDialog", "<Object name='Login'><StrayDialog/></Object>"}});
    LogCapture log;
    manager.Load("LoginDialog", "Broken", answer, refuse);
    ASSERT_TRUE(FramesUntil([&] { return refused.size() == 3; }));
    Frames(1);
    EXPECT_EQ(refused.back(), "LoginDialog");
    EXPECT_EQ(manager.Get("LoginDialog"), nullptr);
    EXPECT_EQ(manager.screenCanvasContent->ChildCount(), 0u) << "the built object is destroyed";
    EXPECT_EQ(answered, 0);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors.front(), "Login dialogView Null");
}

TEST_F(UIManagerTest, ADialogsMaterialsAreSetUpForTheGamesLooksAsItIsMade) {
    // A package's material that writes its colour as a number would draw the figure black and clear.
    std::string error;
    FigureStandIn::s_material = engine::MaterialLoader::Parse(
        "Figure_Flat", R"({"look": "Flat", "properties": {"_Color": 0.5}})", "test", error);
    ASSERT_TRUE(FigureStandIn::s_material) << error;
    LogCapture log;
    bool loaded = false;
    manager.Load("PlayerInfoDialog", "TestContent", [&](engine::GameObject&) { loaded = true; });
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));
    const engine::MaterialProperty* colour = FigureStandIn::s_material->Properties().Find("_Color");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->kind, engine::PropertyKind::Colour);
    EXPECT_EQ(FigureStandIn::s_material->GetColour("_Color"), glm::vec4(1.0f)) << "the look's own default";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors.front().find("Figure_Flat"), std::string::npos) << log.errors.front();
    FigureStandIn::s_material.reset();
}

}  // namespace Varnholt::ui_manager_test
