/*
 * Shows floating numbers over points of the world, reusing text objects from a queue of idle ones.
 * InitVariance stores the colours, finds the canvas and template and makes the first objects.
 * ShowVarianceText pops one, places it on the canvas and starts it, and PoolVarianceText hides it
 * and queues it again. The player's setting is cached in m_visibleDamageFont, which a settings
 * listener keeps current between Init and Release.
 */
#include "battle/effects/hpmp_variance_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/settings/game_setting_manager.h"
#include "app/util/number_text.h"
#include "engine/render/world_camera.h"
#include "engine/render/world_draw_list.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

void HPMPVarianceManager::Init() {
    // Without a settings manager no listener is added and m_visibleDamageFont keeps its default,
    // true.
    if (!GameSettingManager::isAlive()) return;
    GameSettingManager& settings = *GameSettingManager::Instance();
    m_visibleDamageFont = settings.IsOn(GameSettingBtn::VisibleDamageFont);
    settings.AddListener(GameSettingBtn::VisibleDamageFont,
                         UpdateDelegate(this, &HPMPVarianceManager::RefreshVisibleDamageFont));
}

void HPMPVarianceManager::Release() {
    // The listener is removed by a delegate built from the same object and method as in Init, so
    // the two must stay alike.
    if (GameSettingManager::isAlive())
        GameSettingManager::Instance()->RemoveListener(
            GameSettingBtn::VisibleDamageFont, UpdateDelegate(this, &HPMPVarianceManager::RefreshVisibleDamageFont));
}

void HPMPVarianceManager::RefreshVisibleDamageFont() {
    if (GameSettingManager::isAlive())
        m_visibleDamageFont = GameSettingManager::Instance()->IsOn(GameSettingBtn::VisibleDamageFont);
}

void HPMPVarianceManager::InitVariance(const std::vector<VarianceColor>& variancecolor) {
    for (const VarianceColor& entry : variancecolor) m_varianceColor_Dic[entry.VarianceType] = entry;
    // The canvas must be settled before the loop below, because CreateVarianceText picks the
    // parent when it makes each number. One given earlier through SetCanvas is kept.
    if (!m_canvas && UIManager::isAlive()) m_canvas = UIManager::Instance()->DamageCanvasContent;
    if (!m_varianceObj)
        AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
            kPackage, kTemplate, [this](const engine::ObjectTemplate& description) { m_varianceObj = description; });
    // A failed creation ends the loop, as when the template is not there yet; ShowVarianceText
    // later tries again, one number at a time.
    for (int i = 0; i < 10; ++i)
        if (!CreateVarianceText()) break;
}

UIHpMpVarianceText* HPMPVarianceManager::CreateVarianceText() {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    engine::GameObject* parent = m_canvas ? m_canvas.GetIfAlive() : &Owner();
    if (!loader || !m_varianceObj) return nullptr;
    auto* number = loader->InstantiateAs<UIHpMpVarianceText>(m_varianceObj, parent);
    if (!number) return nullptr;
    number->Owner().SetActive(false);
    // The new number goes into the queue here, so callers take it from there and use the return
    // value only as a sign of success.
    m_variancePool.emplace_back(*number);
    return number;
}

std::string HPMPVarianceManager::VarianceText(HpMpVarianceType type, double variancevalue) {
    if (type == HpMpVarianceType::Block) return "Block";
    if (type == HpMpVarianceType::Miss) return "Miss";
    return Util::GetAlphabetNumber(variancevalue);
}

glm::vec4 HPMPVarianceManager::ColorOf(HpMpVarianceType type) const {
    auto found = m_varianceColor_Dic.find(type);
    // A kind with no stored colour shows white.
    return found == m_varianceColor_Dic.end() ? glm::vec4(1.0f) : found->second.color;
}

glm::vec2 HPMPVarianceManager::ToCanvas(glm::vec3 worldpos) const {
    // An override replaces the whole conversion; otherwise the camera maps x and y, and z is
    // dropped.
    if (m_worldToCanvas) return m_worldToCanvas(worldpos);
    const engine::UISystem* ui = engine::UISystem::Of(App());
    engine::Viewport viewport = ui ? ui->GetViewport() : engine::Viewport{};
    return engine::WorldDrawList::Of(App()).CurrentCamera().WorldToCanvas(viewport, {worldpos.x, worldpos.y});
}

void HPMPVarianceManager::ShowVarianceText(HpMpVarianceType type, double variancevalue, glm::vec3 worldpos) {
    if (type == HpMpVarianceType::None) return;
    // Healing always shows; everything else follows the player's setting.
    if (type != HpMpVarianceType::RecoveryHP && !m_visibleDamageFont) return;
    while (!m_variancePool.empty() && !m_variancePool.front()) m_variancePool.pop_front();
    // The pool grows by one when it runs dry, and if that fails the number is silently skipped.
    if (m_variancePool.empty()) CreateVarianceText();
    if (m_variancePool.empty()) return;
    UIHpMpVarianceText* number = m_variancePool.front().GetIfAlive();
    m_variancePool.pop_front();

    engine::GameObject& object = number->Owner();
    object.SetActive(true);
    number->ResetVariance();
    const glm::vec2 at = ToCanvas(worldpos);
    if (auto* rect = object.GetComponent<engine::UIRect>()) {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.5f, 0.5f});  // centred over the point it rises from
        rect->SetPosition(at);
    } else {
        // A template without a UIRect is placed by its plain local position instead.
        object.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    }
    number->ShowVarianceText(VarianceText(type, variancevalue), ColorOf(type), m_varianceDirectionPos,
                             m_varianceDirectionDuration, m_varianceDelayDuration);
}

void HPMPVarianceManager::PoolVarianceText(UIHpMpVarianceText& varianceText) {
    varianceText.Owner().SetActive(false);
    // Returning a number twice leaves one entry, so two hits never receive the same object.
    for (const auto& held : m_variancePool)
        if (held.GetIfAlive() == &varianceText) return;
    m_variancePool.emplace_back(varianceText);
}

}  // namespace Varnholt
