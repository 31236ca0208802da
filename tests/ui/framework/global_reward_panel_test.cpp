// The reward panel: one icon per reward that has a chart row, with its picture, amount and rarity; a short
// row centred in a window narrowed to it and a long one laid out from the left to scroll; icons used again;
// one back-key entry; and a title shown as it stands.

#include <gtest/gtest.h>

#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "engine/ui/label.h"
#include "ui/framework/global_content_fixture.h"
#include "ui/framework/shipped_charts.h"
#include "ui/global/global_popup_dialog.h"

namespace Varnholt::global_reward_panel_test {

constexpr std::string_view kWindow = "GlobalPopupDialog/View/Reward/Window";

class GlobalRewardPanelTest : public test::GlobalContentFixture {
protected:
    GlobalRewardPanelTest() {
        test::RegisterShippedCharts(*app);
        dialog = Global("GlobalPopupDialog")->GetComponent<GlobalPopupDialog>();
    }

    std::vector<UIFarmChapterListPopupRewardIcon*> Icons() const {
        std::vector<UIFarmChapterListPopupRewardIcon*> icons;
        for (const auto& icon : dialog->RewardIcons()) icons.push_back(icon.GetIfAlive());
        return icons;
    }
    /// Every reward icon made so far, placed or queued.
    std::size_t IconsMade() const {
        std::size_t made = 0;
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
            if (object.GetComponent<UIFarmChapterListPopupRewardIcon>()) ++made;
            for (const auto& child : object.Children()) walk(*child);
        };
        walk(dialog->Owner());
        return made;
    }
    static std::vector<ItemResponseInfo_ServerData> Gold(int count) {
        return std::vector<ItemResponseInfo_ServerData>(static_cast<std::size_t>(count), {202, 100});
    }
    engine::Rect Rect(std::string_view path) const {
        return Global(fmt::format("{}/{}", kWindow, path))->GetComponent<engine::UIRect>()->CanvasRect();
    }

    GlobalPopupDialog* dialog = nullptr;
};

TEST_F(GlobalRewardPanelTest, EachRewardWithARowGetsItsPictureAmountAndRarityInOrder) {
    // Unknown ids (999, 99999, 77) are left out; a fraction of a skill count is cut off.
    GlobalContent::ShowGlobalReward({{202, 125000}, {999, 1}, {1330, 1}},
                                    {{10013, 1, 0}, {99999, 1, 0}, {10009, 2.7, 0}}, {{3, 2, 0}, {77, 1, 0}},
                                    "From <#FF4040FF>Rook</color>");
    Frames(1);
    ASSERT_TRUE(dialog->IsRewardShown());
    auto* title = Global(fmt::format("{}/Frame/Title", kWindow))->GetComponent<engine::Label>();
    EXPECT_EQ(title->Shown(), "From <#FF4040FF>Rook</color>") << "a player's name shows as it stands";

    const SkillData* skillS = TableManager::Instance()->GetTableClass<SkillLocalChart>()->GetSkillData(10013);
    const AllyData* ally = TableManager::Instance()->GetTableClass<AllyLocalChart>()->GetAllyData(3);
    struct Expected {
        std::string amount;
        std::string rarity;  // empty: no rarity shown
        glm::vec4 frame;
        const ChartSpritePtr* picture;
    };
    const glm::vec4 plain = Icons().empty() ? glm::vec4(1.0f) : Icons()[0]->m_backGroundDefaultColor;
    const std::vector<Expected> expected{
        {"125.000A", "", plain, nullptr},
        {"1", "AAA", GlobalContent::GetGradeColor(RarityType::A), nullptr},
        {"1", "S", GlobalContent::GetGradeColor(RarityType::S), &skillS->SkillSprite},
        {"2", "A", GlobalContent::GetGradeColor(RarityType::A), nullptr},
        {"2", "", plain, &ally->AllyIconSprite},
    };
    std::vector<UIFarmChapterListPopupRewardIcon*> icons = Icons();
    ASSERT_EQ(icons.size(), expected.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        UIFarmChapterListPopupRewardIcon& icon = *icons[i];
        EXPECT_TRUE(icon.Owner().ActiveInHierarchy());
        EXPECT_EQ(icon.Owner().Parent(), &dialog->m_sweepRewardRoot->Owner());
        EXPECT_EQ(icon.m_amountInBG->Text(), expected[i].amount);
        EXPECT_TRUE(icon.m_amountInBG->Owner().ActiveSelf());
        EXPECT_FALSE(icon.m_rewardAmountText->Owner().ActiveSelf()) << "the amount shows inside the frame only";
        EXPECT_EQ(icon.m_rewardRarityText->Owner().ActiveSelf(), !expected[i].rarity.empty());
        if (!expected[i].rarity.empty()) {
            EXPECT_EQ(icon.m_rewardRarityText->Text(), expected[i].rarity);
            EXPECT_EQ(icon.m_rewardRarityText->Style().colour, expected[i].frame);
        }
        EXPECT_EQ(icon.m_backGround->colour, expected[i].frame);
        EXPECT_TRUE(icon.m_rewardIconImage->sprite.rect.w > 0) << "every reward has its picture";
        if (expected[i].picture) {
            EXPECT_EQ(icon.m_rewardIconImage->sprite.rect,
                      ChartAtlasSpriteSource::EngineSprite(*expected[i].picture)->rect);
        }
    }
}

