#pragma once
// Loads a content's dialogs through the dialog manager, from the content's own package, and lets
// them go again when the content unloads.
//
//   <Object name="GlobalContent"><GlobalContent/><ContentUILoader _uiList="GlobalPopupDialog,
//   GlobalFadeDialog"/></Object>

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "app/scenes/i_content_ui_loader.h"
#include "engine/core/routine.h"

namespace Varnholt {

class IDialog;

class ContentUILoader : public IContentUILoader {
public:
    /// The content's dialogs, by name.
    std::vector<std::string> _uiList;

    /// Loads every listed dialog; `onComplete` runs from a later check once none is still on its way.
    /// A dialog that is refused counts as done, so one bad dialog does not hold up its content.
    void Load(std::function<void()> onComplete) override;
    void Unload() override;
    /// The mean of the dialogs' progress: 1 with none listed, 0 without a dialog manager.
    float CalculateLoadingProgress() const;

    const std::vector<engine::Ref<IDialog>>& dialogList() const { return m_dialogList; }

private:
    engine::Routine WaitForDialogs();
    void Loaded(engine::GameObject& dialog);

    std::vector<engine::Ref<IDialog>> m_dialogList;
    std::string _name;
    int _loadingCount = 0;
    std::function<void()> _onLoadComplete;

    BOOST_DESCRIBE_CLASS(ContentUILoader, (), (_uiList), (), ())
};

}  // namespace Varnholt
