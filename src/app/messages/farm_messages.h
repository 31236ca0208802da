#pragma once
// Records between the farming stage and its dialogs: progress and boss displays one way, button
// clicks the other.

#include <functional>

namespace Varnholt::Event {

struct StartFarmDungeonMsg {};

struct FarmDungeonProcressMsg {
    /// Kills needed before the boss.
    int TotalMonster = 0;
    int CurrentMonster = 0;
};

struct StartFarmDungeon_BossMsg {
    bool ShowBossAlarm = false;
};

struct DungeonBossTimeMsg {
    /// Seconds.
    float TotalTime = 0;
    /// Seconds since the boss fight started.
    float CurrentTime = 0;
};

struct DungeonBossHpMsg {
    double MaxHP = 0;
    double CurrentHP = 0;
};

struct FarmDungeonBossResultMsg {
    bool IsClear = false;
};

struct ShowFailDungeonMsg {
    /// Seconds the failure notice waits before ActionCallBack runs.
    float DelayTime = 0;
    std::function<void()> ActionCallBack;
};

struct EndFarmDungeonMsg {};
struct OnClick_ChallengeFarmBossExitMsg {};
struct OnClick_BossExitMsg {};
struct OnClick_ChangeFarmMsg {};

}  // namespace Varnholt::Event
