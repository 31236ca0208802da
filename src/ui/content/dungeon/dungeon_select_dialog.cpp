// The dungeon select screen: loading, the tabs and the pages they show, the Bounty step browser and the
// reward row. The entry, the sweep popup and the ticket area are in dungeon_select_tickets.cpp.

#include "ui/content/dungeon/dungeon_select_dialog.h"

#include <string>

#include "app/define.h"
#include "app/scenes/scene_manager.h"
#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/dungeon_rows.h"
#include "data/charts/item_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/reward_icon_pool.h"
#include "ui/framework/widgets/ui_tab_group.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Drives one shared page from the chosen tab. A tab press stores the type, redresses the tabs and
// rebuilds the title, time limit, texts, buttons and rewards from the dungeon records. For Bounty
// the page also holds a current step, which the title setter loads and the time, start button and
// reward setters read, so the title has to come first. The step arrows replace that step and rerun
// the same setters without the reload. Entering the dialog rebuilds the page, while a language
// change rewrites texts only.
VARNHOLT_COMPONENT(DungeonSelectDialog);

namespace {

// Falls back to the key itself when no string manager is alive.
std::string L(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* live = label.GetIfAlive()) live->SetText(text);
}

engine::Ref<DungeonDataManager> Records() { return DungeonDataManager::Instance(); }

/// The badge a tab clears when the player leaves it; none outside the four dungeons.
ContentDetailList TabBadge(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: return ContentDetailList::DungeonPhantom;
        case DungeonType::Savage: return ContentDetailList::DungeonSavage;
        case DungeonType::Bounty: return ContentDetailList::DungeonBounty;
        case DungeonType::Well: return ContentDetailList::DungeonWell;
        default: return ContentDetailList::None;
    }
}

// Types without a badge map to None and are ignored, so this can be called with whatever tab is
// current.
void HideBadge(DungeonType type) {
    const ContentDetailList badge = TabBadge(type);
    if (badge != ContentDetailList::None && RedDotManager::isAlive()) RedDotManager::Instance()->HideRedDot(badge);
}

/// The Bounty tab is a developer's and tester's page: the builds players get leave it out.
bool BountyTabShown() {
    // With no scene manager the build can't be told, and the tab stays hidden.
    if (!SceneManager::isAlive()) return false;
    const BuildEnvironmentEnum build = SceneManager::Instance()->BuildElement;
    return build == BuildEnvironmentEnum::Develop || build == BuildEnvironmentEnum::QA;
}

}  // namespace

// Replaces the function on each call but adds the click handler only when none was set before, so
// a repeated call redirects the press instead of firing it twice.
void PlayerDungeonPageBtn::SetCallBack(std::function<void(DungeonType)> callback) {
    const bool first = !CallBack;
    CallBack = std::move(callback);
    engine::Button* button = ChangeTabBtn.GetIfAlive();
    if (!button || !first) return;
    // The record lives in its dialog's list, which is neither resized nor moved after load.
    button->onClick.Add(button->Owner(), [this] { OnClick(); });
}

void PlayerDungeonPageBtn::OnClick() const {
    if (CallBack) CallBack(TabBtnType);
}

