#pragma once
// The farming stage over the recording port and the test ladder (5 waves of 10 monsters, 4 s apart,
// a 30 s boss), with helpers that walk a run through its fade, its start reply and its kills.

#include <string>
#include <vector>

#include "battle/dungeons/dungeon_farm.h"
#include "battle/dungeons/fake_farm_port.h"
#include "battle/dungeons/farm_fixture.h"
#include "engine/core/game_object.h"

namespace Varnholt::test {

class DungeonFarmFixture : public FarmFixture {
protected:
    DungeonFarmFixture() : owner(app->CreateObject("Owner")), stage(owner, port) {
        Listen<Event::FarmDungeonProcressMsg>([this](const auto& m) { progress.push_back(m.CurrentMonster); });
        Listen<Event::FarmDungeonBossResultMsg>([this](const auto& m) { results.push_back(m.IsClear); });
        Listen<Event::ShowFailDungeonMsg>([this](const auto& m) { failNotice = m.ActionCallBack; });
    }

    template <class T, class F>
    void Listen(F handler) {
        app->GetBus().AddListener<T>({}, owner, handler);
    }

    static int Queued(const FarmStagePort::RewardQueue& queue, const std::string& id) {
        auto found = queue.find(id);
        return found == queue.end() ? 0 : found->second;
    }

    /// Moves the clock on and runs the farm's frame step, a frame at a time.
    void Run(double seconds, double frame = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            port.now += frame;
            stage.Updated();
        }
    }

    static BattleFarmStartResponse StartReply(int stageId, int entries = 3) {
        BattleFarmStartResponse reply;
        reply.farm_stage_id = stageId;
        for (int i = 0; i < entries; ++i)
            reply.normal_reward_list.push_back({"n" + std::to_string(i), {{202, 10.0 + i}, {101, 3}}});
        reply.boss_reward_list = {{"boss", {{202, 500}}}};
        return reply;
    }

    /// Enters the farm, lets the fade end and answers the start request, so the first wave spawns.
    void EnterAndFight() {
        stage.OnEnterDungeon();
        Run(1.1);
        AnswerStart();
        Run(0.1);
    }
    void AnswerStart(int entries = 3) {
        ASSERT_FALSE(port.starts.empty());
        auto reply = port.starts.back().second;
        reply(StartReply(port.starts.back().first, entries));
    }

    /// Kills every wave monster spawned so far that is still registered, and then others up to `count`.
    void Kill(int count) {
        for (int i = 0; i < count; ++i) {
            int id = i < static_cast<int>(port.spawns.size()) ? port.spawns[i].localid : 100000 + i;
            stage.RecvWaveDeadMonster(id, {});
        }
    }

    /// Reaches the boss by the button: the kill target met during the waves.
    void StartBoss() {
        Kill(50);
        stage.OnClick_ChallengeFarmBossExit();
        ASSERT_EQ(stage.State(), Dungeon_Farm::FarmState::Boss);
    }

    void AnswerFinish(int error = 0) {
        ASSERT_FALSE(port.finishes.empty());
        BattleFarmFinishResponse reply;
        reply.error_code = error;
        reply.error_message = error ? "refused" : "";
        auto callback = port.finishes.back().reply;
        callback(reply);
    }

    engine::GameObject& owner;
    FakeFarmPort port;
    Dungeon_Farm stage;
    std::vector<int> progress;
    std::vector<bool> results;
    std::function<void()> failNotice;
};

}  // namespace Varnholt::test
