#pragma once
// One card of the equipment grid: the card itself with the piece's stat, the first-get reward button,
// the equip button or the equipped mark, the combine button with copies owned against copies needed,
// and the enhance button with its price, which enhances level after level while it is held.

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/item_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "player/equipment/equip_data_container.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Varnholt {

class UIEquipmentElement;
class UIPushBtn;

class UIEquipmentViewSlotElement : public engine::Component {
public:
    engine::Ref<UIEquipmentElement> m_slotEquipmentElement;
    engine::Ref<engine::Button> m_firstRawardBtn;
    engine::Ref<engine::Image> m_firstRewardIcon;
    engine::Ref<engine::Label> m_firstRewardCount;
    engine::Ref<engine::ParticleSystem> m_equipEnhanceParticle;
    engine::Ref<engine::Label> m_statTitle;
    engine::Ref<engine::Label> m_statValue;
    engine::Ref<engine::Button> m_equipBtn;
    engine::Ref<engine::GameObject> m_equipedGroup;
    engine::Ref<UIPushBtn> m_promotionBtn;
    engine::Ref<engine::Label> m_promotionText;
    glm::vec4 m_activePromotionTextColor{1.0f};
    glm::vec4 m_inActivePromotionTextColor{1.0f, 0.45f, 0.45f, 1.0f};
    engine::Ref<UIPushBtn> m_intensionBtn;
    engine::Ref<engine::Image> m_intensionIcon;
    engine::Ref<engine::Label> m_intensionText;
    glm::vec4 m_activeIntensionTextColor{1.0f};
    glm::vec4 m_inActiveIntensionTextColor{1.0f, 0.45f, 0.45f, 1.0f};
    engine::Ref<engine::Label> m_intensionMAXText;
    engine::Ref<engine::GameObject> m_notAcquiredObj;

    void Init();
    /// Makes the enhance button the tutorial guide's enhance step, which moves the guide on when pressed.
    void SetEquipEnhnaceGuideBtn();
    void SetEquipmentViewSlotElement(const EquipData* equipmentData, const PlayerEquipInfo* playerEquipmentInfo);
    void RefreshNeedEquipSton();
    void SetEquipViewSlotElement(bool isequip);
    void OnClick_FirstReward();
    void OnClick_Equip();
    void OnClick_Promotion();
    void OnPush_Intension();
    void EndPush_Intension();
    void OnClick_Intension();

    const EquipData* CurrentData() const { return m_currentEquipmentData; }

private:
    void DrawEnhance();
    /// One local enhance step; true when it was paid.
    bool EnhanceStep();

    const EquipData* m_currentEquipmentData = nullptr;
    const PlayerEquipInfo* m_currentEquipmentInfo = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIEquipmentViewSlotElement, (),
                         (m_slotEquipmentElement, m_firstRawardBtn, m_firstRewardIcon, m_firstRewardCount,
                          m_equipEnhanceParticle, m_statTitle, m_statValue, m_equipBtn, m_equipedGroup, m_promotionBtn,
                          m_promotionText, m_activePromotionTextColor, m_inActivePromotionTextColor, m_intensionBtn,
                          m_intensionIcon, m_intensionText, m_activeIntensionTextColor, m_inActiveIntensionTextColor,
                          m_intensionMAXText, m_notAcquiredObj),
                         (), ())
};

}  // namespace Varnholt