// The string and bus listeners are added on each load and removed in OnUnload, so the two must
// stay paired. What follows the m_bound test runs once in the dialog's life.
void DungeonSelectDialog::OnLoad() {
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &DungeonSelectDialog::RefreshLocalize);
    engine::Bus& bus = App().GetBus();
    bus.AddListener(this, &DungeonSelectDialog::RefreshSavageTicket);
    bus.AddListener(this, &DungeonSelectDialog::RefreshPhantomTicket);
    bus.AddListener(this, &DungeonSelectDialog::RefreshWellTicket);
    bus.AddListener(this, &DungeonSelectDialog::ShowDungeonSweepReward);
    if (m_bound) return;  // a dialog loaded again keeps its handlers and its page
    m_bound = true;
    // Buttons that are absent from the layout are skipped, so a layout may leave some out.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (DungeonSelectDialog::*click)()) {
        if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(this, click);
    };
    bind(m_exitBtn, &DungeonSelectDialog::OnClick_Exit);
    const bool bounty = BountyTabShown();
    // Iterates by reference because SetCallBack captures the address of the list's own record; a
    // copy would leave the handler pointing at a dead object.
    for (PlayerDungeonPageBtn& tab : m_changeTabBtn_List) {
        // Hides the button alone; the Bounty tab still gets its callback like the others.
        if (!bounty && tab.TabBtnType == DungeonType::Bounty)
            if (engine::Button* button = tab.ChangeTabBtn.GetIfAlive()) button->Owner().SetActive(false);
        tab.SetCallBack([this](DungeonType type) { OnClick_ChangeTabBtn(type); });
    }
    bind(m_dungeonPrevStep, &DungeonSelectDialog::OnClick_DungeonPrevStep);
    bind(m_dungeonNextStep, &DungeonSelectDialog::OnClick_DungeonNextStep);
    bind(m_startAndSweep_StartBtn, &DungeonSelectDialog::OnClick_StartAndSweep_StartBtn);
    bind(m_justStart_Btn, &DungeonSelectDialog::OnClick_JustStart_Btn);
    bind(m_startAndSweep_SweepBtn, &DungeonSelectDialog::OnClick_StartAndSweep_SweepBtn);
    bind(m_deCreaseTicket, &DungeonSelectDialog::OnClick_DeCreaseTicket);
    bind(m_inCreaseTicket, &DungeonSelectDialog::OnClick_InCreaseTicket);
    bind(m_minTicket, &DungeonSelectDialog::OnClick_MinTicket);
    bind(m_maxTicket, &DungeonSelectDialog::OnClick_MaxTicket);
    bind(m_cancelSweepBtn, &DungeonSelectDialog::OnClick_CancelSweep);
    bind(m_playSweepBtn, &DungeonSelectDialog::OnClick_PlaySweep);
    // The two guide handlers hold their own copy of the reference and test it at press time, so
    // they need neither the dialog nor a panel that is still alive.
    engine::Ref<engine::GameObject> guide = m_phantomDungeonGuide;
    if (engine::Button* open = m_dungeonGuide.GetIfAlive())
        open->onClick.Add(open->Owner(), [guide] {
            if (engine::GameObject* panel = guide.GetIfAlive()) panel->SetActive(true);
        });
    if (engine::Button* close = m_phantomDungeonGuide_ExitBtn.GetIfAlive())
        close->onClick.Add(close->Owner(), [guide] {
            if (engine::GameObject* panel = guide.GetIfAlive()) panel->SetActive(false);
        });
    // Opens the first page through the same path as a press, so the tab looks, the background and
    // the page are set together.
    OnClick_ChangeTabBtn(DungeonType::Phantom);
}

// Mirrors the listeners of OnLoad one for one; a listener added there needs its removal here. The
// button handlers and m_bound are left as they are.
void DungeonSelectDialog::OnUnload() {
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &DungeonSelectDialog::RefreshLocalize);
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener(this, &DungeonSelectDialog::RefreshSavageTicket);
    bus.RemoveListener(this, &DungeonSelectDialog::RefreshPhantomTicket);
    bus.RemoveListener(this, &DungeonSelectDialog::RefreshWellTicket);
    bus.RemoveListener(this, &DungeonSelectDialog::ShowDungeonSweepReward);
}

// Rebuilds the page on each entry, so records and tickets that changed since the last visit are
// read again. For Bounty this also drops the step the player had browsed to and returns to the
// start step.
void DungeonSelectDialog::OnEnter() {
    SetCustomDungeonSelectPage(m_currentChangeTabBtnType);
    // On the tab a dungeon mission needs, the guide's marker moves on from the tab to the start.
    if (!GuideManager::isAlive()) return;
    engine::Ref<GuideManager> guide = GuideManager::Instance();
    // The marker moves only while a guide is running and its mission matches the open tab: a
    // DungeonClearSavage mission with the Phantom tab open leaves it where it is.
    if (!guide->DoingGuide()) return;
    const QuestSubTypeNameEnum kind = guide->GetGuideQuestSubTypeNameEnum();
    const DungeonType tab = m_currentChangeTabBtnType;
    if ((kind == QuestSubTypeNameEnum::DungeonClearPhantom && tab == DungeonType::Phantom) ||
        (kind == QuestSubTypeNameEnum::DungeonClearSavage && tab == DungeonType::Savage) ||
        (kind == QuestSubTypeNameEnum::DungeonClearWell && tab == DungeonType::Well))
        guide->SetNextGuideInterator();
}

// Rewrites the translated texts without a page rebuild. SetDungeonTitle is avoided for Bounty
// because it would reload the start step.
void DungeonSelectDialog::RefreshLocalize() {
    const DungeonType type = m_currentChangeTabBtnType;
    if (type == DungeonType::Bounty) {
        // The step on show stays: only its texts change.
        if (m_currentDungeonBountyData) SetBountyTitleName(*m_currentDungeonBountyData);
        SetDungeonDesc(type);
    } else {
        SetDungeonTitle(type);
        SetHighestRecord(type);
        SetRewardDesc(type);
    }
    // The popup's title is rewritten only while the popup is open.
    if (engine::GameObject* popup = m_sweepPoupGroup.GetIfAlive(); popup && popup->ActiveSelf()) SetSweepTitle(type);
}

