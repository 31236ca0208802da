// The analytics events that report what a reply paid and gave: combines, dungeon results, offline
// rewards, draws, the shop, mail, the pass and buffs.

#include <algorithm>

#include "live/analytics/fire_base_event_sender.h"

namespace Varnholt {

namespace {

// Turns what a reply paid and gave into named analytics events. Each sender method fills a local
// AnalyticsParameters by chained calls and moves it into Send under the event's name, so nothing
// is kept here between calls. Where the quantities are whole numbers, the four reward lists go
// through RewardLists, which gives them the same keys and order in each event. A draw is the one
// case where a single call can become several events: TakeFront cuts its lists piece by piece
// until no reward is left.
void RewardLists(AnalyticsParameters& parameters, const std::vector<int>& reward_type,
                 const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                 const std::vector<int>& after_quan) {
    parameters.IntList("reward_type", reward_type)
        .IntList("before_quan", before_quan)
        .IntList("reward_quan", reward_quan)
        .IntList("after_quan", after_quan);
}

/// Takes up to `count` values off the front of the list.
std::vector<int> TakeFront(std::vector<int>& list, std::size_t count) {
    // The smaller of the two sizes keeps the end iterator inside the list: asking 10 of a list of
    // 3 takes 3, and an empty list gives an empty result. The cast is there because iterator
    // arithmetic is signed.
    auto end = list.begin() + static_cast<std::ptrdiff_t>(std::min(count, list.size()));
    // The copy has to come before the erase, which invalidates both iterators. After the erase the
    // caller's list starts at the first value not yet taken, so the next call continues from
    // there.
    std::vector<int> taken(list.begin(), end);
    list.erase(list.begin(), end);
    return taken;
}

}  // namespace

// Reports both sides of a combine: used_type, former_quan, used_quan and keep_quan describe what
// was spent, and the four reward lists what came out. The lengths are not compared, so the caller
// has to keep the lists of each side in step.
void FireBaseEventSender::SendLog_Skill_MixEvent(int type, const std::vector<int>& used_type,
                                                 const std::vector<int>& former_quan, const std::vector<int>& used_quan,
                                                 const std::vector<int>& keep_quan, const std::vector<int>& reward_type,
                                                 const std::vector<int>& before_quan,
                                                 const std::vector<int>& reward_quan,
                                                 const std::vector<int>& after_quan) {
    AnalyticsParameters parameters;
    parameters.Int("type", type)
        .IntList("used_type", used_type)
        .IntList("former_quan", former_quan)
        .IntList("used_quan", used_quan)
        .IntList("keep_quan", keep_quan);
    RewardLists(parameters, reward_type, before_quan, reward_quan, after_quan);
    Send("log_skill_mix", std::move(parameters));
}

void FireBaseEventSender::SendLog_Dg_ResultEvent(int idx, int stage, int result, int count, int grade,
                                                 const std::vector<int>& reward_type,
                                                 const std::vector<int>& before_quan,
                                                 const std::vector<int>& reward_quan,
                                                 const std::vector<int>& after_quan, int keep_quan,
                                                 const std::string& rec_now, const std::string& rec_season) {
    AnalyticsParameters parameters;
    // The dungeon is sent as the text that AnalyticsNames::DungeonType gives for idx, not as the
    // number. The grade, result and count go out as plain integers.
    parameters.Text("idx", AnalyticsNames::DungeonType(idx))
        .IntOrAbsent("stage", stage)
        .Int("result", result)
        .Int("count", count)
        .Int("grade", grade);
    RewardLists(parameters, reward_type, before_quan, reward_quan, after_quan);
    // This keep_quan is a single number that belongs to the run as a whole, unlike the list of the
    // same name in log_skill_mix. The two records are already text and are passed on unchanged.
    parameters.Int("keep_quan", keep_quan).Text("rec_now", rec_now).Text("rec_season", rec_season);
    Send("log_dg_result", std::move(parameters));
}

void FireBaseEventSender::SendLog_OfflineEvent(int skip_flag, int count, const std::vector<int>& reward_type,
                                               const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                               const std::vector<int>& after_quan) {
    AnalyticsParameters parameters;
    // Only skip_flag goes through the absent-aware call; count is written as it stands, zero
    // included.
    parameters.IntOrAbsent("skip_flag", skip_flag).Int("count", count);
    RewardLists(parameters, reward_type, before_quan, reward_quan, after_quan);
    Send("log_offline", std::move(parameters));
}

// The lists are taken by value because the loop eats them from the front; the caller's own vectors
// stay as they were unless it moves them in.
void FireBaseEventSender::SendLog_GachaEvent(int type, int gacha_lv, const std::string& instance, int count,
                                             int skip_flag, int used_type, std::vector<int> reward_type,
                                             double former_quan, double used_quan, double keep_quan,
                                             std::vector<int> before_quan, std::vector<int> reward_quan,
                                             std::vector<int> after_quan) {
    // A large draw is cut into events of ten rewards; the four lists advance together, and the draw's
    // count and cost go with the first event only.
    bool first = true;
    // Only reward_type decides how many events go out. With ten per event, 23 rewards make three
    // events of 10, 10 and 3, and a draw without rewards sends nothing, not even its count or
    // cost.
    while (!reward_type.empty()) {
        AnalyticsParameters parameters;
        // These three are repeated in each event, so that the later parts of a cut draw can still
        // be matched to their kind, level and instance.
        parameters.Text("type", AnalyticsNames::GachaType(type)).Int("gacha_lv", gacha_lv).Text("instance", instance);
        if (first) {
            parameters.Int("count", count).IntOrAbsent("skip_flag", skip_flag);
            // The cost is written only for a skip_flag of 0. With a skip_flag of 1 the first event
            // has the count but no used_type and none of the three cost quantities.
            if (skip_flag == 0)
                parameters.Int("used_type", used_type)
                    .Number("former_quan", former_quan)
                    .Number("used_quan", used_quan)
                    .Number("keep_quan", keep_quan);
        }
        // Each call shortens a different list, so the order in which the arguments are evaluated
        // does not matter. Taking from reward_type is also what ends the loop, which needs
        // kGachaRewardsPerEvent to be above zero. A companion list that runs out early gives an
        // empty list from then on.
        RewardLists(parameters, TakeFront(reward_type, kGachaRewardsPerEvent),
                    TakeFront(before_quan, kGachaRewardsPerEvent), TakeFront(reward_quan, kGachaRewardsPerEvent),
                    TakeFront(after_quan, kGachaRewardsPerEvent));
        Send("log_gacha", std::move(parameters));
        first = false;
    }
}

void FireBaseEventSender::SendLog_Gacha_BonusEvent(int gacha_lv, int type, const std::vector<int>& reward_type,
                                                   const std::vector<int>& before_quan,
                                                   const std::vector<int>& reward_quan,
                                                   const std::vector<int>& after_quan) {
    AnalyticsParameters parameters;
    // The slot is the fixed text "1". Unlike a draw, the bonus is sent as one event however many
    // rewards it has.
    parameters.Int("gacha_lv", gacha_lv).Text("slot", "1").Text("type", AnalyticsNames::GachaType(type));
    RewardLists(parameters, reward_type, before_quan, reward_quan, after_quan);
    Send("log_gacha_bonus", std::move(parameters));
}

void FireBaseEventSender::SendLog_ShopEvent(int skip_flag, int used_type, int former_quan, int used_quan, int keep_quan,
                                            int reward_type) {
    AnalyticsParameters parameters;
    // The count is the fixed text "1", not an integer, since the method takes no count. All the
    // other values go through IntOrAbsent, so each of them may be missing from the event.
    parameters.Text("count", "1")
        .IntOrAbsent("skip_flag", skip_flag)
        .IntOrAbsent("used_type", used_type)
        .IntOrAbsent("former_quan", former_quan)
        .IntOrAbsent("used_quan", used_quan)
        .IntOrAbsent("keep_quan", keep_quan)
        .IntOrAbsent("reward_type", reward_type);
    Send("log_shop", std::move(parameters));
}

void FireBaseEventSender::SendLog_Shop_IapEvent(const std::string& shop_id, const std::string& shop_price,
                                                const std::string& place) {
    AnalyticsParameters parameters;
    // The price stays the text the caller passed; it is neither parsed nor rounded here.
    parameters.Text("shop_id", shop_id).Text("shop_price", shop_price).Text("place", place);
    Send("log_shop_iap", std::move(parameters));
}

void FireBaseEventSender::SendLog_MailEvent(int type, const std::vector<std::string>& message,
                                            const std::vector<int>& reward_type, const std::vector<double>& before_quan,
                                            const std::vector<double>& reward_quan,
                                            const std::vector<double>& after_quan) {
    AnalyticsParameters parameters;
    // The quantities are doubles here, so they use NumberList under the same four keys;
    // RewardLists takes only int lists and cannot be used.
    parameters.Int("type", type)
        .TextList("message", message)
        .IntList("reward_type", reward_type)
        .NumberList("before_quan", before_quan)
        .NumberList("reward_quan", reward_quan)
        .NumberList("after_quan", after_quan);
    Send("log_mail", std::move(parameters));
}

void FireBaseEventSender::SendLog_PassEvent(int idx, const std::vector<int>& type, int skip_flag,
                                            const std::vector<int>& stage, const std::vector<int>& reward_type,
                                            const std::vector<int>& before_quan, const std::vector<int>& reward_quan,
                                            const std::vector<int>& after_quan) {
    AnalyticsParameters parameters;
    // Here type and stage are lists, so one event can cover several pass steps claimed together,
    // while idx and skip_flag hold for the whole claim.
    parameters.Int("idx", idx).IntList("type", type).IntOrAbsent("skip_flag", skip_flag).IntList("stage", stage);
    RewardLists(parameters, reward_type, before_quan, reward_quan, after_quan);
    Send("log_pass", std::move(parameters));
}

void FireBaseEventSender::SendLog_BuffEvent(int type, int skip_flag) {
    AnalyticsParameters parameters;
    // Here skip_flag is written with Int, not IntOrAbsent as in the other events, so the value is
    // passed on whatever it is.
    parameters.Int("type", type).Int("skip_flag", skip_flag);
    Send("log_buff", std::move(parameters));
}

}  // namespace Varnholt
