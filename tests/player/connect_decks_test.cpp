// The decks connected to the player's state: the wallet's level-up check reads the decks' open slot
// counts and hands them the knight record that opens more, the parties see the ally page, and only an
// owned skill is placed.

#include "player/decks/connect_decks.h"

#include <string>
#include <vector>

#include "live/analytics/third_party_log.h"
#include "sdk/reporting/analytics_service.h"

#include "player/ally/ally_data_manager.h"
#include "player/deck_fixture.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt::test {
namespace {

using ConnectDecksTest = DeckFixture;

TEST_F(ConnectDecksTest, TheWalletOpensTheDecksSlotsThroughItsLinks) {
    storage->CreateSkillPages(2, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
    storage->RefreshSkillSlot({});
    storage->CreateAllyPages(1, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
    storage->RefreshAllySlot({});
    SkillSlotManager::Instance()->InitializeSkillSlot();
    AllySlotManager::Instance()->InitializeAllySlot();
    ConnectDecks();

    PlayerStateLinks& links = PlayerDataManager::Instance()->links;
    ASSERT_TRUE(links.openSkillSlotCount && links.openAllySlotCount && links.openNewSkillSlot && links.openNewAllySlot);
    EXPECT_EQ(links.openSkillSlotCount(), 2);
    EXPECT_EQ(links.openAllySlotCount(), 1);
    KnightInfo_ServerData knight;
    knight.open_skill_slot_id = 3;
    knight.open_ally_slot_id = 2;
    links.openNewSkillSlot(knight);
    links.openNewAllySlot(knight);
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(3)->CurrSlotState, SlotState::OpenSlot);
    EXPECT_EQ(AllySlotManager::Instance()->FindSlot(2)->CurrSlotState, SlotState::OpenSlot);
    EXPECT_EQ(links.openSkillSlotCount(), 3);
    EXPECT_EQ(links.defaultSkill(), Skill(100));

    std::optional<std::vector<int>> page = AllyDataManager::Instance()->currentAllyPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, (std::vector<int>{0, 0})) << "the parties see the ally deck's current page";

    SkillDataManager::Instance()->RefreshSkillDataInfo({{kPlayer, 1, 1, 1}});
    SkillSlotManager::Instance()->ChangeSlotSkill(1, Skill(1));
    SkillSlotManager::Instance()->ChangeSlotSkill(2, Skill(2));
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(1)->SkillData, Skill(1)) << "an owned skill is placed";
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(2)->SkillData, nullptr) << "one not owned is not";
}

class EventNames final : public AnalyticsService {
public:
    explicit EventNames(std::vector<std::string>& names) : m_names(names) {}
    void SetUserId(const std::string&) override {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>&) override {
        m_names.emplace_back(name);
    }

private:
    std::vector<std::string>& m_names;
};

TEST_F(ConnectDecksTest, PromotionAndSkillCombineRepliesReachAnalytics) {
    std::vector<std::string> names;
    ThirdPartyLog::SetServiceFactories(
        *app, [&names](engine::Application&) { return std::make_unique<EventNames>(names); }, {});
    ThirdPartyLog::Instance();
    ConnectDecks();

    PlayerStateLinks& wallet = PlayerDataManager::Instance()->links;
    CollectionLinks& skills = SkillDataManager::Instance()->links;
    ASSERT_TRUE(wallet.sendPromoLog && skills.sendSkillMixLog);
    wallet.sendPromoLog(107, 50, 20, 30);
    skills.sendSkillMixLog(SkillMixLog{});
    EXPECT_EQ(names, (std::vector<std::string>{"log_char_promo", "log_skill_mix"}));
}

}  // namespace
}  // namespace Varnholt::test