// Closing the dialog leaves the current tab without a tab change, so its badge is cleared here;
// OnClick_ChangeTabBtn does it for the other way out.
void DungeonSelectDialog::OnExit() { HideBadge(m_currentChangeTabBtnType); }

// Leaving by this button has to take the dialog's entry off the back button's actions too. Close
// alone doesn't do that.
void DungeonSelectDialog::OnClick_Exit() {
    Close();
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

void DungeonSelectDialog::Close() { RequestDialogExit<DungeonSelectDialog>(false); }

void DungeonSelectDialog::OnClick_ChangeTabBtn(DungeonType changeTab) {
    // A press on the open tab does nothing, which also keeps a browsed Bounty step from being
    // reset.
    if (changeTab == m_currentChangeTabBtnType) return;
    // Must run before the current type is overwritten, since the badge to clear belongs to the tab
    // being left.
    HideBadge(m_currentChangeTabBtnType);
    m_currentChangeTabBtnType = changeTab;
    for (const PlayerDungeonPageBtn& tab : m_changeTabBtn_List) {
        const bool chosen = tab.TabBtnType == changeTab;
        // The first pass takes the chosen look off all tabs and hides the contents of the others.
        // The tab of the new type passes an empty list, so its contents are not touched here. The
        // second pass then shows the new page last, so a part shared with another tab ends up
        // visible.
        TabGroup::Dress(tab.ChangeTabBtn, tab.ChangeTabText,
                        chosen ? std::vector<engine::Ref<engine::GameObject>>{} : tab.ContentTransformList, false);
        if (chosen)
            if (engine::Image* background = m_dungeonBG.GetIfAlive()) background->SetSprite(tab.ChangeBGSprite);
    }
    // Only the first tab of the type shows its page and wears the chosen look.
    for (const PlayerDungeonPageBtn& tab : m_changeTabBtn_List)
        if (tab.TabBtnType == changeTab) {
            TabGroup::Dress(tab.ChangeTabBtn, tab.ChangeTabText, tab.ContentTransformList, true);
            break;
        }
    SetCustomDungeonSelectPage(changeTab);
}

// Fills the page for a type. The title goes first because for Bounty it sets
// m_currentDungeonBountyData, which the time limit, the start button and the rewards read. Bounty
// has a description and a plain start button where the other types have a record, a reward text
// and the start and sweep pair.
void DungeonSelectDialog::SetCustomDungeonSelectPage(DungeonType type) {
    SetDungeonTitle(type);
    SetLimitTime(type);
    if (type == DungeonType::Bounty) {
        SetDungeonDesc(type);
        SetJustStart(type);
    } else {
        SetHighestRecord(type);
        SetRewardDesc(type);
        SetStartAndSweepBtn(type);
    }
    SetDungeonReward(type);
}

void DungeonSelectDialog::SetDungeonTitle(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: SetText(m_dungeonTitle, L("Dungeon_Phantom")); break;
        case DungeonType::Savage: SetText(m_dungeonTitle, L("Dungeon_Savage")); break;
        case DungeonType::Well: SetText(m_dungeonTitle, L("Dungeon_Well")); break;
        case DungeonType::Bounty:
            // Every rebuild of the page starts again at the step the player is to challenge.
            m_currentDungeonBountyData = Records()->GetBountyDungeonStartStage();
            if (m_currentDungeonBountyData) SetBountyTitleName(*m_currentDungeonBountyData);
            break;
        default: break;
    }
}

void DungeonSelectDialog::SetBountyTitleName(const DungeonBountyData& row) {
    SetText(m_dungeonTitle, base::FormatPattern(L("Dungeon_Bounty_Stage"), row.DungeonBountyID));
}

// The limit comes from the chart row for Phantom, from constants for Savage and Well, and from the
// step on show for Bounty. A missing row leaves the time at 0 rather than keeping the previous
// tab's value.
void DungeonSelectDialog::SetLimitTime(DungeonType type) {
    float seconds = 0;
    switch (type) {
        case DungeonType::Phantom:
            if (const DungeonPhantomData* row = Records()->GetPhantomDungeonStartUIData()) seconds = row->LimitTime;
            break;
        case DungeonType::Savage: seconds = Define::Dungeon_Savage_LimitTime; break;
        case DungeonType::Well: seconds = Define::Dungeon_Well_LimitTime; break;
        case DungeonType::Bounty:
            if (m_currentDungeonBountyData) seconds = m_currentDungeonBountyData->LimitTime;
            break;
        default: break;
    }
    SetText(m_limitTime, base::FormatPattern("{0}s", seconds));
}

