// The battle HUD of the running mode.

#include "ui/content/dungeon/dungeon_process_dialog.h"

#include <cmath>

#include "base/format_pattern.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/stage_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

// Keeps the battle HUD in step with the running mode through bus messages, and turns most button
// presses into messages back. Three groups (farm, boss, dungeon) share the screen one at a time:
// each mode's opening message switches the group, and the later ones only fill in labels and
// gauges. A ProcessGauge pairs a fill bar with a marker that slides between two marks; OnLoad
// fills in and measures all three, and Set then relies on that measured gap. The stage and the
// auto-boss setting are read from DungeonDataManager at each use, so no copy here can go stale.
VARNHOLT_COMPONENT(DungeonProcessDialog);

namespace {

// Sent by name: the chapter list is a dialog of its own that this one only opens.
constexpr std::string_view kChapterList = "DungeonFarmChapterListDialog";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.GetIfAlive()) found->SetActive(shown);
}

void Write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* found = label.GetIfAlive()) {
        // The label is switched on as well, so one that was laid out hidden appears with its first
        // text.
        found->Owner().SetActive(true);
        found->SetText(text);
    }
}

/// "{0:0}s": whole seconds, halves away from zero. Time left is never shown below 0: the mode may step a
/// frame past its end before it notices.
std::string Seconds(float value) { return base::FormatPattern("{0:0}s", value > 0 ? value : 0.0f); }

}  // namespace

void ProcessGauge::Measure() {
    engine::GameObject* from = start.GetIfAlive();
    engine::GameObject* to = end.GetIfAlive();
    // With a mark missing, the gap keeps the value it had.
    if (!from || !to) return;
    // The marks' laid-out places, since a UI object's local position only offsets its rectangle.
    auto* fromRect = from->GetComponent<engine::UIRect>();
    auto* toRect = to->GetComponent<engine::UIRect>();
    // Both differences count: local offsets of 0 and 10 with rectangles at 100 and 400 give 10 +
    // 300 = 310.
    gap = to->GetTransform().LocalPosition().x - from->GetTransform().LocalPosition().x;
    if (fromRect && toRect) gap += toRect->CanvasRect().x - fromRect->CanvasRect().x;
}

// The fraction is used as given, so keeping it within 0 and 1 is up to the caller. The bar and the
// marker are separate: either is still set when the other is missing.
void ProcessGauge::Set(float fraction) {
    if (engine::Slider* fill = gauge.GetIfAlive()) fill->SetValueWithoutNotify(fraction);
    engine::GameObject* marker = point.GetIfAlive();
    engine::GameObject* from = start.GetIfAlive();
    if (!marker || !from) return;
    glm::vec3 at = from->GetTransform().LocalPosition();
    // The marker takes the start mark's height and depth and moves only along x: a fraction of
    // 0.25 with a gap of 310 puts it 77.5 past the start.
    at.x += fraction * gap;
    marker->GetTransform().SetLocalPosition(at);
}

float BossHpFraction(double currentHP, double maxHP) {
    // In double, so that HP beyond a float's range still divides; 0/0 and NaN show an empty gauge.
    if (!(maxHP > 0) || std::isnan(currentHP)) return 0.0f;
    double fraction = currentHP / maxHP;
    // Written as a negated test so that NaN fails it too, as when both values are infinite. HP
    // below zero also ends here, as an empty gauge.
    if (!(fraction > 0)) return 0.0f;
    // HP above the maximum, such as 150 of 100, shows a full gauge.
    return fraction >= 1 ? 1.0f : static_cast<float>(fraction);
}

float FarmProgressFraction(int current, int total) {
    // No kills needed: the boss is ready (dividing would draw NaN).
    if (total <= 0) return 1.0f;
    // Converted before dividing, since whole-number division would give 0 until the last kill: 3
    // of 10 must give 0.3.
    float fraction = static_cast<float>(current) / static_cast<float>(total);
    // Kills past the goal, such as 12 of 10, stay at a full gauge.
    return std::min(fraction, 1.0f);
}

