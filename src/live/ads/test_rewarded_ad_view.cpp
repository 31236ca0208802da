// The stand-in's test ad.

#include "live/ads/test_rewarded_ad_view.h"

#include "app/assets/resource_loader.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(TestRewardedAdView);

void TestRewardedAdView::Show(std::function<void(TestAdEnd)> ended) {
    engine::Application& app = engine::Application::Current();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    engine::GameObject* parent = nullptr;
    // The parent stays null while the UI manager or its canvas is gone. The load is then skipped
    // and the null view below reports the failure.
    if (UIManager::isAlive()) parent = UIManager::Instance()->screenCanvasPowerSavingContent.GetIfAlive();
    TestRewardedAdView* view = nullptr;
    if (templates && parent)
        ResourceLoader::Instance()->Load<engine::ObjectTemplate>(
            kResource, [&](const engine::ObjectTemplate& description) {
                // Load has to run this lambda before it returns: it writes to a local by
                // reference, and that local is tested right after the call.
                view = templates->InstantiateAs<TestRewardedAdView>(description, parent);
            });
    if (!view) {
        base::Error("the test ad has no UI to stand on; it fails");
        if (ended) ended(TestAdEnd::Failed);
        return;
    }
    view->Bind(std::move(ended));
}

void TestRewardedAdView::Bind(std::function<void(TestAdEnd)> ended) {
    m_ended = std::move(ended);
    // Each button is tied to one end. A button that the template leaves unset is skipped, and the
    // others still work.
    const std::pair<engine::Ref<engine::Button>, TestAdEnd> buttons[] = {
        {m_watchBtn, TestAdEnd::Watched}, {m_closeBtn, TestAdEnd::ClosedEarly}, {m_failBtn, TestAdEnd::Failed}};
    for (const auto& [ref, end] : buttons)
        if (engine::Button* button = ref.GetIfAlive()) button->onClick.Add(*this, [this, end = end] { End(end); });
    // The hold captures a Ref, not this, so a back press that comes after the view is gone does
    // nothing.
    engine::Ref<TestRewardedAdView> self(this);
    m_backKey.Hold([self] {
        if (TestRewardedAdView* view = self.GetIfAlive()) view->End(TestAdEnd::ClosedEarly);
    });
}

void TestRewardedAdView::End(TestAdEnd end) {
    // A filled m_ended also means that the ad is still open. The first end empties it, so a second
    // press or a late back key stops here.
    if (!m_ended) return;
    std::function<void(TestAdEnd)> ended = std::move(m_ended);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    m_ended = nullptr;
    m_backKey.Release();
    Owner().Destroy();
    // The callback comes last and uses only locals, so it may show another ad without meeting this
    // one's back key hold.
    ended(end);
}

}  // namespace Varnholt
