// The quest dialog: the quick view on the battle screen and the tabbed quest list.

#include "ui/content/quest/in_game_quest_dialog.h"

#include <fmt/format.h>

#include "app/define.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/guide/guide_manager.h"
#include "live/quest/quest_manager.h"
#include "ui/content/quest/ui_quest_list_element.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

// Feeds the quest manager's data to two displays, a quick view of one quest and a list with a row
// for each daily, weekly and repeat quest. The first load hooks the buttons and builds the rows
// into three maps keyed by quest ID; later refreshes look rows up there and make no new ones. Bus
// messages drive it from then on: one opens the list, one redraws the quick view, and one redraws
// the quick view and re-sorts or redraws rows. The quest pointers are borrowed from the manager,
// so the quick view and the rows see a quest's new state at their next redraw.
VARNHOLT_COMPONENT(InGameQuestDialog);

namespace {

// Looked up afresh for each use and null when there is no live manager, so every caller checks the
// result.
QuestManager* Quests() { return QuestManager::Instance().GetIfAlive(); }

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* live = part.GetIfAlive()) live->SetActive(shown);
}

}  // namespace

void ChangeQuestKindTabBtn::SetCallBack(std::function<void(ChangeQuestKindTabBtnType)> callback) {
    // Must be read before the callback is stored below, since an empty callback is what marks the
    // first call. Later calls swap the callback only: the hooked click reads `CallBack` when it
    // fires, so the new one takes effect without a second hook.
    const bool first = !CallBack;
    CallBack = std::move(callback);
    engine::Button* button = ChangeTabBtn.GetIfAlive();
    if (!button || !first) return;
    // The record lives in its dialog's list, which is neither resized nor moved after load.
    button->onClick.Add(button->Owner(), [this] { OnClick(); });
}

void ChangeQuestKindTabBtn::OnClick() const {
    if (CallBack) CallBack(TabBtnType);
}

// Repeat quests have no case of their own and share the default with any type not listed.
const char* InGameQuestDialog::KindKey(QuestTypeNameEnum type) {
    switch (type) {
        case QuestTypeNameEnum::Weekly: return "Common_UI_QuestWeekly";
        case QuestTypeNameEnum::Daily: return "Common_UI_QuestDaily";
        case QuestTypeNameEnum::Guide: return "Common_UI_QuestGuide";
        default: return "Common_UI_QuestRepeat";
    }
}

// Listeners are added on every load because `OnUnload` removes them. All that follows the
// `m_bound` check must run once, or each button would fire twice and each quest would get a second
// row.
void InGameQuestDialog::OnLoad() {
    engine::Bus& bus = App().GetBus();
    bus.AddListener(this, &InGameQuestDialog::ShowQuestList);
    bus.AddListener(this, &InGameQuestDialog::RefreshQuestUI);
    bus.AddListener(this, &InGameQuestDialog::RefreshQuestQuickUI);
    if (m_bound) return;  // a dialog loaded again keeps its rows and its tab
    m_bound = true;
    if (engine::Button* quick = m_questQuickView_Btn.GetIfAlive())
        quick->onClick.Add(this, &InGameQuestDialog::OnClick_QuestQuickView_Btn);
    if (engine::Button* exit = m_exitQuestList_Exit.GetIfAlive())
        exit->onClick.Add(this, &InGameQuestDialog::OnClick_ExitQuestList);
    for (ChangeQuestKindTabBtn& tab : m_changeTabBtn_List)
        tab.SetCallBack([this](ChangeQuestKindTabBtnType type) { OnClick_ChangeTabBtn(type); });
    if (QuestManager* quests = Quests()) {
        BuildRows(quests->GetDailyQuest(), m_dailyQuestListRoot, m_uIDailyQuestListElement_List);
        BuildRows(quests->GetWeeklyQuest(), m_weeklyQuestListRoot, m_uIWeeklyQuestListElement_List);
        BuildRows(quests->GetRepeatQuest(), m_repeatQuestListRoot, m_uIRepeatQuestListElement_List);
    }
    SetQuickQuest();
    // The current tab is still None here, so the same-tab check lets this call through and every
    // tab gets its first look.
    OnClick_ChangeTabBtn(ChangeQuestKindTabBtnType::Daily);
    // The list starts hidden and waits for `ShowQuestList`.
    Show(m_questList_Group, false);
}

void InGameQuestDialog::OnUnload() {
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener(this, &InGameQuestDialog::ShowQuestList);
    bus.RemoveListener(this, &InGameQuestDialog::RefreshQuestUI);
    bus.RemoveListener(this, &InGameQuestDialog::RefreshQuestQuickUI);
}

