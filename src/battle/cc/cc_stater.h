#pragma once
// The crowd control an actor is under: one record per type, replaced (never stacked) when applied again,
// examined every 0.1 s of game time for expiry and for damage or healing over time (at most once a
// second), with the knockback and fling movements and an icon per type above the actor.

#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <vector>

#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "player/damage_data.h"
#include "player/skill/cc_state_data.h"

namespace engine {
class GameObject;
}

namespace Varnholt {

class CharacterControllerBase;
class CCState_Painter;

class CCStater : public engine::Component {
public:
    static constexpr float kCheckInterval = 0.1f;
    static constexpr float kTickInterval = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    /// Applies one crowd control (Cleansing cleanses; None does nothing).
    void PlayApplyCC(CCApplyData damageData);
    bool IsAppliedCC(CCType cCType) const;
    /// The listed record's value, or 0.
    double GetCCValue(CCType cCType) const;
    /// The listed record, or null.
    const CCStateData* GetCCState(CCType cCType) const;
    std::size_t AppliedCount() const { return m_applyCCList.size(); }
    /// Ends every record and every icon; actors call it when they die.
    void ReleaseAllCC();
    /// Ends every record but Invincible and HOT, and stops a knockback or fling where it stands.
    void PlayCleansing();
    /// Turns the icons with the actor: the painter's y angle becomes `selectRatote`.
    void SetPainterRotation(float selectRatote);

    void SetActor(CharacterControllerBase* actor);
    void SetPainter(CCState_Painter* painter);
    CCState_Painter* Painter() const;
    bool KnockbackRunning() const { return m_knockBack.Running(); }
    bool FlingRunning() const { return m_fling.Running(); }

    // Fractions of a knockback at which its two dust effects start.
    float testdusttimming = 0.1f;
    float testdusttimming2 = 0.9f;

private:
    engine::Routine CheckCCState();
    engine::Routine KnockBackDirection(CCStateData record);
    engine::Routine FlingDirection(CCStateData record);
    void CheckOnce();
    /// Returns the record to the pool and tells the actor and the painter; the entry must be listed.
    void EndRecord(CCType type);
    float Now() const;
    engine::GameObject* PlayDustParticle(const char* name, bool attached);
    void StopDust();

    engine::Ref<CharacterControllerBase> m_characterControllerBase;
    engine::Ref<CCState_Painter> m_cCState_Painter;
    std::map<CCType, std::unique_ptr<CCStateData>> m_applyCCList;
    std::vector<CCType> m_removeCCType;
    /// Counts changes of the list, so a walk can tell that a tick changed it under its feet.
    unsigned m_listVersion = 0;
    engine::RoutineHandle m_check;
    engine::RoutineHandle m_knockBack;
    engine::RoutineHandle m_fling;
    engine::Ref<engine::GameObject> m_attachedDust;

    const char* m_particleBundleTag = "fx_resources";
    const char* m_particle_Dust = "FX_CharacterDust";
    const char* m_particle_Dust2 = "FX_CharacterDust2";

    BOOST_DESCRIBE_CLASS(CCStater, (), (), (),
                         (m_characterControllerBase, m_cCState_Painter, testdusttimming, testdusttimming2))
};

}  // namespace Varnholt
