// The offline reward window and its icons.

#include "ui/content/dungeon/dungeon_off_line_reward_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/item_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/ads/app_lovin_manager.h"
#include "ui/framework/widgets/reward_icon_pool.h"

namespace Varnholt {

// Shows the reward for time away and passes the player's claim on to DungeonManager. A bus
// message, or an offer already waiting at load, leads to SetOffLineReward, which writes the
// minutes, removes the old icons, makes an icon for each entry and lays out the row by their
// count. The window keeps no copy of the reward: minutes and entries are read from the managers at
// each redraw. The two buttons only forward the claim, and nothing here closes the window.
VARNHOLT_COMPONENT(UIFarmOffLineRewardIcon);
VARNHOLT_COMPONENT(DungeonOffLineRewardDialog);

namespace {

// Without a string manager the key itself is shown, so a label still gets some text.
std::string L(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

}  // namespace

void UIFarmOffLineRewardIcon::SetIcon(const engine::Sprite* sprite, std::string_view text) {
    if (engine::Image* image = m_rewardIconImage.GetIfAlive(); image && sprite) image->SetSprite(*sprite);
    if (engine::Label* label = m_rewardAmountText.GetIfAlive()) label->SetText(text);
}

void DungeonOffLineRewardDialog::OnLoad() {
    TableManager* tables = TableManager::Instance().GetIfAlive();
    // Looked up again at each load and only borrowed. While it is null, icons are still made with
    // their amounts but get no sprite.
    m_itemLocalChart = tables ? tables->GetTableClass<ItemLocalChart>() : nullptr;
    // This listener and the language one need no flag, unlike the buttons: OnUnload removes both,
    // so each load adds them anew.
    App().GetBus().AddListener(this, &DungeonOffLineRewardDialog::SetOffLineReward);
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &DungeonOffLineRewardDialog::RefreshLocalize);
    if (!m_bound) {  // a dialog loaded again keeps its button handlers
        m_bound = true;
        if (engine::Button* button = m_offAdRewardBtn.GetIfAlive())
            button->onClick.Add(this, &DungeonOffLineRewardDialog::OnClick_OffAdRewardBtn);
        if (engine::Button* button = m_offRewardBtn.GetIfAlive())
            button->onClick.Add(this, &DungeonOffLineRewardDialog::OnClick_OffRewardBtn);
    }
    // An offer that came before this window existed already holds its back-key claim: show it now, so
    // that the back key never claims from a window the player cannot see.
    if (DungeonManager::isAlive() && DungeonManager::Instance()->OffLineRewardOffered()) {
        EnterDialog(false);
        // The handler reads nothing from its message, so an empty one is enough to draw the
        // waiting offer.
        SetOffLineReward({});
    }
}

void DungeonOffLineRewardDialog::OnUnload() {
    App().GetBus().RemoveListener(this, &DungeonOffLineRewardDialog::SetOffLineReward);
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &DungeonOffLineRewardDialog::RefreshLocalize);
}

void DungeonOffLineRewardDialog::RefreshLocalize() {
    // The minutes are not turned into hours: 125 is written as "125", a space and the local word
    // for minute. Without the data manager the label shows 0.
    const int minutes = DungeonDataManager::isAlive() ? DungeonDataManager::Instance()->GetRewardMinutes() : 0;
    if (engine::Label* time = m_offLineTime.GetIfAlive())
        time->SetText(base::FormatPattern("{0} {1}", minutes, L("Common_UI_Minute")));
}

void DungeonOffLineRewardDialog::SetOffLineReward(const Event::SetOffLineRewardMsg&) {
    RefreshLocalize();
    // The icons of an earlier offer would otherwise stand in the row beside the new ones.
    ClearIcons();
    engine::UIRect* row = m_offLineReward.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    std::size_t count = 0;
    // If a part is missing, no icon is made. Only a missing row or icon template is logged, as
    // those belong to this dialog's own layout.
    if (row && templates && m_uIFarmOffLineRewardIcon && DungeonManager::isAlive()) {
        for (const auto& [item, amount] : DungeonManager::Instance()->OffLineReward()) {
            auto* icon = templates->InstantiateAs<UIFarmOffLineRewardIcon>(m_uIFarmOffLineRewardIcon, &row->Owner());
            // A template that fails once ends the loop; the icons made so far stay and are the
            // ones counted.
            if (!icon) break;
            const engine::Sprite* sprite =
                m_itemLocalChart ? ChartAtlasSpriteSource::EngineSprite(m_itemLocalChart->GetItemSprite(item->ItemID))
                                 : nullptr;
            icon->SetIcon(sprite, Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), amount));
            icon->Owner().SetActive(true);
            ++count;
        }
    } else if (!row || !m_uIFarmOffLineRewardIcon) {
        base::Warn("{} has no reward row or icon template, so its rewards are not shown", DialogName());
    }
    // Called even with no icons, so that the row does not keep the layout of an earlier reward.
    // Five icons pass false and six pass true.
    LayoutRewardRow(row, m_offLineRewardSizeFitter.GetIfAlive(), m_offLineRewardLayoutGroup.GetIfAlive(),
                    count > kCentredRewardCount);
}

void DungeonOffLineRewardDialog::ClearIcons() {
    engine::UIRect* row = m_offLineReward.GetIfAlive();
    if (!row) return;
    // Gathered first, so that the child list is not being walked while its members are hidden and
    // destroyed. Children of the row without the icon component are left alone.
    std::vector<engine::GameObject*> earlier;
    for (const std::unique_ptr<engine::GameObject>& child : row->Owner().Children())
        if (child->GetComponent<UIFarmOffLineRewardIcon>()) earlier.push_back(child.get());
    // Hidden at once, so that the row lays out without them before their destruction at the frame's end.
    for (engine::GameObject* child : earlier) {
        child->SetActive(false);
        child->Destroy();
    }
}

void DungeonOffLineRewardDialog::OnClick_OffRewardBtn() {
    if (DungeonManager::isAlive()) DungeonManager::Instance()->PushReward();
}

void DungeonOffLineRewardDialog::OnClick_OffAdRewardBtn() {
    if (!DungeonManager::isAlive()) return;
    AppLovinManager::Instance()->ShowRewardedAd([] {
        // The manager is tested again here because this runs when the ad's reward comes, and the
        // manager may be gone by then.
        if (DungeonManager::isAlive()) DungeonManager::Instance()->PushAdReward();
    });
}

}  // namespace Varnholt
