/*
 * Registers small charts, builds the Savage and Bounty modes over one shared fake port and copies
 * the dungeon UI events into vectors. A test moves the port's clock with Run, which also steps the
 * mode. Requests stay in the port until the test answers them by hand with Token, Refusal or Paid,
 * so a wait can be held open and looked at. The outcome is then read from the port's records and
 * from the vectors. The charts are registered before the modes are built.
 */
#pragma once
// The dungeon modes over the recording port, with small dungeon charts registered: Savage rows whose
// clock bonus is 5 s, a savage reward row for the first farm stage, Bounty stages of waves 2, 3 and 1,
// Phantom steps and Well tiers. Helpers walk a run through its cutscene, fade and start reply.

#include <memory>
#include <string>
#include <vector>

#include "battle/dungeons/dungeon_bounty.h"
#include "battle/dungeons/dungeon_savage.h"
#include "battle/dungeons/fake_dungeon_port.h"
#include "battle/dungeons/farm_fixture.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "engine/core/game_object.h"

namespace Varnholt::test {

/// `count` Savage rows, ids 1.., alternating sides, each adding `bonus` seconds.
inline std::string SavageRows(int count, float bonus = 5) {
    std::string rows;
    // The doubled braces are literal ones for fmt. The direction is 1 + id % 2, so id 1 gets
    // direction 2 and monster 101, id 2 gets direction 1 and monster 102. The comma goes before
    // each row but the first, which keeps the JSON valid.
    for (int id = 1; id <= count; ++id)
        rows += fmt::format(R"({}{{"DungeonSavageID": {}, "WaveInterval": 9, "WaveDirection": {}, "MonsterATK": 3,
          "MonsterHP": 7, "MonsterID": {}, "LimitTimeAdd": {}}})",
                            id == 1 ? "" : ",", id, 1 + id % 2, 100 + id, bonus);
    return "[" + rows + "]";
}

/// Three Bounty stages (ids 10, 20, 30) of waves with 2, 3 and 1 monster entries, 60 s, waves 6 s apart.
inline constexpr const char* kBountyRows = R"([
  {"DungeonBountyID": 30, "LimitTime": 60, "WaveInterval": 6, "WaveCount": 1, "WaveDirections": "[1]",
   "MonsterATK": 2, "MonsterHP": 9, "Wave01MonsterIDs": "[301]", "Wave01MonsterCounts": "[4]",
   "RewardItemIDs": "[201]", "RewardItemCounts": "[30]"},
  {"DungeonBountyID": 10, "LimitTime": 60, "WaveInterval": 6, "WaveCount": 3, "WaveDirections": "[1,2,1]",
   "MonsterATK": 2, "MonsterHP": 9, "Wave01MonsterIDs": "[101,102]", "Wave01MonsterCounts": "[9]",
   "Wave02MonsterIDs": "[103,103,103]", "Wave02MonsterCounts": "[1]", "Wave03MonsterIDs": "[104]",
   "Wave03MonsterCounts": "[1]", "RewardItemIDs": "[201]", "RewardItemCounts": "[10]"},
  {"DungeonBountyID": 20, "LimitTime": 60, "WaveInterval": 6, "WaveCount": 1, "WaveDirections": "[2]",
   "MonsterATK": 2, "MonsterHP": 9, "Wave01MonsterIDs": "[201]", "Wave01MonsterCounts": "[1]",
   "RewardItemIDs": "[201]", "RewardItemCounts": "[20]"}])";

inline constexpr const char* kPhantomRows = R"([
  {"DungeonPhantomID": 1, "LimitTime": 60, "RewardItemIDs": "[201]", "RewardItemCounts": "[1]"},
  {"DungeonPhantomID": 2, "LimitTime": 60, "RewardItemIDs": "[201]", "RewardItemCounts": "[2]"},
  {"DungeonPhantomID": 3, "LimitTime": 60, "RewardItemIDs": "[201]", "RewardItemCounts": "[3]"}])";

// The gaps in Damage leave room for records between two tiers, such as 300, and past the last,
// such as 2500.
inline constexpr const char* kWellRows = R"([
  {"DungeonWellID": 1, "Damage": 100, "RewardItemIDs": "[202]", "RewardItemCounts": "[1]"},
  {"DungeonWellID": 2, "Damage": 500, "RewardItemIDs": "[202]", "RewardItemCounts": "[2]"},
  {"DungeonWellID": 3, "Damage": 2000, "RewardItemIDs": "[202]", "RewardItemCounts": "[3]"}])";

template <class Chart>
void RegisterChart(const std::string& json) {
    // The JSON is filed under the chart's own kFile name for InitData to find. The chart is filled
    // before it is registered, so a lookup can't meet an empty one.
    ChartTexts texts{{Chart::kFile, json}};
    ChartSource source(texts);
    auto chart = std::make_shared<Chart>();
    chart->InitData(source);
    TableManager::Instance()->Register(chart);
}

