// The power-saving screen as laid out: the knob follows the finger within its track and leaves the screen
// only when let go near the end, and the stage line follows the farming progress.

#include "ui/content/settings/global_power_saving_dialog.h"

#include <gtest/gtest.h>

#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/stage_rows.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_transform.h"
#include "ui/content/battle_hud_fixture.h"

namespace Varnholt::power_saving_dialog_test {

class PowerSavingDialogTest : public test::BattleHudFixture {
protected:
    PowerSavingDialogTest() {
        IDialog::RequestDialogEnter<GlobalPowerSavingDialog>(false);
        Frames(2);
        if (engine::GameObject* found = Saver("GlobalPowerSavingDialog"))
            dialog = found->GetComponent<GlobalPowerSavingDialog>();
    }
    engine::GameObject* Saver(std::string_view path) const {
        engine::GameObject* layer = manager->screenCanvasPowerSavingContent.GetIfAlive();
        return layer ? layer->Find(path) : nullptr;
    }
    /// The centre of a laid-out object, in canvas units.
    glm::vec2 Centre(std::string_view path) const {
        engine::GameObject* object = Saver(path);
        engine::UIRect* rect = object ? object->GetComponent<engine::UIRect>() : nullptr;
        if (!rect) return {};
        return engine::TransformedBounds(engine::UIToCanvasMatrix(*object), rect->CanvasRect()).Centre();
    }
    /// Presses the knob, moves the finger to a point and lets go there.
    void Slide(glm::vec2 to) {
        dialog->StartSlice();
        dialog->SetPointer(to);
        Frames(1);
        heldAt = Knob();
        dialog->EndSlice();
        Frames(1);
    }
    float Knob() const {
        return Saver("GlobalPowerSavingDialog/View/Cover/Track/Knob")->GetTransform().LocalPosition().x;
    }

    GlobalPowerSavingDialog* dialog = nullptr;
    float heldAt = 0;
};

TEST_F(PowerSavingDialogTest, LettingGoNearTheEndLeavesAndAnywhereElseSnapsBack) {
    ASSERT_NE(dialog, nullptr);
    const glm::vec2 start = Centre("GlobalPowerSavingDialog/View/Cover/Track/Start");
    const glm::vec2 end = Centre("GlobalPowerSavingDialog/View/Cover/Track/End");
    const float length = end.x - start.x;
    ASSERT_GT(length, 100.0f);
    struct Case {
        float fromEnd;  // where the finger lets go, left of the end in canvas units
        float held;     // where the knob stood, measured from the start
        bool leaves;
    };
    const std::vector<Case> cases = {
        {length / 2, length / 2, false},
        {length + 80, 0, false},  // beyond the start: the knob waits at the start
        {6, length - 6, false},
        {4, length - 4, true},
        {-120, length, true},  // beyond the end: the knob stops at the end
    };
    for (const Case& c : cases) {
        IDialog::RequestDialogEnter<GlobalPowerSavingDialog>(false);
        Frames(1);
        ASSERT_TRUE(dialog->isEnter());
        EXPECT_FLOAT_EQ(Knob(), 0.0f) << "each entry starts at the start";
        Slide({end.x - c.fromEnd, end.y});
        EXPECT_NEAR(heldAt, c.held, 0.01f) << c.fromEnd;
        EXPECT_EQ(!dialog->isEnter(), c.leaves) << c.fromEnd;
        if (!c.leaves) {
            EXPECT_FLOAT_EQ(Knob(), 0.0f) << "a knob let go early snaps back";
        }
    }
}

TEST_F(PowerSavingDialogTest, TheStageLineFollowsTheFarmingProgressAtTheNextRefresh) {
    ASSERT_NE(dialog, nullptr);
    engine::Ref<DungeonDataManager> farm = DungeonDataManager::Instance();
    const FarmStageData* first = farm->GetFirstFarmStageData();
    ASSERT_NE(first, nullptr);
    farm->SetFarmProgressStage(first);
    Seconds(1.1);
    auto* stage = Saver("GlobalPowerSavingDialog/View/Cover/Stage")->GetComponent<engine::Label>();
    EXPECT_EQ(stage->Text(), "stage " + std::to_string(first->FarmStageID));
    farm->SetNextCurrentFarmStage();
    const FarmStageData* next = farm->GetFarmProgressStageData();
    ASSERT_NE(next, first);
    Seconds(1.1);
    EXPECT_EQ(stage->Text(), "stage " + std::to_string(next->FarmStageID));
    // Once left, the screen stops refreshing.
    IDialog::RequestDialogExit<GlobalPowerSavingDialog>(false);
    Frames(1);
    farm->SetFarmProgressStage(first);
    Seconds(1.1);
    EXPECT_EQ(stage->Text(), "stage " + std::to_string(next->FarmStageID));
}

}  // namespace Varnholt::power_saving_dialog_test
