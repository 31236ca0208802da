// The decks connected to the player's state: the wallet's level-up check reads the decks' open slot
// counts and hands them the knight record that opens more, the parties see the ally page, and only an
// owned skill is placed. The promotion and the skill combine reach analytics through the links it sets.

#include "player/decks/connect_decks.h"

#include <memory>
#include <string>
#include <vector>

#include "live/analytics/third_party_log.h"

#include "player/ally/ally_data_manager.h"
#include "player/deck_fixture.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "sdk/reporting/analytics_service.h"

namespace Varnholt::test {
namespace {

using ConnectDecksTest = DeckFixture;

// The pages are created first, then filled from an empty server list, and the slot managers read
// them before the decks are connected. The starting counts, 2 skill slots and 1 ally slot, are the
// numbers passed when the pages are created.
TEST_F(ConnectDecksTest, TheWalletOpensTheDecksSlotsThroughItsLinks) {
    storage->CreateSkillPages(2, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
    storage->RefreshSkillSlot({});
    storage->CreateAllyPages(1, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
    storage->RefreshAllySlot({});
    SkillSlotManager::Instance()->InitializeSkillSlot();
    AllySlotManager::Instance()->InitializeAllySlot();
    ConnectDecks();

    PlayerStateLinks& links = PlayerDataManager::Instance()->links;
    // The calls below go straight through these links, so the test stops here if one of them was
    // not set.
    ASSERT_TRUE(links.openSkillSlotCount && links.openAllySlotCount && links.openNewSkillSlot && links.openNewAllySlot);
    EXPECT_EQ(links.openSkillSlotCount(), 2);
    EXPECT_EQ(links.openAllySlotCount(), 1);
    // Each number is one above the current count, so exactly one more slot opens in either deck:
    // the third for skills and the second for allies.
    KnightInfo_ServerData knight;
    knight.open_skill_slot_id = 3;
    knight.open_ally_slot_id = 2;
    links.openNewSkillSlot(knight);
    links.openNewAllySlot(knight);
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(3)->CurrSlotState, SlotState::OpenSlot);
    EXPECT_EQ(AllySlotManager::Instance()->FindSlot(2)->CurrSlotState, SlotState::OpenSlot);
    // The count is asked for again through the link, which shows that it follows the deck and was
    // not fixed at 2 when the links were set.
    EXPECT_EQ(links.openSkillSlotCount(), 3);
    EXPECT_EQ(links.defaultSkill(), Skill(100));

    std::optional<std::vector<int>> page = AllyDataManager::Instance()->currentAllyPage();
    ASSERT_TRUE(page);
    // The page has two entries because the second ally slot has just opened; 0 stands for a slot
    // with no ally in it.
    EXPECT_EQ(*page, (std::vector<int>{0, 0})) << "the parties see the ally deck's current page";

    // Only skill 1 becomes owned. Skill 2 is also a knight's active skill in the chart and slot 2
    // is open, so ownership is what keeps it out.
    SkillDataManager::Instance()->RefreshSkillDataInfo({{kPlayer, 1, 1, 1}});
    SkillSlotManager::Instance()->ChangeSlotSkill(1, Skill(1));
    SkillSlotManager::Instance()->ChangeSlotSkill(2, Skill(2));
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(1)->SkillData, Skill(1)) << "an owned skill is placed";
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(2)->SkillData, nullptr) << "one not owned is not";
}

/// Remembers each event's name and parameter values.
class RecordingAnalytics final : public AnalyticsService {
public:
    // The events go into the test's own list, since the service itself is handed over to the app
    // and is out of the test's reach.
    explicit RecordingAnalytics(std::vector<std::string>& sent) : m_sent(sent) {}
    void SetUserId(const std::string&) override {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line(name);
        // A parameter without a value is written as its name and a bare equals sign, so it still
        // shows up in the line.
        for (const AnalyticsParameter& p : parameters) line += " " + p.name + "=" + p.value.value_or("");
        m_sent.push_back(line);
    }

private:
    std::vector<std::string>& m_sent;
};

TEST_F(ConnectDecksTest, PromotionAndSkillCombineReachAnalytics) {
    std::vector<std::string> sent;
    // The recorder is supplied before any log is sent; the second factory is left empty.
    ThirdPartyLog::SetServiceFactories(
        *app, [&sent](engine::Application&) { return std::make_unique<RecordingAnalytics>(sent); }, {});
    ConnectDecks();

    PlayerStateLinks& player = PlayerDataManager::Instance()->links;
    CollectionLinks& skills = SkillDataManager::Instance()->links;
    ASSERT_TRUE(player.sendPromoLog && skills.sendSkillMixLog);
    // The figures belong together: 500 owned less 300 used leaves 200.
    player.sendPromoLog(70, 500, 300, 200);
    skills.sendSkillMixLog(SkillMixLog{2, {1}, {6}, {5}, {1}, {3}, {0}, {1}, {1}});

    // The value is passed with its equals sign, so it matches from the start of a parameter's
    // value and not in the middle of a longer number.
    auto has = [&sent](const std::string& event, const std::string& value) {
        for (const std::string& line : sent)
            if (line.starts_with(event) && line.find(value) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("log_char_promo", "=70")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(has("log_char_promo", "=300")) << "the used amount";
    EXPECT_TRUE(has("log_skill_mix", "=2")) << ::testing::PrintToString(sent);
}

}  // namespace
}  // namespace Varnholt::test