void DungeonProcessDialog::OnLoad() {
    engine::Bus& bus = App().GetBus();
    if (!m_listening) {
        bus.AddListener<Event::StartFarmDungeonMsg>(this, &DungeonProcessDialog::StartFarmDungeon);
        bus.AddListener<Event::FarmDungeonProcressMsg>(this, &DungeonProcessDialog::FarmDungeonProcress);
        bus.AddListener<Event::StartFarmDungeon_BossMsg>(this, &DungeonProcessDialog::StartFarmDungeon_Boss);
        bus.AddListener<Event::DungeonBossTimeMsg>(this, &DungeonProcessDialog::DungeonBossTime);
        bus.AddListener<Event::DungeonBossHpMsg>(this, &DungeonProcessDialog::DungeonBossHp);
        bus.AddListener<Event::ShowDungeonUIMsg>(this, &DungeonProcessDialog::ShowDungeonUI);
        bus.AddListener<Event::SetDetailValueMsg>(this, &DungeonProcessDialog::SetDetailValue);
        bus.AddListener<Event::SetDungeonGaugeValueMsg>(this, &DungeonProcessDialog::SetDungeonGaugeValue);
        bus.AddListener<Event::SetDungeonTimeMsg>(this, &DungeonProcessDialog::SetDungeonTime);
        bus.AddListener<Event::VisibleDungeonExitPopupMsg>(this, &DungeonProcessDialog::VisibleDungeonExitPopup);
        m_listening = true;
    }
    // The gauges are put together from the layout's fields at each load, and this must come before
    // the Measure calls below, which read the marks from them.
    m_farmGauge = {m_farmProcessGauge_Image, m_farmProcessGauge_PositionBar_Start, m_farmProcessGauge_PositionBar_End,
                   m_farmProcessGauge_PositionBar_Point};
    m_bossGauge = {m_bossHpGauge, m_bossProcessGauge_PositionBar_Start, m_bossProcessGauge_PositionBar_End,
                   m_bossProcessGauge_PositionBar_Point};
    m_dungeonGaugeView = {m_dungeonGauge, m_dungeonGauge_PositionBar_Start, m_dungeonGauge_PositionBar_End,
                          m_dungeonGauge_PositionBar_Point};
    for (ProcessGauge* gauge : {&m_farmGauge, &m_bossGauge, &m_dungeonGaugeView}) gauge->Measure();

    struct Binding {
        const engine::Ref<engine::Button>& button;
        void (DungeonProcessDialog::*method)();
    };
    for (const Binding& binding :
         {Binding{m_farmChapterList_Btn, &DungeonProcessDialog::OnClick_FarmChapterList},
          Binding{m_farmAutoBoss_Btn, &DungeonProcessDialog::OnClick_FarmAutoBoss},
          Binding{m_farmBoss_Btn, &DungeonProcessDialog::OnClick_FarmChallengeBoss},
          Binding{m_bossExitBtn, &DungeonProcessDialog::OnClick_BossExitBtn},
          Binding{m_dungeonExitBtn, &DungeonProcessDialog::OnClick_ShowDungeonExitPopup},
          Binding{m_closedungeonExitPopup, &DungeonProcessDialog::OnClick_CloseDungeonExitPopup},
          Binding{m_cornerCloseBtn, &DungeonProcessDialog::OnClick_CloseDungeonExitPopup},
          Binding{m_dungeonExit, &DungeonProcessDialog::OnClick_ForceToExitDungeonMsg}})
        if (engine::Button* button = binding.button.GetIfAlive()) {
            button->onClick.Remove(this, binding.method);
            button->onClick.Add(this, binding.method);
        }
    // Draws the stored setting at once, as no message listened to here brings it.
    SetAutoBossUI();
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &DungeonProcessDialog::RefreshLocalize);
}

void DungeonProcessDialog::OnUnload() {
    if (m_listening) {
        engine::Bus& bus = App().GetBus();
        bus.RemoveListener<Event::StartFarmDungeonMsg>(this, &DungeonProcessDialog::StartFarmDungeon);
        bus.RemoveListener<Event::FarmDungeonProcressMsg>(this, &DungeonProcessDialog::FarmDungeonProcress);
        bus.RemoveListener<Event::StartFarmDungeon_BossMsg>(this, &DungeonProcessDialog::StartFarmDungeon_Boss);
        bus.RemoveListener<Event::DungeonBossTimeMsg>(this, &DungeonProcessDialog::DungeonBossTime);
        bus.RemoveListener<Event::DungeonBossHpMsg>(this, &DungeonProcessDialog::DungeonBossHp);
        bus.RemoveListener<Event::ShowDungeonUIMsg>(this, &DungeonProcessDialog::ShowDungeonUI);
        bus.RemoveListener<Event::SetDetailValueMsg>(this, &DungeonProcessDialog::SetDetailValue);
        bus.RemoveListener<Event::SetDungeonGaugeValueMsg>(this, &DungeonProcessDialog::SetDungeonGaugeValue);
        bus.RemoveListener<Event::SetDungeonTimeMsg>(this, &DungeonProcessDialog::SetDungeonTime);
        bus.RemoveListener<Event::VisibleDungeonExitPopupMsg>(this, &DungeonProcessDialog::VisibleDungeonExitPopup);
        m_listening = false;
    }
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &DungeonProcessDialog::RefreshLocalize);
}

