// Loads a content's dialogs through the dialog manager and lets them go again.

#include "ui/framework/content_ui_loader.h"

#include "app/scenes/i_content.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(ContentUILoader);

// The callbacks and the waiting routine share _loadingCount: it starts at the full list size and
// goes down by one for each dialog that is loaded or refused.
void ContentUILoader::Load(std::function<void()> onComplete) {
    _onLoadComplete = std::move(onComplete);
    _loadingCount = static_cast<int>(_uiList.size());
    IContent* content = GetComponent<IContent>();
    _name = content ? content->ContentName() : Owner().Name();
    engine::Ref<UIManager> manager = _uiList.empty() ? engine::Ref<UIManager>() : UIManager::Instance();
    // The callbacks hold this reference instead of the bare pointer, so an answer that comes after
    // the loader is gone changes nothing.
    engine::Ref<ContentUILoader> self(this);
    for (const std::string& uiName : _uiList) {
        if (!manager) break;
        manager->Load(
            uiName, _name,
            [self](engine::GameObject& dialog) {
                if (self) self->Loaded(dialog);
            },
            [self](const std::string& /*refused*/) {
                if (self) --self->_loadingCount;
            });
    }
    StartRoutine(WaitForDialogs());
}

void ContentUILoader::Loaded(engine::GameObject& dialog) {
    dialog.SetActive(true);
    if (IDialog* base = dialog.GetComponent<IDialog>()) {
        // Only a dialog whose own Load returns true is listed, yet the count below goes down
        // either way, so a failure here cannot hold up the content.
        if (base->Load()) m_dialogList.emplace_back(base);
    } else {
        base::Error("{} of {} has no dialog component", dialog.Name(), _name);
    }
    --_loadingCount;
}

engine::Routine ContentUILoader::WaitForDialogs() {
    engine::Until done([this] { return _loadingCount <= 0; });
    co_await done;
    if (_onLoadComplete) _onLoadComplete();
}

void ContentUILoader::Unload() {
    if (!UIManager::isAlive()) return;
    UIManager& manager = *UIManager::Instance();
    m_dialogList.clear();
    for (const std::string& uiName : _uiList) {
        // The dialog's own Unload has to run first, while the manager can still find the object by
        // name.
        if (engine::GameObject* dialog = manager.Get(uiName))
            if (IDialog* base = dialog->GetComponent<IDialog>()) base->Unload();
        manager.Unload(uiName);
    }
}

float ContentUILoader::CalculateLoadingProgress() const {
    // The manager is tested before the list, so without one even an empty list reports 0. Two
    // dialogs at 1 and 0.5 give 0.75.
    if (!UIManager::isAlive()) return 0;
    if (_uiList.empty()) return 1;
    UIManager& manager = *UIManager::Instance();
    float sum = 0;
    for (const std::string& uiName : _uiList) sum += manager.GetProgress(uiName);
    return sum / static_cast<float>(_uiList.size());
}

}  // namespace Varnholt
