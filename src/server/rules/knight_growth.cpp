// The knight's stats, payments and level climb.

#include "server/rules/knight_growth.h"
#include "server/rules/account_rules.h"
#include "server/rules/quest_rules.h"

#include <cmath>
#include <limits>
#include <map>

#include "base/log.h"
#include "player/rules/collection_rules.h"
#include "player/rules/level_climb.h"
#include "player/rules/stat_rules.h"
#include "server/core/server_error.h"
#include "server/rules/ad_buff_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

template <class Chart>
const Chart* Get(RequestContext& context) {
    return context.content.Tables().Get<Chart>();
}

}  // namespace

// Ownership is tested against the caller in the context, before the row is read. A knight of
// another player and one that does not exist get the same refusal.
KnightInfo_ServerData OwnKnight(RequestContext& context, int charUid) {
    if (charUid == 0 || !context.players.OwnsKnight(context.caller.playerUid, charUid))
        throw Refusal(ErrorCode::NoKnight, "the player has no such knight");
    std::optional<KnightInfo_ServerData> knight = context.players.Knight(charUid);
    if (!knight) throw Refusal(ErrorCode::NoKnight, "the player has no such knight");
    return *knight;
}

double StoredStat(RequestContext& context, int charUid, const CharStatData& row) {
    std::vector<KnightStatInfo_ServerData> found =
        PlayerStore::Tables().stats.Select(context.db, charUid, "AND stat_id = ?", {std::int64_t{row.CharStatID}});
    return found.empty() ? row.StatDefValue : found.front().stat_value;
}

// Builds each value afresh from the charts and the player's records instead of adjusting the
// stored one, so running it again does not add anything twice. Training, enhance and set changes
// must be stored before the call, as they are read from the tables, while the promotion step comes
// from the `knight` passed in.
std::vector<KnightStatInfo_ServerData> RecomputeStats(RequestContext& context, const KnightInfo_ServerData& knight) {
    const PlayerTables& t = PlayerStore::Tables();
    const CharStatLocalChart* stats = Get<CharStatLocalChart>(context);
    if (!stats) return {};
    // Each stat's contributions, in the order they are added.
    std::map<int, std::vector<double>> parts;
    // Each level adds the same amount: a StatValue of 5 at training level 12 adds 60. A record
    // whose chart row is gone adds nothing.
    if (const CharTrainingLocalChart* chart = Get<CharTrainingLocalChart>(context))
        for (const KnightTrainingInfo_ServerData& line : t.trainings.Select(context.db, knight.char_uid))
            if (const CharTrainingData* row = chart->GetPlayerTrainingData(line.training_id))
                parts[row->StatID].push_back(row->StatValue * line.training_level);
    if (const CharEnhanceLocalChart* chart = Get<CharEnhanceLocalChart>(context))
        for (const KnightEnhanceInfo_ServerData& line : t.enhances.Select(context.db, knight.char_uid))
            if (const CharEnhanceData* row = chart->GetPlayerEnhanceData(line.enhance_id))
                parts[row->StatID].push_back(row->StatValue * line.enhance_level);
    // Promotion steps add up: at step 3 the rows of steps 1, 2 and 3 all count.
    if (const CharPromoStatLocalChart* chart = Get<CharPromoStatLocalChart>(context))
        for (int step = 1; step <= knight.char_promo_id; ++step)
            if (const std::vector<const CharPromoStatData*>* rows = chart->GetCharPromoStatDatas(step))
                for (const CharPromoStatData* row : *rows) parts[row->StatID].push_back(row->StatValue);
    // Set records are kept by player, not by knight, so the same sets count for whichever of his
    // knights is recomputed.
    if (const EquipSetLocalChart* chart = Get<EquipSetLocalChart>(context))
        for (const EquipCollectionInfo_ServerData& set : t.equipSets.Select(context.db, knight.player_uid))
            if (const EquipSetData* row = chart->GetEquipmentSetData(set.equip_set_type))
                parts[row->EquipSetStatID].push_back(EquipSetStatValueAt(*row, set.equip_set_level));
    AdFreeBuffParts(context, knight.player_uid, parts);

    std::vector<KnightStatInfo_ServerData> changed;
    for (const CharStatData* row : stats->GetPlayerStatList()) {
        const std::vector<double>& own = parts[row->CharStatID];
        double value = SumStat(
            row->StatDefValue, own, [](double part) { return part; }, row);
        // A sum that is not finite falls back to the default, so it is not written to the stored
        // stats.
        if (!std::isfinite(value)) value = row->StatDefValue;
        std::vector<KnightStatInfo_ServerData> before =
            t.stats.Select(context.db, knight.char_uid, "AND stat_id = ?", {std::int64_t{row->CharStatID}});
        // An equal value is neither written nor reported. A stat without a record is written even
        // at its default, and so counts as changed.
        if (!before.empty() && before.front().stat_value == value) continue;
        KnightStatInfo_ServerData stat{knight.char_uid, row->CharStatID, value};
        t.stats.Put(context.db, knight.char_uid, stat);
        changed.push_back(stat);
    }
    return changed;
}

