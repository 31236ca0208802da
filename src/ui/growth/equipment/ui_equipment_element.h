#pragma once
// The equipment card: a background in the rarity's colour, the piece's icon (greyed while not owned),
// its level, its grade, the set-level text of a set member in its reached and not-reached looks, the
// not-owned cover of set members, and the pop played when the piece is put on.

#include <functional>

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
class TweenAnimation;
}  // namespace engine

namespace Varnholt {

class UIEquipmentElement : public engine::Component {
public:
    using CallBack = std::function<void(const EquipData*, const PlayerEquipInfo*)>;

    engine::Ref<engine::Button> m_elementbtn;
    engine::Ref<engine::Image> m_gradeColorBG;
    engine::Ref<engine::Image> m_equipmentIcon;
    engine::Ref<engine::Label> m_equipmentLevelText;
    engine::Ref<engine::Label> m_equipmentGrade;
    engine::Ref<engine::Label> m_completeEquipmentLevel;
    engine::Ref<engine::Label> m_unCompleteEquipmentLevel;
    engine::Ref<engine::GameObject> m_setEquipmentDisable;
    glm::vec4 m_disableColor{0.35f, 0.38f, 0.45f, 1.0f};
    engine::Ref<engine::TweenAnimation> m_playDirection_Equip;

    void Init(CallBack callback);
    void SetEquipmentElement(const EquipData* equipmentdata, const PlayerEquipInfo* equipmentinfo);
    void VisibleEquipSetLevel(bool visible);
    void SetEquipSetLevel(int currenetLevel, int targetLevel);
    void VisibleDisableEquipment(bool visible);
    void OnClick_ElementBtn();
    void PlayDierction_Equip();

    const EquipData* CurrentData() const { return m_currentEquipmentData; }
    const PlayerEquipInfo* CurrentInfo() const { return m_currentEquipmentInfo; }

private:
    const EquipData* m_currentEquipmentData = nullptr;
    const PlayerEquipInfo* m_currentEquipmentInfo = nullptr;
    CallBack m_callBack;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIEquipmentElement, (),
                         (m_elementbtn, m_gradeColorBG, m_equipmentIcon, m_equipmentLevelText, m_equipmentGrade,
                          m_completeEquipmentLevel, m_unCompleteEquipmentLevel, m_setEquipmentDisable, m_disableColor,
                          m_playDirection_Equip),
                         (), ())
};

}  // namespace Varnholt
