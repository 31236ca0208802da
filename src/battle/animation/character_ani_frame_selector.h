#pragma once
// Picks a figure's animation for a state and steps its frames on scaled game time at the figure's
// speed: one frame at most a step, time past the due moment dropped, so a slow frame rate slows the
// animation instead of skipping frames. Frame 0 and its code come within the request itself. A hero's
// attack is a ready pose and then a swing that starts where the last one left the sword.
//
//   selector.PlayStateAnimation(CharacterState::Attack, "");   // ready pose, frame 0 shown
//   selector.PlayNextAniFrame();                               // each frame after

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/random.h"
#include "data/animation/animation_records.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"

namespace Varnholt {

class CharacterAniController;

class CharacterAniFrameSelector {
public:
    /// State `Idle`, both tables from the registry, the back reference.
    void Init(CharacterAniController& controller);
    /// The same with given tables (tools, tests); either may be null.
    void Init(CharacterAniController& controller, std::shared_ptr<const AnimationTableAsset> aniTable,
              std::shared_ptr<const AttackAnimationTableAsset> attackTable);

    void PlayStateAnimation(CharacterState characterState, std::string_view aniId);
    void PlayNextAniFrame();
    /// Takes over another selector's playing state (the hero's skill double).
    void CopyPlayState(const CharacterAniFrameSelector& other);

    /// The random source of the picks; the shared one unless set.
    void SetRandom(base::Random* random) { m_random = random; }

    std::function<void(AnimationAction)> m_aniAction;

    CharacterState CurrentAniState() const { return m_currentAniState; }
    AttackAniType CurrAttackAniType() const { return m_currAttackAniType; }
    AniDirectionPoint EndDirectionPoint() const { return m_endDirectionPoint; }
    const SpriteAnimation* SelectAnidata() const { return m_selectAnidata; }
    std::int32_t NextFrame() const { return m_nextFrame; }
    float CurrentFrameTurm() const { return m_currentFrameturm; }

private:
    bool IsHeroFigure() const;
    double Now() const;
    void SetAttackAniData(AttackAniType type);
    void SetCurrentAniData(const SpriteAnimation* animation);
    void OnFrameCallBack(AnimationAction aniaction);
    base::Random& Random() const;

    std::shared_ptr<const AnimationTableAsset> m_aniTableAsset;
    std::shared_ptr<const AttackAnimationTableAsset> m_attackAniTableAsset;
    CharacterAniController* m_charAniController = nullptr;
    CharacterState m_currentAniState = CharacterState::Idle;
    AttackAniType m_currAttackAniType = AttackAniType::None;
    AniDirectionPoint m_endDirectionPoint = AniDirectionPoint::Up;
    const AttackAniData* m_attackAnidata = nullptr;
    const SpriteAnimation* m_selectAnidata = nullptr;
    float m_currentFrameturm = 0;
    // Game time is kept in doubles here: a float would blur frame times after a day of play.
    double m_currFrameProcessTime = 0;
    double m_nextframeChangeTime = 0;
    std::int32_t m_nextFrame = 0;
    /// Raised each time an animation is chosen, so a step that a callback started anew ends there.
    std::uint64_t m_playSerial = 0;
    base::Random* m_random = nullptr;
};

}  // namespace Varnholt
