// The banners and the failure notice over the battle.

#include "ui/content/dungeon/dungeon_notice_dialog.h"

#include <array>

#include "engine/core/application.h"

#include "app/define.h"
#include "app/sound/sound_manager.h"
#include "battle/battle_hud_links.h"
#include "engine/motion/tween_runner.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "live/analytics/third_party_log.h"
#include "ui/framework/content_dialog_opener.h"

namespace Varnholt {

// Shows one banner at a time over the battle in answer to bus messages, and a failure notice with
// a timer of its own. Each banner goes through ShowBanner, which hides the one before, stamps the
// start time and starts the pop-in; Update hides it when its time is over. The failure notice is
// timed by a routine that waits out the message's delay and then runs the message's callback. The
// close button runs that callback early and stops the routine, so the two paths share the callback
// and handle members, and each clears them before calling out.
VARNHOLT_COMPONENT(DungeonNoticeDialog);

namespace {

// The growth dialogs of the shortcuts, by number; opened by name, since this dialog only opens them.
constexpr std::array<std::string_view, 4> kShortcutDialogs = {"PlayerStatDialog", "EquipDialog", "SkillDialog",
                                                              "AllyDialog"};

// A banner pops in: it grows from this share of its size to full, overshooting a little.
constexpr float kBannerPopInScale = 0.6f;
constexpr double kBannerPopInSeconds = 0.25;

void PlaySound(std::string_view id) {
    if (SoundManager::isAlive()) SoundManager::Instance()->PlaySound(id, false, false);
}

}  // namespace

void DungeonNoticeDialog::OnLoad() {
    // The flag keeps a repeated load from registering twice, which would handle each message
    // twice; OnUnload clears it.
    if (!m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.AddListener<Event::StartFarmDungeon_BossMsg>(this, &DungeonNoticeDialog::StartFarmDungeon_Boss);
        bus.AddListener<Event::FarmDungeonBossResultMsg>(this, &DungeonNoticeDialog::FarmDungeonBossResult);
        bus.AddListener<Event::NoticeLevelUpMsg>(this, &DungeonNoticeDialog::NoticeLevelUp);
        bus.AddListener<Event::ShowFailDungeonMsg>(this, &DungeonNoticeDialog::ShowFailDungeon);
        m_listening = true;
    }
    struct Binding {
        const engine::Ref<engine::Button>& button;
        void (DungeonNoticeDialog::*method)();
    };
    for (const Binding& binding :
         {Binding{m_go_CharacterDialog, &DungeonNoticeDialog::OnClick_GoCharacter},
          Binding{m_go_EquipDialog, &DungeonNoticeDialog::OnClick_GoEquip},
          Binding{m_go_SkillDialog, &DungeonNoticeDialog::OnClick_GoSkill},
          Binding{m_go_AllyDialog, &DungeonNoticeDialog::OnClick_GoAlly},
          Binding{m_close_DungeonFailNoticeBtn, &DungeonNoticeDialog::OnClick_Close_DungeonFailNoticeBtn}})
        if (engine::Button* button = binding.button.GetIfAlive()) {
            // Removed before it is added, because OnUnload leaves the button handlers in place and
            // a second load would otherwise stack them.
            button->onClick.Remove(this, binding.method);
            button->onClick.Add(this, binding.method);
        }
}

void DungeonNoticeDialog::OnUnload() {
    if (!m_listening) return;
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::StartFarmDungeon_BossMsg>(this, &DungeonNoticeDialog::StartFarmDungeon_Boss);
    bus.RemoveListener<Event::FarmDungeonBossResultMsg>(this, &DungeonNoticeDialog::FarmDungeonBossResult);
    bus.RemoveListener<Event::NoticeLevelUpMsg>(this, &DungeonNoticeDialog::NoticeLevelUp);
    bus.RemoveListener<Event::ShowFailDungeonMsg>(this, &DungeonNoticeDialog::ShowFailDungeon);
    m_listening = false;
}

void DungeonNoticeDialog::Update() {
    if (!m_currentShowPopup.GetIfAlive()) return;
    // With a start at 10.0 and a show time of 1, the banner goes on the first frame later than
    // 11.0.
    if (App().GetTime().time > m_noticeGlobalShowStartTime + m_noticeGlobalShowTime) HideBanner();
}

void DungeonNoticeDialog::HideBanner() {
    if (engine::GameObject* shown = m_currentShowPopup.GetIfAlive()) {
        // A pop-in cut short leaves the banner at full size, so its next showing starts afresh.
        engine::TweenRunner::Of(App()).Kill(*shown);
        shown->GetTransform().SetLocalScale(glm::vec3(1.0f));
        shown->SetActive(false);
    }
    // Reset even when the object is already gone, so that no stale reference stays behind.
    m_currentShowPopup.Reset();
}

void DungeonNoticeDialog::ShowBanner(const engine::Ref<engine::GameObject>& banner) {
    // Runs before the new banner is checked, so the old one goes even if the new one is missing.
    // Showing the same banner again restarts both its pop-in and its time.
    HideBanner();
    engine::GameObject* shown = banner.GetIfAlive();
    if (!shown) return;
    m_noticeGlobalShowStartTime = static_cast<float>(App().GetTime().time);
    m_currentShowPopup = banner;
    // Scaled down before it is activated, so that the banner does not appear at full size first.
    shown->GetTransform().SetLocalScale(glm::vec3(kBannerPopInScale));
    shown->SetActive(true);
    engine::TweenRunner::Of(App())
        .Scale(shown->GetTransform(), 1.0f, kBannerPopInSeconds)
        .SetEase(engine::Ease::OutBack);
}

void DungeonNoticeDialog::StartFarmDungeon_Boss(const Event::StartFarmDungeon_BossMsg&) {
    ShowBanner(m_showFarmBossNotice);
}

void DungeonNoticeDialog::FarmDungeonBossResult(const Event::FarmDungeonBossResultMsg& msg) {
    // After a lost fight this is all that happens to the banners: a boss warning still on show
    // goes, and nothing replaces it.
    HideBanner();
    if (msg.IsClear) ShowBanner(m_showFarmBossClearNotice);
    PlaySound("Game Awards");
}

void DungeonNoticeDialog::NoticeLevelUp(const Event::NoticeLevelUpMsg&) { ShowBanner(m_showLevelUpNotice); }

void DungeonNoticeDialog::HideFailNotice() {
    if (engine::GameObject* notice = m_showDungeonFailNotice.GetIfAlive()) notice->SetActive(false);
}

void DungeonNoticeDialog::ShowFailDungeon(const Event::ShowFailDungeonMsg& msg) {
    if (engine::GameObject* notice = m_showDungeonFailNotice.GetIfAlive()) notice->SetActive(true);
    // A second notice restarts the wait; the first callback is dropped unrun.
    m_failDungeonCoroutine.Stop();
    // Kept as a member for the close button, while the routine gets its own copy as an argument.
    m_failDungeonCallBack = msg.ActionCallBack;
    m_failDungeonCoroutine = StartRoutine(FailDungeon(msg.DelayTime, msg.ActionCallBack));
    PlaySound("Soft Fail");
}

// The callback is taken by value, so the coroutine holds its own copy across the frames it waits,
// after the message itself is gone.
engine::Routine DungeonNoticeDialog::FailDungeon(float delay, std::function<void()> callback) {
    // With a start at 20.0 and a delay of 3, the wait ends on the first frame later than 23.0. A
    // delay of 0 still waits for a later frame.
    double start = App().GetTime().time;
    while (App().GetTime().time <= start + delay) co_await engine::NextFrame{};
    HideFailNotice();
    // Cleared before the callback runs, so that a callback that raises a new notice keeps it.
    m_failDungeonCoroutine = {};
    m_failDungeonCallBack = nullptr;
    if (callback) callback();
}

void DungeonNoticeDialog::OnClick_Close_DungeonFailNoticeBtn() {
    HideFailNotice();
    // Moved to a local and run last, since the callback may raise a new notice that fills these
    // members again. Stopping the routine first keeps the callback from running a second time when
    // the delay ends.
    std::function<void()> callback = std::move(m_failDungeonCallBack);
    m_failDungeonCallBack = nullptr;
    m_failDungeonCoroutine.Stop();
    m_failDungeonCoroutine = {};
    if (callback) callback();
}

// The number must be 1 to 4, as it indexes the table less one: 3 opens entry 2, "SkillDialog".
// Only the notice is hidden; the routine keeps waiting, so the stage's callback still runs when
// the delay ends.
void DungeonNoticeDialog::GoShortcut(int number) {
    HideFailNotice();
    BattleHudLinks* links = App().FindService<BattleHudLinks>();
    // The kinds are reported as 0 when there is no link service or its function is not set.
    int kinds = links && links->CurrentDungeonKinds ? links->CurrentDungeonKinds() : 0;
    if (ThirdPartyLog::isAlive()) ThirdPartyLog::Instance()->SendLog_Map_Defeat_TipEvent(kinds, number);
    // Opened as the main menu opens it, so that its own close button pops its own back-key entry.
    OpenContentDialog(kShortcutDialogs[static_cast<std::size_t>(number - 1)]);
}

}  // namespace Varnholt