void DungeonSelectDialog::SetDungeonDesc(DungeonType) { SetText(m_dungeonDesc, L("Dungeon_Bounty_Desc")); }

void DungeonSelectDialog::SetJustStart(DungeonType) {
    // No current step counts as one that can't be challenged.
    const bool can = m_currentDungeonBountyData && Records()->IsCanChallenge(*m_currentDungeonBountyData);
    if (engine::Button* button = m_justStart_Btn.GetIfAlive()) button->SetInteractable(can);
    // The cover is the exact opposite of the button's state, so the two must be set together.
    if (engine::GameObject* cover = m_justStartDisable_Btn.GetIfAlive()) cover->SetActive(!can);
}

// Phantom shows its highest step and Savage its score as plain numbers, while Well's damage gets
// the shortened number text. Bounty has no record and leaves the labels untouched.
void DungeonSelectDialog::SetHighestRecord(DungeonType type) {
    engine::Ref<DungeonDataManager> records = Records();
    switch (type) {
        case DungeonType::Phantom:
            SetText(m_highestRecordTitle, L("Dungeon_Phantom_BestScore"));
            SetText(m_highestRecordValue, base::FormatPattern("{0}", records->GetHighestPhantomStep()));
            break;
        case DungeonType::Savage:
            SetText(m_highestRecordTitle, L("Dungeon_Savage_BestScore"));
            SetText(m_highestRecordValue, base::FormatPattern("{0}", records->GetSavageHighestScore()));
            break;
        case DungeonType::Well:
            SetText(m_highestRecordTitle, L("Dungeon_Well_BestScore"));
            SetText(m_highestRecordValue, Util::GetAlphabetNumber(records->GetWell_HighestDamage()));
            break;
        default: break;
    }
}

void DungeonSelectDialog::SetRewardDesc(DungeonType type) {
    switch (type) {
        case DungeonType::Phantom: SetText(m_rewardDesc, L("Dungeon_Phantom_Desc")); break;
        case DungeonType::Savage: SetText(m_rewardDesc, L("Dungeon_Savage_Desc")); break;
        case DungeonType::Well: SetText(m_rewardDesc, L("Dungeon_Well_Desc")); break;
        default: break;
    }
}

void DungeonSelectDialog::OnClick_DungeonPrevStep() {
    if (m_currentChangeTabBtnType != DungeonType::Bounty || !m_currentDungeonBountyData) return;
    // The steps are linked in a ring; the browser stops at its ends.
    const DungeonBountyData* prev = Records()->GetPrevBountyData(*m_currentDungeonBountyData);
    // On the first step the ring would lead round to the last one, so the index of the current
    // row, not a null result, marks the end.
    if (!prev || m_currentDungeonBountyData->IsDataIndex == 0) return;
    // The new step is stored before the setters run, because the time limit, start button and
    // rewards read it from the member. The title is written directly, as SetDungeonTitle would
    // jump back to the start step.
    m_currentDungeonBountyData = prev;
    SetBountyTitleName(*prev);
    SetLimitTime(DungeonType::Bounty);
    SetJustStart(DungeonType::Bounty);
    SetDungeonReward(DungeonType::Bounty);
}

void DungeonSelectDialog::OnClick_DungeonNextStep() {
    if (m_currentChangeTabBtnType != DungeonType::Bounty || !m_currentDungeonBountyData) return;
    const DungeonBountyData* next = Records()->GetNextBountyData(*m_currentDungeonBountyData);
    // IsMax marks the last step, from which the ring would lead back to the first.
    if (!next || m_currentDungeonBountyData->IsMax) return;
    m_currentDungeonBountyData = next;
    SetBountyTitleName(*next);
    SetLimitTime(DungeonType::Bounty);
    SetJustStart(DungeonType::Bounty);
    SetDungeonReward(DungeonType::Bounty);
}

