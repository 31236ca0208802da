// A quest row, drawn from its quest.

#include "ui/content/quest/ui_quest_list_element.h"

#include <algorithm>

#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/quest/quest_manager.h"

namespace Varnholt {

// Draws one quest as a row and passes its claim and shortcut presses to the quest manager. The
// owner calls `Init`, then `SetQuestInfo`, then `RefreshUI`, and repeats only the last when the
// quest changes. The row keeps a pointer to the quest and no copy, so the quest must outlive the
// row's use of it. Two flags on the quest, claimable and complete, decide the colours and which
// parts show.
VARNHOLT_COMPONENT(UIQuestListElement);

namespace {

// A game object is switched directly, any other part through the object that owns it.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.GetIfAlive()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            live->SetActive(shown);
        else
            live->Owner().SetActive(shown);
    }
}

QuestManager* Quests() { return QuestManager::Instance().GetIfAlive(); }

}  // namespace

// The dialog's quick view uses this too, so both places show progress in the same form.
std::string UIQuestListElement::ProgressText(const QuestInfo& quest) {
    return base::FormatPattern("{0:#,0}/{1}", quest.CurrentCount, quest.NeedCount);
}

// Maps progress onto the range between the widths. With widths 18 and 182, 5 of 10 gives 0.5 * 164
// + 18 = 100, and 15 of 10 is capped at 182.
float UIQuestListElement::BarWidth(const QuestInfo& quest, float minWidth, float maxWidth) {
    // A goal of 0 would divide by zero. No progress also returns 0 instead of the minimum width,
    // which `RefreshUI` reads as a hidden bar.
    if (quest.NeedCount == 0 || quest.CurrentCount <= 0) return 0;
    float share = std::min(static_cast<float>(quest.CurrentCount) / static_cast<float>(quest.NeedCount), 1.0f);
    return share * (maxWidth - minWidth) + minWidth;
}

void UIQuestListElement::Init() {
    // A second pass would add the handlers again and make one press act twice.
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* claim = m_questStateBtn_NeedReward.GetIfAlive())
        claim->onClick.Add(this, &UIQuestListElement::OnClick_NeedReward);
    if (engine::Button* shortcut = m_questStateBtn_ShortCut.GetIfAlive())
        shortcut->onClick.Add(this, &UIQuestListElement::OnClick_ShortCut);
}

void UIQuestListElement::SetQuestInfo(QuestInfo* quest) {
    // Stored before the checks, so `RefreshUI` can draw the row's state even if there was no
    // manager to supply the icon and title.
    m_myQuestInfo = quest;
    QuestManager* quests = Quests();
    if (!quest || !quests) return;
    if (engine::Image* icon = m_rewardIcon.GetIfAlive()) {
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(quests->GetQuestRewardIcon(quest));
        icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    }
    if (engine::Label* amount = m_rewardAmount.GetIfAlive()) amount->SetText(quests->GetQuestRewardAmount_Text(quest));
    if (engine::Label* title = m_questTitle.GetIfAlive(); title && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*title, quests->GetQuestSubNameLocalID(quest));
}

void UIQuestListElement::RefreshUI() {
    const QuestInfo* quest = m_myQuestInfo;
    QuestManager* quests = Quests();
    if (!quest) return;
    // Claimable is tested before complete, here and for the title, so it wins if both flags are
    // set.
    if (engine::Image* bg = m_questBG.GetIfAlive())
        bg->SetColour(quest->IsNeedReward ? m_questBG_NeedReward_Color
                      : quest->IsComplete ? m_questBG_Complete_Color
                                          : m_questBG_Proceeding_Color);
    Show(m_rewardDimmed, quest->IsComplete);
    if (engine::Label* amount = m_rewardAmount.GetIfAlive(); amount && quests)
        amount->SetText(quests->GetQuestRewardAmount_Text(quest));
    if (engine::Label* title = m_questTitle.GetIfAlive())
        title->SetColour(quest->IsNeedReward ? m_questTitle_NeedReward_Color
                         : quest->IsComplete ? m_questTitle_DailyQuestComplete_Color
                                             : m_questTitle_Default_Color);
    Show(m_questProgressGroup, !quest->IsComplete);
    Show(m_questStateBtnGroup, !quest->IsComplete);
    Show(m_questClearMark, quest->IsComplete);
    // The progress and button groups were just hidden, so their contents are left as they last
    // were.
    if (quest->IsComplete) return;

    if (engine::Image* bg = m_questProgressBG.GetIfAlive())
        bg->SetColour(quest->IsNeedReward ? m_questProgressBG_NeedReward_Color : m_questProgressBG_Default_Color);
    const float width = BarWidth(*quest, m_questProgressBar_MinWidth, m_questProgressBar_MaxWidth);
    if (engine::UIRect* bar = m_questProgressBar.GetIfAlive()) {
        // The width is set only for a visible bar; a hidden one keeps its old width.
        bar->Owner().SetActive(width > 0);
        if (width > 0) bar->SetWidth(width);
    }
    if (engine::Label* progress = m_questProgressText.GetIfAlive()) progress->SetText(ProgressText(*quest));
    // Without a manager the quest counts as having no shortcut. Exactly one of the three buttons
    // below is then shown: claim if the reward is waiting, otherwise in-progress when there is no
    // shortcut, otherwise shortcut.
    const bool none = !quests || quests->IsNoneShortCut(quest);
    Show(m_questStateBtn_NeedReward, quest->IsNeedReward);
    Show(m_questStateBtn_Ing, !quest->IsNeedReward && none);
    Show(m_questStateBtn_ShortCut, !quest->IsNeedReward && !none);
}

void UIQuestListElement::OnClick_NeedReward() {
    if (QuestManager* quests = Quests()) quests->OnClick_ClearQuest(m_myQuestInfo);
}

void UIQuestListElement::OnClick_ShortCut() {
    if (QuestManager* quests = Quests()) quests->GoShortCutDialog(m_myQuestInfo);
}

}  // namespace Varnholt