double Pay(RequestContext& context, int playerUid, int itemId, double price) {
    // NaN has to be caught here, because `held < price` is false for it and the payment would go
    // on. A negative price would add to the wallet.
    if (!std::isfinite(price) || price < 0) throw Refusal(ErrorCode::BadValue, "the price is not valid");
    double held = context.players.Amount(playerUid, itemId);
    if (held < price) throw Refusal(ErrorCode::NotEnoughGoods, "the wallet cannot pay the price");
    context.players.SetAmount(playerUid, itemId, held - price);
    // Spending either gem counts towards the quest by the amount paid, and only once the wallet
    // has been charged.
    if (itemId == kFreeGem || itemId == kPaidGem) CountQuest(context, playerUid, QuestSubTypeNameEnum::SpendGem, price);
    return context.players.Amount(playerUid, itemId);
}

void GainExp(RequestContext& context, KnightInfo_ServerData& knight, double exp,
             std::vector<ItemResponseInfo_ServerData>& changed) {
    // Without the level chart the experience is still added and the knight stored; only the climb
    // and its rewards are left out.
    const CharLvLocalChart* levels = Get<CharLvLocalChart>(context);
    double total = knight.char_exp + exp;
    // A total that overflows is held at the largest double, so infinity is not stored.
    knight.char_exp = std::isfinite(total) ? total : std::numeric_limits<double>::max();
    if (levels) {
        // The climb works on the experience held within the current level; the rest of the lifetime
        // total was used up by the levels below.
        const CharLvData* below = levels->GetLevelData(knight.char_level - 1);
        // With 450 lifetime experience and 300 used up by the levels below, 150 is held. When the
        // chart has no row for the level below, the whole total counts.
        double held = knight.char_exp - (below ? below->AccumulatedExp : 0);
        LevelClimb climb = ClimbLevels(levels, knight.char_level, held);
        std::map<int, double> rewards;
        // Every level passed pays, not just the last: a climb from 4 to 7 pays the rows of 5, 6
        // and 7. Rewards of the same item are summed first, so `changed` gets one entry for it.
        for (int level = knight.char_level + 1; level <= climb.level; ++level)
            if (const CharLvData* row = levels->GetLevelData(level); row && row->RewardItemCount > 0)
                rewards[row->RewardItemID] += row->RewardItemCount;
        // Both this count and the loop above need the old level, so char_level is raised only
        // afterwards.
        if (climb.level > knight.char_level)
            CountQuest(context, knight.player_uid, QuestSubTypeNameEnum::CharLevelUp, climb.level - knight.char_level);
        knight.char_level = climb.level;
        for (const auto& [itemId, count] : rewards) {
            double amount = context.players.Amount(knight.player_uid, itemId) + count;
            context.players.SetAmount(knight.player_uid, itemId, amount);
            // Reports the wallet's new total, not the reward; FarmPayout::Pay relies on that.
            changed.push_back({itemId, context.players.Amount(knight.player_uid, itemId)});
        }
    } else {
        base::Warn("server: the level chart is missing; experience raises no level");
    }
    // The larger number wins, so slots already open beyond what the level gives stay open: 5 open
    // against 4 from the chart remains 5.
    if (const SkillSlotLocalChart* slots = Get<SkillSlotLocalChart>(context))
        knight.open_skill_slot_id = std::max(knight.open_skill_slot_id, slots->CheckSlotCount(knight.char_level));
    if (const AllySlotLocalChart* slots = Get<AllySlotLocalChart>(context))
        knight.open_ally_slot_id = std::max(knight.open_ally_slot_id, slots->CheckSlotCount(knight.char_level));
    context.players.PutKnight(knight);
    // The player's own level follows his selected knight, so a climb by another knight leaves it
    // alone. Nothing is written when the two already agree.
    if (std::optional<PlayerInfo_ServerData> player = context.players.Player(knight.player_uid);
        player && player->selected_char_uid == knight.char_uid && player->player_level != knight.char_level) {
        player->player_level = knight.char_level;
        context.players.PutPlayer(*player);
    }
}

}  // namespace server
