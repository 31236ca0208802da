// Toggles in groups, slider values and text fields with their UTF-16 limit.

#include <gtest/gtest.h>

#include "base/utf8.h"

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using WidgetTest = UIFixture;

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    ToggleGroup& group = canvasObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // The tabs stand side by side, 100 wide each, so a tap at x 150 meets the second and one
        // at 250 the third.
        Image& face = Panel(canvasObject, "Tab" + std::to_string(i), {float(i) * 100, 0}, {100, 50});
        Toggle& toggle = face.Owner().AddComponent<Toggle>();
        GameObject& mark = face.Owner().CreateChild("Mark");
        // The toggle switches this object on and off with its state, which the ActiveSelf checks
        // read.
        toggle.onGraphic = Ref<GameObject>(mark);
        toggle.SetGroup(&group);
        tabs.push_back(&toggle);
    }
    tabs[0]->SetIsOn(true);
    // Connected to the second tab alone, and after the first tab was switched on, so the counter
    // holds nothing but that tab's changes.
    tabs[1]->onValueChanged.Add(&counter, &Counter::Bool);
    Frame();

    Tap({150, 25});
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_FALSE(tabs[2]->IsOn());
    EXPECT_TRUE(tabs[1]->onGraphic->ActiveSelf());
    EXPECT_FALSE(tabs[0]->onGraphic->ActiveSelf());
    EXPECT_EQ(group.ActiveToggle(), tabs[1]);

    Tap({150, 25});
    EXPECT_TRUE(tabs[1]->IsOn()) << "the one that is on stays on";
    Tap({250, 25});
    EXPECT_EQ(group.ActiveToggle(), tabs[2]);
    // One 1 from the first tap and one 0 when the third tab took over. The repeated tap changed no
    // state and raised no event.
    EXPECT_EQ(counter.values, (std::vector<double>{1, 0}));

    // With this set, tapping the toggle that is on turns it off, and the group is left with none.
    group.allowSwitchOff = true;
    Tap({250, 25});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(WidgetTest, SliderMapsPointerAndValueBothWays) {
    Image& track = Panel(canvasObject, "Slider", {100, 100}, {200, 20});
    Slider& slider = track.Owner().AddComponent<Slider>();
    UIRect& fill = track.Owner().CreateChild("Fill").AddComponent<UIRect>();
    fill.Fill();
    slider.fillRect = Ref<UIRect>(fill);
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    slider.onValueChanged.Add(&counter, &Counter::Float);

    struct Case {
        float x;
        bool whole;
        float value;
    };
    // The track runs from x 100 to 300 for values 10 to 20, so x 150 is 10 + 50 / 200 x 10 = 12.5.
    // Points beyond either end are held to the range. With whole numbers, 161 gives 13.05, rounded
    // to 13, and 129 gives 11.45, rounded to 11.
    for (const Case& c : {Case{100, false, 10}, Case{150, false, 12.5f}, Case{300, false, 20}, Case{50, false, 10},
                          Case{400, false, 20}, Case{161, true, 13}, Case{129, true, 11}}) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(slider.ValueAt({c.x, 110}));
        EXPECT_FLOAT_EQ(slider.Value(), c.value) << "at x " << c.x;
    }
    slider.SetWholeNumbers(false);
    slider.SetValue(15);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    // Half of the 200 wide track, read straight after SetValue with no frame between.
    EXPECT_FLOAT_EQ(fill.CanvasRect().w, 100) << "the fill follows";

    // Drops what the loop above recorded, so the first entry afterwards comes from the press.
    counter.values.clear();
    Down({250, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f) << "a press jumps to the pointer";
    Move({290, 115});
    Move({110, 115});
    Up({110, 115});
    // The last move decides: 10 + 10 / 200 x 10 = 10.5.
    EXPECT_FLOAT_EQ(slider.Value(), 10.5f) << "and drags follow it";
    EXPECT_EQ(counter.values.front(), 17.5f);

    slider.direction = SliderDirection::RightToLeft;
    // Measured from the right end, x 150 is 150 of 200 along, or 0.75 of the range. Left to right
    // it would be 12.5.
    EXPECT_FLOAT_EQ(slider.ValueAt({150, 110}), 17.5f);
}

TEST(Utf16, LengthAndPrefixNeverSplitACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";         // one character, two UTF-16 units
    const std::string text = "ab\xC3\xA9" + emoji + "z";  // a b é 😀 z
    // 1 + 1 + 1 + 2 + 1: the accented letter takes two bytes but one unit, and the emoji takes
    // four bytes and two units.
    EXPECT_EQ(base::Utf16Length(text), 6u);
    EXPECT_EQ(base::CutToUtf16(text, 3), "ab\xC3\xA9");
    EXPECT_EQ(base::CutToUtf16(text, 4), "ab\xC3\xA9") << "half a surrogate pair does not fit";
    EXPECT_EQ(base::CutToUtf16(text, 5), "ab\xC3\xA9" + emoji);
    EXPECT_EQ(base::CutToUtf16(text, 99), text);
    // Neither byte forms a character: 0xFF cannot occur in UTF-8, and 0xC3 is a lead byte with
    // nothing after it.
    EXPECT_EQ(base::Utf16Length("\xFF\xC3"), 2u) << "stray bytes count one each";
}

