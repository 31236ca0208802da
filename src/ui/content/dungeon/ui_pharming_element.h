#pragma once
// One row of the drop feed: a drop's icon on its kind's colour with "+amount"; it stays, fades out and
// hands its record back through its end action.

#include <functional>
#include <string>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

/// One drop, waiting or on show.
struct PharmingData {
    engine::Sprite RewardIcon;
    glm::vec4 RewardBGColor{1.0f};
    /// Without the plus sign.
    std::string RewardCountText;
};

class UIPharmingElement : public engine::Component {
public:
    using EndAction = std::function<void(PharmingData*)>;

    engine::Ref<engine::Image> m_pharmingBG;
    engine::Ref<engine::Image> m_pharmingIcon;
    engine::Ref<engine::Label> m_pharmingText;
    /// Seconds the row stays fully visible, then seconds of its fade.
    float m_directionWaitTime = 1;
    float m_alphaDirectionTime = 1;

    void Init(EndAction callback);
    void PlayDirection(PharmingData* data);
    void OnDirectionEnd();

    PharmingData* Shown() const { return m_pharmingData; }
    float Alpha() const;

private:
    engine::Routine Direction();
    void SetAlpha(float alpha);

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    PharmingData* m_pharmingData = nullptr;
    EndAction m_endCallback;
    engine::RoutineHandle m_directionCoroutine;

    BOOST_DESCRIBE_CLASS(UIPharmingElement, (),
                         (m_pharmingBG, m_pharmingIcon, m_pharmingText, m_directionWaitTime, m_alphaDirectionTime), (),
                         ())
};

}  // namespace Varnholt
