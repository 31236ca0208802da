/*
 * Finds the images of a monster's strike and plays them frame by frame. TakeSkillSprites fills the
 * sprite data and library, ShowVisuals picks one of two display modes and shows its first frame,
 * and StepFrames then advances it as time passes. The modes are a plain list of sprites on one
 * renderer, or an animation table that poses several part renderers. Both share one frame index
 * and one frame clock, and Init must have indexed the parts before a table frame can show
 * anything.
 */
#include "battle/monster/skill/monster_skill_animated.h"

#include "battle/animation/animation_data_manager.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/monster/monster_hero_links.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Varnholt {

namespace {
glm::vec3 ToVec(const AniVector3& v) { return {v.x, v.y, v.z}; }
}  // namespace

double MonsterSkill_Animated::Now() const { return App().GetTime().time; }

// The hero is looked up on first use and the reference kept, so callers must still check that it
// is alive.
engine::Ref<CharacterControllerBase> MonsterSkill_Animated::Hero() {
    if (!m_playerController) m_playerController = MonsterHeroLinks::Of(App()).PlayerController();
    return m_playerController;
}

void MonsterSkill_Animated::Init() {
    // The index is rebuilt from nothing, so a repeated call leaves no stale slots. Parts that are
    // gone are skipped, since the slot is read from the living part.
    m_charAniPart_Dic.clear();
    for (const engine::Ref<SpriteAniPart>& part : m_charAniPart)
        if (SpriteAniPart* found = part.GetIfAlive()) m_charAniPart_Dic.try_emplace(found->PartID, part);
}

namespace {
// A set flag counts as something to show even if the animation it names cannot be found; only the
// flags and image lists are tested.
bool NothingToShow(const SkillSpriteData& data) {
    return data.LoopImage.empty() && !data.UseLoopAnimation && data.HitImage.empty() && !data.UseHitAnimation;
}
}  // namespace

// Probes the animation group `key` for the fixed names and changes `found` only for those that
// exist. A sunken strike looks for the ground animation alone, while other kinds take flight and
// impact independently, so a shot may end up with just one of them.
void MonsterSkill_Animated::FindConventionalStrike(const std::string& key, MonsterAttackType kind,
                                                   SkillSpriteData& found) {
    engine::Ref<AnimationDataManager> animations = AnimationDataManager::Instance();
    if (!animations) return;
    auto has = [&](const char* id) { return animations->GetAniData(key, id) != nullptr; };
    if (kind == MonsterAttackType::Sunken) {
        if (has(kQuake)) {
            found.UseHitAnimation = true;
            found.HitAnimationName = kQuake;
        }
        return;
    }
    if (has(kProjectile)) {
        found.UseLoopAnimation = true;
        found.LoopAnimationName = kProjectile;
    }
    if (has(kProjectileHit)) {
        found.UseHitAnimation = true;
        found.HitAnimationName = kProjectileHit;
    }
}

bool MonsterSkill_Animated::TakeSkillSprites(const MonsterData& monsterData, MonsterAttackType kind) {
    // The previous strike's data goes first because pooled objects are reused: every early return
    // below then leaves the object with no images instead of those of another monster.
    m_skillSpriteData = {};
    m_animationSpriteLibraryAsset.reset();
    m_hasSpriteData = false;
    engine::Ref<AnimationSpriteManager> sprites = AnimationSpriteManager::Instance();
    if (!sprites) return false;
    std::shared_ptr<AnimationSpriteLibraryAsset> library =
        sprites->GetAnimationSpriteLibraryAsset(monsterData.MonsterResource, monsterData.MonsterResourceVariNum);
    if (!library) return false;
    SkillSpriteData found = library->MySkillSpriteData();
    // The library describes a shot. A ground strike shows only a hit, and a library that names none
    // falls back on the battle art's own animation for the kind, when the monster's group holds it.
    const bool noHit = !found.UseHitAnimation && found.HitImage.empty();
    if ((kind == MonsterAttackType::Sunken && noHit) || NothingToShow(found))
        FindConventionalStrike(monsterData.MonsterResource, kind, found);
    if (NothingToShow(found)) return false;
    // Members are filled only once there is something to show, so the flag, the data and the
    // library stay in step.
    m_skillSpriteData = std::move(found);
    m_animationSpriteLibraryAsset = std::move(library);
    m_hasSpriteData = true;
    return true;
}

// The position must be set before this call, because the offset is added to where the object
// stands, and a second call with the same animation would shift it again. An x offset of 0.5 moves
// the strike by 0.5 facing right and by -0.5 facing left.
void MonsterSkill_Animated::Face(StageGenerateDirections direction, const SpriteAnimation* retouch) {
    const bool right = direction == StageGenerateDirections::Right;
    engine::Transform& transform = GetTransform();
    glm::vec3 angles = transform.EulerAngles();
    angles.y = right ? 0.0f : 180.0f;
    transform.SetEulerAngles(angles);
    if (!retouch) return;
    glm::vec3 offset = ToVec(retouch->ReTouchWorldPos);
    if (!right) offset.x = -offset.x;
    transform.SetPosition(transform.Position() + offset);
}

