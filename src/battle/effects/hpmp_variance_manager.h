#pragma once
// The numbers that rise from a figure when it loses or regains health, coloured by kind, from a pool
// made ahead of the fight. Damage numbers follow the player's setting; healing always shows.
//
//   HPMPVarianceManager::Instance()->ShowVarianceText(HpMpVarianceType::NomalDamage, 1234, anchorPosition);

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/effects/hp_mp_variance_type.h"
#include "battle/effects/ui_hp_mp_variance_text.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class HPMPVarianceManager : public MonoSingleton<HPMPVarianceManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr std::string_view kTemplate = "UIHpMpVarianceText";

    void InitVariance(const std::vector<VarianceColor>& variancecolor);
    void ShowVarianceText(HpMpVarianceType type, double variancevalue, glm::vec3 worldpos);
    void PoolVarianceText(UIHpMpVarianceText& varianceText);
    void RefreshVisibleDamageFont();

    /// The text a kind and amount show as.
    static std::string VarianceText(HpMpVarianceType type, double variancevalue);
    glm::vec4 ColorOf(HpMpVarianceType type) const;

    /// Where a world point lands on the number canvas; the battle camera's view unless set (tests,
    /// driver pages).
    void SetWorldToCanvas(std::function<glm::vec2(glm::vec3)> worldToCanvas) {
        m_worldToCanvas = std::move(worldToCanvas);
    }
    /// The canvas object numbers are made under; the damage-number canvas unless set.
    void SetCanvas(engine::GameObject* canvas) { m_canvas = canvas; }
    void SetTemplate(engine::ObjectTemplate description) { m_varianceObj = std::move(description); }
    std::size_t IdleCount() const { return m_variancePool.size(); }

    float m_varianceDirectionPos = 120;
    float m_varianceDirectionDuration = 0.5f;
    float m_varianceDelayDuration = 0.5f;
    bool m_visibleDamageFont = true;

protected:
    void Init() override;
    void Release() override;

private:
    UIHpMpVarianceText* CreateVarianceText();
    glm::vec2 ToCanvas(glm::vec3 worldpos) const;

    std::map<HpMpVarianceType, VarianceColor> m_varianceColor_Dic;
    std::deque<engine::Ref<UIHpMpVarianceText>> m_variancePool;
    engine::ObjectTemplate m_varianceObj;
    std::function<glm::vec2(glm::vec3)> m_worldToCanvas;
    engine::Ref<engine::GameObject> m_canvas;
    engine::ListenerId m_settingListener = 0;
};

}  // namespace Varnholt
