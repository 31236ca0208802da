// The UI root: dialogs loaded from their content's package and placed on their canvas layers.

#include "ui/framework/ui_manager.h"

#include <fmt/format.h>

#include "app/assets/asset_bundle_loader.h"
#include "app/screen/shader_helper.h"
#include "app/util/transform_extensions.h"
#include "base/enum_names.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/ui_guide_interactor.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIManager);

namespace {
/// The value of a child's name; objects that are no dialog count as 0 and stay before the dialogs.
int SiblingOf(std::string_view name) {
    std::optional<UISibling> value = base::ParseEnum<UISibling>(name, true);
    return value ? static_cast<int>(*value) : 0;
}
}  // namespace

void UIManager::Init() {
    _uis.clear();
    _onCompleteEvents.clear();
}

void UIManager::Release() { UnloadAll(); }

const engine::Viewport& UIManager::screenCanvasCamera() const {
    // Static, because a reference is returned: without a live screen canvas the caller still gets
    // a viewport that outlives the call.
    static const engine::Viewport kNone{};
    engine::Canvas* canvas = screenCanvas.GetIfAlive();
    return canvas ? canvas->GetViewport() : kNone;
}

// The markers 0, 500 and 800 lie in no layer and end in null, as does a layer whose root object
// has been destroyed.
engine::GameObject* UIManager::LayerRoot(int sibling) const {
    switch (LayerOfSibling(sibling)) {
        case UILayer::Screen: return screenCanvasContent.GetIfAlive();
        case UILayer::Global: return screenCanvasGlobalContent.GetIfAlive();
        case UILayer::PowerSaving: return screenCanvasPowerSavingContent.GetIfAlive();
        case UILayer::None: break;
    }
    return nullptr;
}

// Goes from name to sibling value to layer: "GachaDialog" is 21 and gives the screen content,
// "GlobalPopupDialog" is 503 and gives the global content. "GlobalUI" does parse, to 500, but that
// marker has no layer, so the result is null, as for an unknown name.
engine::GameObject* UIManager::LayerRootOf(std::string_view uiName) const {
    std::optional<UISibling> value = base::ParseEnum<UISibling>(uiName, true);
    return value ? LayerRoot(static_cast<int>(*value)) : nullptr;
}

void UIManager::Load(const std::string& uiName, std::string_view contentName, OnComplete onComplete,
                     OnRefused onRefused) {
    // Queued before the loaded check, so that a dialog already there and one still to come both
    // answer through RaiseCallbacks.
    if (onComplete) _onCompleteEvents[uiName].push_back(std::move(onComplete));
    if (engine::GameObject* loaded = Get(uiName)) {
        loaded->SetActive(true);
        if (engine::GameObject* root = LayerRootOf(uiName)) AttachToLayer(*loaded, *root);
        RaiseCallbacks(*loaded);
        return;
    }
    // Stored before the layer check below, since Refuse calls only what it finds in this map.
    if (onRefused) m_onRefused[uiName].push_back(std::move(onRefused));
    if (!LayerRootOf(uiName)) {
        Refuse(uiName, "its name gives it no canvas layer");
        return;
    }
    // A second request while the template is on its way waits for the same one.
    if (!m_loading.insert(uiName).second) return;
    // The load can finish long after this call, so the callback holds a Ref that it tests first,
    // and its own copy of the name.
    engine::Ref<UIManager> self(this);
    AssetBundleLoader::OnLoaded<engine::ObjectTemplate> arrived = [self, uiName](const engine::ObjectTemplate& found) {
        if (self) self->Arrived(uiName, found);
    };
    StartRoutine(AssetBundleLoader::LoadAsync<engine::ObjectTemplate>(fmt::format("{}/{}", ASSET_PATH, contentName),
                                                                      uiName, std::move(arrived)));
}