// Makes the rows of one kind under its root, in the manager's order. Without a template or a live
// root it logs a warning and leaves the map empty, which the refresh methods take as no rows to
// draw.
void InGameQuestDialog::BuildRows(const std::vector<QuestInfo*>& quests, const engine::Ref<engine::GameObject>& root,
                                  RowMap& rows) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* parent = root.GetIfAlive();
    if (!templates || !parent || !m_uIQuestListElement) {
        base::Warn("the quest rows can't be made: their template or list is missing");
        return;
    }
    for (QuestInfo* quest : quests) {
        engine::GameObject* made = templates->Instantiate(*m_uIQuestListElement, parent);
        // A copy that wasn't made, or that lacks the row component, is passed over, and its quest
        // simply has no row.
        UIQuestListElement* row = made ? made->GetComponent<UIQuestListElement>() : nullptr;
        if (!row) continue;
        // Each row is named after its quest, so that a row can be found among its like.
        made->SetName(fmt::format("Quest_{}", quest->QuestID));
        row->Init();
        // Sets the quest and draws its icon and title, which later refreshes leave alone.
        // `RefreshUI` must come after it, since it returns at once while the row has no quest.
        row->SetQuestInfo(quest);
        row->RefreshUI();
        // `emplace` keeps the first row stored under an ID, so quest IDs must be unique within a
        // kind for every row to be reachable later.
        rows.emplace(quest->QuestID, engine::Ref<UIQuestListElement>(row));
    }
}

void InGameQuestDialog::ShowQuestList(const Event::ShowQuestListMsg&) {
    Show(m_questList_Group, true);
    if (!Define::EnableBackBtn || !AOSBackBtnManager::isAlive()) return;
    // The back action captures its own reference to the panel and not `this`, so it can still run,
    // and do nothing, once the panel is gone.
    engine::Ref<engine::GameObject> group = m_questList_Group;
    AOSBackBtnManager::Instance()->EnterBackBtnAction([group] {
        if (engine::GameObject* live = group.GetIfAlive()) live->SetActive(false);
    });
}

// The exit button leaves the back key's action in place: the next back key closes a panel already closed.
void InGameQuestDialog::OnClick_ExitQuestList() { Show(m_questList_Group, false); }

// Pressing the open tab again does nothing. Otherwise all tabs are dressed in one pass, so the tab
// that was open is closed by the same loop that opens the new one.
void InGameQuestDialog::OnClick_ChangeTabBtn(ChangeQuestKindTabBtnType changeTab) {
    if (changeTab == m_currentChangeTabBtnType) return;
    m_currentChangeTabBtnType = changeTab;
    for (const ChangeQuestKindTabBtn& tab : m_changeTabBtn_List)
        TabGroup::Dress(tab.ChangeTabBtn, tab.ChangeTabText, tab.ContentTransformList, tab.TabBtnType == changeTab);
}

// Chooses the quest to show, then draws it part by part. A new quest is asked for only when none
// is held or the held one isn't claimable, so this can be called at every refresh without losing a
// waiting reward.
void InGameQuestDialog::SetQuickQuest() {
    QuestManager* quests = Quests();
    // A claimable quest stays shown until it is claimed.
    if (quests && (!m_currentQuickQuestInfo || !m_currentQuickQuestInfo->IsNeedReward))
        m_currentQuickQuestInfo = quests->GetQuickQuestInfo();
    const QuestInfo* quest = m_currentQuickQuestInfo;
    Show(m_questQuickView_Group, quest != nullptr);
    if (!quest || !quests) return;
    if (engine::Image* bg = m_questQuickView_BG.GetIfAlive())
        bg->SetColour(quest->IsNeedReward ? m_questQuickView_BG_NeedRewardColor : m_questQuickView_BG_DefaultColor);
    if (engine::Image* icon = m_questQuickView_RewardIcon.GetIfAlive()) {
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(quests->GetQuestRewardIcon(quest));
        // An empty sprite replaces the previous quest's icon when this one has none.
        icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    }
    if (engine::Label* amount = m_questQuickView_RewardAmount.GetIfAlive())
        amount->SetText(quests->GetQuestRewardAmount_Text(quest));
    Show(m_questQuickView_NeedReward, quest->IsNeedReward);
    // The kind, title and progress below are drawn only while the string manager is alive.
    if (!LocalStringManager::isAlive()) return;
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    if (engine::Label* kind = m_questQuickView_QuestKind.GetIfAlive())
        strings->SetLocalizeText(*kind, KindKey(quest->QuestType));
    if (engine::Label* title = m_questQuickView_QuestTitle.GetIfAlive()) {
        const std::string key = quests->GetQuestSubNameLocalID(quest);
        // This title is a pattern that takes a number, so it is set as finished text and not by
        // its key. The localized text an earlier quest may have left on the same label is removed
        // first. Without a guide manager the number is 0.
        if (quest->QuestType == QuestTypeNameEnum::Guide && quest->QuestSubType == QuestSubTypeNameEnum::StageClearID) {
            strings->RemoveLocalizeText(*title);
            title->SetText(
                base::FormatPattern(strings->GetLocalString(key),
                                    GuideManager::isAlive() ? GuideManager::Instance()->GetGuideCondition(quest) : 0));
        } else {
            strings->SetLocalizeText(*title, key);
        }
    }
    if (engine::Label* progress = m_questQuickView_QuestProgress.GetIfAlive())
        progress->SetText(UIQuestListElement::ProgressText(*quest));
}

