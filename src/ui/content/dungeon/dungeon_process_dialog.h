#pragma once
// The battle HUD of the running mode: the farm's stage and kills toward the boss, the boss's HP and time,
// or a dungeon's title, time, gauge and score line. It keeps no battle state: it draws what the modes
// send and answers its buttons with click messages.

#include <boost/describe.hpp>

#include "app/messages/dungeon_messages.h"
#include "app/messages/farm_messages.h"
#include "ui/framework/i_dialog.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace Varnholt {

struct FarmStageData;

/// A gauge's fill and the marker that rides its top edge from the start mark to the end mark.
struct ProcessGauge {
    engine::Ref<engine::Slider> gauge;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::GameObject> point;
    float gap = 0;

    /// Measures the distance between the marks; only when both exist. The moving marker is laid out
    /// where the start mark is, and its local position moves it along.
    void Measure();
    void Set(float fraction);
};

/// The fraction a boss gauge shows: divided in double and clamped to 0..1; a maximum of 0 or less, or
/// any value that is not a number, shows an empty gauge rather than NaN.
float BossHpFraction(double currentHP, double maxHP);
/// The kills toward the boss, capped at 1; a total of 0 or less needs no kills and is full.
float FarmProgressFraction(int current, int total);

class DungeonProcessDialog : public IDialog {
public:
    // The farm group.
    engine::Ref<engine::GameObject> m_farmdungeonProgressGroup;
    engine::Ref<engine::Slider> m_farmProcessGauge_Image;
    engine::Ref<engine::GameObject> m_farmProcessGauge_PositionBar_Start;
    engine::Ref<engine::GameObject> m_farmProcessGauge_PositionBar_End;
    engine::Ref<engine::GameObject> m_farmProcessGauge_PositionBar_Point;
    engine::Ref<engine::Label> m_farmNameNumber;
    engine::Ref<engine::Label> m_farmNameDetail;
    engine::Ref<engine::Button> m_farmChapterList_Btn;
    engine::Ref<engine::Button> m_farmAutoBoss_Btn;
    engine::Ref<engine::Button> m_farmBoss_Btn;
    engine::Ref<engine::GameObject> m_farmAutoBoss_CheckImage;
    engine::Ref<engine::GameObject> m_inActiveFarmBoss_Image;
    engine::Ref<engine::GameObject> m_activeFarmBoss_Image;
    // The boss group.
    engine::Ref<engine::GameObject> m_bossProgressGroup;
    engine::Ref<engine::Slider> m_bossHpGauge;
    engine::Ref<engine::GameObject> m_bossProcessGauge_PositionBar_Start;
    engine::Ref<engine::GameObject> m_bossProcessGauge_PositionBar_End;
    engine::Ref<engine::GameObject> m_bossProcessGauge_PositionBar_Point;
    engine::Ref<engine::Label> m_bossNameNumber;
    engine::Ref<engine::Label> m_bossNameDetail;
    engine::Ref<engine::Label> m_bossTimeText;
    engine::Ref<engine::Button> m_bossExitBtn;
    // The dungeon group.
    engine::Ref<engine::GameObject> m_dungeonGroup;
    engine::Ref<engine::Slider> m_dungeonGauge;
    engine::Ref<engine::GameObject> m_dungeonGauge_PositionBar_Start;
    engine::Ref<engine::GameObject> m_dungeonGauge_PositionBar_End;
    engine::Ref<engine::GameObject> m_dungeonGauge_PositionBar_Point;
    engine::Ref<engine::Label> m_dungeonName;
    engine::Ref<engine::Label> m_dungeonTimeText;
    engine::Ref<engine::Button> m_dungeonExitBtn;
    engine::Ref<engine::GameObject> m_dungeonDetailGroup;
    engine::Ref<engine::Label> m_dungeonDetailTitle;
    engine::Ref<engine::Label> m_dungeonDetailValue;
    // The exit popup.
    engine::Ref<engine::GameObject> m_dungeonExitPopUpGroup;
    engine::Ref<engine::Button> m_closedungeonExitPopup;
    engine::Ref<engine::Button> m_dungeonExit;
    /// The popup window's corner button, which closes it as its close button does.
    engine::Ref<engine::Button> m_cornerCloseBtn;

    void StartFarmDungeon(const Event::StartFarmDungeonMsg& msg);
    void FarmDungeonProcress(const Event::FarmDungeonProcressMsg& msg);
    void StartFarmDungeon_Boss(const Event::StartFarmDungeon_BossMsg& msg);
    void DungeonBossTime(const Event::DungeonBossTimeMsg& msg);
    void DungeonBossHp(const Event::DungeonBossHpMsg& msg);
    void ShowDungeonUI(const Event::ShowDungeonUIMsg& msg);
    void SetDetailValue(const Event::SetDetailValueMsg& msg);
    void SetDungeonGaugeValue(const Event::SetDungeonGaugeValueMsg& msg);
    void SetDungeonTime(const Event::SetDungeonTimeMsg& msg);
    void VisibleDungeonExitPopup(const Event::VisibleDungeonExitPopupMsg& msg);

    void OnClick_FarmChapterList();
    void OnClick_FarmAutoBoss();
    void OnClick_FarmChallengeBoss();
    void OnClick_BossExitBtn();
    void OnClick_ShowDungeonExitPopup();
    void OnClick_CloseDungeonExitPopup();
    void OnClick_ForceToExitDungeonMsg();
    void SetAutoBossUI();
    void RefreshLocalize();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void ShowGroup(const engine::Ref<engine::GameObject>& shown);
    const FarmStageData* ProgressStage() const;
    std::string StageNameText(const FarmStageData& stage) const;

    ProcessGauge m_farmGauge;
    ProcessGauge m_bossGauge;
    ProcessGauge m_dungeonGaugeView;
    Event::OnClick_ChallengeFarmBossExitMsg m_onClick_ChallengeFarmBossExitMsg;
    Event::OnClick_BossExitMsg m_onClick_BossExitMsg;
    Event::OnClick_ForceToExitDungeonMsg m_onClick_ForceToExitDungeonMsg;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(DungeonProcessDialog, (IDialog),
                         (m_farmdungeonProgressGroup, m_farmProcessGauge_Image, m_farmProcessGauge_PositionBar_Start,
                          m_farmProcessGauge_PositionBar_End, m_farmProcessGauge_PositionBar_Point, m_farmNameNumber,
                          m_farmNameDetail, m_farmChapterList_Btn, m_farmAutoBoss_Btn, m_farmBoss_Btn,
                          m_farmAutoBoss_CheckImage, m_inActiveFarmBoss_Image, m_activeFarmBoss_Image,
                          m_bossProgressGroup, m_bossHpGauge, m_bossProcessGauge_PositionBar_Start,
                          m_bossProcessGauge_PositionBar_End, m_bossProcessGauge_PositionBar_Point, m_bossNameNumber,
                          m_bossNameDetail, m_bossTimeText, m_bossExitBtn, m_dungeonGroup, m_dungeonGauge,
                          m_dungeonGauge_PositionBar_Start, m_dungeonGauge_PositionBar_End,
                          m_dungeonGauge_PositionBar_Point, m_dungeonName, m_dungeonTimeText, m_dungeonExitBtn,
                          m_dungeonDetailGroup, m_dungeonDetailTitle, m_dungeonDetailValue, m_dungeonExitPopUpGroup,
                          m_closedungeonExitPopup, m_dungeonExit, m_cornerCloseBtn),
                         (), ())
};

}  // namespace Varnholt
