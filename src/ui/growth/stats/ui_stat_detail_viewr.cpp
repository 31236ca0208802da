// The scrolling list of every hero stat.

#include "ui/growth/stats/ui_stat_detail_viewr.h"

#include <cmath>

#include "base/log.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/widgets/ui_local_string_convert.h"
#include "ui/growth/stats/ui_stat_detail_element.h"

namespace Varnholt {

// Builds the stat list from top to bottom with one running cursor, m_cursorY. SetSetDetailViewr
// sorts the chart's rows into three sections by id and passes them in turn to SetGroup, which
// places a title and its lines and moves the cursor on. The order of the SetGroup calls is
// therefore the order on screen, and the distance the cursor has covered at the end gives the
// scroll height.
VARNHOLT_COMPONENT(UIStatDetailTitle);
VARNHOLT_COMPONENT(UIStatDetailViewr);

void UIStatDetailTitle::SetLocalizeText(const std::string& localizeId) {
    if (UILocalStringConvert* convert = m_uILocalStringConvert.GetIfAlive()) convert->SetLocalizeID(localizeId);
}

// By the id ranges used for sorting, the first three fall in the first section and 202 in the
// second.
bool IsHiddenDetailStat(int charStatId) {
    return charStatId == 102 || charStatId == 104 || charStatId == 106 || charStatId == 202;
}

namespace {

/// Puts a built title or line at the cursor, below the start position's parent.
void PlaceAt(engine::GameObject& made, const engine::UIRect& start, float y) {
    if (auto* rect = made.GetComponent<engine::UIRect>()) rect->SetPosition({start.Position().x, y});
}

}  // namespace

void UIStatDetailViewr::SetSetDetailViewr(std::function<void()> onCloseCallBack) {
    m_onCloseCallBack = std::move(onCloseCallBack);
    if (m_built) return;
    // Set before the checks below, so the close button is hooked only once even where the list
    // stays empty.
    m_built = true;
    if (engine::Button* exit = m_exitStatDetailViewr.GetIfAlive()) exit->onClick.Add(this, &UIStatDetailViewr::Close);
    engine::UIRect* start = m_elementStartPos.GetIfAlive();
    if (!start || !TableManager::isAlive() || !TableManager::Instance()->HasTable<CharStatLocalChart>()) {
        base::Warn("the stat list has no start position or no stat chart and stays empty");
        return;
    }
    m_cursorY = start->Position().y;
    std::vector<const CharStatData*> sections[3];
    for (const CharStatData* row : TableManager::Instance()->GetTableClass<CharStatLocalChart>()->GetPlayerStatList()) {
        if (!row) continue;
        // Id 199 goes to the first section, 200 and 299 to the second, 300 to the third.
        sections[row->CharStatID < 200 ? 0 : row->CharStatID < 300 ? 1 : 2].push_back(row);
    }
    SetGroup(sections[0], "Growth_UI_Character_Stat_01");
    SetGroup(sections[1], "Growth_UI_Character_Stat_02");
    SetGroup(sections[2], "Growth_UI_Character_Stat_03");
    // The cursor runs downwards with negative steps, so the absolute distance is taken.
    if (engine::UIRect* content = m_scrollSizeTransForm.GetIfAlive())
        content->SetHeight(std::fabs(start->Position().y - m_cursorY));
}

void UIStatDetailViewr::SetGroup(const std::vector<const CharStatData*>& data, const std::string& titleText) {
    engine::UIRect* start = m_elementStartPos.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!start || !templates) return;
    engine::GameObject* parent = start->Owner().Parent();
    if (!parent) parent = &start->Owner();
    if (m_statDetailTitle)
        if (auto* title = templates->InstantiateAs<UIStatDetailTitle>(m_statDetailTitle, parent)) {
            title->SetLocalizeText(titleText);
            PlaceAt(title->Owner(), *start, m_cursorY);
        }
    // With the default steps and a start at 0, a section of three shown lines has its title at 0
    // and its lines at -40, -60 and -80; the next title then goes to -120. The cursor moves on
    // even if no title was built.
    m_cursorY += m_elementTitleTurm;
    for (const CharStatData* row : data) {
        // Skipped before the step below, so a hidden stat leaves no gap.
        if (IsHiddenDetailStat(row->CharStatID)) continue;
        if (m_statDetailElement)
            if (auto* line = templates->InstantiateAs<UIStatDetailElement>(m_statDetailElement, parent)) {
                line->Init(*row);
                PlaceAt(line->Owner(), *start, m_cursorY);
            }
        m_cursorY += m_elementStatTurm;
    }
    m_cursorY += m_elementStatEndTurm;
}

void UIStatDetailViewr::Close() {
    Owner().SetActive(false);
    // Calling an empty std::function would throw, so a missing close action is checked for.
    if (m_onCloseCallBack) m_onCloseCallBack();
}

}  // namespace Varnholt
