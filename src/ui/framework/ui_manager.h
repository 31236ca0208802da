#pragma once
// The UI root: loads dialog templates from the package of the content that lists them, keeps one
// live object per dialog name, and puts each dialog on its canvas layer in the drawing order that
// its UISibling value gives. It lives in the boot scene, since the login screen needs it.
//
//   UIManager::Instance()->Load("GachaDialog", "InGameContent", [](engine::GameObject& dialog) {...});

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "app/singletons/mono_singleton.h"
#include "engine/render/viewport.h"
#include "engine/templates/object_template.h"
#include "ui/framework/ui_sibling.h"

namespace engine {
class Canvas;
class UIRect;
}  // namespace engine

namespace Varnholt {

class UIManager : public MonoSingleton<UIManager> {
public:
    using OnComplete = std::function<void(engine::GameObject& dialog)>;
    /// Told when a dialog can't be made: its name has no layer, or it has no view.
    using OnRefused = std::function<void(const std::string& uiName)>;

    static constexpr std::string_view ASSET_PATH = "ContentResources";

    // The canvases and layer roots are scene data of the boot scene (see BuildUIRoot).
    engine::Ref<engine::Canvas> damageCanvas;
    engine::Ref<engine::GameObject> DamageCanvasContent;
    engine::Ref<engine::Canvas> screenCanvas;
    engine::Ref<engine::GameObject> screenCanvasContent;
    engine::Ref<engine::GameObject> screenCanvasGlobalContent;
    engine::Ref<engine::UIRect> screenCanvasRect;
    engine::Ref<engine::GameObject> screenCanvasPowerSavingContent;

    /// What maps window pixels to the screen canvas and back: the screen canvas's viewport.
    const engine::Viewport& screenCanvasCamera() const;

    /// Makes sure the dialog exists and hands it to `onComplete`: at once when it is loaded, else once
    /// its template has arrived. A request while the same dialog is still loading joins that load.
    void Load(const std::string& uiName, std::string_view contentName, OnComplete onComplete = {},
              OnRefused onRefused = {});
    /// The live dialog object of that name, or null.
    engine::GameObject* Get(std::string_view uiName) const;
    /// The layer root of a sibling value, or null for the markers and values outside the layers.
    engine::GameObject* LayerRoot(int sibling) const;
    /// Places a dialog among its layer's dialogs: after those of equal or lower value, before higher.
    void SetSibling(engine::UIRect& source, int sourceSibling);
    /// Puts a loaded dialog at the index of the number of loaded dialogs.
    void LastSibling(std::string_view uiName);
    void Unload(std::string_view uiName);
    /// Destroys every dialog; callbacks waiting for a load stay.
    void UnloadAll();
    /// 1 for a loaded dialog, 0 while it loads or when it is unknown.
    float GetProgress(std::string_view uiName) const;
    bool IsLoading(std::string_view uiName) const { return m_loading.contains(std::string(uiName)); }
    /// Loading ahead is not needed: packages are read when they are opened.
    void BackgroundLoad(std::string_view /*uiName*/) {}

protected:
    void Init() override;
    void Release() override;

private:
    void Arrived(const std::string& uiName, const engine::ObjectTemplate& description);
    void AttachToLayer(engine::GameObject& dialog, engine::GameObject& root);
    void RaiseCallbacks(engine::GameObject& dialog);
    void Refuse(const std::string& uiName, std::string_view reason);
    /// The layer root for a dialog name, or null when the name gives no layer.
    engine::GameObject* LayerRootOf(std::string_view uiName) const;

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _uis;
    std::map<std::string, std::vector<OnComplete>, std::less<>> _onCompleteEvents;
    std::map<std::string, std::vector<OnRefused>, std::less<>> m_onRefused;
    std::set<std::string, std::less<>> m_loading;

    BOOST_DESCRIBE_CLASS(UIManager, (),
                         (damageCanvas, DamageCanvasContent, screenCanvas, screenCanvasContent,
                          screenCanvasGlobalContent, screenCanvasRect, screenCanvasPowerSavingContent),
                         (), ())
};

/// Builds the boot scene's UI root under `parent` (null: a root object): the damage canvas below the
/// screen canvas, whose three layer roots are screen, global and power-saving in that order, with
/// the UIManager on it. Looks by style name then come from the template loader's theme.
UIManager& BuildUIRoot(engine::Application& app, engine::GameObject* parent = nullptr);

}  // namespace Varnholt
