#pragma once
// The result screen of a dungeon run that ended in success: the dungeon's title, this run's record and the
// best one, the rewards, the seconds before the return to the farm, and the exit and restart buttons with
// the restart's ticket cost. It only shows and forwards presses; the dungeon decides what they do.

#include <deque>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/dungeon_messages.h"
#include "engine/templates/object_template.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"

namespace engine {
class Button;
class ContentSizeFitter;
class GridLayout;
class Image;
class Label;
class UIRect;
}  // namespace engine

namespace Varnholt {

/// The parts of the result screen that one dungeon type has.
struct DungeonRewardContents {
    Varnholt::DungeonType DungeonType = Varnholt::DungeonType::Max;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    engine::Ref<engine::Label> DungeonTitleText;
    engine::Ref<engine::Label> CurrentRecordTitleText;
    engine::Ref<engine::Label> CurrentRecordValueText;
    engine::Ref<engine::Label> HighestRecordValueText;
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Image> RestartButtonTicketImage;
    engine::Ref<engine::Label> RestartTicketAmountText;
    engine::Ref<engine::GameObject> RestartButtonBlock;
};
BOOST_DESCRIBE_STRUCT(DungeonRewardContents, (),
                      (DungeonType, ContentTransformList, DungeonTitleText, CurrentRecordTitleText,
                       CurrentRecordValueText, HighestRecordValueText, RestartButton, RestartButtonTicketImage,
                       RestartTicketAmountText, RestartButtonBlock))

class DungeonRewardDialog : public IDialog {
public:
    /// Icons below this count keep the row's width and centre; from it on the row grows from the left.
    static constexpr std::size_t kLeftAlignedFrom = 5;

    std::vector<DungeonRewardContents> m_dungeonRewardContentsList;
    glm::vec4 m_lackAmountColor{1.0f, 0.35f, 0.3f, 1.0f};
    engine::Ref<engine::UIRect> m_dungeonRewardRoot;
    engine::Ref<engine::ContentSizeFitter> m_dungeonRewardRootSizeFitter;
    engine::Ref<engine::GridLayout> m_dungeonRewardRootLayoutGroup;
    engine::ObjectTemplate m_farmStageRewardIcon;
    engine::Ref<engine::Label> m_moveStageRemainTime;
    engine::Ref<engine::Button> m_exitBtn;
    engine::Ref<engine::Button> m_restartBtn_Ticket;
    engine::Ref<engine::Button> m_restartBtn_NoneTicket;
    /// The window's corner button, which leaves as the exit button does.
    engine::Ref<engine::Button> m_cornerCloseBtn;

    void ShowDungeonReward(const Event::ShowDungeonRewardMsg& msg);
    void ShowDungeonAutoExitTime(const Event::ShowDungeonAutoExitTimeMsg& msg);
    void OnClick_ExitDungeon();
    void OnClick_ReStartDungeon();

    static std::string GetDungeonTitle(DungeonType type);
    static std::string GetCurrentRecord(DungeonType type, double value);
    static std::string GetHighestRecord(DungeonType type, double value);
    void SetReStartBtn(DungeonType type, const DungeonRewardContents& contents, bool isMaxStage);
    void SetReward(const std::vector<ItemResponseInfo_ServerData>& list);
    UIFarmChapterListPopupRewardIcon* GetRewardIcon();

    const std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>>& UsedIcons() const {
        return m_usedFarmStageRewardIcon;
    }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_usedFarmStageRewardIcon;
    std::deque<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_farmStageRewardIconPool;
    Event::OnClick_ExitDungeonMsg m_onClick_ExitDungeonMsg;
    Event::OnClick_ReStartDungeonMsg m_onClick_ReStartDungeonMsg;
    bool m_listening = false;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(DungeonRewardDialog, (IDialog),
                         (m_dungeonRewardContentsList, m_lackAmountColor, m_dungeonRewardRoot,
                          m_dungeonRewardRootSizeFitter, m_dungeonRewardRootLayoutGroup, m_farmStageRewardIcon,
                          m_moveStageRemainTime, m_exitBtn, m_restartBtn_Ticket, m_restartBtn_NoneTicket,
                          m_cornerCloseBtn),
                         (), ())
};

}  // namespace Varnholt
