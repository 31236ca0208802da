#pragma once
// Loads contents from their packages ("Contents/<name>", template <name>), one at a time, keeps
// every loaded content under its own object, and unloads them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/i_content.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"
#include "engine/templates/object_template.h"

namespace Varnholt {

class ContentsLoader : public MonoSingleton<ContentsLoader> {
public:
    using OnComplete = IContent::OnComplete;

    /// Loads the content once, or hands over the loaded one at once; a second request while the
    /// first is under way is answered when that one finishes. The routine ends when the load has.
    engine::Routine Load(std::string contentName, OnComplete onComplete);
    /// Unloads a content and its package, unless it is marked to survive.
    void Unload(std::string_view contentName);
    /// Unloads the content whether marked or not.
    void ForceUnload(std::string_view contentName);
    /// Unloads every content, marked or not, leaving the packages open.
    void UnloadAll();

    /// The content registered under T's class name exists and is entered.
    template <class T>
    bool IsActiveContent() const {
        IContent* content = Find(ClassName<T>());
        return content && content->isActive();
    }
    IContent* Find(std::string_view contentName) const;
    bool IsLoading(std::string_view contentName) const;

private:
    void SetUp(const std::string& contentName, const engine::ObjectTemplate& description, OnComplete onComplete);
    void OnContentLoaded(engine::GameObject& content);
    void Discard(IContent& content);

    std::map<std::string, engine::Ref<IContent>, std::less<>> _contentsMap;
    std::vector<std::string> _inLoadProgressing;
    std::map<std::string, std::vector<OnComplete>, std::less<>> _completeEventMap;
    bool _loadComplete = false;
};

}  // namespace Varnholt
