/*
 * Implements the farming stage's port with lists for its commands and requests and plain fields
 * for what it reads. Random rolls come from a queue that the test fills, which makes drops and
 * spawns repeatable. Start, upload and finish requests keep their callbacks, so the stage stays
 * waiting until the test calls one. The two apply calls are only noted by name and change no gold,
 * experience or record here.
 */
#pragma once
// A farm port that records what the farming stage asks of the world and holds the server's replies
// until a test answers them, with a clock and dice the test sets.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "battle/dungeons/farm_stage_port.h"

namespace Varnholt::test {

class FakeFarmPort : public FarmStagePort {
public:
    struct Spawn {
        int monsterid;
        double atk, hp;
        StageGenerateDirections direction;
        bool isboss;
        int localid;
    };
    struct Drop {
        int itemId;
        double amount;
    };
    // Filled by position in SendFarmFinish; the stage and the finish type are both int, so their
    // order matters.
    struct Finish {
        int stageId, finishType;
        std::string rewardId;
        int killCount;
        std::function<void(BattleFarmFinishResponse)> reply;
    };
    struct Upload {
        int stageId;
        // A copy of the queue at the time of sending, so the stage may empty or refill its own
        // without changing what was recorded.
        RewardQueue queue;
        std::function<void(BattleFarmRewardMonsterResponse)> reply;
    };

    double now = 100;
    /// Rolls handed out first; then the lowest value of each range.
    std::deque<int> rolls;
    std::vector<std::string> calls;
    std::vector<Spawn> spawns;
    std::vector<Drop> drops;
    std::vector<std::pair<std::string, std::string>> maps;
    std::vector<std::pair<int, std::function<void(BattleFarmStartResponse)>>> starts;
    std::vector<Upload> uploads;
    std::vector<Finish> finishes;
    bool listeningWaves = false, listeningBoss = false;
    // At 1 the multipliers leave rewards as they are, so a test only sets the one it examines.
    double gold = 1, exp = 1;

    double Now() override { return now; }
    // Hands out the queued rolls in order. With 7 and 2 queued, a range of 0 to 5 first gives 0,
    // because 7 lies outside it, and then 2.
    int RandomRange(int min, int maxExclusive) override {
        if (rolls.empty()) return min;
        int roll = rolls.front();
        // The roll is used up even when it does not fit the range, so each call made while rolls
        // remain takes exactly one.
        rolls.pop_front();
        return roll < min || roll >= maxExclusive ? min : roll;
    }
    void ResetPlayer() override { calls.push_back("ResetPlayer"); }
    void PlayDirectionRun() override { calls.push_back("PlayDirectionRun"); }
    void PlayFarmStartDirection() override { calls.push_back("PlayFarmStartDirection"); }
    void StartHunting() override { calls.push_back("StartHunting"); }
    void StopPlayer() override { calls.push_back("StopPlayer"); }
    void ActionAndStopPlayer() override { calls.push_back("ActionAndStopPlayer"); }
    void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                         int localid) override {
        spawns.push_back({monsterid, atk, hp, direction, isboss, localid});
    }
    void ForceReleaseMonster() override { calls.push_back("ForceReleaseMonster"); }
    void ListenWaveKills(bool on) override { listeningWaves = on; }
    void ListenBoss(bool on) override { listeningBoss = on; }
    void OpenDialog(FarmDialog dialog) override { calls.push_back("Open " + Name(dialog)); }
    void CloseDialog(FarmDialog dialog) override { calls.push_back("Close " + Name(dialog)); }
    void DoDungeonFade(bool visible, float) override { calls.push_back(visible ? "FadeIn" : "FadeOut"); }
    void SelectMap(const std::string& key, const std::string& name) override { maps.emplace_back(key, name); }
    void ReArmDecks() override { calls.push_back("ReArmDecks"); }
    void ShowDrop(int itemId, double amount, glm::vec3) override { drops.push_back({itemId, amount}); }
    // Knows two items, 202 as gold and 101 as experience, the same ids the farm stage rows give as
    // normal rewards. Any other id has no kind.
    ItemSortTypeName ItemKind(int itemId) override {
        return itemId == 202 ? ItemSortTypeName::Gold : itemId == 101 ? ItemSortTypeName::EXP : ItemSortTypeName::None;
    }
    double GoldMultiplier() override { return gold; }
    double ExpMultiplier() override { return exp; }
    // The stage id is part of the entry, so Count needs the full text, such as "MapEnter 3".
    void SendMapEnter(int stageId) override { calls.push_back("MapEnter " + std::to_string(stageId)); }
    void SendMapDefeat(int stageId) override { calls.push_back("MapDefeat " + std::to_string(stageId)); }
    void SendFarmStart(int stageId, std::function<void(BattleFarmStartResponse)> reply) override {
        // The callback is kept and not run, so the start stays unanswered when this returns.
        starts.emplace_back(stageId, std::move(reply));
    }
    void SendFarmReward(int stageId, const RewardQueue& queue,
                        std::function<void(BattleFarmRewardMonsterResponse)> reply) override {
        uploads.push_back({stageId, queue, std::move(reply)});
    }
    void SendFarmFinish(int stageId, int finishType, const std::string& rewardId, int killCount,
                        std::function<void(BattleFarmFinishResponse)> reply) override {
        finishes.push_back({stageId, finishType, rewardId, killCount, std::move(reply)});
    }
    void ApplyRewardData(const BattleFarmRewardMonsterResponse&) override { calls.push_back("ApplyRewardData"); }
    void ApplyFinishData(const BattleFarmFinishResponse&) override { calls.push_back("ApplyFinishData"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

private:
    // Turns the dialog into the text used in the call list. The enum's value is the index, so the
    // names must follow the enum's order, and a dialog added there needs its name here.
    static std::string Name(FarmDialog dialog) {
        const char* names[] = {"DungeonProcessDialog", "DungeonFarmChapterListDialog", "InGamePlayMenuDialog"};
        return names[static_cast<int>(dialog)];
    }
};

}  // namespace Varnholt::test
