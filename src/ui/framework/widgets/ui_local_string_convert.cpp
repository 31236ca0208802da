/*
 * Hands a label and its string key to the string manager. Awake, Start and SetLocalizeID all meet
 * in Bind, which takes the label on its own object when none is given and keeps it in TextTarget.
 */
#include "ui/framework/widgets/ui_local_string_convert.h"

#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UILocalStringConvert);

void UILocalStringConvert::Awake() {
    // With no key or no label yet, Awake stays quiet and leaves the binding, and any warning, to
    // Start.
    if (!LocalizeID.empty() && (TextTarget || Owner().GetComponent<engine::Label>())) Bind();
}

void UILocalStringConvert::Start() { Bind(); }

void UILocalStringConvert::SetLocalizeID(std::string key) {
    LocalizeID = std::move(key);
    Bind();
}

void UILocalStringConvert::Bind() {
    if (!TextTarget) TextTarget = Owner().GetComponent<engine::Label>();
    engine::Label* label = TextTarget.GetIfAlive();
    if (!label) {
        base::Warn("UILocalStringConvert on {} has no label to show '{}'", Owner().Path(), LocalizeID);
        return;
    }
    LocalStringManager::Instance()->SetLocalizeText(*label, LocalizeID);
}

}  // namespace Varnholt
