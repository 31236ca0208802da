// Every widget offers its fields to templates under the names a designer writes, and a field set
// before wake is what the widget shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "engine/templates/attribute_handlers.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout.h"

namespace engine::testing {
namespace {

// Guards the contract between widgets and the templates that fill them by name. Helpers read a
// component's field descriptions and set a field from text through its own setter, with a context
// that resolves no sprites or objects. The tests check the field names, the spelling of enum
// values, and that values set before wake take effect once the wake is released. A last test looks
// at the shared registries, which have to be filled without any call from the test.
class NoContext : public FieldContext {
public:
    // Both lookups fail with a message, so a field that needs a sprite or an object cannot be set
    // through this context.
    std::optional<Sprite> FindSprite(std::string_view, std::string& error) override {
        error = "no sprites here";
        return std::nullopt;
    }
    GameObject* FindObject(std::string_view, std::string& error) override {
        error = "no objects here";
        return nullptr;
    }
    void Note(std::string) override {}
};

template <class T>
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const FieldInfo& field : DescribeFields<T>()) names.push_back(field.name);
    return names;
}

// Finds the field by name and passes the text to that field's setter, which writes into the
// component. False means either an unknown name or a refused text, and the error message is
// dropped, so a test that expects false should also show that the name exists.
template <class T>
bool Set(T& component, std::string_view name, std::string_view text) {
    NoContext context;
    std::string error;
    for (const FieldInfo& field : DescribeFields<T>())
        if (field.name == name) return field.set(&component, text, context, error);
    return false;
}

// True when each wanted name is present. Order and further names do not matter, so a widget may
// gain fields without failing here, while renaming or removing a listed one does.
bool Has(const std::vector<std::string>& names, std::initializer_list<const char*> wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const char* w) { return std::find(names.begin(), names.end(), w) != names.end(); });
}

// Field descriptions belong to the type, so no widget, canvas or application is created here.
TEST(TemplateFields, WidgetsNameTheirFieldsAsDesignersDo) {
    EXPECT_TRUE(Has(Names<UIRect>(), {"anchorMin", "anchorMax", "pivot", "offsetMin", "offsetMax"}));
    EXPECT_TRUE(Has(Names<Image>(), {"sprite", "colour", "type", "fillAmount", "additive", "raycastTarget"}));
    EXPECT_TRUE(Has(Names<Label>(), {"text", "size", "colour", "wrap", "shrink", "literal"}));
    EXPECT_TRUE(Has(Names<Button>(), {"interactable", "targetImage", "pressedSprite", "disabledTint"}));
    EXPECT_TRUE(Has(Names<Toggle>(), {"isOn", "group", "onGraphic", "interactable"}));
    EXPECT_TRUE(Has(Names<Slider>(), {"minValue", "maxValue", "value", "wholeNumbers", "fillRect"}));
    EXPECT_TRUE(Has(Names<InputField>(), {"text", "characterLimit", "textLabel", "placeholder"}));
    EXPECT_TRUE(Has(Names<Dropdown>(), {"caption", "options", "value"}));
    EXPECT_TRUE(Has(Names<ScrollView>(), {"content", "viewport", "horizontal", "vertical", "elasticity"}));
    EXPECT_TRUE(Has(Names<VerticalLayout>(), {"padding", "spacing", "childAlignment", "controlChildWidth"}));
    EXPECT_TRUE(Has(Names<HorizontalLayout>(), {"spacing"}));
    EXPECT_TRUE(Has(Names<GridLayout>(), {"cellSize", "constraint", "constraintCount"}));
    EXPECT_TRUE(Has(Names<ContentSizeFitter>(), {"horizontalFit", "verticalFit"}));
    EXPECT_TRUE(Has(Names<LayoutElement>(), {"preferredWidth", "ignoreLayout"}));
    EXPECT_TRUE(Has(Names<CanvasGroup>(), {"alpha", "interactable", "blocksRaycasts"}));
    EXPECT_TRUE(Has(Names<Canvas>(), {"sortOrder", "scale"}));
    EXPECT_TRUE(Has(Names<RectMask>(), {"padding"}));
    EXPECT_TRUE(Has(Names<ToggleGroup>(), {"allowSwitchOff"}));
    EXPECT_TRUE(Has(Names<EventTrigger>(), {"takesDrag"}));
}

using TemplateFieldTest = UIFixture;

