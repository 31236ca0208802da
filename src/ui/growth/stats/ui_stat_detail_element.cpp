// One stat line of the hero.

#include "ui/growth/stats/ui_stat_detail_element.h"

#include <cmath>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/label.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// Keeps one label in step with a stat's current total. Init binds the row, registers RefrashValue
// for the stat and for its percent partner, and writes the first value; later changes arrive
// through those listeners. StatDetailValueText chooses the number and its format, and
// StopListening undoes the registrations before a new binding and at destruction.
VARNHOLT_COMPONENT(UIStatDetailElement);

namespace {

/// The percent partner whose change also moves a stat's total; the stat itself when it has none.
StatType PercentPartner(StatType type) {
    switch (type) {
        case StatType::ATK: return StatType::ATKPer;
        case StatType::MoveSpeed: return StatType::MoveSpeedPer;
        case StatType::ATKSpeed: return StatType::ATKSpeedPer;
        case StatType::HP: return StatType::HPPer;
        default: return type;
    }
}

}  // namespace

// For attack, HP and the two speeds the passed value is ignored and the total is read from the
// player manager. So whatever number the ATKPer listener delivers, the line still shows the attack
// total. Without the manager the text is empty.
std::string StatDetailValueText(const CharStatData& row, double value) {
    if (!PlayerDataManager::isAlive()) return {};
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    switch (row.StatType) {
        // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        case StatType::ATK: return Util::GetAlphabetNumber(std::nearbyint(player->GetOutPutATK()));
        case StatType::HP: return Util::GetAlphabetNumber(std::nearbyint(player->GetOutPutHP()));
        case StatType::MoveSpeed: return Util::GetAlphabetNumber(player->GetOutputMoveSpeed());
        case StatType::ATKSpeed: return Util::GetAlphabetNumber(player->GetOutPutAttackSpeed());
        default: break;
    }
    if (row.StatDataSortType == StatDataSortType::Value) return Util::GetAlphabetNumber(value);
    return base::FormatPattern(row.StatSmallestUnitStr, value);
}

void UIStatDetailElement::Init(const CharStatData& statdata) {
    // Has to come first: it sets the count back to zero, and the loop below writes from that index
    // into arrays of two slots.
    StopListening();
    m_myStatData = &statdata;
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        engine::Ref<UIStatDetailElement> self(this);
        StatType partner = PercentPartner(statdata.StatType);
        for (StatType type : {statdata.StatType, partner}) {
            // HP registers HP and then HPPer. A stat without a partner gets itself back from
            // PercentPartner and stops after one listener, so one change does not refresh the line
            // twice.
            if (m_listenerCount > 0 && type == m_listenedStats[0]) break;
            m_listenedStats[m_listenerCount] = type;
            m_listeners[m_listenerCount++] = player->AddStatRefrashEvent(type, Owner(), [self](double value) {
                if (self) self->RefrashValue(value);
            });
        }
    }
    if (engine::Label* name = m_statDetailText.GetIfAlive(); name && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*name, statdata.StatName);
    if (PlayerDataManager::isAlive())
        RefrashValue(PlayerDataManager::Instance()->GetOutPutStatValue(statdata.StatType));
}

void UIStatDetailElement::RefrashValue(double value) {
    engine::Label* text = m_statDetailValue.GetIfAlive();
    if (!text || !m_myStatData) return;
    text->SetText(StatDetailValueText(*m_myStatData, value));
}

void UIStatDetailElement::OnDestroy() { StopListening(); }

void UIStatDetailElement::StopListening() {
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        // Each id is removed under the stat it was added for, which is why Init fills both arrays
        // at the same index.
        for (int i = 0; i < m_listenerCount; ++i) player->RemoveStatRefrashEvent(m_listenedStats[i], m_listeners[i]);
    }
    m_listenerCount = 0;
}

}  // namespace Varnholt
