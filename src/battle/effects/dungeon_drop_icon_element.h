#pragma once
// One dropped item's icon: bounces three times away from the hero, rests, then dips and flies into him,
// shrinking over the second half of the flight.

#include <boost/describe/class.hpp>

#include <glm/vec3.hpp>

#include "base/random.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/curve.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class CharacterControllerBase;

class DungeonDropIconElement : public engine::Component {
public:
    void Init();
    void SetDropItem(const engine::Sprite& itemsprite, glm::vec3 monsterpos);
    void PlayDirection();

    /// The figure the icon flies to; the hero's unless set.
    void SetTarget(engine::Ref<CharacterControllerBase> target) { m_characterPos = target; }
    void SetRandom(base::Random* random) { m_random = random; }
    float XRangeOper() const { return m_xRangeOper; }

    engine::Ref<engine::SpriteRenderer> m_itemImage;
    float m_xRange = 0.3f;
    float m_xRangeOper = 0.3f;
    float m_yRange = 0.7f;
    float m_riginAngle = 180;
    float m_discountAngle = 45;
    float m_dropDutation = 0.3f;
    engine::Curve m_dropDuraAniCurve;
    glm::vec3 m_monsterPos{0.0f};
    float m_waitGoTime = 1;
    float m_goCharacterDuration = 0.3f;
    float m_goTempYRangeRatio = 0.7f;
    engine::Ref<CharacterControllerBase> m_characterPos;
    glm::vec3 m_originScale{1.0f};

private:
    engine::Routine DropRoutine(glm::vec3 start);
    engine::Routine Bounce(glm::vec3 centre, float startAngle, float length, float rx, float ry);
    engine::Routine FlyToHero();
    float Progress(float t) const;
    base::Random& Random() const;

    base::Random* m_random = nullptr;

    BOOST_DESCRIBE_CLASS(DungeonDropIconElement, (),
                         (m_itemImage, m_xRange, m_yRange, m_riginAngle, m_discountAngle, m_dropDutation,
                          m_dropDuraAniCurve, m_waitGoTime, m_goCharacterDuration, m_goTempYRangeRatio),
                         (), ())
};

}  // namespace Varnholt
