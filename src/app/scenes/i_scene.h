#pragma once
// The base of a scene: the root of a scene template, which names the contents it loads (one after
// another) and those it enters by message once all are in.

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "app/scenes/scene_name.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Varnholt {

class IScene : public engine::Component {
public:
    /// Loads the contents of `contents` in order, enters the default contents, then runs `onComplete`.
    /// With nothing to wait for, all of it happens inside the call.
    void LoadAssets(std::vector<std::string> contents, std::function<void()> onComplete);
    /// Sends EnterContentMsg under each name of `defaultContentList`, in order.
    void EnterContents();
    /// For a scene that prepares resources of its own: they are ready, contents may load.
    void SetResourceLoadComplete() { _resourceLoadComplete = true; }
    /// Unloads the scene's contents (and its packages when `unloadBundle` is set) and destroys it.
    void Unload();

    SceneName sceneName = SceneName::None;
    /// Unloading the scene also closes every package opened while it was the current scene.
    bool unloadBundle = false;
    std::vector<std::string> contentsList;
    std::vector<std::string> defaultContentList;

protected:
    virtual void OnLoadStart() { _resourceLoadComplete = true; }
    virtual void OnLoadComplete() {}
    virtual void OnContentLoadComplete(engine::GameObject& /*content*/) {}
    virtual void OnUnload() {}

    bool _resourceLoadComplete = false;

private:
    engine::Routine Loading(std::vector<std::string> contents);

    std::function<void()> _onLoadComplete;

    BOOST_DESCRIBE_CLASS(IScene, (), (sceneName, unloadBundle, contentsList, defaultContentList), (), ())
};

}  // namespace Varnholt
