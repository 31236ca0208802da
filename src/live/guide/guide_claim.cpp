// The claim of a guide quest's reward, whose reply moves the chain on to the next guide quest.

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/quest_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "live/analytics/third_party_log.h"
#include "live/guide/guide_manager.h"
#include "live/project_review_manager.h"
#include "live/quest/quest_manager.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

namespace {

// Converts an amount to int without leaving the int range, where a plain cast would be undefined.
// 3000000000.0 gives 2147483647, -2.7 gives -2, and infinity or NaN gives 0.
int Saturate(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

/// The first reward of a row (item, else skill, else ally): its id, its count and how much is owned.
struct FirstReward {
    int id = 0;
    int count = 0;
    bool item = false, skill = false, ally = false;

    // Just one kind is taken, so a row with both an item and a skill is reported by its item. An
    // empty count list gives 0. A null or rewardless row leaves all flags false, and Owned() then
    // answers 0.
    explicit FirstReward(const QuestData* row) {
        if (!row) return;
        if (!row->RewardItemIDsList.empty()) {
            item = true;
            id = row->RewardItemIDsList.front();
            count = row->RewardItemCountsList.empty() ? 0 : row->RewardItemCountsList.front();
        } else if (!row->RewardSkillIDsList.empty()) {
            skill = true;
            id = row->RewardSkillIDsList.front();
            count = row->RewardSkillCountsList.empty() ? 0 : row->RewardSkillCountsList.front();
        } else if (!row->RewardAllyIDsList.empty()) {
            ally = true;
            id = row->RewardAllyIDsList.front();
            count = row->RewardAllyCountsList.empty() ? 0 : row->RewardAllyCountsList.front();
        }
    }

    // Reads the managers anew at each call, so one object can be asked before and after the reply
    // is merged. A manager that is not alive counts as 0 owned.
    int Owned() const {
        if (item && PlayerDataManager::isAlive()) return Saturate(PlayerDataManager::Instance()->GetGoodsAmount(id));
        if (skill && SkillDataManager::isAlive()) return SkillDataManager::Instance()->GetPlayerSkillCount(id);
        // Allies are counted by their chart row and not by id, so the table manager and the ally
        // chart are needed as well.
        if (ally && AllyDataManager::isAlive() && TableManager::isAlive()) {
            engine::Ref<TableManager> tables = TableManager::Instance();
            const AllyLocalChart* chart =
                tables->HasTable<AllyLocalChart>() ? tables->GetTableClass<AllyLocalChart>() : nullptr;
            return chart ? AllyDataManager::Instance()->GetPlayerAllyCount(chart->GetAllyData(id)) : 0;
        }
        return 0;
    }
};

}  // namespace

// Finishing the current guide quest claims its reward at once, without a press by the player.
void GuideManager::OnCompleteQuest(QuestInfo& quest) {
    if (IsCurrnetGuide(&quest)) API_Quest_RewardRequest(&quest);
}

// Sends one claim at a time. While a reply is pending, further calls are dropped, so the same
// reward is not requested twice.
void GuideManager::API_Quest_RewardRequest(QuestInfo* quest) {
    if (!quest || m_benQuest_RewardRequest || !quest->IsNeedReward || !OrvServerManager::isAlive()) return;
    m_benQuest_RewardRequest = true;
    // The claimed quest travels with its request: the reply reports that one, whatever is current by then.
    m_claimQuest = quest;
    // The reply may come after the guide is gone, so the callback holds a reference it can test
    // and not a bare this.
    engine::Ref<GuideManager> self(this);
    OrvServerManager::Instance()->API_Quest_RewardRequest(quest->QuestID, [self](QuestRewardResponse reply) {
        if (self) self->API_Quest_RewardResponse(reply);
    });
}

void GuideManager::API_Quest_RewardResponse(const QuestRewardResponse& reply) {
    // Cleared before the error test, because a failed claim must not block the next one.
    // IsNeedReward is still set after an error, so the same quest can be claimed again.
    m_benQuest_RewardRequest = false;
    QuestInfo* const kept = m_claimQuest;
    m_claimQuest = nullptr;
    if (reply.error_code != 0) {
        base::Error("the guide's quest-reward failed with error {}", reply.error_code);
        return;
    }
    HideFocus();
    // Falls back to the current quest when no claimed quest was kept.
    QuestInfo* claimed = kept ? kept : m_currentGuide;
    // The review manager is made on first use: nothing else creates it.
    if (claimed && claimed->QuestSubType == QuestSubTypeNameEnum::ReceiveMail)
        if (engine::Ref<ProjectReviewManager> review = ProjectReviewManager::Instance()) review->ShowReview();
    const FirstReward reward(claimed && m_questLocalChart ? m_questLocalChart->GetQuestData(claimed->QuestID)
                                                          : nullptr);
    // Must be read before the lists below are merged. With 40 gems owned and a reward of 10,
    // before is 40, and after the merge the second reading gives 50; read any later, both would be
    // 50.
    const int before = reward.Owned();

    if (QuestManager::isAlive()) QuestManager::Instance()->RefreshQuestInfo(reply.quest_list);
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        player->SetCurrencyDatas(reply.currency_list);
        player->SetItemDatas(reply.item_list);
    }
    if (SkillDataManager::isAlive()) SkillDataManager::Instance()->RefreshSkillDataInfo(reply.skill_list);
    if (AllyDataManager::isAlive()) AllyDataManager::Instance()->RefreshAllyDataInfo(reply.ally_list);
    // Cleared after the quest list is merged, so that the merge cannot leave the flag set. From
    // here API_Quest_RewardRequest refuses this quest.
    if (claimed) claimed->IsNeedReward = false;

    // The second reading depends on the currency, item, skill and ally merges above being
    // finished.
    const int after = reward.Owned();
    // Without the string manager the key itself serves as the title.
    std::string title = LocalStringManager::isAlive()
                            ? LocalStringManager::Instance()->GetLocalString("Quest_UI_RewardTitle")
                            : std::string("Quest_UI_RewardTitle");
    GlobalContent::ShowGlobalReward(reply.pick_reward_list, reply.pick_skill_reward_list, reply.pick_ally_reward_list,
                                    title);
    // Moves the chain on from the sequence the server reports. A reply without player data passes
    // null, which leaves the guide without a current quest. It comes after the merges, since
    // picking the next quest may check at once whether its mission is already fulfilled.
    SetCompleteGuideID(reply.player ? &*reply.player : nullptr);
    if (reply.player && ThirdPartyLog::isAlive())
        ThirdPartyLog::Instance()->SendGuide_CompletionEvent(reply.player->guide_last_complete_sequence, reward.id,
                                                             before, reward.count, after);
}

}  // namespace Varnholt
