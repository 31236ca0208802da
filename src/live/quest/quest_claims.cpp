// Quest claims and what the quest dialog shows of a quest's reward, and the shortcuts to other dialogs.

#include <cmath>

#include "app/messages/content_messages.h"
#include "app/util/number_text.h"
#include "base/log.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "live/analytics/third_party_log.h"
#include "live/quest/quest_manager.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/framework/content_dialog_opener.h"
#include "ui/global/global_content.h"

namespace Varnholt {

namespace {

// Claims a quest's reward from the server and works out the icon, amount and text the dialog shows
// for it. Claims go out one at a time, and a reply is spread over the quests, the player's goods,
// skills and allies before the completion is reported and the reward shown. The display methods
// start from the quest's chart row and return an empty value when that row is absent. For the icon
// and the report, items come before skills and skills before allies, and only the first entry
// counts.
template <class T>
const T* Table() {
    if (!TableManager::isAlive()) return nullptr;
    engine::Ref<TableManager> tables = TableManager::Instance();
    return tables->HasTable<T>() ? tables->GetTableClass<T>() : nullptr;
}

// A row that is not null also proves that the quest is not null, which is why callers test the row
// alone before they read the quest.
const QuestData* Row(const QuestInfo* quest) {
    const QuestLocalChart* chart = Table<QuestLocalChart>();
    return quest && chart ? chart->GetQuestData(quest->QuestID) : nullptr;
}

/// The first reward's id and how much of it the player holds, for the completion report.
struct Held {
    int id = 0;
    int amount = 0;
};

// Clamps before the cast, since casting a double beyond the int range is undefined: 2.9 gives 2,
// 3e9 gives 2147483647, and infinity or NaN gives 0.
int Saturate(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// Called before and after a claim's reply is applied; the choice of reward depends on the chart
// row alone, so both calls measure the same thing. The id is kept with amount 0 when the manager
// that holds the goods is gone.
Held FirstRewardHeld(const QuestData& row) {
    if (!row.RewardItemIDsList.empty()) {
        int id = row.RewardItemIDsList.front();
        double amount = PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetGoodsAmount(id) : 0;
        return {id, Saturate(amount)};
    }
    if (!row.RewardSkillIDsList.empty()) {
        int id = row.RewardSkillIDsList.front();
        return {id, SkillDataManager::isAlive() ? SkillDataManager::Instance()->GetPlayerSkillCount(id) : 0};
    }
    if (!row.RewardAllyIDsList.empty()) {
        int id = row.RewardAllyIDsList.front();
        const AllyData* ally = Table<AllyLocalChart>() ? Table<AllyLocalChart>()->GetAllyData(id) : nullptr;
        return {id, AllyDataManager::isAlive() && ally ? AllyDataManager::Instance()->GetPlayerAllyCount(ally) : 0};
    }
    return {};
}

}  // namespace

// How many times the goal is met: a repeat quest at 25 with a goal of 10 counts 2, and any other
// type counts 1. A repeat goal of 0 or less gives 0 and avoids the division.
int QuestManager::CompletionCount(const QuestInfo& quest) {
    if (quest.QuestType != QuestTypeNameEnum::Repeat) return 1;
    if (quest.NeedCount <= 0) return 0;
    return Saturate(quest.CurrentCount / quest.NeedCount);
}

// The first list that is not empty decides: if its item, skill or ally cannot be found, the result
// is null and the later lists are not tried.
ChartSpritePtr QuestManager::GetQuestRewardIcon(const QuestInfo* quest) const {
    const QuestData* row = Row(quest);
    if (!row) return nullptr;
    if (!row->RewardItemIDsList.empty()) {
        const ItemLocalChart* items = Table<ItemLocalChart>();
        return items ? items->GetItemSprite(row->RewardItemIDsList.front()) : nullptr;
    }
    if (!row->RewardSkillIDsList.empty()) {
        const SkillLocalChart* skills = Table<SkillLocalChart>();
        const SkillData* skill = skills ? skills->GetSkillData(row->RewardSkillIDsList.front()) : nullptr;
        return skill ? skill->SkillSprite : nullptr;
    }
    if (!row->RewardAllyIDsList.empty()) {
        const AllyLocalChart* allies = Table<AllyLocalChart>();
        const AllyData* ally = allies ? allies->GetAllyData(row->RewardAllyIDsList.front()) : nullptr;
        return ally ? ally->AllyIconSprite : nullptr;
    }
    return nullptr;
}

// With a chart amount of 50, a goal of 10 and a count of 25, two goals are met and the result is
// 100; a count below the goal gives the plain 50. The product is taken in double and clamped, so
// it cannot overflow an int.
int QuestManager::GetQuestRewardAmount(const QuestInfo* quest) const {
    const QuestData* row = Row(quest);
    if (!row) return 0;
    int amount = !row->RewardItemCountsList.empty()    ? row->RewardItemCountsList.front()
                 : !row->RewardSkillCountsList.empty() ? row->RewardSkillCountsList.front()
                 : !row->RewardAllyCountsList.empty()  ? row->RewardAllyCountsList.front()
                                                       : 0;
    // A repeat quest that reached its goal several times shows the multiple; a goal of 0 never divides.
    if (quest->NeedCount > 0 && quest->CurrentCount >= quest->NeedCount)
        return Saturate(static_cast<double>(amount) * std::trunc(std::trunc(quest->CurrentCount) / quest->NeedCount));
    return amount;
}

// Only item rewards get the icon form, as it needs the item's sort type; skills and allies show
// the bare number. An item missing from its table gives an empty text.
std::string QuestManager::GetQuestRewardAmount_Text(const QuestInfo* quest) const {
    const QuestData* row = Row(quest);
    if (!row) return {};
    int amount = GetQuestRewardAmount(quest);
    if (row->RewardItemIDsList.empty()) return std::to_string(amount);
    const ItemLocalChart* items = Table<ItemLocalChart>();
    const ItemData* item = items ? items->GetItemData(row->RewardItemIDsList.front()) : nullptr;
    return item ? Util::GetIconAmountText(item->ItemSortTypeEnum, amount) : std::string();
}

std::string QuestManager::GetQuestSubNameLocalID(const QuestInfo* quest) const {
    const QuestData* row = Row(quest);
    return row ? row->QuestName : std::string();
}

void QuestManager::GoShortCutDialog(const QuestInfo* quest) {
    if (IsNoneShortCut(quest) || quest->QuestType == QuestTypeNameEnum::Guide) return;
    // Opened as the menu opens it, with its back-key close: else the back key would pass the dialog by, and
    // its own close button would take the quest list's entry.
    ShowContentDialog(quest->ShortCut);
}

void QuestManager::API_Quest_RewardRequest(QuestInfo* quest) {
    // Only a reached and unclaimed quest passes, and the flag drops further presses while a reply
    // is pending.
    if (!quest || m_benQuest_RewardRequest || !quest->IsNeedReward) return;
    // A guide quest is handed to the link's handler without a server request, so the pending flag
    // stays untouched.
    if (quest->QuestType == QuestTypeNameEnum::Guide) {
        if (links.onCompleteQuest) links.onCompleteQuest(*quest);
        return;
    }
    if (!OrvServerManager::isAlive()) return;
    m_logQuestInfo = quest;
    m_benQuest_RewardRequest = true;
    engine::Ref<QuestManager> self(this);
    const int id = quest->QuestID;
    // The claimed quest travels with its request, so a reply always reports the quest it was sent for.
    OrvServerManager::Instance()->API_Quest_RewardRequest(id, [self, id](QuestRewardResponse reply) {
        if (self) self->API_Quest_RewardResponse(reply, id);
    });
}

void QuestManager::API_Quest_RewardResponse(const QuestRewardResponse& reply, int questId) {
    m_benQuest_RewardRequest = false;
    m_logQuestInfo = nullptr;
    // A failed claim returns before anything is merged, so the quest keeps its IsNeedReward and
    // can be claimed again.
    if (reply.error_code != 0) {
        base::Error("quest-reward failed with error {}", reply.error_code);
        return;
    }
    QuestInfo* quest = GetQuest(questId);
    const QuestData* row = Row(quest);
    // Count and holdings are read ahead of the merges below, which overwrite CurrentCount and the
    // player's amounts; read later, the report would show no gain.
    m_logQuestCount = quest ? CompletionCount(*quest) : 1;
    const Held before = row ? FirstRewardHeld(*row) : Held{};

    RefreshQuestInfo(reply.quest_list);
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        player->SetCurrencyDatas(reply.currency_list);
        player->SetItemDatas(reply.item_list);
    }
    if (SkillDataManager::isAlive()) SkillDataManager::Instance()->RefreshSkillDataInfo(reply.skill_list);
    if (AllyDataManager::isAlive()) AllyDataManager::Instance()->RefreshAllyDataInfo(reply.ally_list);

    // The second reading gives the gain by difference: 100 held before and 150 after reports 50.
    if (row && ThirdPartyLog::isAlive()) {
        const Held after = FirstRewardHeld(*row);
        ThirdPartyLog::Instance()->SenMission_CompletionEvent(row->QuestType, row->QuestID, m_logQuestCount, before.id,
                                                              before.amount, after.amount - before.amount,
                                                              after.amount);
    }
    std::string title = LocalStringManager::isAlive()
                            ? LocalStringManager::Instance()->GetLocalString("Quest_UI_RewardTitle")
                            : std::string("Quest_UI_RewardTitle");
    GlobalContent::ShowGlobalReward(reply.pick_reward_list, reply.pick_skill_reward_list, reply.pick_ally_reward_list,
                                    title);
}

}  // namespace Varnholt
