#pragma once
// What a content needs of the component that loads its dialogs, on the content's own object. The
// dialog framework provides the one that asks the dialog manager for each dialog.

#include <functional>

#include "engine/core/component.h"

namespace Varnholt {

class IContentUILoader : public engine::Component {
public:
    /// Loads the content's dialogs and runs `onComplete` once all of them are in.
    virtual void Load(std::function<void()> onComplete) = 0;
    virtual void Unload() = 0;
};

}  // namespace Varnholt
