/*
 * Lends speech bubbles from a pool and makes a new one when the pool is empty. The template has to
 * be loaded first, since showing text before that does nothing. A shown bubble is out of the pool
 * until PoolDialogBubbleText hides it and puts it back.
 */
#include "battle/effects/dialog_bubble_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "base/utf8.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

void DialogBubbleManager::InitDialogBubble() {
    AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
        kPackage, kTemplate, [this](const engine::ObjectTemplate& description) { InitDialogBubble(description); });
}

void DialogBubbleManager::InitDialogBubble(engine::ObjectTemplate description) {
    m_dialogBubbleObj = std::move(description);
    CreateDialogBubbleText();
}

void DialogBubbleManager::CreateDialogBubbleText() {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!loader || !m_dialogBubbleObj) return;
    auto* bubble = loader->InstantiateAs<UIDialogBubble>(m_dialogBubbleObj, &Owner());
    if (!bubble) return;
    bubble->Owner().SetActive(false);
    m_dialogBubblePool.emplace_back(*bubble);
}

void DialogBubbleManager::ShowDialogBubbleText(const std::string& text, engine::Ref<engine::GameObject> target) {
    while (!m_dialogBubblePool.empty() && !m_dialogBubblePool.front()) m_dialogBubblePool.pop_front();
    if (m_dialogBubblePool.empty()) CreateDialogBubbleText();
    if (m_dialogBubblePool.empty()) return;
    // Not null: the loop above dropped dead references from the front, or a bubble was just made.
    UIDialogBubble* bubble = m_dialogBubblePool.front().GetIfAlive();
    m_dialogBubblePool.pop_front();
    bubble->Owner().SetActive(true);
    bubble->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    bubble->ResetVariance();
    // At 0.1 s a unit, "Hello" gets 0.5 s. Characters beyond the basic plane count as two UTF-16
    // units.
    const float seconds = m_dialobBubbleDirectionDuration * static_cast<float>(base::Utf16Length(text));
    bubble->ShowDialogBubble(text, seconds, target);
}

void DialogBubbleManager::PoolDialogBubbleText(UIDialogBubble& dialogbubble) {
    dialogbubble.Owner().SetActive(false);
    // A bubble returned twice must not be queued twice, or two speakers would share it.
    for (const auto& held : m_dialogBubblePool)
        if (held.GetIfAlive() == &dialogbubble) return;
    m_dialogBubblePool.emplace_back(dialogbubble);
}

}  // namespace Varnholt