void UIManager::Arrived(const std::string& uiName, const engine::ObjectTemplate& description) {
    // Taken out before any of the exits below; a name left in the set would make each later Load
    // of it wait for a load that has ended.
    m_loading.erase(uiName);
    if (Get(uiName)) return;  // unloaded and loaded again meanwhile
    // Looked up again, since the root that Load saw may have been destroyed while the template was
    // on its way.
    engine::GameObject* root = LayerRootOf(uiName);
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!root || !templates) {
        Refuse(uiName, root ? "no template loader is installed" : "its canvas layer is gone");
        return;
    }
    engine::GameObject* dialog = templates->Instantiate(description, root);
    if (!dialog) {
        Refuse(uiName, "its template could not be built");
        return;
    }
    // Only an object that has an IDialog without a view is turned away; one with no IDialog at all
    // passes. The object is destroyed before Refuse, so the refusal callbacks run with nothing
    // half made left over.
    if (IDialog* base = dialog->GetComponent<IDialog>(); base && !base->dialogView) {
        dialog->Destroy();
        Refuse(uiName, "it has no dialogView");
        return;
    }
    dialog->SetActive(true);
    // Must come before RaiseCallbacks, which finds the waiting callbacks by the object's name;
    // SiblingOf reads the same name when other dialogs are placed.
    dialog->SetName(uiName);
    ShaderHelper::SetupShader(*dialog);
    AttachToLayer(*dialog, *root);
    // Stored before the callbacks run, so that Get finds the dialog from inside them.
    _uis[uiName] = engine::Ref<engine::GameObject>(dialog);
    // The load succeeded, so the refusal callbacks are dropped without being run.
    m_onRefused.erase(uiName);
    // The guide's steps of a dialog are known from its load, before a hidden page first shows them.
    for (UIGuideInteractor* step : dialog->GetComponentsInChildren<UIGuideInteractor>(true))
        if (step->m_isAutoSetting) step->ConnectInteractor();
    RaiseCallbacks(*dialog);
}

void UIManager::Refuse(const std::string& uiName, std::string_view reason) {
    base::Error("dialog {} is refused: {}", uiName, reason);
    // Both entries go before the callbacks run, so a callback that asks for the same dialog again
    // starts a new load instead of joining the failed one.
    m_loading.erase(uiName);
    _onCompleteEvents.erase(uiName);
    auto waiting = m_onRefused.find(uiName);
    if (waiting == m_onRefused.end()) return;
    // Moved out and erased first: a callback may call Load, which can add to this very list, and
    // growing a vector while it is looped over breaks the loop.
    std::vector<OnRefused> callbacks = std::move(waiting->second);
    m_onRefused.erase(waiting);
    for (const OnRefused& callback : callbacks) callback(uiName);
}

