#pragma once
// The banners over the battle (boss warning, boss clear, level up), one at a time, each for its own show
// time; and the farm's failure notice, which waits out the stage's delay (or its close button) before
// the stage goes on, with shortcuts into the growth dialogs meanwhile.

#include <functional>

#include <boost/describe.hpp>

#include "app/messages/farm_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/core/routine.h"
#include "ui/framework/i_dialog.h"

namespace engine {
class Button;
}

namespace Varnholt {

class DungeonNoticeDialog : public IDialog {
public:
    engine::Ref<engine::GameObject> m_showFarmBossNotice;
    engine::Ref<engine::GameObject> m_showFarmBossClearNotice;
    engine::Ref<engine::GameObject> m_showLevelUpNotice;
    engine::Ref<engine::GameObject> m_showDungeonFailNotice;
    engine::Ref<engine::Button> m_go_CharacterDialog;
    engine::Ref<engine::Button> m_go_EquipDialog;
    engine::Ref<engine::Button> m_go_SkillDialog;
    engine::Ref<engine::Button> m_go_AllyDialog;
    engine::Ref<engine::Button> m_close_DungeonFailNoticeBtn;
    /// Seconds a banner stays.
    float m_noticeGlobalShowTime = 1;

    void StartFarmDungeon_Boss(const Event::StartFarmDungeon_BossMsg& msg);
    void FarmDungeonBossResult(const Event::FarmDungeonBossResultMsg& msg);
    void NoticeLevelUp(const Event::NoticeLevelUpMsg& msg);
    void ShowFailDungeon(const Event::ShowFailDungeonMsg& msg);
    void OnClick_Close_DungeonFailNoticeBtn();
    void OnClick_GoCharacter() { GoShortcut(1); }
    void OnClick_GoEquip() { GoShortcut(2); }
    void OnClick_GoSkill() { GoShortcut(3); }
    void OnClick_GoAlly() { GoShortcut(4); }

    /// The banner on show, or null.
    engine::GameObject* CurrentBanner() const { return m_currentShowPopup.GetIfAlive(); }
    bool IsFailNoticeWaiting() const { return m_failDungeonCoroutine.Running(); }

    void Update() override;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void ShowBanner(const engine::Ref<engine::GameObject>& banner);
    void HideBanner();
    void HideFailNotice();
    /// Shortcut `number` (1 hero, 2 equipment, 3 skills, 4 allies): reported, then its dialog opens.
    void GoShortcut(int number);
    engine::Routine FailDungeon(float delay, std::function<void()> callback);

    float m_noticeGlobalShowStartTime = 0;
    engine::Ref<engine::GameObject> m_currentShowPopup;
    engine::RoutineHandle m_failDungeonCoroutine;
    std::function<void()> m_failDungeonCallBack;
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(DungeonNoticeDialog, (IDialog),
                         (m_showFarmBossNotice, m_showFarmBossClearNotice, m_showLevelUpNotice, m_showDungeonFailNotice,
                          m_go_CharacterDialog, m_go_EquipDialog, m_go_SkillDialog, m_go_AllyDialog,
                          m_close_DungeonFailNoticeBtn, m_noticeGlobalShowTime),
                         (), ())
};

}  // namespace Varnholt