void MonsterSkill_Animated::ClearShootImage() {
    if (engine::SpriteRenderer* image = ShootImage.GetIfAlive()) image->SetSprite({});
}

void MonsterSkill_Animated::ShowPartRoot(bool show) {
    if (engine::GameObject* root = m_aniRoot.GetIfAlive()) root->SetActive(show);
}

// Table mode needs both the flag and an animation; with a null animation the plain images are used
// instead. The two displays exclude each other, so one is hidden as the other appears, and an
// empty image list hides both.
void MonsterSkill_Animated::ShowVisuals(bool useAnimation, const SpriteAnimation* animation,
                                        const std::vector<engine::Sprite>& images, double now) {
    m_isUseAnimationTable = useAnimation && animation;
    if (m_isUseAnimationTable) {
        m_currentSpriteAnimation = animation;
        if (ShootImage) ShootImage->Owner().SetActive(false);
        ShowPartRoot(true);
    } else {
        m_currentAniSprite = images;
        if (ShootImage) ShootImage->Owner().SetActive(!images.empty());
        ShowPartRoot(false);
    }
    CurrentAnimationIdx = 0;
    ShowFrame(0);
    // The first frame is already on show, so its full display time counts from here.
    CheckLastChangeFrameTime = now;
}

bool MonsterSkill_Animated::ShowFrame(int index) {
    if (index < 0) return false;
    if (m_isUseAnimationTable) {
        if (!m_currentSpriteAnimation || index >= static_cast<int>(m_currentSpriteAnimation->ActionDatas.size()))
            return false;
        SetAnimationData(*m_currentSpriteAnimation, index);
        return true;
    }
    if (index >= static_cast<int>(m_currentAniSprite.size())) return false;
    if (engine::SpriteRenderer* image = ShootImage.GetIfAlive())
        image->SetSprite(m_currentAniSprite[static_cast<std::size_t>(index)]);
    return true;
}

// With a frame time of 0.1 and three frames, steps about 0.1 s apart show frames 1 and 2; the
// third step finds no frame 3 and either returns to frame 0 or reports the end.
bool MonsterSkill_Animated::StepFrames(double now, bool wrap) {
    if (now - CheckLastChangeFrameTime < AnimationFrameTime) return true;
    // The clock restarts at `now` and drops any excess, so a call 0.35 s late still advances a
    // single frame rather than skipping some.
    CheckLastChangeFrameTime = now;
    ++CurrentAnimationIdx;
    if (ShowFrame(CurrentAnimationIdx)) return true;
    if (!wrap) return false;
    CurrentAnimationIdx = 0;
    ShowFrame(0);
    return true;
}

void MonsterSkill_Animated::SetAnimationData(const SpriteAnimation& animation, int index) {
    // Only parts touched by the last frame are blanked. Without this, a part absent from the new
    // frame would keep showing its old sprite.
    for (const engine::Ref<SpriteAniPart>& changed : m_changedAniPart_List)
        if (SpriteAniPart* part = changed.GetIfAlive())
            if (engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive()) renderer->SetSprite({});
    m_changedAniPart_List.clear();
    if (index < 0 || index >= static_cast<int>(animation.ActionDatas.size())) return;
    for (const AnimationFrameData& entry : animation.ActionDatas[static_cast<std::size_t>(index)].FrameDatas) {
        auto found = m_charAniPart_Dic.find(entry.PartID);
        // A slot this object has no part for is passed over, and the rest of the frame is still
        // drawn.
        if (found == m_charAniPart_Dic.end()) continue;
        SpriteAniPart* part = found->second.GetIfAlive();
        if (!part) break;  // a part that went away ends the frame
        if (engine::SpriteRenderer* renderer = part->Renderer.GetIfAlive()) {
            if (m_animationSpriteLibraryAsset)
                renderer->SetSprite(m_animationSpriteLibraryAsset->GetSprite(entry.SpriteName));
            renderer->SetSortingOrder(entry.OrderInLayer);
        }
        engine::Transform& transform = part->GetTransform();
        transform.SetLocalPosition(ToVec(entry.LocalPosition));
        transform.SetLocalEulerAngles(ToVec(entry.LocalRotation));
        transform.SetLocalScale(ToVec(entry.LocalScale));
        // Remembered so that the next frame can blank it.
        m_changedAniPart_List.push_back(found->second);
    }
}

}  // namespace Varnholt
