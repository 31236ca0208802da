// Quests: the whole list, the client's own progress (play minutes and guide missions) and reward claims.
// A repeat claim pays once for each whole goal reached and keeps the rest; a daily or weekly claim pays once
// a period; a guide claim pays the next step of the guide only.

#include <climits>
#include <cmath>

#include "data/charts/item_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/need_chart.h"
#include "server/rules/owned_entries.h"
#include "server/rules/player_views.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// At most a day of play minutes in one report, and guide progress no larger than this.
constexpr double kMostMinutes = 24 * 60;
// This bounds the count added by one report, not the stored total, which Proceed caps separately
// at 1e15.
constexpr double kMostGuideCount = 1e6;
/// The client's play clock may run a little ahead of the server's.
constexpr double kMinutesAhead = 6;

// Turns a quest id from a request into its chart row. An unknown id and a row whose type is the
// enum's zero value are refused alike, so callers can branch on the type without checking for an
// unset one.
const QuestData& Row(RequestContext& context, int questId) {
    const QuestData* row = Need<QuestLocalChart>(context, "quest").GetQuestData(questId);
    if (!row || row->QuestTypeNameEnum == QuestTypeNameEnum{}) throw Refusal(ErrorCode::BadValue, "no such quest");
    return *row;
}

QuestGetAllResponse GetAll(const QuestGetAllRequest& request, RequestContext& context) {
    // The roll has to come before the read, so that the list sent is the one the roll leaves
    // behind.
    RollQuests(context, request.player_uid);
    QuestGetAllResponse reply;
    reply.quest_list = PlayerStore::Tables().quests.Select(context.db, request.player_uid);
    ChangedQuests(context, request.player_uid);  // all of them have just been sent
    return reply;
}

