/*
 * Hands drop icons out of a queue of idle ones and takes them back through
 * ReleaseDungeonDropIconElement. SetHero comes first, then SetDropItemPool fills the queue.
 * PlayDropIcon pops the front icon, so a playing icon is not in the queue until it is released.
 */
#include "battle/effects/dungeon_item_drop_manager.h"

#include "app/assets/asset_bundle_loader.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

void DungeonItemDropManager::SetDropItemPool() {
    AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
        kPackage, kTemplate, [this](const engine::ObjectTemplate& description) { SetDropItemPool(description); });
}

void DungeonItemDropManager::SetDropItemPool(engine::ObjectTemplate description) {
    m_dungeonDropIconElementObj = std::move(description);
    for (int i = 0; i < kBatch; ++i) CreateDropIcon();
}

void DungeonItemDropManager::CreateDropIcon() {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!loader || !m_dungeonDropIconElementObj) return;
    auto* icon = loader->InstantiateAs<DungeonDropIconElement>(m_dungeonDropIconElementObj, &Owner());
    if (!icon) return;
    // The target is taken from m_hero once, here, so a later SetHero does not reach icons already
    // made.
    icon->SetTarget(m_hero);
    icon->Init();
    m_dungeonDropPool.emplace_back(*icon);
}

DungeonDropIconElement* DungeonItemDropManager::PlayDropIcon(const engine::Sprite& itemSprite, glm::vec3 spawnpos) {
    while (!m_dungeonDropPool.empty() && !m_dungeonDropPool.front()) m_dungeonDropPool.pop_front();
    // Without a template CreateDropIcon adds nothing, the queue stays empty and the caller gets
    // null.
    if (m_dungeonDropPool.empty())
        for (int i = 0; i < kBatch; ++i) CreateDropIcon();
    if (m_dungeonDropPool.empty()) return nullptr;
    DungeonDropIconElement* icon = m_dungeonDropPool.front().GetIfAlive();
    m_dungeonDropPool.pop_front();
    icon->SetDropItem(itemSprite, spawnpos);
    icon->PlayDirection();
    return icon;
}

void DungeonItemDropManager::ReleaseDungeonDropIconElement(DungeonDropIconElement& dropicon) {
    // An icon released twice must not be queued twice, or two drops would share one object.
    for (const auto& held : m_dungeonDropPool)
        if (held.GetIfAlive() == &dropicon) return;
    m_dungeonDropPool.emplace_back(dropicon);
    dropicon.Owner().SetActive(false);
}

}  // namespace Varnholt
