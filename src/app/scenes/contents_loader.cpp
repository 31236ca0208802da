// Loads contents from their packages, one at a time, and unloads them.

#include "app/scenes/contents_loader.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/asset_bundle_loader.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {

namespace {
// Turns a content's name into a live content under the loader's own object: Load fetches the
// template, SetUp builds it and starts its own loading, and OnContentLoaded runs the callbacks
// waiting under its name. That name ties the steps together, as package, template, object name and
// map key. _loadComplete is lowered when a load begins and raised by OnContentLoaded, which lets
// the waiting routine end. Unloading by name discards the content first, then drops its entry and
// its package.
std::string PackageOf(std::string_view contentName) { return fmt::format("Contents/{}", contentName); }
}  // namespace

IContent* ContentsLoader::Find(std::string_view contentName) const {
    auto found = _contentsMap.find(contentName);
    return found == _contentsMap.end() ? nullptr : found->second.GetIfAlive();
}

bool ContentsLoader::IsLoading(std::string_view contentName) const {
    return std::find(_inLoadProgressing.begin(), _inLoadProgressing.end(), contentName) != _inLoadProgressing.end();
}

engine::Routine ContentsLoader::Load(std::string contentName, OnComplete onComplete) {
    if (IContent* loaded = Find(contentName)) {
        if (onComplete) onComplete(loaded->Owner());
        co_return;
    }
    // This routine ends at once although the load goes on; the caller learns of the end through
    // the queued callback, not by awaiting.
    if (IsLoading(contentName)) {
        if (onComplete) _completeEventMap[contentName].push_back(std::move(onComplete));
        co_return;
    }
    // The routine may run under another component: it holds the loader weakly across waits.
    engine::Ref<ContentsLoader> self(this);
    _inLoadProgressing.push_back(contentName);
    _loadComplete = false;
    // Callbacks and waits are named, not temporary: the compiler mishandles temporaries with captures
    // inside co_await.
    AssetBundleLoader::OnLoaded<engine::ObjectTemplate> arrived =
        [self, contentName, onComplete](const engine::ObjectTemplate& description) {
            if (self) self->SetUp(contentName, description, onComplete);
        };
    engine::Routine load =
        AssetBundleLoader::LoadAsync<engine::ObjectTemplate>(PackageOf(contentName), contentName, std::move(arrived));
    co_await load;
    // The wait also ends when the loader is gone, since nothing would raise its flag then; no
    // member may be touched before the check that follows.
    engine::Until finished([self] { return !self || self->_loadComplete; });
    co_await finished;
    if (!self) co_return;
    std::erase(self->_inLoadProgressing, contentName);
}

void ContentsLoader::SetUp(const std::string& contentName, const engine::ObjectTemplate& description,
                           OnComplete onComplete) {
    if (Find(contentName)) return;
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!templates) {
        base::Error("no template loader is installed; content {} can't be built", contentName);
        return;
    }
    IContent* content = templates->InstantiateAs<IContent>(description, &Owner());
    if (!content) return;
    // The name has to be set before loading starts, because OnContentLoaded finds the callbacks by
    // the object's name.
    content->Owner().SetName(contentName);
    content->Load([self = engine::Ref<ContentsLoader>(this)](engine::GameObject& loaded) {
        if (self) self->OnContentLoaded(loaded);
    });
    // Adding the callback after Load is in time: IContent::Loading waits at least one frame before
    // it reports.
    if (onComplete) _completeEventMap[contentName].push_back(std::move(onComplete));
    _contentsMap[contentName] = engine::Ref<IContent>(content);
}

void ContentsLoader::OnContentLoaded(engine::GameObject& content) {
    _loadComplete = true;
    auto waiting = _completeEventMap.find(content.Name());
    if (waiting == _completeEventMap.end()) return;
    // The callbacks leave the map before they run, so one that asks for another load can change
    // the map without disturbing this loop. A callback may also destroy the content, hence the
    // check before each call.
    std::vector<OnComplete> callbacks = std::move(waiting->second);
    _completeEventMap.erase(waiting);
    engine::Ref<engine::GameObject> alive(content);
    for (const OnComplete& callback : callbacks)
        if (alive) callback(content);
}

void ContentsLoader::Discard(IContent& content) {
    content.Unload();
    content.Owner().Destroy();
}

void ContentsLoader::Unload(std::string_view contentName) {
    IContent* content = Find(contentName);
    if (!content || content->dontDestroy) return;
    Discard(*content);
    // Erased through find because the name is a string_view, which the map accepts for lookup but
    // not, before C++23, for erasing by key.
    _contentsMap.erase(_contentsMap.find(contentName));
    if (AssetBundleLoader::isAlive()) AssetBundleLoader::Instance()->Unload(PackageOf(contentName));
}

void ContentsLoader::ForceUnload(std::string_view contentName) {
    IContent* content = Find(contentName);
    if (!content) return;
    Discard(*content);
    _contentsMap.erase(_contentsMap.find(contentName));
    if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance()) loader->Unload(PackageOf(contentName));
}

void ContentsLoader::UnloadAll() {
    // The map is emptied before anything is discarded, so code run by a content's Unload can't
    // invalidate this iteration, and Find no longer returns these contents.
    auto contents = std::move(_contentsMap);
    _contentsMap.clear();
    for (const auto& [name, content] : contents)
        if (IContent* live = content.GetIfAlive()) Discard(*live);
}

}  // namespace Varnholt
