// The result screen of a successful dungeon run.

#include "ui/content/dungeon/dungeon_reward_dialog.h"

#include <cmath>
#include <limits>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/battle_hud_links.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/item_rows.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "player/item_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Fills the result screen from two bus messages: one carries the finished run's type, records and
// rewards, the other the seconds left. A result picks the block whose type matches, shows its
// parts, writes its texts, sets up its restart button and then lays out the reward row, which is
// rebuilt even when no block matches. Reward icons move between a pool and a used list, so a later
// result takes back the earlier icons before it asks for new ones. Presses are only sent on as
// messages; nothing here closes the dialog or starts a run.
VARNHOLT_COMPONENT(DungeonRewardDialog);

namespace {

// How many icons are made when the pool runs dry. Starting from nothing, a row of 12 rewards makes
// two batches and leaves 8 icons spare in the pool.
constexpr int kIconBatch = 10;
// Used for the "owned / cost" text alone. The shortage test in SetReStartBtn compares the owned
// count with 0, which agrees with a cost of 1, so a higher cost needs that test changed as well.
constexpr int kEntryCost = 1;

// Without a live string manager the key itself is returned, so a label shows the key instead of
// staying blank.
std::string L(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

/// The whole form of a record: cut toward zero, saturated to a 32-bit integer.
int Whole(double value) {
    // NaN fails both range tests below and would reach the cast, whose result is undefined for it.
    if (std::isnan(value)) return 0;
    double cut = std::trunc(value);
    // The limits are tested on the double, before the cast, because casting a value outside the
    // int range is undefined. 3000000000.0 gives 2147483647, while -2.7 is cut to -2.
    if (cut >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (cut <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* found = label.GetIfAlive()) found->SetText(text);
}

// Types that fall to None, Bounty among them, have no ticket picture, and SetReStartBtn then hides
// the ticket image.
ItemSortTypeName TicketOf(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: return ItemSortTypeName::TicketPhantom;
        case DungeonType::Savage: return ItemSortTypeName::TicketSavage;
        case DungeonType::Well: return ItemSortTypeName::TicketWell;
        default: return ItemSortTypeName::None;
    }
}

}  // namespace

// Two flags guard two lifetimes. The bus listeners are dropped on unload and added again on the
// next load, while the button handlers are added once and stay, since adding them again would send
// a press twice.
void DungeonRewardDialog::OnLoad() {
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::ShowDungeonRewardMsg>(this, &DungeonRewardDialog::ShowDungeonReward);
        bus.AddListener<Event::ShowDungeonAutoExitTimeMsg>(this, &DungeonRewardDialog::ShowDungeonAutoExitTime);
        m_listening = true;
    }
    if (m_bound) return;
    m_bound = true;
    for (const engine::Ref<engine::Button>* exit : {&m_exitBtn, &m_cornerCloseBtn})
        if (engine::Button* button = exit->GetIfAlive())
            button->onClick.Add(this, &DungeonRewardDialog::OnClick_ExitDungeon);
    for (const engine::Ref<engine::Button>* restart : {&m_restartBtn_Ticket, &m_restartBtn_NoneTicket})
        if (engine::Button* button = restart->GetIfAlive())
            button->onClick.Add(this, &DungeonRewardDialog::OnClick_ReStartDungeon);
}

// Leaves m_bound set on purpose of the pairing with OnLoad: the click handlers are still on the
// buttons, so a later load must not add them again.
void DungeonRewardDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::ShowDungeonRewardMsg>(this, &DungeonRewardDialog::ShowDungeonReward);
    bus.RemoveListener<Event::ShowDungeonAutoExitTimeMsg>(this, &DungeonRewardDialog::ShowDungeonAutoExitTime);
    m_listening = false;
}

std::string DungeonRewardDialog::GetDungeonTitle(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: return L("Dungeon_Phantom");
        case DungeonType::Savage: return L("Dungeon_Savage");
        case DungeonType::Bounty: return L("Dungeon_Bounty");
        case DungeonType::Well: return L("Dungeon_Well");
        default: return {};
    }
}

// Phantom and Savage records are whole numbers and go through Whole; a Well record stays a double
// and gets the shortened number text. Other types give an empty string, which clears the label
// when it is written.
std::string DungeonRewardDialog::GetCurrentRecord(DungeonType type, double value) {
    switch (type) {
        case DungeonType::Phantom: return base::FormatPattern(L("Dungeon_Phantom_Score"), Whole(value));
        case DungeonType::Savage: return base::FormatPattern(L("Dungeon_Savage_Score"), Whole(value));
        case DungeonType::Well: return base::FormatPattern(L("Dungeon_Well_Score"), Util::GetAlphabetNumber(value));
        default: return {};
    }
}

