#include "ui/framework/widgets/ui_push_btn.h"

#include "app/scenes/scene_manager.h"
#include "app/sound/sound_manager.h"
#include "data/build_environment_select_asset.h"
#include "data/table_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIPushBtn);

namespace {

void PlayButtonSound() {
    if (SoundManager::isAlive()) SoundManager::Instance()->PlayNormalBtnSound();
}

/// The build runs against the Develop environment: the one start-up settled on, or before start-up the
/// table's (the program's choice goes into both).
bool InDevelop() {
    if (SceneManager::isAlive()) return SceneManager::Instance()->BuildElement == BuildEnvironmentEnum::Develop;
    // Without the table the build is not Develop; that is no fault to log on every push.
    if (!TableManager::isAlive() || !TableManager::Instance()->HasTable<BuildEnvironmentSelectAsset>()) return false;
    const auto* environments = TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>();
    return environments && environments->BuildElement == BuildEnvironmentEnum::Develop;
}

}  // namespace

int UIPushBtn::RunsOfPush(int pushcount, bool develop) {
    if (pushcount < 0) return 1;
    // Saturates rather than overflowing on a hold of absurd length.
    return develop ? (pushcount == std::numeric_limits<int>::max() ? pushcount : pushcount + 1) : 1 + pushcount / 10;
}

double UIPushBtn::Now() const { return App().GetTime().time; }

void UIPushBtn::Start() {
    if (!m_eventTrigger) {
        engine::EventTrigger* trigger = Owner().GetComponent<engine::EventTrigger>();
        m_eventTrigger = trigger ? trigger : &Owner().AddComponent<engine::EventTrigger>();
    }
    m_eventTrigger->onPointerDown.Add(this, &UIPushBtn::OnPointDown);
    m_eventTrigger->onPointerUp.Add(this, &UIPushBtn::OnPointUp);
}

void UIPushBtn::OnPointDown(const engine::PointerEvent&) {
    m_isPointDown = true;
    m_pointDownStartTime = Now();
    m_pointDownTurmTimer = 0;
}

void UIPushBtn::OnPointUp(const engine::PointerEvent&) { PointUp(); }

void UIPushBtn::Update() {
    if (!m_isPointDown || !(Now() > m_pointDownStartTime + m_pointDownDelay)) return;
    if (!m_isOnPush) {
        m_isOnPush = true;
        pushcount = 0;
        if (m_OnPushStartCallBack) m_OnPushStartCallBack();
    }
    if (m_pointDownTurmTimer > m_pointDownTurm) {
        Push();
        m_pointDownTurmTimer = 0;
        if (pushcount < std::numeric_limits<int>::max()) ++pushcount;
    } else {
        m_pointDownTurmTimer += static_cast<float>(App().GetTime().deltaTime);
    }
}

void UIPushBtn::Push() {
    if (m_OnPushCallBack) {
        Action push = m_OnPushCallBack;  // the action may set another
        int runs = RunsOfPush(pushcount, InDevelop());
        for (int i = 0; i < runs; ++i) push();
    }
    PlayButtonSound();
}

void UIPushBtn::PointUp() {
    // Only a press that this button saw ends here (a disable after the release is no second release).
    if (!m_isPointDown) return;
    m_isPointDown = false;
    m_isOnPush = false;
    if (Now() < m_pointDownStartTime + m_pointDownDelay) {
        if (m_OnClickCallBack) m_OnClickCallBack();
    } else if (m_OnPushEndCallBack) {
        m_OnPushEndCallBack();
    }
    PlayButtonSound();
}

void UIPushBtn::OnDisable() { PointUp(); }

}  // namespace Varnholt
