#pragma once
// The dungeon select screen: a tab for each of the four dungeons with its limit time, best record,
// description and rewards, its entry and its sweep paid with tickets, and a browser over the Bounty steps.
// It holds no rules; the numbers come from the dungeon records and the wallet. The main menu's Dungeon
// button opens it, and so does the return to the farm after a dungeon won:
//
//   OpenContentDialog("DungeonSelectDialog");  // pushes its back-key close first

#include <functional>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/dungeon_messages.h"
#include "app/messages/server_reply_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/reward_icon_pool.h"

namespace Varnholt {

struct DungeonBountyData;
struct ItemData;

/// One tab of the select screen: its button and label, the dungeon it stands for, the parts of the page
/// only it shows, and the background while it is chosen.
struct PlayerDungeonPageBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    DungeonType TabBtnType = DungeonType::Max;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    engine::Sprite ChangeBGSprite;
    std::function<void(DungeonType)> CallBack;

    /// Keeps the callback; the button is hooked to `OnClick` once.
    void SetCallBack(std::function<void(DungeonType)> callback);
    void OnClick() const;
};
BOOST_DESCRIBE_STRUCT(PlayerDungeonPageBtn, (),
                      (ChangeTabBtn, ChangeTabText, TabBtnType, ContentTransformList, ChangeBGSprite))

class DungeonSelectDialog : public IDialog {
public:
    /// From this many icons on, the reward row grows to its icons and lines them up from the left.
    static constexpr std::size_t kGrowingRewardCount = 6;

    // Layout (template data); every part is optional.
    engine::Ref<engine::Image> m_dungeonBG;
    engine::Ref<engine::Button> m_exitBtn;
    std::vector<PlayerDungeonPageBtn> m_changeTabBtn_List;
    engine::Ref<engine::Button> m_dungeonPrevStep;
    engine::Ref<engine::Button> m_dungeonNextStep;
    engine::Ref<engine::Label> m_dungeonTitle;
    engine::Ref<engine::Label> m_limitTime;
    engine::Ref<engine::Label> m_highestRecordTitle;
    engine::Ref<engine::Label> m_highestRecordValue;
    engine::Ref<engine::Label> m_dungeonDesc;
    engine::Ref<engine::Label> m_rewardDesc;
    engine::Ref<engine::UIRect> m_dungeonRewardRoot;
    engine::Ref<engine::ContentSizeFitter> m_dungeonRewardRootSizeFitter;
    engine::Ref<engine::GridLayout> m_dungeonRewardRootLayoutGroup;
    engine::ObjectTemplate m_farmStageRewardIcon;
    engine::Ref<engine::Button> m_dungeonGuide;
    engine::Ref<engine::GameObject> m_phantomDungeonGuide;
    engine::Ref<engine::Button> m_phantomDungeonGuide_ExitBtn;
    glm::vec4 m_lackAmountColor{1.0f, 0.35f, 0.3f, 1.0f};
    engine::Ref<engine::Button> m_startAndSweep_StartBtn;
    engine::Ref<engine::Button> m_startAndSweep_SweepBtn;
    engine::Ref<engine::Image> m_startAndSweep_StartTicketIcon;
    engine::Ref<engine::Image> m_startAndSweep_SweepTicketIcon;
    engine::Ref<engine::Label> m_startAndSweep_StartTicketAmount;
    engine::Ref<engine::Label> m_startAndSweep_SweepTicketAmount;
    engine::Ref<engine::GameObject> m_startAndSweep_StartBlock;
    engine::Ref<engine::GameObject> m_startAndSweep_SweepBlock;
    engine::Ref<engine::Button> m_justStart_Btn;
    engine::Ref<engine::GameObject> m_justStartDisable_Btn;
    engine::Ref<engine::GameObject> m_sweepPoupGroup;
    engine::Ref<engine::Label> m_sweepTitleText;
    engine::Ref<engine::Image> m_sweepTicketIcon;
    engine::Ref<engine::Label> m_useTicketCount;
    engine::Ref<engine::Button> m_deCreaseTicket;
    engine::Ref<engine::Button> m_inCreaseTicket;
    engine::Ref<engine::Button> m_minTicket;
    engine::Ref<engine::Button> m_maxTicket;
    engine::Ref<engine::Button> m_cancelSweepBtn;
    engine::Ref<engine::Button> m_playSweepBtn;