// May return null, so each caller tests the result before it writes a name.
const FarmStageData* DungeonProcessDialog::ProgressStage() const {
    return DungeonDataManager::Instance()->GetFarmProgressStageData();
}

// The stage's name is a key whose local text is itself a pattern: "Forest {0}" with stage number 7
// would read "Forest 7". Without a string manager the key serves as the pattern.
std::string DungeonProcessDialog::StageNameText(const FarmStageData& stage) const {
    std::string pattern = LocalStringManager::isAlive()
                              ? LocalStringManager::Instance()->GetLocalString(stage.FarmStageName)
                              : stage.FarmStageName;
    return base::FormatPattern(pattern, stage.FarmStageNo);
}

// Groups are told apart by address, so the argument must be one of the three members themselves. A
// copy of the reference would match none of them and hide all three.
void DungeonProcessDialog::ShowGroup(const engine::Ref<engine::GameObject>& shown) {
    for (const engine::Ref<engine::GameObject>* group :
         {&m_farmdungeonProgressGroup, &m_bossProgressGroup, &m_dungeonGroup})
        Show(*group, group == &shown);
}

void DungeonProcessDialog::StartFarmDungeon(const Event::StartFarmDungeonMsg&) {
    ShowGroup(m_farmdungeonProgressGroup);
    // An exit popup left open in the mode before would otherwise stay over the new one.
    Show(m_dungeonExitPopUpGroup, false);
    if (const FarmStageData* stage = ProgressStage()) {
        // The number label shows the stage's ID, while the name beside it is built with
        // FarmStageNo, a separate field.
        Write(m_farmNameNumber, std::to_string(stage->FarmStageID));
        Write(m_farmNameDetail, StageNameText(*stage));
    }
    SetAutoBossUI();
}

void DungeonProcessDialog::FarmDungeonProcress(const Event::FarmDungeonProcressMsg& msg) {
    float fraction = FarmProgressFraction(msg.CurrentMonster, msg.TotalMonster);
    m_farmGauge.Set(fraction);
    // Comparing with exactly 1 works because FarmProgressFraction caps its result there and also
    // returns 1 when no kills are needed. The two pictures and the button follow this one value,
    // so they cannot disagree.
    bool ready = fraction >= 1.0f;
    Show(m_inActiveFarmBoss_Image, !ready);
    Show(m_activeFarmBoss_Image, ready);
    if (engine::Button* boss = m_farmBoss_Btn.GetIfAlive()) boss->SetInteractable(ready);
}

void DungeonProcessDialog::StartFarmDungeon_Boss(const Event::StartFarmDungeon_BossMsg&) {
    ShowGroup(m_bossProgressGroup);
    Show(m_dungeonExitPopUpGroup, false);
    if (const FarmStageData* stage = ProgressStage()) {
        Write(m_bossNameNumber, std::to_string(stage->FarmStageID));
        Write(m_bossNameDetail, StageNameText(*stage));
    }
}

void DungeonProcessDialog::DungeonBossTime(const Event::DungeonBossTimeMsg& msg) {
    // The message brings the time passed, and the label shows what is left: 30 in total with 12.4
    // passed leaves 17.6, shown as "18s".
    if (engine::Label* text = m_bossTimeText.GetIfAlive()) text->SetText(Seconds(msg.TotalTime - msg.CurrentTime));
}

void DungeonProcessDialog::DungeonBossHp(const Event::DungeonBossHpMsg& msg) {
    m_bossGauge.Set(BossHpFraction(msg.CurrentHP, msg.MaxHP));
}

