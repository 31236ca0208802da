#pragma once
// One quest row of the quest list: its reward, title, progress bar and the claim, in-progress or shortcut
// button, coloured by whether the quest is claimable, complete or under way.

#include <boost/describe/class.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

struct QuestInfo;

class UIQuestListElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_questBG;
    glm::vec4 m_questBG_NeedReward_Color{1, 1, 1, 1};
    glm::vec4 m_questBG_Complete_Color{1, 1, 1, 1};
    glm::vec4 m_questBG_Proceeding_Color{1, 1, 1, 1};
    engine::Ref<engine::Image> m_rewardIcon;
    engine::Ref<engine::Label> m_rewardAmount;
    engine::Ref<engine::GameObject> m_rewardDimmed;
    engine::Ref<engine::Label> m_questTitle;
    glm::vec4 m_questTitle_NeedReward_Color{1, 1, 1, 1};
    glm::vec4 m_questTitle_DailyQuestComplete_Color{1, 1, 1, 1};
    glm::vec4 m_questTitle_Default_Color{1, 1, 1, 1};
    engine::Ref<engine::GameObject> m_questProgressGroup;
    engine::Ref<engine::Image> m_questProgressBG;
    glm::vec4 m_questProgressBG_NeedReward_Color{1, 1, 1, 1};
    glm::vec4 m_questProgressBG_Default_Color{1, 1, 1, 1};
    engine::Ref<engine::UIRect> m_questProgressBar;
    float m_questProgressBar_MinWidth = 18;
    float m_questProgressBar_MaxWidth = 182;
    engine::Ref<engine::Label> m_questProgressText;
    engine::Ref<engine::GameObject> m_questClearMark;
    engine::Ref<engine::GameObject> m_questStateBtnGroup;
    engine::Ref<engine::Button> m_questStateBtn_NeedReward;
    engine::Ref<engine::Button> m_questStateBtn_Ing;
    engine::Ref<engine::Button> m_questStateBtn_ShortCut;

    /// Hooks the claim and shortcut buttons, once.
    void Init();
    void SetQuestInfo(QuestInfo* quest);
    /// Redraws the row's state from its quest.
    void RefreshUI();
    void OnClick_NeedReward();
    void OnClick_ShortCut();
    QuestInfo* Quest() const { return m_myQuestInfo; }

    /// "{0:#,0}/{1}": the progress without decimals over the goal.
    static std::string ProgressText(const QuestInfo& quest);
    /// The bar's width: the share reached, at most all of it, between the two widths; 0 means hidden.
    static float BarWidth(const QuestInfo& quest, float minWidth, float maxWidth);

private:
    QuestInfo* m_myQuestInfo = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIQuestListElement, (),
                         (m_questBG, m_questBG_NeedReward_Color, m_questBG_Complete_Color, m_questBG_Proceeding_Color,
                          m_rewardIcon, m_rewardAmount, m_rewardDimmed, m_questTitle, m_questTitle_NeedReward_Color,
                          m_questTitle_DailyQuestComplete_Color, m_questTitle_Default_Color, m_questProgressGroup,
                          m_questProgressBG, m_questProgressBG_NeedReward_Color, m_questProgressBG_Default_Color,
                          m_questProgressBar, m_questProgressBar_MinWidth, m_questProgressBar_MaxWidth,
                          m_questProgressText, m_questClearMark, m_questStateBtnGroup, m_questStateBtn_NeedReward,
                          m_questStateBtn_Ing, m_questStateBtn_ShortCut),
                         (), ())
};

}  // namespace Varnholt
