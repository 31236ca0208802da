// Where the rest of the game reaches the tutorial guide.

#include "live/guide/connect_guide.h"

#include "battle/dungeons/dungeon_data_manager.h"
#include "live/guide/guide_manager.h"
#include "live/quest/quest_manager.h"
#include "live/shop/shop_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {

/// Runs `call` on the guide while it exists.
template <class F>
void WithGuide(F&& call) {
    // A link that fires while there is no guide does nothing. The alive test comes before
    // Instance(), so a late call from a quest or shop does not ask for the guide at all.
    if (GuideManager::isAlive()) call(*GuideManager::Instance());
}

}  // namespace

// Installs lambdas that capture nothing and look the guide up at each call, so no link holds a
// pointer that could outlive it. Without a guide nothing is installed, and the managers keep the
// links they had. A second call writes the same links again.
void ConnectGuide() {
    engine::Ref<GuideManager> made = GuideManager::Instance();
    if (!made) return;

    if (engine::Ref<QuestManager> quests = QuestManager::Instance()) {
        QuestLinks& links = quests->links;
        // This is more than a question: DoingGuide may start the current quest, run its fulfilled
        // check and place the marker.
        links.doingGuide = [] { return GuideManager::isAlive() && GuideManager::Instance()->DoingGuide(); };
        // Hands out the guide's own pointer into the quest list, or null when there is no guide or
        // no current quest.
        links.currentGuideQuest = []() -> QuestInfo* {
            return GuideManager::isAlive() ? GuideManager::Instance()->GetCurrentGuideData() : nullptr;
        };
        // The link takes a reference, so the null case of SetCompleteGuideID, which clears the
        // current quest, cannot be reached through here.
        links.setCompleteGuideID = [](const PlayerInfo_ServerData& player) {
            WithGuide([&](GuideManager& guide) { guide.SetCompleteGuideID(&player); });
        };
        links.refreshGuideData = [](QuestInfo& quest) {
            WithGuide([&](GuideManager& guide) { guide.RefreshGuideData(quest); });
        };
        // Any completed quest may be passed; the guide itself drops those that are not its current
        // one.
        links.onCompleteQuest = [](QuestInfo& quest) {
            WithGuide([&](GuideManager& guide) { guide.OnCompleteQuest(quest); });
        };
        links.addGuideCount = [](int count) { WithGuide([&](GuideManager& guide) { guide.AddGuideCount(count); }); };
    }

    if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance()) {
        player->links.checkTrainingGuide = [] {
            WithGuide([](GuideManager& guide) { guide.CheckPlayerTrainingStat(); });
        };
        player->links.checkEnhanceGuide = [] {
            WithGuide([](GuideManager& guide) { guide.CheckPlayerEnhanceStat(); });
        };
        // The kind crosses this link as a plain int and becomes the enum again here, so both sides
        // must use the same numbering.
        player->links.doGuideMission = [](int kind) {
            WithGuide([&](GuideManager& guide) { guide.DoGuideMission(static_cast<QuestSubTypeNameEnum>(kind)); });
        };
    }

    if (engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance()) {
        // Two answers mean that no guide quest is on: 0 when the guide is gone, and the value of
        // Max when it lives without a current quest.
        gacha->links.GetGuideQuestSubTypeNameEnum = [] {
            return GuideManager::isAlive() ? static_cast<int>(GuideManager::Instance()->GetGuideQuestSubTypeNameEnum())
                                           : 0;
        };
        gacha->links.AddGuideCount = [](int count) {
            WithGuide([&](GuideManager& guide) { guide.AddGuideCount(count); });
        };
    }

    if (engine::Ref<DungeonDataManager> farm = DungeonDataManager::Instance())
        farm->links.checkClearFarmStage = [] { WithGuide([](GuideManager& guide) { guide.CheckClearFarmStage(); }); };

    if (engine::Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->links.CheckBuyPackage = [] { WithGuide([](GuideManager& guide) { guide.CheckBuyPackage(); }); };
        shop->links.CheckGetAdBuff = [] { WithGuide([](GuideManager& guide) { guide.CheckGetAdBuff(); }); };
    }

    // The screens' links are a service of the application, reached through the guide obtained at
    // the top.
    GachaDialogLinks& screens = made->App().Service<GachaDialogLinks>();
    screens.DoingGuide = [] { return GuideManager::isAlive() && GuideManager::Instance()->DoingGuide(); };
    screens.GetGuideQuestSubTypeNameEnum = [] {
        return GuideManager::isAlive() ? static_cast<int>(GuideManager::Instance()->GetGuideQuestSubTypeNameEnum()) : 0;
    };
    screens.SetNextGuideInterator = [] { WithGuide([](GuideManager& guide) { guide.SetNextGuideInterator(); }); };
    // The last argument false registers a step whose press leaves the marker where it is.
    screens.ConnectGuideStep = [](engine::GameObject& target, int kind, int step) {
        WithGuide([&](GuideManager& guide) {
            guide.ConnectStep(target, static_cast<QuestSubTypeNameEnum>(kind), step, false);
        });
    };
    // The same registration with true: pressing this control moves the marker to the following
    // step.
    screens.ConnectGuideNextStep = [](engine::GameObject& target, int kind, int step) {
        WithGuide([&](GuideManager& guide) {
            guide.ConnectStep(target, static_cast<QuestSubTypeNameEnum>(kind), step, true);
        });
    };
}

}  // namespace Varnholt
