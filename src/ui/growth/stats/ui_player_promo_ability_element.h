#pragma once
// One promotion ability slot: the ability it holds (stat and value in its rarity's colour), its lock,
// or, before the promotion step opens it, the grade it waits for.

#include <string>

#include <boost/describe.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "player/player_promo_data_manager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

/// "Attack 12.5%" for a percent stat, "HP 1.2K" for a value stat.
std::string PromoAbilityText(const CharStatData& stat, double value);

class UIPlayerPromoAbilityElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_gradeIcon;
    engine::Ref<engine::Label> m_gradeStatText;
    engine::Ref<engine::Image> m_gachaLockImage;
    engine::Ref<engine::GameObject> m_needGradeTrans;
    engine::Ref<engine::Label> m_needGradeStepText;
    engine::Ref<engine::Button> m_gachaLockBtn;
    const CharPromoData* m_playerGradeData = nullptr;
    /// A copy of the slot as last drawn; the manager may rebuild its decks, so no pointer into them is kept.
    PromoAbliltySlotInfo m_mySlotdata;

    void Init();
    void SetCharPromoData(const CharPromoData& gradedata);
    void SetElementData(const PromoAbliltySlotInfo& slotdata);
    void RefreshLocalize();
    void RefrashGradeAbility();
    void OnClick_GachaLock();
    void SetAbilityHelp(const std::string& text);

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UIPlayerPromoAbilityElement, (),
                         (m_gradeIcon, m_gradeStatText, m_gachaLockImage, m_needGradeTrans, m_needGradeStepText,
                          m_gachaLockBtn),
                         (), ())

private:
    engine::ListenerId m_languageListener = 0;
    bool m_hasSlot = false;
};

}  // namespace Varnholt