// Collects the reward ids of a type, turns them into item rows and passes them on. A type or row
// without rewards gives an empty list, which still goes through and so clears the icons of the
// previous page.
void DungeonSelectDialog::SetDungeonReward(DungeonType type) {
    std::vector<int> ids;
    engine::Ref<DungeonDataManager> records = Records();
    switch (type) {
        case DungeonType::Phantom:
            if (const DungeonPhantomData* row = records->GetPhantomDungeonStartUIData()) ids = row->RewardItemIDsList;
            break;
        case DungeonType::Savage:
            if (const DungeonSavageRewardData* row = records->GetSavageRewardData()) {
                ids = row->RewardItemIDsList;
                // Savage rewards come from two lists, shown as one row with the second list after
                // the first.
                ids.insert(ids.end(), row->RewardItemIDsIRList.begin(), row->RewardItemIDsIRList.end());
            }
            break;
        case DungeonType::Bounty:
            if (m_currentDungeonBountyData) ids = m_currentDungeonBountyData->RewardItemIDs;
            break;
        case DungeonType::Well:
            if (const DungeonWellData* row = records->GetWellFirstData()) ids = row->RewardItemIDsList;
            break;
        default: break;
    }
    // A Bounty count belongs to the id at its own position, so an id left out takes its count with it.
    const std::vector<int>* rowCounts = type == DungeonType::Bounty && m_currentDungeonBountyData
                                            ? &m_currentDungeonBountyData->RewardItemCounts
                                            : nullptr;
    std::vector<const ItemData*> items;
    std::vector<int> counts;
    ItemManager* itemManager = ItemManager::Instance().GetIfAlive();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ItemData* item = itemManager ? itemManager->GetItemData(ids[i]) : nullptr;
        if (!item) {
            base::Warn("the dungeon reward item {} has no row in the item chart and is left out", ids[i]);
            continue;
        }
        items.push_back(item);
        // Kept in step with the items: ids 1, 2, 3 with counts 5, 6, 7 and no row for id 2 give
        // items 1, 3 and counts 5, 7. When the row has fewer counts than ids, only the items at
        // the end go without one, so equal positions still match.
        if (rowCounts && i < rowCounts->size()) counts.push_back((*rowCounts)[i]);
    }
    SetDungeonRewardElement(items, counts);
}

void DungeonSelectDialog::SetDungeonRewardElement(const std::vector<const ItemData*>& items,
                                                  const std::vector<int>& counts) {
    engine::GameObject* view = dialogView.GetIfAlive();
    engine::GameObject& home = view ? *view : Owner();
    // Takes back the icons of the previous page before new ones are asked for, so the row doesn't
    // mix two pages and the pool can reuse them.
    m_rewardIcons.ReturnAll(home);
    engine::UIRect* root = m_dungeonRewardRoot.GetIfAlive();
    // Reads the dialog's current tab, not a parameter, so the tab and step must be stored before
    // the rewards are set.
    const bool bounty = m_currentChangeTabBtnType == DungeonType::Bounty && m_currentDungeonBountyData;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemData& item = *items[i];
        UIFarmChapterListPopupRewardIcon* icon = m_rewardIcons.Take(m_farmStageRewardIcon, home, DialogName());
        // Without an icon the rest of the list is dropped, but the row below is still laid out for
        // those already shown.
        if (!icon) break;
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(item.ItemSprite);
        const EquipData* equip = nullptr;
        if (item.LinkChart == LinkChart::Equip && EquipDataManager::isAlive())
            equip = EquipDataManager::Instance()->GetEquipmentData(item.LinkID);
        // Equipment may have no picture on its item row, in which case the one on the equipment
        // row is used; with neither, the icon gets an empty sprite.
        if (!sprite && equip) sprite = ChartAtlasSpriteSource::EngineSprite(equip->EquipmentSprite);
        icon->SetIcon(sprite ? *sprite : engine::Sprite{}, "");
        if (equip) icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
        icon->HideAmountAndPercent();
        // Amounts and the completed mark belong to Bounty items that have a count. The other
        // dungeons show the bare icon.
        if (bounty && i < counts.size()) {
            icon->SetBGInAmount(Util::GetIconAmountText(static_cast<int>(item.ItemSortTypeName), counts[i]));
            if (Records()->IsClearStage(*m_currentDungeonBountyData)) icon->SetComplete();
        }
        m_rewardIcons.Show(*icon, root ? &root->Owner() : nullptr);
    }
    // The layout is chosen by the number of icons in use, not by the number of items, so rewards
    // dropped above don't count toward the growing row.
    LayoutRewardRow(root, m_dungeonRewardRootSizeFitter.GetIfAlive(), m_dungeonRewardRootLayoutGroup.GetIfAlive(),
                    m_rewardIcons.Used().size() >= kGrowingRewardCount);
}

}  // namespace Varnholt