// Phantom and Savage put the shared "best" label before the same text the current record uses.
// Well has its own label and takes the bare number, so the score pattern is not applied to it.
std::string DungeonRewardDialog::GetHighestRecord(DungeonType type, double value) {
    switch (type) {
        case DungeonType::Phantom:
        case DungeonType::Savage:
            return base::FormatPattern("{0} {1}", L("Dungeon_Common_BestRecording"), GetCurrentRecord(type, value));
        case DungeonType::Well:
            return base::FormatPattern("{0} {1}", L("Dungeon_Well_BestScore"), Util::GetAlphabetNumber(value));
        default: return {};
    }
}

void DungeonRewardDialog::ShowDungeonReward(const Event::ShowDungeonRewardMsg& msg) {
    // Every other block's parts go first, so that a part that two blocks share shows for the chosen one.
    const DungeonRewardContents* chosen = nullptr;
    for (const DungeonRewardContents& block : m_dungeonRewardContentsList) {
        if (block.DungeonType == msg.ShowDungeonType) {
            // The first block of the type wins. A further block of the same type is passed over:
            // its parts are neither hidden nor shown.
            if (!chosen) chosen = &block;
            continue;
        }
        for (const engine::Ref<engine::GameObject>& part : block.ContentTransformList)
            if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(false);
    }
    if (chosen) {
        for (const engine::Ref<engine::GameObject>& part : chosen->ContentTransformList)
            if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(true);
        SetText(chosen->DungeonTitleText, GetDungeonTitle(msg.ShowDungeonType));
        SetText(chosen->CurrentRecordValueText, GetCurrentRecord(msg.ShowDungeonType, msg.CurrentRecord));
        SetText(chosen->HighestRecordValueText, GetHighestRecord(msg.ShowDungeonType, msg.HighestRecord));
        SetReStartBtn(msg.ShowDungeonType, *chosen, msg.IsMaxStage);
    } else {
        base::Warn("{} has no block for dungeon type {}", DialogName(), static_cast<int>(msg.ShowDungeonType));
    }
    SetReward(msg.RewardList);
}

// Handles the restart button of the chosen block: whether it shows, whether it can be pressed, and
// its ticket picture, price text and cover. Each part is optional and is skipped when it is not
// alive.
void DungeonRewardDialog::SetReStartBtn(DungeonType type, const DungeonRewardContents& contents, bool isMaxStage) {
    BattleHudLinks* links = App().FindService<BattleHudLinks>();
    // The count comes from a link that the battle side may not have set, so both the service and
    // the callable are tested before the call. Without them the player counts as owning 0 tickets,
    // which blocks the restart for the ticket dungeons.
    int owned = type == DungeonType::Bounty || !links || !links->GetCurrentDungeonTicketCount
                    ? 0
                    : links->GetCurrentDungeonTicketCount(static_cast<int>(type));
    std::string amount = base::FormatPattern("{0} / {1}", owned, kEntryCost);
    // Returns early with the button hidden, so the ticket image, amount and cover keep the state
    // they had. The later path switches the button on again, which undoes this for the next
    // result.
    if (type == DungeonType::Bounty && isMaxStage) {
        if (engine::Button* restart = contents.RestartButton.GetIfAlive()) restart->Owner().SetActive(false);
        return;
    }
    // Bounty takes no ticket, so its owned count of 0 must not read as a shortage.
    bool shortOfTickets = owned <= 0 && type != DungeonType::Bounty;
    if (engine::Button* restart = contents.RestartButton.GetIfAlive()) {
        restart->Owner().SetActive(true);
        restart->SetInteractable(!shortOfTickets);
    }
    if (engine::Image* ticket = contents.RestartButtonTicketImage.GetIfAlive()) {
        ItemSortTypeName kind = TicketOf(type);
        const engine::Sprite* sprite =
            kind == ItemSortTypeName::None
                ? nullptr
                : ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(kind));
        // A missing picture sets an empty sprite and hides the image, so the ticket of an earlier
        // result can't remain in view.
        ticket->SetSprite(sprite ? *sprite : engine::Sprite{});
        ticket->Owner().SetActive(sprite != nullptr);
    }
    if (engine::Label* text = contents.RestartTicketAmountText.GetIfAlive()) {
        text->SetText(amount);
        text->SetColour(shortOfTickets ? m_lackAmountColor : glm::vec4(1.0f));
    }
    if (engine::GameObject* block = contents.RestartButtonBlock.GetIfAlive()) block->SetActive(shortOfTickets);
}

