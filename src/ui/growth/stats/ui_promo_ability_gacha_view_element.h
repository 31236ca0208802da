#pragma once
// One block of the ability reroll's rate viewer: a stat's name and, for each rarity, the range its
// value is drawn from, in the rarity's colour.

#include <vector>

#include <boost/describe.hpp>

#include "data/charts/character_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Varnholt {

class UIPromoAbilityGachaView_StatValueElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_statValue;

    void SetPromoAbility(const CharPromoAbilityStatData& row);

    BOOST_DESCRIBE_CLASS(UIPromoAbilityGachaView_StatValueElement, (), (m_statValue), (), ())
};

class UIPromoAbilityGachaViewElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_statName;
    engine::Ref<engine::GameObject> m_uIPromoAbilityGachaView_StatValueElementRoot;
    engine::ObjectTemplate m_uIPromoAbilityGachaView_StatValueElement;
    const CharStatData* m_charStatData = nullptr;

    void Init();
    void SetPromoAbilityElement(const std::vector<const CharPromoAbilityStatData*>& rows);
    void RefreshLocalize();

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UIPromoAbilityGachaViewElement, (),
                         (m_statName, m_uIPromoAbilityGachaView_StatValueElementRoot,
                          m_uIPromoAbilityGachaView_StatValueElement),
                         (), ())

private:
    engine::ListenerId m_languageListener = 0;
};

}  // namespace Varnholt
