#pragma once
// What the projectile and the sunken strike share: the skill images of the monster's library, a plain
// sprite or a set of part renderers to show them on, and the frame display and stepping of either.

#include <boost/describe/class.hpp>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/character_controller_base.h"
#include "battle/animation/animation_sprite_library_asset.h"
#include "battle/animation/sprite_ani_part.h"
#include "battle/monster/skill/monster_skill_base.h"
#include "data/animation/animation_records.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

enum class ProjectileState : std::int32_t { None = 0, Shoot = 1, Hit = 2 };

class MonsterSkill_Animated : public MonsterSkill_Base {
public:
    /// The animations the battle art draws for a shot's flight and impact and for a ground strike.
    static constexpr const char* kProjectile = "Projectile";
    static constexpr const char* kProjectileHit = "ProjectileHit";
    static constexpr const char* kQuake = "Quake";

    /// Indexes the part renderers by slot; a slot given twice keeps the first.
    void Init() override;

    /// Shows frame `index` of `animation` on the part renderers, clearing what the last frame drew.
    void SetAnimationData(const SpriteAnimation& animation, int index);

    ProjectileState CurrentShootState = ProjectileState::None;
    int CurrentAnimationIdx = 0;
    float MaxLifeTime = 5;
    float AnimationFrameTime = 0.1f;
    double StartTime = 0;
    double EndTime = 0;
    bool HasSpriteData() const { return m_hasSpriteData; }

protected:
    /// The strike's images from the monster's library; false (and nothing kept) when it has none.
    bool TakeSkillSprites(const MonsterData& monsterData, MonsterAttackType kind);
    static void FindConventionalStrike(const std::string& key, MonsterAttackType kind, SkillSpriteData& found);
    /// Turns the strike to its side; an animation's re-touch offset moves it, mirrored when facing left.
    void Face(StageGenerateDirections direction, const SpriteAnimation* retouch);
    /// Shows the loop or hit visuals of a state from their first frame.
    void ShowVisuals(bool useAnimation, const SpriteAnimation* animation, const std::vector<engine::Sprite>& images,
                     double now);
    /// Shows the current visuals' frame `index`; false when there is no such frame.
    bool ShowFrame(int index);
    /// Every `AnimationFrameTime` the next frame; false once the last has passed and `wrap` is off.
    bool StepFrames(double now, bool wrap);
    void ClearShootImage();
    void ShowPartRoot(bool show);
    double Now() const;
    engine::Ref<CharacterControllerBase> Hero();

    engine::Ref<engine::SpriteRenderer> ShootImage;
    std::vector<engine::Sprite> m_currentAniSprite;
    SkillSpriteData m_skillSpriteData;
    engine::Ref<engine::GameObject> m_aniRoot;
    std::vector<engine::Ref<SpriteAniPart>> m_charAniPart;
    std::map<AnimationPart, engine::Ref<SpriteAniPart>> m_charAniPart_Dic;
    std::list<engine::Ref<SpriteAniPart>> m_changedAniPart_List;
    const SpriteAnimation* m_hitAniData = nullptr;
    const SpriteAnimation* m_currentSpriteAnimation = nullptr;
    std::shared_ptr<AnimationSpriteLibraryAsset> m_animationSpriteLibraryAsset;
    bool m_isUseAnimationTable = false;
    float m_shootSpeed = 1;
    double CheckLastChangeFrameTime = 0;
    engine::Ref<CharacterControllerBase> m_playerController;
    bool m_hasSpriteData = false;

    BOOST_DESCRIBE_CLASS(MonsterSkill_Animated, (MonsterSkill_Base), (), (),
                         (ShootImage, m_aniRoot, m_charAniPart, MaxLifeTime, AnimationFrameTime))
};

}  // namespace Varnholt
