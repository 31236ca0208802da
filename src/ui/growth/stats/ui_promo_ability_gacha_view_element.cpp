// One block of the ability reroll's rate viewer.

#include "ui/growth/stats/ui_promo_ability_gacha_view_element.h"

#include "base/format_pattern.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/label.h"
#include "player/player_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Fills one stat's block: a heading with the stat's name and below it a line for each row passed
// in, built from a template. SetPromoAbilityElement looks up the stat, writes the heading through
// RefreshLocalize and hands each line its row; the line then formats its own range and colour. The
// stat found stays in m_charStatData, so the language listener added by Init can rewrite the
// heading without needing the rows again.
VARNHOLT_COMPONENT(UIPromoAbilityGachaView_StatValueElement);
VARNHOLT_COMPONENT(UIPromoAbilityGachaViewElement);

void UIPromoAbilityGachaView_StatValueElement::SetPromoAbility(const CharPromoAbilityStatData& row) {
    engine::Label* text = m_statValue.GetIfAlive();
    if (!text) return;
    text->SetText(base::FormatPattern("{0} ~ {1}", row.StatMinValue, row.StatMaxValue));
    text->SetColour(GlobalContent::GetPlayerStatGradeColor(row.CharPromoAbilityRarity));
}

void UIPromoAbilityGachaViewElement::Init() {
    // An id of zero means no listener is registered, so a repeated Init does not add a second one.
    if (LocalStringManager::isAlive() && m_languageListener == 0)
        m_languageListener =
            LocalStringManager::Instance()->RefreshLocalString.Add(Owner(), [this] { RefreshLocalize(); });
}

void UIPromoAbilityGachaViewElement::OnDestroy() {
    if (m_languageListener != 0 && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(m_languageListener);
    m_languageListener = 0;
}

void UIPromoAbilityGachaViewElement::SetPromoAbilityElement(const std::vector<const CharPromoAbilityStatData*>& rows) {
    // The first row alone decides which stat the heading names, so rows passed together must
    // belong to one stat.
    if (rows.empty() || !rows.front()) return;
    m_charStatData =
        PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetPlayerStatData(rows.front()->StatID) : nullptr;
    // Written before the template check, so the heading appears even where no line can be built.
    RefreshLocalize();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_uIPromoAbilityGachaView_StatValueElementRoot.GetIfAlive();
    if (!templates || !m_uIPromoAbilityGachaView_StatValueElement) return;
    for (const CharPromoAbilityStatData* row : rows) {
        if (!row) continue;
        // Without a live root the lines go under this element's own object.
        if (auto* line = templates->InstantiateAs<UIPromoAbilityGachaView_StatValueElement>(
                m_uIPromoAbilityGachaView_StatValueElement, root ? root : &Owner()))
            line->SetPromoAbility(*row);
    }
}

void UIPromoAbilityGachaViewElement::RefreshLocalize() {
    engine::Label* name = m_statName.GetIfAlive();
    if (!name || !m_charStatData) return;
    std::string text = LocalStringManager::isAlive()
                           ? LocalStringManager::Instance()->GetLocalString(m_charStatData->StatName)
                           : m_charStatData->StatName;
    // A percent stat named Speed is headed Speed(%); the lines below carry bare numbers.
    if (m_charStatData->StatDataSortType == StatDataSortType::Percent) text = base::FormatPattern("{0}(%)", text);
    name->SetText(text);
}

}  // namespace Varnholt