class InputFieldTest : public UIFixture {
protected:
    // The field is a reference, so it must be bound in the initialiser list. Panel and
    // canvasObject can be used there because the base fixture is already built.
    InputFieldTest() : field(Panel(canvasObject, "Name", {100, 100}, {300, 50}).Owner().AddComponent<InputField>()) {
        GameObject& face = field.Owner();
        GameObject& text = face.CreateChild("Text");
        text.AddComponent<UIRect>().Fill();
        field.textLabel = Ref<Label>(text.AddComponent<Label>());
        field.characterLimit = 5;
        field.onValueChanged.Add(&counter, &Counter::Text);
        // Both events write to counter.texts, so a test that checks what was submitted has to
        // clear the list first.
        field.onSubmit.Add(&counter, &Counter::Text);
    }
    InputField& field;
    void Type(std::string_view text) {
        Push(InputEvent::Text(text));
        Frame();
    }
    // Inside the class this method hides the enum's name, hence engine::Key for the parameter.
    // Key::Backspace still works in the tests, because a name before :: is never looked up as a
    // function.
    void Key(engine::Key key, std::uint8_t mods = ModNone) {
        Push(InputEvent::KeyPress(key, mods));
        Push(InputEvent::KeyRelease(key, mods));
        Frame();
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheLimit) {
    Type("ignored");
    EXPECT_EQ(field.Text(), "");
    Tap({150, 120});
    ASSERT_TRUE(field.Focused());
    Type("abc");
    Type("d\xF0\x9F\x98\x80");  // the pair would be units 5 and 6
    // The d became unit 4. The emoji needs two units and one was left, so it is dropped whole.
    EXPECT_EQ(field.Text(), "abcd");
    // Back to three units, which leaves room for exactly the emoji; the exclamation mark after it
    // no longer fits.
    Key(Key::Backspace);
    Type("\xF0\x9F\x98\x80!");
    EXPECT_EQ(field.Text(), "abc\xF0\x9F\x98\x80") << "the pair fits in units 4 and 5";
    EXPECT_EQ(field.textLabel->Text(), field.Text());
    Key(Key::Backspace);
    EXPECT_EQ(field.Text(), "abc") << "one backspace removes the whole character";
    field.SetText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99\xE3\x82\x88");  // six CJK characters
    // Text set from code is cut to the limit too: six characters of one unit each become five.
    EXPECT_EQ(base::Utf16Length(field.Text()), 5u);
}

TEST_F(InputFieldTest, SelectionCompositionAndSubmit) {
    // Zero means no limit here; the ten units typed and pasted below would not fit in the
    // constructor's five.
    field.characterLimit = 0;
    Tap({150, 120});
    Type("hello");
    Key(Key::Left, ModShift);
    Key(Key::Left, ModShift);
    EXPECT_EQ(field.SelectedText(), "lo");
    // Typed text replaces the selection: "hel" stays and "p!" takes the place of "lo".
    Type("p!");
    EXPECT_EQ(field.Text(), "help!");
    Key(Key::A, ModCtrl);
    Key(Key::C, ModCtrl);
    // Drops the selection and puts the caret at the end. Without it the paste would replace the
    // selected text instead of adding to it.
    Key(Key::End);
    Key(Key::V, ModCtrl);
    EXPECT_EQ(field.Text(), "help!help!");

    Push(InputEvent::Editing("\xE3\x81\x8B", 3));  // a composition shows but is not text yet
    Frame();
    EXPECT_EQ(field.Text(), "help!help!");
    EXPECT_EQ(field.textLabel->Text(), "help!help!\xE3\x81\x8B");
    // The committed character takes the composition's place, so the kana shown before never enters
    // the text.
    Type("\xE5\x8A\xA0");  // committed
    EXPECT_EQ(field.Text(), "help!help!\xE5\x8A\xA0");
    EXPECT_EQ(field.Composition(), "");

    // The value changes from typing are in this list as well. After clearing, the exact match
    // shows that Enter submits once and reports no further change.
    counter.texts.clear();
    Key(Key::Enter);
    EXPECT_EQ(counter.texts, std::vector<std::string>{"help!help!\xE5\x8A\xA0"});
    EXPECT_FALSE(field.Focused());
}

TEST_F(InputFieldTest, PressElsewhereTakesFocusAway) {
    Tap({150, 120});
    ASSERT_TRUE(field.Focused());
    // The field covers 100 to 400 by 100 to 150, so this press meets no widget.
    Tap({900, 600});
    EXPECT_FALSE(field.Focused());
}

}  // namespace
}  // namespace engine::testing
