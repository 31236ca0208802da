// The battle slot bars and their slot widgets: the faces of each state (the unlock particle only from a
// slot to buy), cooldowns and the ready mark, clearing a slot, binding more slots than widgets, state
// changes, and the manual and automatic groups with the spinning indicator.

#include <gtest/gtest.h>

#include "data/charts/skill_local_chart.h"
#include "engine/ui/image.h"
#include "player/decks/ally_slot_data.h"
#include "player/decks/skill_slot_data.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/growth/slots/skill_slot_dialog.h"
#include "ui/growth/slots/ui_ally_slot_element.h"

namespace Varnholt::slot_bars_test {

// Root of the paths the helpers and tests build by appending, such as "/Slots/Slot1" or
// "/AutoSlot/Ring".
constexpr std::string_view kSkillBar = "SkillSlotDialog/View/Bar";

// Feeds the skill bar eight slot records through the bus, as two open slots, one to buy and five
// locked, then lets tests change a record or a widget and read the faces by object path. The
// records belong to the fixture. The map handed to the bar holds plain pointers to them, so a test
// edits a record in place and announces the change with a message.
class SlotBarsTest : public test::BattleHudFixture {
protected:
    SlotBarsTest() {
        for (int id = 1; id <= 8; ++id) {
            // The reference stays good while the vector grows, since only the owning pointers move
            // and not the records.
            auto& record = *records.emplace_back(std::make_unique<SkillSlotData>());
            record.SlotID = id;
            record.CurrSlotState = id <= 2 ? SlotState::OpenSlot : id == 3 ? SlotState::AddSlot : SlotState::LockSlot;
            slots[id] = &record;
        }
        // The message carries the address of the fixture's map, so the map has to be a member and
        // not a local of this constructor.
        app->GetBus().Send(Event::InitializeSkillSlotMsg{&slots});
        Frames(1);
        bar = Global("SkillSlotDialog")->GetComponent<SkillSlotDialog>();
    }
    // Slot(1, "View/Cool") gives "SkillSlotDialog/View/Bar/Slots/Slot1/View/Cool". With no part
    // the path stops at the widget itself, without a trailing slash.
    std::string Slot(int n, std::string_view part = "") const {
        std::string path = std::string(kSkillBar) + "/Slots/Slot" + std::to_string(n);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // Good for n from 1 to 6, the widgets the bar has. Callers use the result unchecked.
    UISkillSlotElement* Widget(int n) const { return Part<UISkillSlotElement>(Slot(n)); }

    std::map<int, SkillSlotData*> slots;
    std::vector<std::unique_ptr<SkillSlotData>> records;
    SkillSlotDialog* bar = nullptr;
};

TEST_F(SlotBarsTest, WidgetsBindInSlotOrderAndExtraSlotsGetNone) {
    EXPECT_EQ(bar->BoundSlots().size(), 6u) << "the bar has six widgets for eight slots";
    // The skill screen's deck row adds one widget to every slot; the bar's are those under its own object.
    for (int id = 1; id <= 8; ++id) {
        std::size_t inBar = 0;
        // A slot lists its views from both screens, so the names of parent and grandparent tell
        // the bar's own apart. Empty references are passed over.
        for (const engine::Ref<DeckSlotView>& view : slots[id]->SlotElements)
            if (view && view->Owner().Parent() && view->Owner().Parent()->Name() == "Slots" &&
                view->Owner().Parent()->Parent() && view->Owner().Parent()->Parent()->Name() == "Bar")
                ++inBar;
        EXPECT_EQ(inBar, id <= 6 ? 1u : 0u) << id;
        // Slot 1 has two views, one in each place, while slot 7 has only the one in the skill
        // screen's row.
        EXPECT_EQ(slots[id]->SlotElements.size(), inBar + 1) << "the skill screen's row shows every slot";
    }
    EXPECT_EQ(Widget(4)->m_slotID, 4);
    EXPECT_FALSE(Visible(Slot(1, "Lock")));
    EXPECT_TRUE(Visible(Slot(3, "Add")));
    EXPECT_TRUE(Visible(Slot(5, "Lock")));
}

TEST_F(SlotBarsTest, ABoughtSlotOpensWithOneUnlockAndTheNextShowsTheAddFace) {
    SlotState before = Widget(3)->m_mySlotState;
    ASSERT_EQ(before, SlotState::AddSlot);
    slots[3]->CurrSlotState = SlotState::OpenSlot;
    slots[4]->CurrSlotState = SlotState::AddSlot;
    // The records are changed before the message goes out, because it carries only pointers to
    // them. The list also holds a null and slot 8, which has no widget in the bar, and neither may
    // disturb the others.
    app->GetBus().Send(Event::ChangeSkillSlotStateMsg{{slots[3], nullptr, slots[4], slots[8]}});
    Frames(1);
    EXPECT_FALSE(Visible(Slot(3, "Add")));
    EXPECT_FALSE(Visible(Slot(3, "Lock")));
    EXPECT_TRUE(Visible(Slot(4, "Add")));
    EXPECT_FALSE(Visible(Slot(4, "Lock")));
    EXPECT_EQ(Widget(4)->m_mySlotState, SlotState::AddSlot);
}

TEST_F(SlotBarsTest, CooldownsShowTheRestThenTheReadyMarkAndAClearedSlotShowsNothing) {
    UISkillSlotElement& slot = *Widget(1);
    const SkillData* skill = &TableManager::Instance()->GetTableClass<SkillLocalChart>()->GetSkillDatas().front();
    slot.SetSkill(skill);
    EXPECT_TRUE(Visible(Slot(1, "View")));
    // 1.5 s of 4 have passed, so 4 - 1.5 = 2.5 s are left and the fill is 2.5 / 4 = 0.625. The
    // text is compared with its padding.
    slot.SetCoolTime(1.5, 4);
    EXPECT_EQ(Text(Slot(1, "View/CoolText")), " 2.5");
    EXPECT_FLOAT_EQ(Part<engine::Image>(Slot(1, "View/Cool"))->fillAmount, 0.625f);
    EXPECT_FALSE(Visible(Slot(1, "Ready")));
    // A cooldown of no length still tells the time but leaves the fill.
    slot.SetCoolTime(0.5, 0);
    EXPECT_EQ(Text(Slot(1, "View/CoolText")), "- 0.5");
    EXPECT_FLOAT_EQ(Part<engine::Image>(Slot(1, "View/Cool"))->fillAmount, 0.625f);
    // Ending the cooldown swaps the fill and its text for the ready mark.
    slot.EndCoolTime();
    EXPECT_TRUE(Visible(Slot(1, "Ready")));
    EXPECT_FALSE(Visible(Slot(1, "View/Cool")));
    EXPECT_EQ(Text(Slot(1, "View/CoolText")), "");
    slot.ShowAccumMax(true);
    EXPECT_TRUE(Visible(Slot(1, "View/Max")));

    // Taking the skill away must also reset the fill, which still holds 0.625 although it is
    // hidden.
    slot.SetSkill(nullptr);
    EXPECT_FALSE(Visible(Slot(1, "View")));
    EXPECT_FALSE(Visible(Slot(1, "Ready")));
    EXPECT_FLOAT_EQ(Part<engine::Image>(Slot(1, "View/Cool"))->fillAmount, 0);
}

TEST_F(SlotBarsTest, AnUnknownStateTakesTheMarksDownOnTheSkillSlotAndNothingOnTheAllySlot) {
    // Puts the ready mark up first, so that the unknown state has something to take down.
    Widget(1)->EndCoolTime();
    Widget(1)->SetState(SlotState::None);
    EXPECT_FALSE(Visible(Slot(1, "Ready")));
    auto* ally = Part<UIAllySlotElement>("AllySlotDialog/View/Bar/Slots/Slot1");
    ASSERT_NE(ally, nullptr);
    ally->EndCoolTime();
    ally->SetState(SlotState::None);
    // The ally widget ignores a state it has no face for, so its mark stays up where the skill
    // slot's came down.
    EXPECT_TRUE(Visible("AllySlotDialog/View/Bar/Slots/Slot1/Ready"));
}

TEST_F(SlotBarsTest, AutoModeSwapsTheGroupsAndTheIndicatorResumesWhereItStopped) {
    auto angle = [this] {
        return Global(std::string(kSkillBar) + "/AutoSlot/Ring")->GetTransform().LocalEulerAngles().z;
    };
    Frames(10);
    float spun = angle();
    EXPECT_NE(spun, 0.0f) << "auto mode starts on";
    app->GetBus().Send(Event::SetAutoSkillModeMsg{false});
    Frames(10);
    EXPECT_FALSE(Visible(std::string(kSkillBar) + "/Mode/Auto"));
    EXPECT_TRUE(Visible(std::string(kSkillBar) + "/Mode/Manual"));
    // Read some frames after the switch, so that the comparison below covers only frames with auto
    // mode off.
    float stopped = angle();
    Frames(10);
    EXPECT_FLOAT_EQ(angle(), stopped);
    app->GetBus().Send(Event::SetAutoSkillModeMsg{true});
    // No frame runs between the message and these checks: the groups swap while it is being sent.
    // Only the ring needs a frame to move on.
    EXPECT_TRUE(Visible(std::string(kSkillBar) + "/Mode/Auto"));
    EXPECT_FALSE(Visible(std::string(kSkillBar) + "/Mode/Manual"));
    Frames(1);
    EXPECT_NE(angle(), stopped);

    // After days of spinning the angle stays within a turn, so a frame's step still moves it.
    engine::Transform& ring = Global(std::string(kSkillBar) + "/AutoSlot/Ring")->GetTransform();
    // At this size neighbouring floats lie half a degree apart, so a small step could be rounded
    // away. The angle is 19444 whole turns and 160 degrees, and one frame has to bring it back
    // above -360.
    ring.SetLocalEulerAngles({0.0f, 0.0f, -7.0e6f});
    Frames(1);
    const float wrapped = angle();
    EXPECT_GT(wrapped, -360.0f);
    // The second frame shows that the wrapped angle still turns and was not merely clamped.
    Frames(1);
    EXPECT_NE(angle(), wrapped);
    EXPECT_GT(angle(), -360.0f);
}

}  // namespace Varnholt::slot_bars_test
