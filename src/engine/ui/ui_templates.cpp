// The UI's entries in the template loader's tables.

#include "engine/ui/ui_templates.h"

#include "engine/templates/attribute_handlers.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_spec.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/vertical_layout.h"

namespace engine {

// Fills the tables that let templates build UI components by name and place them with `rect`. The
// overload taking tables works on whichever pair it is handed, while the parameterless one passes
// it the process-wide pair and lets only the first call through. Both go through the same list, so
// a new component needs just one entry here.
void RegisterUITemplates(ComponentRegistry& registry, AttributeHandlers& attributes) {
    registry.Register<UIRect>("UIRect");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<Image>("Image", "Image");
    // The second argument is the element tag. This is the one entry whose tag differs from its
    // component name, so templates write Text to get a Label.
    registry.Register<Label>("Label", "Text");
    registry.Register<Button>("Button", "Button");
    registry.Register<Toggle>("Toggle", "Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider", "Slider");
    registry.Register<InputField>("InputField", "InputField");
    registry.Register<Dropdown>("Dropdown", "Dropdown");
    registry.Register<ScrollView>("ScrollView", "ScrollView");
    registry.Register<HorizontalLayout>("HorizontalLayout");
    registry.Register<VerticalLayout>("VerticalLayout");
    registry.Register<GridLayout>("GridLayout");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<EventTrigger>("EventTrigger");
    attributes.Register("rect", &ApplyRectAttribute);
}

void RegisterUITemplates() {
    // The flag belongs to this overload alone: filling other tables through the two-argument form
    // neither sets it nor is stopped by it.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterUITemplates(ComponentRegistry::Instance(), AttributeHandlers::Instance());
}

}  // namespace engine
