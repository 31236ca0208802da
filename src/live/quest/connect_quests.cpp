// The player state's reply handlers hand their quest lists to the quest manager.

#include "live/quest/connect_quests.h"

#include "live/quest/quest_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

void ConnectQuests() {
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!player) return;
    player->links.refreshQuests = [](const std::vector<QuestInfo_ServerData>& quests) {
        if (engine::Ref<QuestManager> manager = QuestManager::Instance()) manager->RefreshQuestInfo(quests);
    };
}

}  // namespace Varnholt
