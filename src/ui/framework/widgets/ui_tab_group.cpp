// The one tab group of the game's dialogs.

#include "ui/framework/widgets/ui_tab_group.h"

#include "engine/ui/image.h"
#include "ui/global/global_content.h"

namespace Varnholt::TabGroup {

void Dress(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Label>& label,
           const std::vector<engine::Ref<engine::GameObject>>& contents, bool selected) {
    engine::Image* background = nullptr;
    if (engine::Button* found = button.GetIfAlive()) background = found->Owner().GetComponent<engine::Image>();
    // A missing button or image leaves the background null, and the label is still passed on for
    // its look.
    GlobalContent::GetChangeTabBtnColorData().Apply(background, label.GetIfAlive(), selected);
    // Select dresses the tabs in list order, so an object listed by two tabs ends as the later one
    // sets it.
    for (const engine::Ref<engine::GameObject>& content : contents)
        if (engine::GameObject* object = content.GetIfAlive()) object->SetActive(selected);
}

}  // namespace Varnholt::TabGroup
