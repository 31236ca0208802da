#pragma once
// The ally card of the collection grid, the detail panel and the party rows: the ally's portrait, the
// element of its skill, its level, a gauge of the copies held against those the next enhancement needs,
// the in-deck and selection marks, a cover while not owned, the friendship view with its level-up
// button, and for a party member its level against the level the party asks for.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/ally_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "player/ally/ally_data_container.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UIAllyElement : public engine::Component {
public:
    using CallBack = std::function<void(const AllyData*, const PlayerAllyInfo*)>;

    engine::Ref<engine::Button> m_elementbtn;
    engine::Ref<engine::GameObject> m_allyFriendlyCurrentGroup;
    engine::Ref<engine::Image> m_allyFriendlyGauge;
    engine::Ref<engine::Label> m_allyFriendlyLevel_Text;
    engine::Ref<engine::GameObject> AllyFriendlyUpGroup;
    engine::Ref<engine::Button> m_allyFriendlyUpBtn;
    engine::Ref<engine::Image> m_allyIcon;
    engine::Ref<engine::Image> m_allyElementKind;
    engine::Ref<engine::Label> m_allyLevelText;
    engine::Ref<engine::GameObject> m_equipMark;
    engine::Ref<engine::GameObject> m_selectMark;
    engine::Ref<engine::GameObject> m_amountGaugeGroup;
    engine::Ref<engine::UIRect> m_amountCountFilled;
    engine::Ref<engine::Image> m_amountCountImage;
    glm::vec4 m_completeAmountCountFilledColor{0.36f, 0.76f, 0.35f, 1.0f};
    glm::vec4 m_inCompleteAmountCountFilledColor{0.24f, 0.56f, 0.94f, 1.0f};
    float m_amountFilledMaxWidth = 82;
    engine::Ref<engine::Label> m_amountCountText;
    engine::Ref<engine::GameObject> m_disableImage;
    engine::Ref<engine::Label> m_completeEquipmentLevel;
    engine::Ref<engine::Label> m_unCompleteEquipmentLevel;
    CallBack m_callBack;

    void Awake() override;
    void SetCallBack(CallBack callback) { m_callBack = std::move(callback); }
    /// Fills the card; nothing happens without an ally row. `info` is null for an ally not owned.
    void SetAllyElement(const AllyData* allyData, const PlayerAllyInfo* info);
    void SetEquipElement(bool visible);
    void SetSelect(bool visible);
    void VisibleAmountGaugeGroup(bool visible);
    void VisibleAllyPartyLevel(bool visible);
    /// A party row's member: its level against the party's target, in the reached or not-reached look.
    void SetPartyLvCount(int currentLevel, int targetLevel);
    // The friendship view is as the layout draws it.
    void SetFriendlyUI(bool) {}
    void ForceVisibleFriendly(bool) {}
    void OnClick_ElementBtn();
    /// Makes the card's button step 3 of the guide's the install mission, its press moving the marker on.
    void SetAllyInstallGuideBtn();
    void OnClick_FriendlyUpBtn();

    const AllyData* CurrentAlly() const { return m_currentAllyData; }
    const PlayerAllyInfo* CurrentInfo() const { return m_currentAllyInfo; }

private:
    const AllyData* m_currentAllyData = nullptr;
    const PlayerAllyInfo* m_currentAllyInfo = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIAllyElement, (),
                         (m_elementbtn, m_allyFriendlyCurrentGroup, m_allyFriendlyGauge, m_allyFriendlyLevel_Text,
                          AllyFriendlyUpGroup, m_allyFriendlyUpBtn, m_allyIcon, m_allyElementKind, m_allyLevelText,
                          m_equipMark, m_selectMark, m_amountGaugeGroup, m_amountCountFilled, m_amountCountImage,
                          m_completeAmountCountFilledColor, m_inCompleteAmountCountFilledColor, m_amountFilledMaxWidth,
                          m_amountCountText, m_disableImage, m_completeEquipmentLevel, m_unCompleteEquipmentLevel),
                         (), ())
};

}  // namespace Varnholt
