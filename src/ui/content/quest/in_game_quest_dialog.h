#pragma once
// The quest dialog. Its quick view stays on the battle screen and shows one quest (the guide's step, or a
// daily, weekly or repeat quest the quest manager picks) with its reward and progress, and claims it or
// jumps to where it is advanced. Its list, opened by the main menu's Quest button, has a tab each for the
// daily, repeat and weekly quests, one row a quest. It holds no rules: every press goes to the quest manager.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "live/quest/quest_info.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

class UIQuestListElement;

enum class ChangeQuestKindTabBtnType { None = 0, Daily = 1, Repeat = 2, Weekly = 3 };
BOOST_DESCRIBE_ENUM(ChangeQuestKindTabBtnType, None, Daily, Repeat, Weekly)

/// One tab of the quest list: its button and label, the kind it shows and the objects only it shows.
struct ChangeQuestKindTabBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    ChangeQuestKindTabBtnType TabBtnType = ChangeQuestKindTabBtnType::None;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(ChangeQuestKindTabBtnType)> CallBack;

    /// Keeps the callback; the button is hooked to `OnClick` once.
    void SetCallBack(std::function<void(ChangeQuestKindTabBtnType)> callback);
    void OnClick() const;
};
BOOST_DESCRIBE_STRUCT(ChangeQuestKindTabBtn, (), (ChangeTabBtn, ChangeTabText, TabBtnType, ContentTransformList))

class InGameQuestDialog : public IDialog {
public:
    // Layout (template data); every part is optional.
    engine::Ref<engine::GameObject> m_questQuickView_Group;
    engine::Ref<engine::Image> m_questQuickView_BG;
    glm::vec4 m_questQuickView_BG_NeedRewardColor{1, 1, 1, 1};
    glm::vec4 m_questQuickView_BG_DefaultColor{1, 1, 1, 1};
    engine::Ref<engine::Image> m_questQuickView_RewardIcon;
    engine::Ref<engine::Label> m_questQuickView_RewardAmount;
    engine::Ref<engine::Label> m_questQuickView_QuestKind;
    engine::Ref<engine::Label> m_questQuickView_QuestTitle;
    engine::Ref<engine::Label> m_questQuickView_QuestProgress;
    engine::Ref<engine::Button> m_questQuickView_Btn;
    engine::Ref<engine::GameObject> m_questQuickView_NeedReward;
    engine::Ref<engine::GameObject> m_questList_Group;
    engine::Ref<engine::Button> m_exitQuestList_Exit;
    std::vector<ChangeQuestKindTabBtn> m_changeTabBtn_List;
    std::optional<engine::ObjectTemplate> m_uIQuestListElement;
    engine::Ref<engine::GameObject> m_dailyQuestListRoot;
    engine::Ref<engine::GameObject> m_weeklyQuestListRoot;
    engine::Ref<engine::GameObject> m_repeatQuestListRoot;

    void ShowQuestList(const Event::ShowQuestListMsg& msg);
    void RefreshQuestUI(const Event::RefreshQuestUIMsg& msg);
    void RefreshQuestQuickUI(const Event::RefreshQuestQuickUIMsg& msg);
    void SetQuickQuest();
    void OnClick_QuestQuickView_Btn();
    void OnClick_ExitQuestList();
    void OnClick_ChangeTabBtn(ChangeQuestKindTabBtnType changeTab);

    ChangeQuestKindTabBtnType CurrentTab() const { return m_currentChangeTabBtnType; }
    const QuestInfo* CurrentQuickQuest() const { return m_currentQuickQuestInfo; }
    /// The string key of a quest kind's label in the quick view.
    static const char* KindKey(QuestTypeNameEnum type);

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    using RowMap = std::map<int, engine::Ref<UIQuestListElement>>;
    void BuildRows(const std::vector<QuestInfo*>& quests, const engine::Ref<engine::GameObject>& root, RowMap& rows);
    static void Reorder(const std::vector<QuestInfo*>& quests, RowMap& rows);
    static void Redraw(const QuestInfo* quest, RowMap& rows);

    QuestInfo* m_currentQuickQuestInfo = nullptr;
    ChangeQuestKindTabBtnType m_currentChangeTabBtnType = ChangeQuestKindTabBtnType::None;
    RowMap m_uIDailyQuestListElement_List;
    RowMap m_uIWeeklyQuestListElement_List;
    RowMap m_uIRepeatQuestListElement_List;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(InGameQuestDialog, (IDialog),
                         (m_questQuickView_Group, m_questQuickView_BG, m_questQuickView_BG_NeedRewardColor,
                          m_questQuickView_BG_DefaultColor, m_questQuickView_RewardIcon, m_questQuickView_RewardAmount,
                          m_questQuickView_QuestKind, m_questQuickView_QuestTitle, m_questQuickView_QuestProgress,
                          m_questQuickView_Btn, m_questQuickView_NeedReward, m_questList_Group, m_exitQuestList_Exit,
                          m_changeTabBtn_List, m_uIQuestListElement, m_dailyQuestListRoot, m_weeklyQuestListRoot,
                          m_repeatQuestListRoot),
                         (), ())
};

}  // namespace Varnholt
