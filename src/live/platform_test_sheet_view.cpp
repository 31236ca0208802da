// The test platform's sheet.

#include "live/platform_test_sheet_view.h"

#include <algorithm>
#include <array>

#include "app/assets/resource_loader.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

// Shows one modal sheet at a time from a description of its texts and buttons. Show instantiates
// the template and hands the description to Fill, which sets the texts, lays out the buttons and
// ties clicks and the back key to Press. Press accepts a single choice, removes the sheet and only
// then runs the chosen action.
VARNHOLT_COMPONENT(PlatformTestSheetView);

void PlatformTestSheetView::Show(PlatformTestSheet sheet) {
    engine::Application& app = engine::Application::Current();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    engine::GameObject* parent = nullptr;
    if (UIManager::isAlive()) parent = UIManager::Instance()->screenCanvasPowerSavingContent.GetIfAlive();
    if (!templates || !parent) {
        base::Error("the test platform's sheet has no UI to stand on");
        return;
    }
    PlatformTestSheetView* view = nullptr;
    // The callback writes to a local by reference and view is read straight after, so Load has to
    // run it before returning.
    ResourceLoader::Instance()->Load<engine::ObjectTemplate>(kResource, [&](const engine::ObjectTemplate& description) {
        view = templates->InstantiateAs<PlatformTestSheetView>(description, parent);
    });
    if (view) view->Fill(std::move(sheet));
}

void PlatformTestSheetView::Fill(PlatformTestSheet sheet) {
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    if (engine::Label* label = m_title.GetIfAlive()) label->SetText(strings->GetLocalString(sheet.titleKey));
    if (engine::Label* label = m_body.GetIfAlive())
        label->SetText(sheet.bodyKey.empty() ? sheet.body : strings->GetLocalString(sheet.bodyKey));
    // The view keeps the buttons because Press needs their actions long after the description is
    // gone.
    m_buttons = std::move(sheet.buttons);
    const std::array<std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Label>>, 3> slots{
        std::pair{m_firstBtn, m_firstText}, std::pair{m_secondBtn, m_secondText}, std::pair{m_thirdBtn, m_thirdText}};
    // The buttons in use stand side by side in the middle: one alone, two apart, three across.
    const std::array<std::array<float, 3>, 4> columns{{{0, 0, 0}, {0, 0, 0}, {-128, 128, 0}, {-232, 0, 232}}};
    // Picks the row of columns: with two buttons the first stands at -128, the second at 128, and
    // the third slot is switched off.
    std::size_t used = std::min(m_buttons.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Button* button = slots[i].first.GetIfAlive();
        if (!button) continue;
        button->Owner().SetActive(i < used);
        if (i >= used) continue;
        if (auto* rect = button->Owner().GetComponent<engine::UIRect>())
            rect->SetPosition({columns[used][i], rect->Position().y});
        if (engine::Label* label = slots[i].second.GetIfAlive())
            label->SetText(strings->GetLocalString(m_buttons[i].labelKey));
        // Slot i and m_buttons[i] belong together, so the index is all the handler has to carry.
        button->onClick.Add(*this, [this, i] { Press(i); });
    }
    engine::Ref<PlatformTestSheetView> self(this);
    // With three buttons the back key presses index 2. An empty list is left out because size() -
    // 1 would wrap around to a huge index.
    if (!m_buttons.empty())
        m_backKey.Hold([self] {
            if (PlatformTestSheetView* sheet = self.GetIfAlive()) sheet->Press(sheet->m_buttons.size() - 1);
        });
}

// The flag is set before anything else, so a click and a back key arriving together run one
// action.
void PlatformTestSheetView::Press(std::size_t index) {
    if (m_pressed || index >= m_buttons.size()) return;
    m_pressed = true;
    m_backKey.Release();
    // Copied out first, since m_buttons goes away with the view that Destroy removes; the action
    // can then open another sheet.
    std::function<void()> action = m_buttons[index].action;
    Owner().Destroy();
    if (action) action();
}

}  // namespace Varnholt
