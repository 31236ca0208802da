#pragma once
// The icons that pop out of a defeated monster and fly into the hero, from a pool of twenty that grows
// by twenty.

#include <deque>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/effects/dungeon_drop_icon_element.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class DungeonItemDropManager : public MonoSingleton<DungeonItemDropManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr std::string_view kTemplate = "DungeonDropIconElement";
    static constexpr int kBatch = 20;

    void SetDropItemPool();
    /// Same, from a given template (tests, driver pages).
    void SetDropItemPool(engine::ObjectTemplate description);
    DungeonDropIconElement* PlayDropIcon(const engine::Sprite& itemSprite, glm::vec3 spawnpos);
    void ReleaseDungeonDropIconElement(DungeonDropIconElement& dropicon);
    /// The figure the icons fly to; the hero sets it before the pool is made, and icons made later
    /// take it when they are created.
    void SetHero(engine::Ref<CharacterControllerBase> hero) { m_hero = hero; }
    std::size_t IdleCount() const { return m_dungeonDropPool.size(); }

private:
    void CreateDropIcon();

    engine::ObjectTemplate m_dungeonDropIconElementObj;
    std::deque<engine::Ref<DungeonDropIconElement>> m_dungeonDropPool;
    engine::Ref<CharacterControllerBase> m_hero;
};

}  // namespace Varnholt