void DungeonProcessDialog::ShowDungeonUI(const Event::ShowDungeonUIMsg& msg) {
    ShowGroup(m_dungeonGroup);
    if (engine::Label* title = m_dungeonName.GetIfAlive()) title->SetText(msg.SetTitle);
    // When the detail group is hidden its title keeps the old text, which is written anew before
    // the group is next shown with a detail.
    Show(m_dungeonDetailGroup, msg.ShowDetail);
    if (msg.ShowDetail)
        if (engine::Label* title = m_dungeonDetailTitle.GetIfAlive()) title->SetText(msg.SetDetailTitle);
}

void DungeonProcessDialog::SetDetailValue(const Event::SetDetailValueMsg& msg) {
    if (engine::Label* value = m_dungeonDetailValue.GetIfAlive()) value->SetText(msg.DetailValue);
}

void DungeonProcessDialog::SetDungeonGaugeValue(const Event::SetDungeonGaugeValueMsg& msg) {
    // Limits the value for the gauge: -0.2 gives 0 and 1.3 gives 1. NaN fails the first test and
    // so also gives 0.
    float fraction = msg.GaugeValue > 0 ? std::min(msg.GaugeValue, 1.0f) : 0.0f;
    m_dungeonGaugeView.Set(fraction);
}

void DungeonProcessDialog::SetDungeonTime(const Event::SetDungeonTimeMsg& msg) {
    // Unlike the boss time, this value is already the one to show, so nothing is subtracted.
    if (engine::Label* text = m_dungeonTimeText.GetIfAlive()) text->SetText(Seconds(msg.TimeValue));
}

void DungeonProcessDialog::VisibleDungeonExitPopup(const Event::VisibleDungeonExitPopupMsg& msg) {
    Show(m_dungeonExitPopUpGroup, msg.Visible);
}

void DungeonProcessDialog::OnClick_FarmChapterList() {
    engine::Bus& bus = App().GetBus();
    bus.Send(std::string(kChapterList), UI::Event::ShowDialogMsg(false));
    // Pushed whether or not the back key is on, as the chapter list expects.
    if (AOSBackBtnManager::isAlive()) {
        // The action captures the application and not this dialog, so the back key can still close
        // the chapter list after the HUD has been unloaded.
        engine::Application* app = &App();
        AOSBackBtnManager::Instance()->EnterBackBtnAction(
            [app] { app->GetBus().Send(std::string(kChapterList), UI::Event::HideDialogMsg(false)); });
    }
}

void DungeonProcessDialog::OnClick_FarmAutoBoss() {
    engine::Ref<DungeonDataManager> farm = DungeonDataManager::Instance();
    // The setting lives in the manager; the check mark is then drawn from what the manager holds,
    // not from a value worked out here.
    farm->SetFarmAutoBossChallengeMode(!farm->GetFarmAutoBossChallengeMode());
    SetAutoBossUI();
}

// The press only sends a message. The HUD changes to the boss group when StartFarmDungeon_BossMsg
// arrives, so it does not run ahead of the battle.
void DungeonProcessDialog::OnClick_FarmChallengeBoss() { App().GetBus().Send(m_onClick_ChallengeFarmBossExitMsg); }

void DungeonProcessDialog::OnClick_BossExitBtn() { App().GetBus().Send(m_onClick_BossExitMsg); }

// The popup is opened and closed here directly, without a message; VisibleDungeonExitPopup lets
// other code do the same through the bus.
void DungeonProcessDialog::OnClick_ShowDungeonExitPopup() { Show(m_dungeonExitPopUpGroup, true); }

void DungeonProcessDialog::OnClick_CloseDungeonExitPopup() { Show(m_dungeonExitPopUpGroup, false); }

// The popup is not closed here. It goes when a farm or boss stage starts, or when a
// VisibleDungeonExitPopupMsg hides it.
void DungeonProcessDialog::OnClick_ForceToExitDungeonMsg() { App().GetBus().Send(m_onClick_ForceToExitDungeonMsg); }

void DungeonProcessDialog::SetAutoBossUI() {
    Show(m_farmAutoBoss_CheckImage, DungeonDataManager::Instance()->GetFarmAutoBossChallengeMode());
}

// Runs when the language changes. Both name labels are rewritten whichever group is on show, and a
// hidden group stays hidden because Write activates only the label itself. The dungeon's title and
// detail texts arrive ready made in their messages, so they keep their wording until the next
// message.
void DungeonProcessDialog::RefreshLocalize() {
    const FarmStageData* stage = ProgressStage();
    if (!stage) return;
    Write(m_farmNameDetail, StageNameText(*stage));
    Write(m_bossNameDetail, StageNameText(*stage));
}

}  // namespace Varnholt
