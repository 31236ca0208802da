// The popup host's reward panel: one row of icons for the items, skills and allies a reward gave, each
// with its amount and, for equipment and skills, the frame and letters of its rarity.

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/describe/enum_to_string.hpp>

#include "app/define.h"
#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_rows.h"
#include "data/charts/item_rows.h"
#include "data/charts/skill_rows.h"
#include "engine/core/game_object.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"
#include "ui/global/global_popup_dialog.h"

namespace Varnholt {

namespace {

/// The narrowest the reward window gets, so that its title and button keep their room.
constexpr float kRewardWindowMinWidth = 600;

/// A count of copies as a whole number: the fraction a count never has is cut off.
std::string WholeCount(double count) {
    // A NaN or infinite count shows as 0. The cut is made before formatting, so 2.9 gives 2
    // whatever rounding the pattern applies.
    double whole = std::isfinite(count) ? std::trunc(count) : 0.0;
    return base::FormatPattern("{0:0}", whole);
}

}  // namespace

void GlobalPopupDialog::BindRewardPanel() {
    // A dialog loaded again keeps its buttons' handlers.
    if (m_rewardBound) return;
    // The flag also protects the measurements below: LayoutRewardRow changes the window's width,
    // so measuring again on a later load could take a narrowed window for the template's width.
    m_rewardBound = true;
    for (const engine::Ref<engine::Button>& button : {m_sweepRewardGroupCloseBtn, m_sweepRewardGroupConfirmBtn})
        if (engine::Button* live = button.GetIfAlive())
            live->onClick.Add(this, &GlobalPopupDialog::OnClick_RewardClose);
    if (engine::UIRect* window = m_sweepRewardWindow.GetIfAlive()) {
        m_rewardWindowWidth = window->CanvasRect().w;
        engine::ScrollView* scroll = m_sweepRewardScroll.GetIfAlive();
        // The chrome is what the window has beyond the visible row: a window of 1000 with a view
        // of 940 gives 60. A scroll view without a viewport is measured by its own rect, and a
        // view wider than the window counts as 0 rather than a negative chrome.
        engine::UIRect* view = scroll ? scroll->viewport.GetIfAlive() : nullptr;
        if (!view && scroll) view = scroll->GetComponent<engine::UIRect>();
        if (view) m_rewardWindowChrome = std::max(0.0f, m_rewardWindowWidth - view->CanvasRect().w);
    }
    if (engine::GameObject* group = m_sweepRewardGroup.GetIfAlive()) group->SetActive(false);
}

bool GlobalPopupDialog::IsRewardShown() const {
    const engine::GameObject* group = m_sweepRewardGroup.GetIfAlive();
    return group && group->ActiveInHierarchy();
}

// Only switches the panel off. The back-key action calls this directly, while the buttons go
// through OnClick_RewardClose, which also releases the hold.
void GlobalPopupDialog::HideRewardGroup() {
    if (engine::GameObject* group = m_sweepRewardGroup.GetIfAlive()) group->SetActive(false);
}

void GlobalPopupDialog::OnClick_RewardClose() {
    HideRewardGroup();
    m_rewardBackKey.Release();
}

// Fills the panel from the message in a fixed order: items, then skills, then allies, each in the
// order of its list. Entries are not merged, so an id that occurs twice gets two icons. An entry
// without a chart row is logged and left out, and the others still show. The layout comes last
// because it depends on how many icons were really placed.
void GlobalPopupDialog::OnGlobalReward(const Event::GlobalRewardPopupMsg& message) {
    engine::GameObject* group = m_sweepRewardGroup.GetIfAlive();
    if (!group) {
        base::Warn("{} has no reward panel to show '{}' in", DialogName(), message.rewardtitle);
        return;
    }
    if (engine::Label* title = m_popupTitle.GetIfAlive()) {
        // Literal has to be set before the text, so that a player's name in the title is not read
        // as markup or a key.
        title->SetLiteral(true);
        title->SetText(message.rewardtitle);
    }
    group->SetActive(true);
    if (Define::EnableBackBtn)
        m_rewardBackKey.Hold([self = engine::Ref<GlobalPopupDialog>(this)] {
            if (self) self->HideRewardGroup();
        });
    engine::GameObject* home = dialogView.GetIfAlive();
    // Takes back the icons of the previous reward. Without this they would stay in the row, and
    // Used() would count them in the layout below.
    m_rewardIcons.ReturnAll(home ? *home : Owner());

    engine::Ref<ItemManager> items = ItemManager::Instance();
    for (const ItemResponseInfo_ServerData& item : message.pick_item_list) {
        const ItemData* row = items ? items->GetItemData(item.item_id) : nullptr;
        if (!row) {
            base::Warn("the reward item {} has no row in the item chart and is left out", item.item_id);
            continue;
        }
        std::string amount = Util::GetIconAmountText(static_cast<int>(row->ItemSortTypeName), item.item_count);
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(items->GetItemSprite(item.item_id));
        UIFarmChapterListPopupRewardIcon* icon = PlaceRewardIcon(sprite, amount);
        // The icon is already in the row at this point; only the rarity is still to come, and only
        // equipment has one. Equipment that the chart lacks therefore keeps its plain icon and
        // amount.
        if (!icon || row->LinkChart != LinkChart::Equip) continue;
        engine::Ref<EquipDataManager> equips = EquipDataManager::Instance();
        if (const EquipData* equip = equips ? equips->GetEquipmentData(row->LinkID) : nullptr)
            icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
        else
            base::Warn("the reward item {} names the equipment {}, which the chart lacks", item.item_id, row->LinkID);
    }

    // The skill manager is asked for only when there are skills to show; the ally list below does
    // the same with its own.
    if (!message.pick_skill_reward_list.empty()) {
        engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
        for (const SkillResponseInfo_ServerData& skill : message.pick_skill_reward_list) {
            const SkillData* row = skills ? skills->GetSkillData(skill.skill_id) : nullptr;
            if (!row) {
                base::Warn("the reward skill {} has no row in the skill chart and is left out", skill.skill_id);
                continue;
            }
            UIFarmChapterListPopupRewardIcon* icon =
                PlaceRewardIcon(ChartAtlasSpriteSource::EngineSprite(row->SkillSprite), WholeCount(skill.skill_count));
            // The letters are the enumerator's own name, so renaming one changes what players see.
            // A value without a described name gives an empty string.
            const char* rarity = boost::describe::enum_to_string(row->SkillRarityEnum, "");
            if (icon) icon->SetRarityIcon(GlobalContent::GetGradeColor(row->SkillRarityEnum), rarity);
        }
    }

    if (!message.pick_ally_reward_list.empty()) {
        engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
        for (const AllyResponseInfo_ServerData& ally : message.pick_ally_reward_list) {
            const AllyData* row = allies ? allies->GetAllyData(ally.ally_id) : nullptr;
            if (!row) {
                base::Warn("the reward ally {} has no row in the ally chart and is left out", ally.ally_id);
                continue;
            }
            PlaceRewardIcon(ChartAtlasSpriteSource::EngineSprite(row->AllyIconSprite), WholeCount(ally.ally_count));
        }
    }

    LayoutRewardRow(m_rewardIcons.Used().size());
}

// Takes an icon from the pool, fills it and only then shows it in the row. The home object is
// chosen as in OnGlobalReward's ReturnAll, the dialog's view or else the host itself.
UIFarmChapterListPopupRewardIcon* GlobalPopupDialog::PlaceRewardIcon(const engine::Sprite* sprite,
                                                                     const std::string& amount) {
    engine::GameObject* home = dialogView.GetIfAlive();
    UIFarmChapterListPopupRewardIcon* icon =
        m_rewardIcons.Take(m_farmStageRewardIcon, home ? *home : Owner(), DialogName());
    if (!icon) return nullptr;
    // Icons are reused, so a missing sprite is passed as an empty one; otherwise the picture of an
    // earlier reward could remain.
    icon->SetIcon(sprite ? *sprite : engine::Sprite{}, amount);
    icon->HideAmountAndPercent();
    icon->SetBGInAmount(amount);
    m_rewardIcons.Show(*icon, m_sweepRewardRoot ? &m_sweepRewardRoot->Owner() : nullptr);
    return icon;
}

// Switches the whole panel between two states by the icon count: up to 11 icons are centred in a
// fitted window, from 12 on the row scrolls in a window of the template's width. Every part is set
// in both states, because the panel still has the layout of the last reward.
void GlobalPopupDialog::LayoutRewardRow(std::size_t count) {
    const bool scrolls = count >= kScrollingRewardCount;
    engine::GridLayout* grid = m_sweepRewardRootLayoutGroup.GetIfAlive();
    if (engine::UIRect* window = m_sweepRewardWindow.GetIfAlive(); window && grid && m_rewardWindowWidth > 0) {
        // A short row gets a window just wide enough; a long one the template's width, and scrolls.
        const float n = static_cast<float>(std::max<std::size_t>(count, 1));
        // Cells, the gaps between them and the padding at both ends. With cells of 100, gaps of
        // 10, padding of 20 at each end and a chrome of 60, 5 icons need 500 + 40 + 40 + 60 = 640,
        // while 2 need 310 and get the minimum of 600. An empty reward is measured as one icon,
        // which keeps the number of gaps from being -1. The inner min matters for a template
        // narrower than 600: std::clamp requires its lower bound not to exceed the upper.
        float row = n * grid->cellSize.x + (n - 1) * grid->spacing.x + grid->padding.x + grid->padding.z;
        float width = scrolls ? m_rewardWindowWidth
                              : std::clamp(row + m_rewardWindowChrome,
                                           std::min(kRewardWindowMinWidth, m_rewardWindowWidth), m_rewardWindowWidth);
        window->SetWidth(width);
    }
    if (engine::ContentSizeFitter* fitter = m_sweepRewardRootSizeFitter.GetIfAlive()) {
        // Preferred lets the row grow with its icons, which gives the scroll view something to
        // scroll. A short row is unconstrained, so the fitter leaves the width that is set further
        // down.
        fitter->horizontalFit = scrolls ? engine::FitMode::Preferred : engine::FitMode::Unconstrained;
        fitter->MarkDirty();
    }
    if (grid) {
        grid->childAlignment = scrolls ? engine::LayoutAlign::TopLeft : engine::LayoutAlign::Top;
        grid->MarkDirty();
    }
    engine::ScrollView* scroll = m_sweepRewardScroll.GetIfAlive();
    if (engine::UIRect* root = m_sweepRewardRoot.GetIfAlive()) {
        // A short row spans the view and centres its icons; a long one starts at the view's left edge.
        // (The scroll view holds a row narrower than its view at that edge, so the row is not left narrow.)
        engine::UIRect* view = scroll ? scroll->viewport.GetIfAlive() : nullptr;
        // Read after the window got its new width, since the view's width can depend on it.
        // Without a viewport the row keeps the width it has.
        float width = scrolls || !view ? root->CanvasRect().w : view->CanvasRect().w;
        root->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {width, root->CanvasRect().h});
    }
    if (scroll) {
        scroll->horizontal = scrolls;
        // Ends any motion left from the last reward, so that the new row does not start out
        // drifting.
        scroll->StopMovement();
    }
    if (engine::GameObject* bar = m_sweepRewardScrollBar.GetIfAlive()) bar->SetActive(scrolls);
    for (const engine::Ref<engine::Image>& target : m_setRaycastTarget)
        if (engine::Image* image = target.GetIfAlive()) image->raycastTarget = scrolls;
}

}  // namespace Varnholt