TEST_F(TemplateFieldTest, RenderEnumsGoByName) {
    GameObject& object = canvasObject.CreateChild("Gauge");
    Image& image = object.AddComponent<Image>();
    Label& label = object.AddComponent<Label>();
    EXPECT_TRUE(Set(image, "fillMethod", "Radial360"));
    EXPECT_TRUE(Set(image, "fillOrigin", "Top"));
    EXPECT_TRUE(Set(label, "hAlign", "Centre"));
    EXPECT_TRUE(Set(label, "vAlign", "Bottom"));
    // The same field accepted "Centre" just above, so this refusal is about the value's spelling
    // and not the field's name. The check on hAlign below also shows that the refused text left
    // the earlier value in place.
    EXPECT_FALSE(Set(label, "hAlign", "Center"));
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin, FillOrigin::Top);
    EXPECT_EQ(label.Style().hAlign, HAlign::Centre);
    EXPECT_EQ(label.Style().vAlign, VAlign::Bottom);
    // BlendMode is checked through Boost.Describe directly, without a widget field in between.
    EXPECT_EQ(boost::describe::enum_to_string(BlendMode::Additive, nullptr), std::string_view("Additive"));
}

TEST_F(TemplateFieldTest, FieldsFilledBeforeWakeAreShown) {
    // Declared outside the block because the checks run after the hold has ended.
    GameObject* object = nullptr;
    {
        // While this hold lives, the new components do not wake. Leaving the block releases them,
        // so they wake with all their fields already filled.
        Application::AwakeHold hold(app);
        object = &canvasObject.CreateChild("Volume");
        UIRect& rect = object->AddComponent<UIRect>();
        Label& label = object->AddComponent<Label>();
        Slider& slider = object->AddComponent<Slider>();
        EXPECT_TRUE(Set(rect, "anchorMin", "0 0"));
        EXPECT_TRUE(Set(rect, "anchorMax", "1 0"));
        EXPECT_TRUE(Set(rect, "offsetMin", "0 0"));
        // The anchors span the full width along the bottom edge, so offsets of 0 and 40 give a
        // strip 1280 wide and 40 tall.
        EXPECT_TRUE(Set(rect, "offsetMax", "0 40"));
        EXPECT_TRUE(Set(label, "text", "Volume"));
        EXPECT_TRUE(Set(label, "shrink", "true"));
        EXPECT_TRUE(Set(slider, "maxValue", "10"));
        // The value lies above the maximum of 10, yet setting it succeeds. The limit is applied at
        // wake, when the range is known, so fields can be written in any order without one being
        // cut by a range not yet set.
        EXPECT_TRUE(Set(slider, "value", "25"));
        EXPECT_TRUE(Set(slider, "wholeNumbers", "true"));
        EXPECT_TRUE(Set(object->AddComponent<ContentSizeFitter>(), "verticalFit", "Unconstrained"));
    }
    EXPECT_EQ(object->GetComponent<UIRect>()->CanvasRect(), (Rect{0, 0, 1280, 40}));
    EXPECT_EQ(object->GetComponent<Label>()->Text(), "Volume");
    EXPECT_TRUE(object->GetComponent<Label>()->Style().shrink);
    EXPECT_FLOAT_EQ(object->GetComponent<Slider>()->Value(), 10) << "clamped at wake";
    EXPECT_EQ(object->GetComponent<ContentSizeFitter>()->verticalFit, FitMode::Unconstrained);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(UITemplates, RegisterThemselvesWithShortcutsAndTheRectAttribute) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const AttributeHandlers& attributes = AttributeHandlers::Instance();
    for (const char* name : {"UIRect", "Canvas", "Image", "Label", "Button", "Toggle", "Slider", "InputField",
                             "Dropdown", "ScrollView", "VerticalLayout", "GridLayout", "ContentSizeFitter"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
    // A shortcut may differ from the component's name: "Text" leads to the type called "Label".
    const ComponentType* text = registry.FindShortcut("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name, "Label");
    const ComponentType* button = registry.FindShortcut("Button");
    ASSERT_NE(button, nullptr);
    // Companions are compared as a list, so their order counts too: UIRect first, then Image.
    EXPECT_EQ(button->companions, (std::vector<std::string>{"UIRect", "Image"}));
    // Asking for a field that is not offered gives null, which is how events are shown to be out
    // of a template's reach.
    EXPECT_EQ(button->Field("onClick"), nullptr) << "events are code";
    EXPECT_NE(button->Field("interactable"), nullptr);
    ASSERT_NE(attributes.Find("rect"), nullptr);
}

}  // namespace
}  // namespace engine::testing