// Redraws nothing itself: the quick view changes when a refresh message arrives.
void InGameQuestDialog::OnClick_QuestQuickView_Btn() {
    QuestManager* quests = Quests();
    QuestInfo* quest = m_currentQuickQuestInfo;
    if (!quests || !quest) return;
    if (quest->IsNeedReward)
        quests->OnClick_ClearQuest(quest);
    else
        quests->GoShortCutDialog(quest);
}

void InGameQuestDialog::RefreshQuestQuickUI(const Event::RefreshQuestQuickUIMsg&) { SetQuickQuest(); }

// Sorts by moving each quest's row to the end in turn, so the rows finish in the order of
// `quests`. With rows A B C and quests C A B, the steps give A B C, then B C A, then C A B. Each
// row is also redrawn on the way, so a sorted kind needs no `Redraw`.
void InGameQuestDialog::Reorder(const std::vector<QuestInfo*>& quests, RowMap& rows) {
    for (const QuestInfo* quest : quests) {
        auto found = rows.find(quest->QuestID);
        UIQuestListElement* row = found == rows.end() ? nullptr : found->second.GetIfAlive();
        if (!row) continue;
        row->RefreshUI();
        // The row is itself one of these children, so the count is at least 1 and the index can't
        // drop below 0.
        if (engine::GameObject* parent = row->Owner().Parent())
            row->Owner().SetSiblingIndex(parent->Children().size() - 1);
    }
}

void InGameQuestDialog::Redraw(const QuestInfo* quest, RowMap& rows) {
    auto found = rows.find(quest->QuestID);
    if (found == rows.end()) return;
    if (UIQuestListElement* row = found->second.GetIfAlive()) row->RefreshUI();
}

// The quick view comes first, as it must follow every change, even one that touches no row.
void InGameQuestDialog::RefreshQuestUI(const Event::RefreshQuestUIMsg& msg) {
    SetQuickQuest();
    QuestManager* quests = Quests();
    if (!quests) return;
    if (msg.NeedDailySorting) Reorder(quests->GetDailyQuest(), m_uIDailyQuestListElement_List);
    if (msg.NeedWeeklySorting) Reorder(quests->GetWeeklyQuest(), m_uIWeeklyQuestListElement_List);
    if (msg.NeedRepeatSorting) Reorder(quests->GetRepeatQuest(), m_uIRepeatQuestListElement_List);
    // With all three kinds sorted, every row has been redrawn and the loop below would find
    // nothing to do.
    if (msg.NeedDailySorting && msg.NeedWeeklySorting && msg.NeedRepeatSorting) return;
    // Only kinds that weren't sorted are handled here. If just the daily quests were sorted, a
    // weekly quest in the message is redrawn now and a daily one is skipped. Guide quests match no
    // branch because they have no row.
    for (const QuestInfo* quest : msg.questInfos) {
        if (quest->QuestType == QuestTypeNameEnum::Daily && !msg.NeedDailySorting)
            Redraw(quest, m_uIDailyQuestListElement_List);
        else if (quest->QuestType == QuestTypeNameEnum::Weekly && !msg.NeedWeeklySorting)
            Redraw(quest, m_uIWeeklyQuestListElement_List);
        else if (quest->QuestType == QuestTypeNameEnum::Repeat && !msg.NeedRepeatSorting)
            Redraw(quest, m_uIRepeatQuestListElement_List);
    }
}

}  // namespace Varnholt
