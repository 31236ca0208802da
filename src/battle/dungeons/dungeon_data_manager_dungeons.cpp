// The dungeon side of the records: best records, their chart lookups, tickets and the three sweeps.

#include "app/util/number_text.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "battle/dungeons/dungeon_reward_amounts.h"
#include "battle/dungeons/dungeon_run_port.h"
#include "data/charts/dungeon_bounty_local_chart.h"
#include "data/charts/dungeon_phantom_local_chart.h"
#include "data/charts/dungeon_savage_reward_local_chart.h"
#include "data/charts/dungeon_well_local_chart.h"
#include "data/charts/live_rows.h"
#include "player/player_data_manager.h"
#include "player/rules/dungeon_rules.h"

namespace Varnholt {
namespace {

/// The row at a list position, or the last one when the position is at or past the end; null when empty.
template <class List>
auto AtOrLast(const List& rows, int position) -> decltype(&rows.front()) {
    // A negative position is turned away before the cast below: as an unsigned value, -1 would
    // become the largest index and land on the last row instead of giving null.
    if (rows.empty() || position < 0) return nullptr;
    // With five rows, position 2 gives index 2, while positions 5 and 7 both give index 4. The
    // empty check above keeps size() - 1 from wrapping around.
    const std::size_t index = std::min(static_cast<std::size_t>(position), rows.size() - 1);
    return &rows[index];
}

int Guide(QuestSubTypeNameEnum type) { return static_cast<int>(type); }

}  // namespace

void DungeonDataManager::SetSavageHighestScore(int score) {
    if (score > Records().Savage_Monster_Best_Kill_Count) Records().Savage_Monster_Best_Kill_Count = score;
}

// The lookup key is the highest farm stage reached, not the savage record, so this row changes
// with farm progress even when no savage run is played.
const DungeonSavageRewardData* DungeonDataManager::GetSavageRewardData() const {
    const DungeonSavageRewardLocalChart* chart = m_dungeonSavageRewardLocalChart.get();
    return chart ? chart->GetDungeonSavageRewardData(Records().Farm_Reach_Max_Stage_Id) : nullptr;
}

const DungeonBountyData* DungeonDataManager::GetBountyDungeonStartStage() const {
    const DungeonBountyLocalChart* chart = m_dungeonBountyLocalChart.get();
    if (!chart) return nullptr;
    const auto& rows = chart->GetDungeonBountyDatas_List();
    // A negative index stands for no row to show and becomes null here. This list holds pointers,
    // so the element itself is returned, unlike the phantom list, where AtOrLast takes the
    // element's address.
    const int index = BountyStageIndex(Records().Bounty_Best_Id, rows.size());
    return index < 0 ? nullptr : rows[static_cast<std::size_t>(index)];
}

// The record acts as the index of the one open stage. With a record of 3, row 3 can be challenged,
// rows 0 to 2 count as cleared in IsClearStage, and row 4 is neither.
bool DungeonDataManager::IsCanChallenge(const DungeonBountyData& row) const {
    return row.IsDataIndex == Records().Bounty_Best_Id;
}

bool DungeonDataManager::IsClearStage(const DungeonBountyData& row) const {
    return row.IsDataIndex < Records().Bounty_Best_Id;
}

const DungeonPhantomData* DungeonDataManager::GetPhantomDungeonStartUIData() const {
    const DungeonPhantomLocalChart* chart = m_dungeonPhantomLocalChart.get();
    // The record is used directly as a list position: a record of 2 picks the third row, and one
    // at or past the end picks the last row.
    if (!chart || Records().Phantom_Best_Id < 0) return nullptr;
    return AtOrLast(chart->GetDungeonPhantomDatas_List(), Records().Phantom_Best_Id);
}

const DungeonPhantomData* DungeonDataManager::GetChallengePhantomStep() const {
    const DungeonPhantomLocalChart* chart = m_dungeonPhantomLocalChart.get();
    return chart ? ChallengePhantom(*chart, Records().Phantom_Best_Id) : nullptr;
}

const DungeonPhantomData* DungeonDataManager::GetPhantomData(int phantomid) const {
    const DungeonPhantomLocalChart* chart = m_dungeonPhantomLocalChart.get();
    return chart ? chart->GetDungeonPhantomData(phantomid) : nullptr;
}

const DungeonWellData* DungeonDataManager::GetWellFirstData() const {
    const DungeonWellLocalChart* chart = m_dungeonWellLocalChart.get();
    // The pointer leads into the chart's own storage, so it must not be kept beyond the life of
    // that chart's rows.
    return chart && !chart->DungeonWellDatas().empty() ? &chart->DungeonWellDatas().front() : nullptr;
}

const DungeonWellData* DungeonDataManager::GetWellBestRewardData() const {
    const DungeonWellLocalChart* chart = m_dungeonWellLocalChart.get();
    return chart ? WellBestRewardTier(chart->DungeonWellDatas(), Records().Well_Best_Damage) : nullptr;
}

// The price is one ticket whatever the type; callers compare it with GetCurrentDungeonTicketCount.
int DungeonDataManager::GetDungeonEnterTicketCount(DungeonType) const { return 1; }

int DungeonDataManager::GetCurrentDungeonTicketCount(DungeonType type) const {
    // Without a living player manager the count is 0, the same answer as for a type without a case
    // below, so a caller cannot tell these from an empty purse.
    PlayerDataManager* player = PlayerDataManager::Instance().GetIfAlive();
    if (!player) return 0;
    switch (type) {
        case DungeonType::Phantom: return player->GetPhantomTicket();
        case DungeonType::Savage: return player->GetSavageTicket();
        case DungeonType::Well: return player->GetWellTicket();
        default: return 0;
    }
}

// A sweep needs an earlier result in the same dungeon: a phantom record or a savage kill count
// above zero, or the first well tier reached. Tickets and a sweep already under way are not looked
// at here.
bool DungeonDataManager::IsCanSweep(DungeonType type) const {
    switch (type) {
        case DungeonType::Phantom: return Records().Phantom_Best_Id > 0;
        case DungeonType::Savage: return Records().Savage_Monster_Best_Kill_Count > 0;
        case DungeonType::Well: {
            const DungeonWellData* first = GetWellFirstData();
            // Reaching the threshold exactly is enough: with a first tier of 1000, a record of
            // 1000 may sweep and one of 999 may not. An empty or missing chart allows no sweep.
            return first && first->Damage <= Records().Well_Best_Damage;
        }
        default: return false;
    }
}

// The ban flag lets one savage sweep run at a time; it is raised here and lowered by SweepReplied.
// The port is checked before the flag is raised, as otherwise a sweep that was not sent would
// block the following ones with no reply to release them.
void DungeonDataManager::API_Dungeon_Savage_Battle_SweepRequest(int sweep_count) {
    if (m_banSavageBattleSweep) return;
    if (!runPort) {
        base::Error("no battle world: the Savage sweep is not sent");
        return;
    }
    m_sweep_count = sweep_count;
    // Raised before the send: if the port answers within the call, the reply lowers the flag, and
    // raising it afterwards would leave it stuck.
    m_banSavageBattleSweep = true;
    runPort->SendSavageSweep(sweep_count, [this](const DungeonSavageBattleSweepResponse& reply) {
        API_Dungeon_Savage_Battle_SweepResponse(reply);
    });
}

void DungeonDataManager::API_Dungeon_Phantom_Battle_SweepRequest(int sweep_count) {
    if (m_banPhantomeBattleSweep) return;
    if (!runPort) {
        base::Error("no battle world: the Phantom sweep is not sent");
        return;
    }
    m_sweep_count = sweep_count;
    m_banPhantomeBattleSweep = true;
    // The phantom sweep also names its step, taken from the record at the moment of the request.
    runPort->SendPhantomSweep(
        Records().Phantom_Best_Id, sweep_count,
        [this](const DungeonPhantomBattleSweepResponse& reply) { API_Dungeon_Phantom_Battle_SweepResponse(reply); });
}

void DungeonDataManager::API_Dungeon_Well_Battle_SweepRequest(int sweep_count) {
    if (m_banWellBattleSweep) return;
    if (!runPort) {
        base::Error("no battle world: the Well sweep is not sent");
        return;
    }
    m_sweep_count = sweep_count;
    m_banWellBattleSweep = true;
    // The callback holds a bare this, so the manager has to outlive the pending reply.
    runPort->SendWellSweep(sweep_count, [this](const DungeonWellBattleSweepResponse& reply) {
        API_Dungeon_Well_Battle_SweepResponse(reply);
    });
}

void DungeonDataManager::API_Dungeon_Savage_Battle_SweepResponse(const DungeonSavageBattleSweepResponse& reply) {
    SweepReplied(DungeonType::Savage, m_banSavageBattleSweep, reply, Guide(QuestSubTypeNameEnum::DungeonClearSavage));
}

void DungeonDataManager::API_Dungeon_Phantom_Battle_SweepResponse(const DungeonPhantomBattleSweepResponse& reply) {
    SweepReplied(DungeonType::Phantom, m_banPhantomeBattleSweep, reply,
                 Guide(QuestSubTypeNameEnum::DungeonClearPhantom));
}

void DungeonDataManager::API_Dungeon_Well_Battle_SweepResponse(const DungeonWellBattleSweepResponse& reply) {
    SweepReplied(DungeonType::Well, m_banWellBattleSweep, reply, Guide(QuestSubTypeNameEnum::DungeonClearWell));
}

// The flag comes in by reference so that one body can serve the three dungeons. The order runs
// from reading the old amounts, through applying the reply and showing the popup, to the new
// amounts, the log and the guide mission.
template <class Reply>
void DungeonDataManager::SweepReplied(DungeonType type, bool& ban, const Reply& reply, int questSubType) {
    // Lowered before the error check, so a refused sweep can be asked for again.
    ban = false;
    // A refused sweep pays nothing, so its reward popup does not show either.
    if (reply.error_code != 0) {
        base::Error("the {} sweep failed: {}", base::EnumName(type), reply.error_message);
        return;
    }
    if (!runPort) return;
    DungeonResultLog amounts;
    // Has to run before ApplyReply, since the old amounts can no longer be read once the reply has
    // changed the player's holdings.
    NoteAmountsBefore(*runPort, reply.pick_item_list, amounts);
    runPort->RefreshQuests(reply.quest_list);
    runPort->ApplyReply(DungeonReplyParts::Of(reply));
    showDungeonSweepRewardMsg.pick_item_list.clear();
    showDungeonSweepRewardMsg.pick_item_list = reply.pick_item_list;
    App().GetBus().Send(showDungeonSweepRewardMsg);
    NoteAmountsAfter(*runPort, amounts);
    // SendSweepLog reads these members rather than the local amounts, so they are filled before it
    // is called.
    reward_type = amounts.reward_type;
    before_quan = amounts.before_quan;
    reward_quan = amounts.reward_quan;
    after_quan = amounts.after_quan;
    SendSweepLog(type);
    runPort->DoGuideMission(questSubType);
}

// Uses runPort without a check, relying on SweepReplied having returned early when it is null.
void DungeonDataManager::SendSweepLog(DungeonType type) {
    DungeonResultLog log;
    log.idx = static_cast<int>(type);
    // Refused replies never get this far, so the result is a constant.
    log.result = 1;
    log.count = m_sweep_count;
    log.reward_type = reward_type;
    log.before_quan = before_quan;
    log.reward_quan = reward_quan;
    log.after_quan = after_quan;
    // Read after the reply was applied, so it is the count left after the sweep, not the one
    // before it.
    log.keep_quan = runPort->TicketCount(type);
    if (type == DungeonType::Phantom) log.stage = log.grade = Records().Phantom_Best_Id;
    if (type == DungeonType::Well) log.rec_now = log.rec_season = Util::GetAlphabetNumber(Records().Well_Best_Damage);
    runPort->SendResultLog(log);
}

}  // namespace Varnholt