    void OnClick_ChangeTabBtn(DungeonType changeTab);
    void OnClick_DungeonPrevStep();
    void OnClick_DungeonNextStep();
    void OnClick_StartAndSweep_StartBtn();
    void OnClick_JustStart_Btn();
    void OnClick_StartAndSweep_SweepBtn();
    void OnClick_DeCreaseTicket();
    void OnClick_InCreaseTicket();
    void OnClick_MinTicket();
    void OnClick_MaxTicket();
    void OnClick_CancelSweep();
    void OnClick_PlaySweep();
    void OnClick_Exit();
    /// Asks the battle to enter the dungeon; false, and nothing asked, when a ticket is short.
    bool OnClick_EnterDungeon(DungeonType type);

    void SetCustomDungeonSelectPage(DungeonType type);
    void SetDungeonTitle(DungeonType type);
    void SetBountyTitleName(const DungeonBountyData& row);
    void SetLimitTime(DungeonType type);
    void SetDungeonDesc(DungeonType type);
    void SetJustStart(DungeonType type);
    void SetHighestRecord(DungeonType type);
    void SetRewardDesc(DungeonType type);
    void SetStartAndSweepBtn(DungeonType type);
    void SetDungeonReward(DungeonType type);
    /// `counts`, when given, holds each item's count at the item's own position (the Bounty rows).
    void SetDungeonRewardElement(const std::vector<const ItemData*>& items, const std::vector<int>& counts = {});
    void SetSweepPoup(DungeonType type);
    /// The page's and the sweep popup's texts in the language now chosen, the page kept as it is.
    void RefreshLocalize();

    void RefreshSavageTicket(const Event::RefreshSavageTicketMsg& msg);
    void RefreshPhantomTicket(const Event::RefreshPhantomTicketMsg& msg);
    void RefreshWellTicket(const Event::RefreshWellTicketMsg& msg);
    void ShowDungeonSweepReward(const Event::ShowDungeonSweepRewardMsg& msg);

    DungeonType CurrentTab() const { return m_currentChangeTabBtnType; }
    int SweepTicketCount() const { return m_currentSweepTicketCount; }
    const DungeonBountyData* CurrentBountyData() const { return m_currentDungeonBountyData; }
    /// The reward icons on show and the spare ones, made ten at a time.
    const RewardIconPool& RewardIcons() const { return m_rewardIcons; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void ShowSweepCount();
    void SetSweepTitle(DungeonType type);
    void Close();

    DungeonType m_currentChangeTabBtnType = DungeonType::Max;
    RewardIconPool m_rewardIcons;
    int m_currentSweepTicketCount = 1;
    const DungeonBountyData* m_currentDungeonBountyData = nullptr;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(DungeonSelectDialog, (IDialog),
                         (m_dungeonBG, m_exitBtn, m_changeTabBtn_List, m_dungeonPrevStep, m_dungeonNextStep,
                          m_dungeonTitle, m_limitTime, m_highestRecordTitle, m_highestRecordValue, m_dungeonDesc,
                          m_rewardDesc, m_dungeonRewardRoot, m_dungeonRewardRootSizeFitter,
                          m_dungeonRewardRootLayoutGroup, m_farmStageRewardIcon, m_dungeonGuide, m_phantomDungeonGuide,
                          m_phantomDungeonGuide_ExitBtn, m_lackAmountColor, m_startAndSweep_StartBtn,
                          m_startAndSweep_SweepBtn, m_startAndSweep_StartTicketIcon, m_startAndSweep_SweepTicketIcon,
                          m_startAndSweep_StartTicketAmount, m_startAndSweep_SweepTicketAmount,
                          m_startAndSweep_StartBlock, m_startAndSweep_SweepBlock, m_justStart_Btn,
                          m_justStartDisable_Btn, m_sweepPoupGroup, m_sweepTitleText, m_sweepTicketIcon,
                          m_useTicketCount, m_deCreaseTicket, m_inCreaseTicket, m_minTicket, m_maxTicket,
                          m_cancelSweepBtn, m_playSweepBtn),
                         (), ())
};

}  // namespace Varnholt
