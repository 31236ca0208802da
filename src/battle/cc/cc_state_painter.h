#pragma once
// Shows an icon per crowd-control type above its actor: Stun over the head, the others in a row centred
// on their anchor, in the order they appeared.

#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "data/charts/chart_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Input;
}  // namespace engine

namespace Varnholt {

class CCState_PaintIcon;

class CCState_Painter : public engine::Component {
public:
    void PlayCCPaint(CCType cCType);
    void StopCCPaint(CCType cCType);
    /// Every shown icon goes back to the pool.
    void ReleaseCC();

    bool IsShown(CCType cCType) const { return m_cCPaintIcon_Dic.contains(cCType); }
    std::size_t ShownCount() const { return m_cCPaintIcon_Dic.size(); }
    /// The row of icons other than Stun, in order.
    const std::vector<engine::Ref<CCState_PaintIcon>>& Row() const { return m_otherCCPaintIcon; }
    void SetAnchors(engine::GameObject* stunRoot, engine::GameObject* otherRoot);

    /// The local x of each icon of a row of `count` with spacing `spacing`, centred on the anchor.
    static std::vector<float> RowPositions(int count, float spacing);

    /// The developer keys, in Develop builds only.
    void Update() override;
    /// The input the developer keys are read from; unset, the UI's.
    void SetInput(const engine::Input* input) { m_input = input; }

private:
    void RefreshOtherCCPaintIcon();

    engine::Ref<engine::GameObject> m_stunRoot;
    engine::Ref<engine::GameObject> m_otherCCRoot;
    std::vector<engine::Ref<CCState_PaintIcon>> m_otherCCPaintIcon;
    std::map<CCType, engine::Ref<CCState_PaintIcon>> m_cCPaintIcon_Dic;
    float m_otherCCIconPosTurm = 0.3f;
    const engine::Input* m_input = nullptr;

    BOOST_DESCRIBE_CLASS(CCState_Painter, (), (), (), (m_stunRoot, m_otherCCRoot, m_otherCCIconPosTurm))
};

}  // namespace Varnholt
