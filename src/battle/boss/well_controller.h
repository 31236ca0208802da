#pragma once
// The Well's guardian: a golem that cannot fall and never moves. Every hit it takes is reported as
// damage, which is the Well run's score; while the fight runs it pushes the hero back every few seconds
// with a slam that does no harm. Its look is a keyframe rig with the clips "IDLE" and "ATK".
//
//   well.SetWellData(row);   // in its place, idling
//   well.PlayWell();         // the pushes begin; StopWell() ends them

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "battle/actor/character_controller_base.h"
#include "engine/core/event.h"
#include "engine/motion/clip_player.h"

namespace Varnholt {

struct DungeonWellData;

class WellController : public CharacterControllerBase {
public:
    /// Where the golem stands: right of the hero's home, its feet a little in front of his lane.
    static constexpr float kPlaceX = 2.145f;
    static constexpr float kPlaceY = -0.915f;
    /// The fixed maximum that percentage effects count from.
    static constexpr double kMaxHP = 100;

    // ---- The actor base's operations ---------------------------------------------------------------
    void Init() override;
    void OnDamage(DamageData damage) override;
    void Updated() override;
    void HPRecoverPer(double ratio) override;
    void HPDeCreasePer_CurrentHP(double ratio) override;
    void CCDOT(double value) override;
    void CCHOT(double value) override;
    void PlaySelfCC(const SkillData&) override {}
    void PlayCC(CCApplyData cCType) override;
    void EndCC(CCType) override {}
    void AniCallBackRecv(const std::string& anicallback) override;

    // ---- Its own -----------------------------------------------------------------------------------
    /// Puts the golem in its place, idling; the row itself is not read.
    void SetWellData(const DungeonWellData* data);
    void PlayWell();
    void StopWell() { m_isPlay = false; }
    void SetHP(double hp);
    void InCreaseHP(double hp) { SetHP(m_currentHP + hp); }
    void SetPlayerController(engine::Ref<CharacterControllerBase> hero) { m_playerController = std::move(hero); }

    /// Raised with the damage of every hit taken.
    engine::Event<double> m_sendDamage;

    bool IsPlay() const { return m_isPlay; }
    double LastKnockBackTime() const { return m_lastKnockBackTime; }

private:
    void PlayState(std::string_view name);
    void ShowNumber(int type, double value);
    void OnClipEvent(std::string_view name);
    CharacterControllerBase* Hero();
    double Now() const;

    engine::Ref<CharacterControllerBase> m_playerController;
    engine::Ref<engine::ClipPlayer> m_skeletonAnimation;
    engine::Ref<engine::ClipPlayer> m_wellAnimator;
    bool m_isPlay = false;
    double m_lastKnockBackTime = 0;
    float m_knockBackDelay = 6;
    float m_knockBackValue = 2;
    float m_knockBackTime = 0.5f;

    BOOST_DESCRIBE_CLASS(WellController, (CharacterControllerBase), (), (),
                         (m_skeletonAnimation, m_wellAnimator, m_knockBackDelay, m_knockBackValue, m_knockBackTime))
};

}  // namespace Varnholt