// Hands out an inactive icon that has left the pool; the caller must put it on the used list, or
// it will not come back for reuse. Returns null when there is no template or an icon can't be
// made.
UIFarmChapterListPopupRewardIcon* DungeonRewardDialog::GetRewardIcon() {
    // Pooled icons can be destroyed while they wait, so dead references are dropped from the front
    // until a usable one or an empty pool is reached.
    while (!m_farmStageRewardIconPool.empty() && !m_farmStageRewardIconPool.front())
        m_farmStageRewardIconPool.pop_front();
    if (m_farmStageRewardIconPool.empty()) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        if (!templates || !m_farmStageRewardIcon) {
            base::Error("{} has no reward icon template", DialogName());
            return nullptr;
        }
        for (int i = 0; i < kIconBatch; ++i) {
            auto* made = templates->InstantiateAs<UIFarmChapterListPopupRewardIcon>(m_farmStageRewardIcon, &Owner());
            // Icons made earlier in this batch stay in the pool, so the next call can still serve
            // them.
            if (!made) return nullptr;
            made->Owner().SetActive(false);
            m_farmStageRewardIconPool.emplace_back(made);
        }
    }
    UIFarmChapterListPopupRewardIcon* icon = m_farmStageRewardIconPool.front().GetIfAlive();
    m_farmStageRewardIconPool.pop_front();
    return icon;
}

void DungeonRewardDialog::SetReward(const std::vector<ItemResponseInfo_ServerData>& list) {
    engine::GameObject* view = dialogView.GetIfAlive();
    // Earlier icons go back first, switched off and moved out of the reward row, so the row holds
    // this result alone and the pool is refilled before GetRewardIcon is called. Icons that have
    // died are simply forgotten.
    for (const engine::Ref<UIFarmChapterListPopupRewardIcon>& used : m_usedFarmStageRewardIcon)
        if (UIFarmChapterListPopupRewardIcon* icon = used.GetIfAlive()) {
            icon->Owner().SetActive(false);
            icon->Owner().SetParent(view ? view : &Owner());
            m_farmStageRewardIconPool.push_back(used);
        }
    m_usedFarmStageRewardIcon.clear();

    engine::UIRect* root = m_dungeonRewardRoot.GetIfAlive();
    const EquipLocalChart* equipment = TableManager::isAlive() && TableManager::Instance()->HasTable<EquipLocalChart>()
                                           ? TableManager::Instance()->GetTableClass<EquipLocalChart>()
                                           : nullptr;
    for (const ItemResponseInfo_ServerData& entry : list) {
        const ItemData* row = ItemManager::Instance()->GetItemData(entry.item_id);
        if (!row) {
            base::Warn("the reward item {} has no row in the item chart and is left out", entry.item_id);
            continue;
        }
        UIFarmChapterListPopupRewardIcon* icon = GetRewardIcon();
        // Stops the filling but not the method: the icons already placed still get their layout
        // below.
        if (!icon) break;
        const EquipData* equip =
            row->LinkChart == LinkChart::Equip && equipment ? equipment->GetEquipData(row->LinkID) : nullptr;
        // Equipment items carry their picture on the equipment row.
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(row->ItemSprite);
        if (!sprite && equip) sprite = ChartAtlasSpriteSource::EngineSprite(equip->EquipmentSprite);
        icon->SetIcon(sprite ? *sprite : engine::Sprite{}, "");
        if (equip) icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
        icon->HideAmountAndPercent();
        icon->SetBGInAmount(Util::GetIconAmountText(static_cast<int>(row->ItemSortTypeName), entry.item_count));
        if (root) icon->Owner().SetParent(&root->Owner());
        icon->Owner().SetActive(true);
        m_usedFarmStageRewardIcon.emplace_back(icon);
    }

    // Counts the icons really shown, not the entries received: six entries of which two have no
    // item row leave 4 icons, below the limit of 5, so the row stays centred.
    const bool fromLeft = m_usedFarmStageRewardIcon.size() >= kLeftAlignedFrom;
    engine::ContentSizeFitter* fitter = m_dungeonRewardRootSizeFitter.GetIfAlive();
    if (fitter) fitter->horizontalFit = fromLeft ? engine::FitMode::Preferred : engine::FitMode::Unconstrained;
    // A row that grew for an earlier result keeps its width once the fitter lets go of it, so the
    // width offset is put back to 0 and the height left alone.
    if (root && !fromLeft) root->SetSizeDelta({0, root->SizeDelta().y});
    if (engine::GridLayout* grid = m_dungeonRewardRootLayoutGroup.GetIfAlive())
        grid->childAlignment = fromLeft ? engine::LayoutAlign::TopLeft : engine::LayoutAlign::Top;
    // Runs last, because it must see the fit mode, the icons and the alignment chosen above.
    if (fitter) fitter->Fit();
}

void DungeonRewardDialog::ShowDungeonAutoExitTime(const Event::ShowDungeonAutoExitTimeMsg& msg) {
    SetText(m_moveStageRemainTime, base::FormatPattern(L("Dungeon_Common_MoveStage"), msg.AutoExitTime));
}

void DungeonRewardDialog::OnClick_ExitDungeon() { App().GetBus().Send(m_onClick_ExitDungeonMsg); }

void DungeonRewardDialog::OnClick_ReStartDungeon() { App().GetBus().Send(m_onClick_ReStartDungeonMsg); }

}  // namespace Varnholt