TEST_F(GlobalRewardPanelTest, ElevenIconsAreCentredAndTwelveAreLaidOutFromTheLeftToScroll) {
    const float templateWidth = Rect("").w;
    for (int count : {4, 11, 12, 25}) {
        SCOPED_TRACE(count);
        GlobalContent::ShowGlobalReward(Gold(count), "Sweep");
        Frames(2);
        const bool scrolls = count >= 12;
        EXPECT_EQ(dialog->m_sweepRewardScroll->horizontal, scrolls);
        EXPECT_EQ(dialog->m_sweepRewardScrollBar->ActiveSelf(), scrolls);
        EXPECT_EQ(dialog->m_sweepRewardScroll->GetComponent<engine::Image>()->raycastTarget, scrolls);
        EXPECT_EQ(dialog->m_sweepRewardRootLayoutGroup->childAlignment,
                  scrolls ? engine::LayoutAlign::TopLeft : engine::LayoutAlign::Top);

        const engine::Rect view = Rect("Frame/Content/Rewards/Viewport");
        const engine::Rect first = Icons().front()->Owner().GetComponent<engine::UIRect>()->CanvasRect();
        const engine::Rect last = Icons().back()->Owner().GetComponent<engine::UIRect>()->CanvasRect();
        if (scrolls) {
            EXPECT_FLOAT_EQ(Rect("").w, templateWidth);
            EXPECT_FLOAT_EQ(first.x, view.x) << "the row starts at the view's left edge";
            EXPECT_GT(last.Right(), view.Right()) << "and runs on past its right one";
        } else {
            EXPECT_LE(Rect("").w, templateWidth);
            EXPECT_GE(first.x, view.x) << "the whole row is in view";
            EXPECT_LE(last.Right(), view.Right());
            EXPECT_NEAR((first.x + last.Right()) / 2, view.x + view.w / 2, 0.5f) << "centred";
        }
    }
}

TEST_F(GlobalRewardPanelTest, IconsAreUsedAgainAndThePanelKeepsOneBackKeyEntry) {
    GlobalContent::ShowGlobalReward(Gold(3), "First");
    Frames(1);
    EXPECT_EQ(IconsMade(), 10u) << "ten are made at once";
    EXPECT_EQ(stack->Count(), 1u);
    GlobalContent::ShowGlobalReward(Gold(4), "Second, while the first is open");
    Frames(1);
    EXPECT_EQ(Icons().size(), 4u) << "the first reward's icons went back to the queue";
    EXPECT_EQ(IconsMade(), 10u);
    EXPECT_EQ(stack->Count(), 1u) << "shown twice, pushed once";

    Back();
    EXPECT_FALSE(dialog->IsRewardShown());
    EXPECT_EQ(stack->Count(), 0u);

    // Its buttons close it and take their entry back, leaving an older panel's entry alone.
    int older = 0;
    stack->EnterBackBtnAction([&older] { ++older; });
    for (std::string_view button : {"Frame/Close", "Frame/Content/Ok"}) {
        SCOPED_TRACE(button);
        GlobalContent::ShowGlobalReward(Gold(25), "Many");
        Frames(1);
        EXPECT_EQ(stack->Count(), 2u);
        Global(fmt::format("{}/{}", kWindow, button))->GetComponent<engine::Button>()->Click();
        Frames(1);
        EXPECT_FALSE(dialog->IsRewardShown());
        EXPECT_EQ(stack->Count(), 1u);
    }
    EXPECT_EQ(IconsMade(), 30u) << "made ten at a time as needed";
    Back();
    EXPECT_EQ(older, 1);
}

}  // namespace Varnholt::global_reward_panel_test
