// The badge widget as layouts write it: kinds by name or number, its dot, and a kind that does not
// exist reported with the template.

#include <gtest/gtest.h>

#include "app/settings/preference_store.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "live/red_dot/red_dot_manager.h"
#include "ui/framework/ui_framework_fixture.h"
#include "ui/framework/widgets/ui_red_dot_element.h"

namespace Varnholt::ui_red_dot_element_test {

using K = ContentDetailList;

// Builds badge widgets from template text and checks how their attributes are read. The good
// layout is instantiated with one badge already raised and then clicked, which shows what lights
// the dot and what a click clears. The bad layout is only checked, and its one issue must name the
// unknown kind.
constexpr const char* kGood = R"(
<Button name="Good" rect="centre 0 0 120 64">
  <UIRedDotElement m_myRecvRedDotType="PostNormal, 702" m_myRedDotKind="PostNormal" m_myRedDotImage="Dot"/>
  <Image name="Dot" rect="top-right 8 8 24 24" active="false"/>
</Button>)";

class UIRedDotElementTest : public test::UIFrameworkFixture {
protected:
    UIRedDotElementTest() {
        PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key");
        WriteTemplates(engine::AssetStore::PackageKey("Test/Badges"), {{"Good", kGood}, {"Bad", R"(
<Object name="Bad" rect="fill">
  <UIRedDotElement m_myRecvRedDotType="PostNormal" m_myRedDotKind="PostLetters"/>
</Object>)"}});
    }
};

TEST_F(UIRedDotElementTest, ALayoutNamesItsKindsAndItsDot) {
    // The template has its dot inactive, so only the badge itself, on finding this kind already
    // raised, can switch it on.
    RedDotManager::Instance()->ShowRedDot(K::PostShop);
    engine::GameObject* root =
        engine::TemplateLoader::Of(*app)->Instantiate("Test/Badges", "Good", manager.screenCanvasContent.GetIfAlive());
    ASSERT_NE(root, nullptr);
    auto* badge = root->GetComponent<UIRedDotElement>();
    ASSERT_NE(badge, nullptr);
    // The list mixes a name and a number: "PostNormal, 702" must give PostNormal and then
    // PostShop, in the written order.
    EXPECT_EQ(badge->m_myRecvRedDotType, (std::vector<K>{K::PostNormal, K::PostShop}));
    EXPECT_EQ(badge->m_myRedDotKind, K::PostNormal);
    EXPECT_TRUE(root->Find("Dot")->ActiveSelf()) << "the shop mail was raised before the badge woke";

    RedDotManager::Instance()->ShowRedDot(K::PostNormal);
    // Both received kinds are raised by now. The click clears just m_myRedDotKind, PostNormal, and
    // the dot stays lit because PostShop is still up.
    root->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(RedDotManager::Instance()->GetMyRedDotState(K::PostNormal));
    EXPECT_TRUE(root->Find("Dot")->ActiveSelf());
}

TEST_F(UIRedDotElementTest, AnUnknownKindIsReportedWithItsTemplate) {
    std::vector<engine::TemplateIssue> issues = engine::TemplateLoader::Of(*app)->Check("Test/Badges", "Bad");
    // PostNormal in the same element is valid, so exactly one issue is expected.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].Text().find("'PostLetters' is not a badge kind"), std::string::npos) << issues[0].Text();
}

}  // namespace Varnholt::ui_red_dot_element_test
