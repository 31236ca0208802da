/*
 * Holds shared references to the animation tables, taken once in Init; without a table manager at
 * that moment they stay null.
 */
#include "battle/animation/animation_data_manager.h"

#include "data/table_manager.h"

namespace Varnholt {

void AnimationDataManager::Init() {
    if (!TableManager::isAlive()) return;
    m_aniTableAsset = TableManager::Instance()->Shared<AnimationTableAsset>();
    m_attackAniTableAsset = TableManager::Instance()->Shared<AttackAnimationTableAsset>();
}

const SpriteAnimation* AnimationDataManager::GetAniData(std::string_view AniResourceKey, std::string_view aniid) const {
    // Null stands for a missing table too, so callers must check it.
    return m_aniTableAsset ? m_aniTableAsset->GetAniData(AniResourceKey, aniid) : nullptr;
}

}  // namespace Varnholt
