// Opens the developer scenes.

#include "tools/tool_scenes.h"

#include <fmt/format.h>

#include <functional>

#include "app/assets/asset_bundle_manager.h"
#include "data/content_folder.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/render/window.h"
#include "tools/animation/animation_tool_scene.h"
#include "tools/art/art_test_scene.h"

namespace Varnholt::Tool {

namespace {

/// Hands the outcome of a requested screen capture to whoever asked, once the host has drawn it.
class CaptureWatcher : public engine::Component {
public:
    // Not owned. BuildToolScene sets it right after adding the component, and until then Update
    // does nothing.
    engine::Host* host = nullptr;
    // Non-empty only while a capture is awaited, so this doubles as the flag that makes Update
    // poll.
    std::function<void(bool)> pending;
    int framesLeft = 0;

    // Polls once a frame. An empty LastCapture means no outcome yet, so the frame budget runs
    // down; an outcome, good or bad, goes straight to the callback.
    void Update() override {
        if (!pending || !host) return;
        if (std::optional<bool> result = host->LastCapture()) {
            // The callback is moved out and the member cleared before the call, so that a callback
            // which requests another capture doesn't have its new request wiped afterwards.
            std::function<void(bool)> done = std::move(pending);
            pending = nullptr;
            done(*result);
        } else if (--framesLeft <= 0) {
            // Nothing was drawn meanwhile (a minimised window, or drawing off).
            std::function<void(bool)> done = std::move(pending);
            pending = nullptr;
            done(false);
        }
    }
};

}  // namespace

const std::vector<std::string>& ToolSceneNames() {
    static const std::vector<std::string> names{"animation-tool", "art-test"};
    return names;
}

bool BuildToolScene(engine::Host& host, std::string_view scene, const std::filesystem::path& content,
                    std::string& error) {
    // Checked before anything is installed, so an unknown name leaves the application untouched.
    if (scene != "animation-tool" && scene != "art-test") {
        error = fmt::format("there is no scene {} (try animation-tool or art-test)", scene);
        return false;
    }
    engine::Application& app = host.App();
    ContentFolder::Provide(app, content);
    // A host without a window has no renderer to offer, hence the null.
    AssetBundleManager::Install(app, content, host.GetWindow() ? host.GetWindow()->Renderer() : nullptr);
    if (scene == "art-test") return BuildArtTestScene(app, content, error);

    auto& watcher = app.CreateObject("ScreenCapture").AddComponent<CaptureWatcher>();
    watcher.host = &host;
    AnimationToolSceneOptions options;
    options.captureScreen = [&watcher](const std::filesystem::path& file, std::function<void(bool)> done) {
        watcher.host->CaptureNextFrame(file);
        watcher.pending = std::move(done);
        // Counts updates, not seconds: the 120th update without an outcome reports false.
        watcher.framesLeft = 120;
    };
    return BuildAnimationToolScene(app, options, error);
}

}  // namespace Varnholt::Tool