class DungeonRunFixture : public FarmFixture {
protected:
    // The defaults let TEST_F use the fixture directly, while a derived one can swap the rows. The
    // default reward has three ids but two counts, which leaves 302 without a count.
    explicit DungeonRunFixture(const std::string& savageRows = SavageRows(3),
                               const std::string& savageReward = "[202,101,302]")
        : owner(app->CreateObject("Owner")) {
        RegisterChart<DungeonSavageLocalChart>(savageRows);
        RegisterChart<DungeonSavageRewardLocalChart>(
            fmt::format(R"([{{"SavageRewardID": 1, "RewardItemIDs": "{}", "RewardItemCounts": "[10,3]",
              "IndieProbabilityRewards": "[]"}}])",
                        savageReward));
        RegisterChart<DungeonBountyLocalChart>(kBountyRows);
        RegisterChart<DungeonPhantomLocalChart>(kPhantomRows);
        RegisterChart<DungeonWellLocalChart>(kWellRows);
        savage = std::make_unique<Dungeon_Savage>(owner, port);
        bounty = std::make_unique<Dungeon_Bounty>(owner, port);
        farm->runPort = &port;
        Listen<Event::ShowDungeonRewardMsg>([this](const auto& m) { rewards.push_back(m); });
        Listen<Event::ShowDungeonAutoExitTimeMsg>([this](const auto& m) { countdown.push_back(m.AutoExitTime); });
        Listen<Event::SetDungeonTimeMsg>([this](const auto& m) { times.push_back(m.TimeValue); });
        Listen<Event::SetDetailValueMsg>([this](const auto& m) { details.push_back(m.DetailValue); });
        Listen<Event::SetDungeonGaugeValueMsg>([this](const auto& m) { gauges.push_back(m.GaugeValue); });
        Listen<Event::ShowDungeonUIMsg>([this](const auto& m) { titles.push_back(m.SetTitle); });
        Listen<Event::ShowDungeonSweepRewardMsg>([this](const auto& m) { sweepRewards.push_back(m.pick_item_list); });
    }
    ~DungeonRunFixture() override {
        // farm belongs to the base and port to this class, so port is destroyed first. Clearing
        // the pointer keeps farm from holding a dead port while the base is torn down.
        if (farm) farm->runPort = nullptr;
    }

    template <class T, class F>
    void Listen(F handler) {
        app->GetBus().AddListener<T>({}, owner, handler);
    }
    template <class T>
    void Send(T message = {}) {
        app->GetBus().Send(message);
    }

    /// Moves the clock on and runs the mode's frame step, a frame at a time.
    void Run(DungeonRun& mode, double seconds) {
        // The 1e-9 absorbs rounding in the sum: ten steps of 0.1 add up to 0.9999999999999999, and
        // without the margin an eleventh frame would run for 1.0 s. A span that isn't a whole
        // number of frames is rounded up. The clock moves before Updated, so the mode sees the new
        // time.
        for (double t = 0; t < seconds - 1e-9; t += port.delta) {
            port.now += port.delta;
            mode.Updated();
        }
    }

    /// Enters the mode and lets the fade end, so its start request is out.
    void EnterAndFade(DungeonRun& mode) {
        mode.OnEnterDungeon();
        // The start timer fires strictly after 1 s, so a run of exactly 1.0 s wouldn't be enough.
        Run(mode, 1.1);
    }

    template <class R>
    static R Token(const std::string& token) {
        R reply;
        reply.battle_token = token;
        return reply;
    }
    template <class R>
    static R Refusal() {
        R reply;
        reply.error_code = 7;
        reply.error_message = "refused";
        return reply;
    }

    /// A successful finish reply with a knight whose records are given, paying gold 202.
    template <class R>
    static R Paid(double gold, KnightInfo_ServerData knight = {}) {
        R reply;
        reply.knight = knight;
        // gold is the balance after the payment, not the gain, which is fixed at 40. A wallet of
        // 100 therefore goes with Paid(140).
        reply.item_list = {{202, gold}};
        // Reply types name their list of gains differently. The requires checks fill the member
        // that the type has, so one helper compiles for both kinds.
        if constexpr (requires { reply.pick_item_list; }) reply.pick_item_list = {{202, 40}};
        if constexpr (requires { reply.pick_reward_item_list; }) reply.pick_reward_item_list = {{202, 40}};
        return reply;
    }

    engine::GameObject& owner;
    // Declared ahead of the modes that are given it, so it is destroyed after them.
    FakeDungeonPort port;
    std::unique_ptr<Dungeon_Savage> savage;
    std::unique_ptr<Dungeon_Bounty> bounty;
    std::vector<Event::ShowDungeonRewardMsg> rewards;
    std::vector<int> countdown;
    std::vector<float> times, gauges;
    std::vector<std::string> details, titles;
    std::vector<std::vector<ItemResponseInfo_ServerData>> sweepRewards;
};

}  // namespace Varnholt::test
