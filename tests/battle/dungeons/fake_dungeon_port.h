/*
 * Implements the port of a dungeon run by writing each command into public lists and serving each
 * query from public fields. Server requests are stored with their reply callback, so the test
 * decides when, in which order and whether an answer arrives. Plain commands share one list of
 * strings, which keeps their order relative to each other, while those with arguments worth
 * checking have lists of their own. Applying a reply writes its item counts into the same wallet
 * that the run's later goods queries read.
 */
#pragma once
// A dungeon port that records what a run asks of the world and holds the server's replies until a test
// answers them, with a clock, a wallet and tickets that the test sets.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/dungeons/dungeon_run_port.h"

namespace Varnholt::test {

// The port itself never clears a list, so back() is the newest entry and a size counts everything
// since the test began or last cleared it. The modes' requests are kept apart by response type.
class FakeDungeonPort : public DungeonRunPort {
public:
    // Filled by position from the arguments of AddSpawnMonster, so the fields have to stay in that
    // order.
    struct Spawn {
        int monsterid;
        double atk, hp;
        StageGenerateDirections direction;
        bool isboss;
        int localid;
    };
    /// One finish request: the mode's stage (or 0), its type, token, kills or damage.
    template <class R>
    struct Finish {
        // These two are both int and are filled by position; swapping them would still compile and
        // would mix up stage and result.
        int stage, finishType;
        std::string token;
        // One double serves all modes: Savage, Bounty and Phantom store a kill count here, the
        // Well its damage.
        double score;
        Answer<R> reply;
    };
    template <class R>
    struct Start {
        // Zero for Savage and the Well, whose start requests carry no stage.
        int stage;
        Answer<R> reply;
    };

    // Time stands still unless a test writes this field; reading it does not advance it, and the
    // frame step below is set separately.
    double now = 100;
    float delta = 0.1f;
    // Commands in the order they were made. A dialog's name is part of the entry, as in "Open "
    // followed by the name.
    std::vector<std::string> calls;
    std::vector<Spawn> spawns;
    std::vector<std::pair<int, double>> drops;
    std::vector<std::pair<std::string, std::string>> maps;
    std::vector<std::pair<DungeonType, bool>> changes;
    std::vector<DungeonResultLog> logs;
    // The three achieved events share one list, so an entry does not tell which mode sent it.
    std::vector<int> achieved, guides;
    std::map<int, double> wallet;
    std::map<DungeonType, int> tickets;
    int applied = 0, questRefreshes = 0;
    // These hold the last state asked for, not how often it was asked, so a repeated switch leaves
    // no trace.
    bool listeningWaves = false, listeningBoss = false;
    /// The cutscene ends at once unless a test holds it.
    bool holdCutscene = false;
    // Filled in place of running the callback when holdCutscene is set. The test has to call it to
    // let the run go on, and a second held cutscene replaces the first.
    std::function<void()> heldCutscene;
    /// The opponents the Phantom and Well modes drive; a test makes them.
    PhantomController* phantom = nullptr;
    WellController* well = nullptr;

    std::vector<Start<DungeonSavageBattleStartResponse>> savageStarts;
    std::vector<Finish<DungeonSavageBattleFinishResponse>> savageFinishes;
    // The int in each sweep list is the number of sweeps asked for.
    std::vector<std::pair<int, Answer<DungeonSavageBattleSweepResponse>>> savageSweeps;
    std::vector<Start<DungeonBountyBattleStartResponse>> bountyStarts;
    std::vector<Finish<DungeonBountyBattleFinishResponse>> bountyFinishes;
    std::vector<Start<DungeonPhantomBattleStartResponse>> phantomStarts;
    std::vector<Finish<DungeonPhantomBattleFinishResponse>> phantomFinishes;
    std::vector<std::pair<int, Answer<DungeonPhantomBattleSweepResponse>>> phantomSweeps;
    std::vector<Start<DungeonWellBattleStartResponse>> wellStarts;
    std::vector<Finish<DungeonWellBattleFinishResponse>> wellFinishes;
    std::vector<std::pair<int, Answer<DungeonWellBattleSweepResponse>>> wellSweeps;

    /// How many calls of a name were made.
    int Count(const std::string& call) const {
        // Each comparison adds 0 or 1. Only whole entries match, so counting "Open" alone finds no
        // opened dialog.
        int count = 0;
        for (const std::string& made : calls) count += made == call;
        return count;
    }

