// The reward popup's facade: the record it sends holds copies of the caller's lists, the items-only form
// sends no skills or allies left from an earlier reward, and each reward plays its sound.

#include <gtest/gtest.h>

#include "app/messages/server_reply_messages.h"
#include "app/sound/sound_fixture.h"
#include "ui/global/global_content.h"

namespace Varnholt::global_reward_test {

/// What the reward panel would be told, kept as values.
class RewardListener : public engine::Component {
public:
    struct Seen {
        std::string title;
        std::size_t items = 0, skills = 0, allies = 0;
    };
    std::vector<Seen> seen;
    void OnReward(const Event::GlobalRewardPopupMsg& msg) {
        seen.push_back({msg.rewardtitle, msg.pick_item_list.size(), msg.pick_skill_reward_list.size(),
                        msg.pick_ally_reward_list.size()});
    }
};

class GlobalRewardTest : public test::SoundFixture {
protected:
    GlobalRewardTest() {
        Loaded(Sounds({{std::string(GlobalContent::kRewardSound)}}, 0.5));
        listener = &app->CreateObject("RewardPanel").AddComponent<RewardListener>();
        app->GetBus().AddListener<Event::GlobalRewardPopupMsg>(listener, &RewardListener::OnReward);
    }
    RewardListener* listener = nullptr;
};

TEST_F(GlobalRewardTest, TheRecordHoldsCopiesAndTheItemsOnlyFormSendsNoEarlierSkillsOrAllies) {
    // A guide reward with all three kinds, then a mail reward with items only.
    std::vector<ItemResponseInfo_ServerData> guideItems{{201, 50}};
    std::vector<SkillResponseInfo_ServerData> guideSkills{{3001, 1, 0}, {3002, 2, 0}};
    std::vector<AllyResponseInfo_ServerData> guideAllies{{4001, 1, 0}};
    GlobalContent::ShowGlobalReward(guideItems, guideSkills, guideAllies, "Guide reward");
    EXPECT_EQ(Playing(std::string(GlobalContent::kRewardSound)).size(), 1u);

    std::vector<ItemResponseInfo_ServerData> mailItems{{5, 1000}, {201, 10}, {211, 5}};
    GlobalContent::ShowGlobalReward(mailItems, "Mail");

    ASSERT_EQ(listener->seen.size(), 2u);
    EXPECT_EQ(listener->seen[0].title, "Guide reward");
    EXPECT_EQ(listener->seen[0].items, 1u);
    EXPECT_EQ(listener->seen[0].skills, 2u);
    EXPECT_EQ(listener->seen[0].allies, 1u);
    EXPECT_EQ(listener->seen[1].title, "Mail");
    EXPECT_EQ(listener->seen[1].items, 3u);
    EXPECT_EQ(listener->seen[1].skills, 0u) << "no skills left from the guide reward";
    EXPECT_EQ(listener->seen[1].allies, 0u);
    // Emptying the record for the second reward left the first caller's lists alone.
    EXPECT_EQ(guideSkills.size(), 2u);
    EXPECT_EQ(guideAllies.size(), 1u);
    EXPECT_EQ(mailItems.size(), 3u);
    EXPECT_EQ(Playing(std::string(GlobalContent::kRewardSound)).size(), 2u) << "one sound each";
}

}  // namespace Varnholt::global_reward_test