void UIManager::AttachToLayer(engine::GameObject& dialog, engine::GameObject& root) {
    if (dialog.Parent() != &root) dialog.SetParent(&root, false);
    SceneObjectExtensions::SetLayerInChildren(dialog, root.Layer());
    dialog.GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void UIManager::RaiseCallbacks(engine::GameObject& dialog) {
    auto waiting = _onCompleteEvents.find(dialog.Name());
    if (waiting == _onCompleteEvents.end()) return;
    // Taken out of the map first, as in Refuse, so that each callback runs once and a Load made
    // inside one cannot disturb the loop.
    std::vector<OnComplete> callbacks = std::move(waiting->second);
    _onCompleteEvents.erase(waiting);
    // A callback may destroy the dialog; the Ref is tested before each call, and the rest are then
    // skipped.
    engine::Ref<engine::GameObject> alive(dialog);
    for (const OnComplete& callback : callbacks)
        if (alive) callback(dialog);
}

// An entry whose object was destroyed elsewhere reads as not loaded, so Load fetches the dialog
// again and Arrived overwrites the old entry.
engine::GameObject* UIManager::Get(std::string_view uiName) const {
    auto found = _uis.find(uiName);
    return found == _uis.end() ? nullptr : found->second.GetIfAlive();
}

void UIManager::SetSibling(engine::UIRect& source, int sourceSibling) {
    engine::GameObject* root = LayerRoot(sourceSibling);
    engine::GameObject& dialog = source.Owner();
    if (!root) {
        base::Error("{} has no canvas layer for the sibling value {}", dialog.Name(), sourceSibling);
        return;
    }
    if (dialog.Parent() != root) dialog.SetParent(root, false);
    dialog.SetLayer(root->Layer());
    // Read after the move to the new parent, so that it counts among the same children as the loop
    // below.
    std::size_t from = dialog.SiblingIndex();
    // Stops at the first child of higher value, which relies on the others being in order already.
    // With the children InGameShopDialog (15, the one to place), InGameMailBoxDialog (13) and
    // GachaDialog (21), from is 0 and the loop stops at index 2; taking the shop out moves the
    // gacha to 1, so the shop goes to 1, between the two.
    for (std::size_t index = 0; index < root->ChildCount(); ++index) {
        engine::GameObject& child = root->Child(index);
        if (&child == &dialog || SiblingOf(child.Name()) <= sourceSibling) continue;
        // Just before that child, counted once the dialog is out of its old place.
        dialog.SetSiblingIndex(from < index ? index - 1 : index);
        source.MarkLayoutDirty();
        return;
    }
    // No child has a higher value, so the dialog goes last; the count includes the dialog itself,
    // hence the minus one.
    dialog.SetSiblingIndex(root->ChildCount() - 1);
    source.MarkLayoutDirty();
}

void UIManager::LastSibling(std::string_view uiName) {
    if (engine::GameObject* dialog = Get(uiName)) dialog->SetSiblingIndex(_uis.size());
}

void UIManager::Unload(std::string_view uiName) {
    auto found = _uis.find(uiName);
    if (found == _uis.end()) return;
    if (engine::GameObject* dialog = found->second.GetIfAlive()) dialog->Destroy();
    _uis.erase(found);
}

void UIManager::UnloadAll() {
    // Emptied before anything is destroyed, so that code run by a Destroy finds no dialog through
    // Get and cannot change the map being looped over. The clear is there because a moved-from map
    // has no promised content.
    auto dialogs = std::move(_uis);
    _uis.clear();
    for (const auto& [name, dialog] : dialogs)
        if (engine::GameObject* live = dialog.GetIfAlive()) live->Destroy();
}

float UIManager::GetProgress(std::string_view uiName) const { return Get(uiName) ? 1.0f : 0.0f; }

UIManager& BuildUIRoot(engine::Application& app, engine::GameObject* parent) {
    // Looks by name (a tab's selected label) come from the theme that the template loader holds when
    // they are asked for, so a theme loaded after the root counts too.
    if (engine::UISystem* ui = engine::UISystem::Of(app); ui && !ui->findStyle)
        ui->findStyle = [&app](std::string_view name) -> const engine::Style* {
            engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
            return templates ? templates->GetTheme().Find(name) : nullptr;
        };
    engine::Application::AwakeHold hold(app);
    engine::GameObject& root = app.CreateObject("UIRoot", parent);

    engine::GameObject& damage = root.CreateChild("DamageCanvas");
    engine::Canvas& damageCanvas = damage.AddComponent<engine::Canvas>();
    damage.AddComponent<engine::UIRect>().Fill();
    engine::GameObject& damageContent = damage.CreateChild("Content");
    damageContent.AddComponent<engine::UIRect>().Fill();

    engine::GameObject& screen = root.CreateChild("ScreenCanvas");
    engine::Canvas& screenCanvas = screen.AddComponent<engine::Canvas>();
    screenCanvas.sortOrder = damageCanvas.sortOrder + 1;  // menus cover the damage numbers
    engine::UIRect& screenRect = screen.AddComponent<engine::UIRect>();
    screenRect.Fill();
    // Makes a child of the screen canvas that fills it; the order of the three calls below is the
    // order of the layers.
    auto layer = [&screen](const char* name) -> engine::GameObject& {
        engine::GameObject& made = screen.CreateChild(name);
        made.AddComponent<engine::UIRect>().Fill();
        return made;
    };
    engine::GameObject& screenLayer = layer("ScreenContent");
    engine::GameObject& globalLayer = layer("GlobalContent");
    engine::GameObject& powerSavingLayer = layer("PowerSavingContent");

    UIManager& manager = root.AddComponent<UIManager>();
    manager.damageCanvas = &damageCanvas;
    manager.DamageCanvasContent = &damageContent;
    manager.screenCanvas = &screenCanvas;
    manager.screenCanvasRect = &screenRect;
    manager.screenCanvasContent = &screenLayer;
    manager.screenCanvasGlobalContent = &globalLayer;
    manager.screenCanvasPowerSavingContent = &powerSavingLayer;
    return manager;
}

}  // namespace Varnholt