    double Now() override { return now; }
    float DeltaTime() override { return delta; }
    void ResetPlayer() override { calls.push_back("ResetPlayer"); }
    void StartHunting() override { calls.push_back("StartHunting"); }
    void StopPlayer() override { calls.push_back("StopPlayer"); }
    void ActionAndStopPlayer() override { calls.push_back("ActionAndStopPlayer"); }
    PhantomController* Phantom() override { return phantom; }
    WellController* Well() override { return well; }
    void AddSpawnMonster(int monsterid, double atk, double hp, StageGenerateDirections direction, bool isboss,
                         int localid) override {
        spawns.push_back({monsterid, atk, hp, direction, isboss, localid});
    }
    void ForceReleaseMonster() override { calls.push_back("ForceReleaseMonster"); }
    void ListenWaveKills(bool on) override { listeningWaves = on; }
    void ListenBoss(bool on) override { listeningBoss = on; }
    void OpenDialog(const std::string& name) override { calls.push_back("Open " + name); }
    void CloseDialog(const std::string& name) override { calls.push_back("Close " + name); }
    // The duration is dropped and no time passes here, so a fade is just an entry; a run that
    // waits for it must do so by its own clock.
    void DoDungeonFade(bool visible, float) override { calls.push_back(visible ? "FadeIn" : "FadeOut"); }
    void SelectMap(const std::string& key, const std::string& name) override { maps.emplace_back(key, name); }
    void ReArmDecks() override { calls.push_back("ReArmDecks"); }
    void ShowDrop(int itemId, double amount, glm::vec3) override { drops.emplace_back(itemId, amount); }
    // Text comes back as its own key, which lets a test compare a title with "Dungeon_Well". The
    // Bounty title alone gets a short pattern with a place for a number, so that filling it in can
    // be checked.
    std::string LocalString(const std::string& key) override { return key == "Dungeon_Bounty_Stage" ? "B{0}" : key; }
    void PlayDungeonEnterDirection(DungeonType, std::function<void()> onComplete) override {
        // Recorded before the callback runs, so whatever the callback commands is listed after the
        // cutscene.
        calls.push_back("Cutscene");
        if (holdCutscene)
            heldCutscene = std::move(onComplete);
        else if (onComplete)
            onComplete();
    }
    void ChangeDungeon(DungeonType type, bool show) override { changes.emplace_back(type, show); }
    void VisibleDungeonExitPopup(bool visible) override { calls.push_back(visible ? "ExitPopup" : "NoExitPopup"); }
    // Indexing the map gives 0 for an item the test never set, and adds that entry to the wallet.
    double GoodsAmount(int itemId) override { return wallet[itemId]; }
    int TicketCount(DungeonType type) override { return tickets[type]; }
    Kills AllyKills() override { return {}; }
    // Counts each reply, with or without items. An item's count replaces the wallet's and is not
    // added: 4 in the wallet and 10 in the reply leave 10.
    void ApplyReply(const DungeonReplyParts& parts) override {
        ++applied;
        if (parts.items)
            for (const ItemResponseInfo_ServerData& item : *parts.items) wallet[item.item_id] = item.item_count;
    }
    void RefreshQuests(const std::vector<QuestInfo_ServerData>&) override { ++questRefreshes; }
    void DoGuideMission(int questSubType) override { guides.push_back(questSubType); }
    void SendResultLog(const DungeonResultLog& log) override { logs.push_back(log); }
    void SendSavageAchieved(int best) override { achieved.push_back(best); }
    void SendPhantomAchieved(int best) override { achieved.push_back(best); }
    void SendWellAchieved(int wellId) override { achieved.push_back(wellId); }

    void SendSavageStart(Answer<DungeonSavageBattleStartResponse> reply) override {
        savageStarts.push_back({0, std::move(reply)});
    }
    void SendSavageFinish(int kills, int finishType, const std::string& token,
                          Answer<DungeonSavageBattleFinishResponse> reply) override {
        // The cast is required, since braces do not allow an int variable to narrow into a double.
        savageFinishes.push_back({0, finishType, token, static_cast<double>(kills), std::move(reply)});
    }
    void SendSavageSweep(int count, Answer<DungeonSavageBattleSweepResponse> reply) override {
        savageSweeps.emplace_back(count, std::move(reply));
    }
    void SendBountyStart(int bountyId, Answer<DungeonBountyBattleStartResponse> reply) override {
        bountyStarts.push_back({bountyId, std::move(reply)});
    }
    void SendBountyFinish(int bountyId, int finishType, const std::string& token, int kills,
                          Answer<DungeonBountyBattleFinishResponse> reply) override {
        bountyFinishes.push_back({bountyId, finishType, token, static_cast<double>(kills), std::move(reply)});
    }
    void SendPhantomStart(int phantomId, Answer<DungeonPhantomBattleStartResponse> reply) override {
        phantomStarts.push_back({phantomId, std::move(reply)});
    }
    void SendPhantomFinish(int phantomId, int finishType, const std::string& token, int kills,
                           Answer<DungeonPhantomBattleFinishResponse> reply) override {
        phantomFinishes.push_back({phantomId, finishType, token, static_cast<double>(kills), std::move(reply)});
    }
    // The stage id is dropped here, so a test can check how many sweeps were asked for but not on
    // which stage.
    void SendPhantomSweep(int, int count, Answer<DungeonPhantomBattleSweepResponse> reply) override {
        phantomSweeps.emplace_back(count, std::move(reply));
    }
    void SendWellStart(Answer<DungeonWellBattleStartResponse> reply) override {
        wellStarts.push_back({0, std::move(reply)});
    }
    // The damage lands in the score field, and the unnamed int is not recorded.
    void SendWellFinish(double damage, int finishType, const std::string& token, int,
                        Answer<DungeonWellBattleFinishResponse> reply) override {
        wellFinishes.push_back({0, finishType, token, damage, std::move(reply)});
    }
    void SendWellSweep(int count, Answer<DungeonWellBattleSweepResponse> reply) override {
        wellSweeps.emplace_back(count, std::move(reply));
    }
};

}  // namespace Varnholt::test