// Adds progress that the client reports itself: guide steps of any subtype, and playtime quests of
// the other types. All checks come before the record is changed, and a refused report is dropped
// whole rather than clipped to its bound.
QuestProceedResponse Proceed(const QuestProceedRequest& request, RequestContext& context) {
    const QuestData& row = Row(context, request.quest_id);
    double add = request.quest_add_count;
    // The finite test is needed because NaN compares false with everything: it would pass both
    // this sign check and the upper bounds below and then spoil the stored count.
    if (!std::isfinite(add) || add <= 0) throw Refusal(ErrorCode::BadValue, "the count must be positive");
    // A guide step with the playtime subtype counts as a guide step here, so it gets the larger
    // guide bound and skips the check against the day's minutes.
    bool playtime =
        row.QuestSubTypeNameEnum == QuestSubTypeNameEnum::Playtime && row.QuestTypeNameEnum != QuestTypeNameEnum::Guide;
    if (!playtime && row.QuestTypeNameEnum != QuestTypeNameEnum::Guide)
        throw Refusal(ErrorCode::BadValue, "the server counts this quest itself");
    // A playtime report may add up to 1440 minutes, a guide report up to 1,000,000.
    if (add > (playtime ? kMostMinutes : kMostGuideCount)) throw Refusal(ErrorCode::BadValue, "the count is too large");

    QuestInfo_ServerData record = QuestRecord(context, request.player_uid, row);
    // Only daily playtime is measured against the clock; playtime quests of other types have just
    // the bound on a single report.
    if (playtime && row.QuestTypeNameEnum == QuestTypeNameEnum::Daily) {
        // Today's minutes can't outgrow the day.
        double today = (context.now - context.clock.DayStart(context.now)) / 60 + kMinutesAhead;
        // An hour after the day's start the limit is 60 + 6 = 66 minutes. With 50 stored, a report
        // of 16 just fits and one of 20 is refused.
        if (record.quest_count + add > today) throw Refusal(ErrorCode::BadValue, "more minutes than the day has held");
    }
    // A guide step already claimed keeps its count; a late report changes nothing.
    if (row.QuestTypeNameEnum != QuestTypeNameEnum::Guide || record.quest_daily_reward_timestamp <= 0) {
        // The ceiling keeps the total where a double still holds every whole number exactly, so
        // small additions are not lost to rounding.
        record.quest_count = std::min(record.quest_count + add, 1e15);
        PutQuest(context, record);
    }
    // The reply is filled even when a late guide report stored nothing, so the client gets an
    // ordinary answer and not an error.
    QuestProceedResponse reply;
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// The guide step after the last one claimed: the smallest sequence above it.
int NextGuideSequence(RequestContext& context, int last) {
    // INT_MAX stands for no further step. It survives the loop when nothing lies above the last
    // claim, and then the comparison in ClaimTimes fails for a row with any smaller sequence.
    int next = INT_MAX;
    // The whole list is searched, so neither its order nor gaps matter: with sequences 30, 10 and
    // 20 and a last claim of 10, the result is 20.
    for (const QuestData* guide : Need<QuestLocalChart>(context).GetGuideQuestDatas_List())
        if (guide->Sequence > last) next = std::min(next, guide->Sequence);
    return next;
}

/// How many times the claim pays; refused when it pays nothing.
int ClaimTimes(RequestContext& context, const QuestData& row, const QuestInfo_ServerData& record, int guideLast) {
    // This must come first: a goal of zero would count as reached with no progress, and the repeat
    // branch below would divide by it.
    if (row.QuestCount <= 0) throw Refusal(ErrorCode::BadValue, "the quest has no goal");
    if (record.quest_count < row.QuestCount) throw Refusal(ErrorCode::NothingToClaim, "the goal is not reached");
    // Repeat quests return before the timestamp test, because their limit is the count itself: 25
    // progress towards a goal of 10 pays twice. The cap of a million also keeps the conversion to
    // int in range.
    if (row.QuestTypeNameEnum == QuestTypeNameEnum::Repeat)
        return static_cast<int>(std::min(std::floor(record.quest_count / row.QuestCount), 1e6));
    // Reward sets this timestamp on every claim except a repeat one, so a second claim stops here
    // for as long as the mark stands.
    if (record.quest_daily_reward_timestamp > 0) throw Refusal(ErrorCode::NothingToClaim, "the reward was taken");
    // Reaching the goal is not enough for a guide step; it must also be the one right after the
    // player's last claimed sequence, or rewards could be taken out of order.
    if (row.QuestTypeNameEnum == QuestTypeNameEnum::Guide && row.Sequence != NextGuideSequence(context, guideLast))
        throw Refusal(ErrorCode::BadValue, "the guide goes one step at a time");
    return 1;
}

// Pays the row's items, skills and allies, each multiplied by the number of claims. Every grant is
// reported twice: the resulting entry or total in one list, and the amount just gained in the
// matching pick list.
void PayRewards(RequestContext& context, int playerUid, const QuestData& row, int times, QuestRewardResponse& reply) {
    // Ids and counts are parallel lists that may differ in length. A missing count reads as 0, and
    // the loops then skip that reward.
    auto at = [](const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; };
    for (std::size_t i = 0; i < row.RewardItemIDsList.size(); ++i) {
        int id = row.RewardItemIDsList[i];
        // The cast comes before the multiplication, so a large count times many claims can't
        // overflow an int.
        double amount = static_cast<double>(at(row.RewardItemCountsList, i)) * times;
        if (id == 0 || amount <= 0) continue;
        double total = GainItem(context, playerUid, id, amount);
        // The total goes to just one of two lists, depending on whether the content treats the id
        // as a currency.
        if (IsCurrency(context.content, id))
            reply.currency_list.push_back({playerUid, id, total});
        else
            reply.item_list.push_back({id, total});
        reply.pick_reward_list.push_back({id, amount});
    }
    for (std::size_t i = 0; i < row.RewardSkillIDsList.size(); ++i) {
        int id = row.RewardSkillIDsList[i];
        // With at most a million claims the product fits easily in 64 bits; it is brought down to
        // int range only for the grant itself.
        long long count = static_cast<long long>(at(row.RewardSkillCountsList, i)) * times;
        if (id == 0 || count <= 0) continue;
        reply.skill_list.push_back(
            GainSkill(context, playerUid, id, static_cast<int>(std::min<long long>(count, INT_MAX))));
        reply.pick_skill_reward_list.push_back({id, static_cast<double>(count), 0});
    }
    // Allies follow the same steps as skills, with their own lists and grant call.
    for (std::size_t i = 0; i < row.RewardAllyIDsList.size(); ++i) {
        int id = row.RewardAllyIDsList[i];
        long long count = static_cast<long long>(at(row.RewardAllyCountsList, i)) * times;
        if (id == 0 || count <= 0) continue;
        reply.ally_list.push_back(
            GainAlly(context, playerUid, id, static_cast<int>(std::min<long long>(count, INT_MAX))));
        reply.pick_ally_reward_list.push_back({id, static_cast<double>(count), 0});
    }
}

// Claims a quest's reward. The claim is checked, the record is marked or reduced and stored, the
// goods are paid, and only then are the follow-on effects applied: guide position or completion
// counters.
QuestRewardResponse Reward(const QuestRewardRequest& request, RequestContext& context) {
    const QuestData& row = Row(context, request.quest_id);
    std::optional<PlayerInfo_ServerData> player = context.players.Player(request.player_uid);
    if (!player) throw Refusal(ErrorCode::NoAccount, "the player does not exist");
    QuestInfo_ServerData record = QuestRecord(context, request.player_uid, row);
    // Throws when nothing can be paid, so the code below can count on times being at least 1.
    int times = ClaimTimes(context, row, record, player->guide_last_complete_sequence);

    if (row.QuestTypeNameEnum == QuestTypeNameEnum::Repeat) {
        // The used count moves aside; what is left over counts on towards the next claim.
        double used = static_cast<double>(times) * row.QuestCount;
        // For example, 25 progress towards a goal of 10 gives 2 claims: 20 is used, 5 stays, and
        // the 20 is added to the except count.
        record.quest_count -= used;
        record.quest_except_count = std::min(record.quest_except_count + used, 1e15);
    } else {
        // The count itself stays as it is; this mark alone stops a second claim, and for a guide
        // step it also makes Proceed ignore later reports.
        record.quest_daily_reward_timestamp = context.now;
    }
    PutQuest(context, record);
    QuestRewardResponse reply;
    PayRewards(context, request.player_uid, row, times, reply);
    if (row.QuestTypeNameEnum == QuestTypeNameEnum::Guide) {
        // The next claim looks for the smallest sequence above this value, so storing it is what
        // opens the following step.
        player->guide_last_complete_sequence = row.Sequence;
        context.players.PutPlayer(*player);
    } else if (row.QuestTypeNameEnum == QuestTypeNameEnum::Daily &&
               row.QuestSubTypeNameEnum != QuestSubTypeNameEnum::DailyQuestComplete) {
        // A claimed daily quest advances the quests that count daily completions. Those counting
        // quests are left out themselves, or claiming one would add to its own kind of progress.
        // The weekly branch works the same way.
        CountQuest(context, request.player_uid, QuestSubTypeNameEnum::DailyQuestComplete, 1);
    } else if (row.QuestTypeNameEnum == QuestTypeNameEnum::Weekly &&
               row.QuestSubTypeNameEnum != QuestSubTypeNameEnum::WeeklyQuestComplete) {
        CountQuest(context, request.player_uid, QuestSubTypeNameEnum::WeeklyQuestComplete, 1);
    }
    reply.player = player;
    // Collected last, so that the changes made by the completion counters above are included along
    // with the claimed quest.
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

}  // namespace

// Binds each quest path to its handler and its request and reply types; all of them require the
// bearer access level.
void AddQuestArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Quest_Get_All),
               TypedRoute<QuestGetAllRequest, QuestGetAllResponse>(Access::Bearer, GetAll));
    routes.Add(std::string(EndpointPaths::API_Quest_Proceed),
               TypedRoute<QuestProceedRequest, QuestProceedResponse>(Access::Bearer, Proceed));
    routes.Add(std::string(EndpointPaths::API_Quest_Reward),
               TypedRoute<QuestRewardRequest, QuestRewardResponse>(Access::Bearer, Reward));
}

}  // namespace server
