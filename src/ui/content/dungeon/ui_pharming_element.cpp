// One row of the drop feed.

#include "ui/content/dungeon/ui_pharming_element.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIPharmingElement);

void UIPharmingElement::Init(EndAction callback) {
    engine::CanvasGroup* group = Owner().GetComponent<engine::CanvasGroup>();
    if (!group) group = &Owner().AddComponent<engine::CanvasGroup>();
    m_canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    m_endCallback = std::move(callback);
}

void UIPharmingElement::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_canvasGroup.GetIfAlive()) group->alpha = alpha;
}

float UIPharmingElement::Alpha() const {
    const engine::CanvasGroup* group = m_canvasGroup.GetIfAlive();
    return group ? group->alpha : 1.0f;
}

void UIPharmingElement::PlayDirection(PharmingData* data) {
    // A row taken back before its fade ended hands its earlier record back at once.
    // So does one whose show was cut off by hiding, which ends the routine without its end step.
    if (m_directionCoroutine.Running()) m_directionCoroutine.Stop();
    m_directionCoroutine = {};
    OnDirectionEnd();
    SetAlpha(1);
    m_pharmingData = data;
    if (data) {
        if (engine::Image* bg = m_pharmingBG.GetIfAlive()) bg->SetColour(data->RewardBGColor);
        if (engine::Image* icon = m_pharmingIcon.GetIfAlive()) {
            // No picture rather than a bare rectangle.
            icon->SetSprite(data->RewardIcon);
            icon->Owner().SetActive(static_cast<bool>(data->RewardIcon));
        }
        if (engine::Label* text = m_pharmingText.GetIfAlive()) text->SetText("+" + data->RewardCountText);
    }
    m_directionCoroutine = StartRoutine(Direction());
}

engine::Routine UIPharmingElement::Direction() {
    co_await engine::Seconds(m_directionWaitTime);
    double fadeStart = App().GetTime().time;
    while (App().GetTime().time < fadeStart + m_alphaDirectionTime) {
        double elapsed = App().GetTime().time - fadeStart;
        SetAlpha(static_cast<float>((m_alphaDirectionTime - elapsed) / m_alphaDirectionTime));
        co_await engine::NextFrame{};
    }
    SetAlpha(0);
    m_directionCoroutine = {};
    OnDirectionEnd();
}

void UIPharmingElement::OnDirectionEnd() {
    PharmingData* data = m_pharmingData;
    m_pharmingData = nullptr;
    if (m_endCallback && data) m_endCallback(data);
}

}  // namespace Varnholt
