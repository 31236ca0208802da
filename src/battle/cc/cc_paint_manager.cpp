/*
 * Finds the icon animation for a crowd-control type and lends out the objects that play it. Init
 * fills the animation map from the table and fetches the icon template; after that a painter asks
 * for an animation, borrows an icon and gives it back when the effect ends. Icons are made on
 * demand and reused from the front of the queue.
 */
#include "battle/cc/cc_paint_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "battle/cc/cc_state_paint_icon.h"
#include "battle/skill/combat_links.h"
#include "data/animation/animation_table_asset.h"
#include "data/table_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

void CCPaintManager::Init() {
    if (TableManager::isAlive())
        if (auto table = TableManager::Instance()->Shared<AnimationTableAsset>()) LoadAnimations(table.get());
    if (auto found =
            AssetBundleManager::GetAsset<engine::ObjectTemplate>("ContentResources/InGameContent", "CCState_PaintIcon"))
        m_cCState_PaintIconObj = *found;
}

void CCPaintManager::LoadAnimations(const AnimationTableAsset* table) {
    // Clearing comes before the null check, so a null table leaves no animations instead of the
    // old ones.
    m_ccAniData.clear();
    if (!table) return;
    for (int value = 0; value < static_cast<int>(CCType::Max); ++value) {
        const auto type = static_cast<CCType>(value);
        // The enumerator's own name is the key into the table, so renaming one loses its icon.
        // Values without an enumerator give null and are skipped. The map keeps pointers, so the
        // animations must outlive it.
        const char* name = boost::describe::enum_to_string(type, nullptr);
        if (!name) continue;
        if (const SpriteAnimation* animation = table->GetAniData(kResourceKey, name)) m_ccAniData[type] = animation;
    }
}

const SpriteAnimation* CCPaintManager::GetCCSpriteAnimation(CCType type) const {
    auto found = m_ccAniData.find(type);
    return found == m_ccAniData.end() ? nullptr : found->second;
}

CCState_PaintIcon* CCPaintManager::GetCCState_Painter() {
    // A waiting icon may have been destroyed in the meantime; dead entries are dropped until a
    // live one turns up.
    while (!m_cCState_PaintIconPool.empty()) {
        CCState_PaintIcon* icon = m_cCState_PaintIconPool.front().GetIfAlive();
        m_cCState_PaintIconPool.pop_front();
        if (icon) return icon;
    }
    CCState_PaintIcon* icon = nullptr;
    if (m_cCState_PaintIconObj) {
        if (engine::TemplateLoader* loader = engine::TemplateLoader::Of(App()))
            icon = loader->InstantiateAs<CCState_PaintIcon>(m_cCState_PaintIconObj, &Owner());
    } else {
        // Without the template the icon is the same sprite and player built here.
        engine::GameObject& object = Owner().CreateChild("CCState_PaintIcon");
        // It is handed out inactive, as a pooled icon is; the painter activates it once it is
        // placed.
        object.SetActive(false);
        object.AddComponent<engine::SpriteRenderer>();
        icon = &object.AddComponent<CCState_PaintIcon>();
    }
    if (!icon) base::Error("CCPaintManager: no crowd-control icon could be made");
    return icon;
}

// Moving the icon under the manager keeps it from going down with the actor it was shown on. Give
// an icon back once per loan: a second entry would lend the same object to two painters.
void CCPaintManager::PoolCCState_Painter(CCState_PaintIcon& icon) {
    icon.Owner().SetParent(&Owner());
    icon.Owner().SetActive(false);
    m_cCState_PaintIconPool.emplace_back(&icon);
}

std::optional<engine::Sprite> CCPaintManager::GetCCSprite(std::string_view spriteName) const {
    return CombatLinks::Of(App()).AnimationSprite(kResourceKey, kVariation,
                                                  CombatLinks::SpriteName(spriteName, kVariation));
}

}  // namespace Varnholt
