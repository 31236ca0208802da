#pragma once
// The common start of a driver page that shows game dialogs over the shipped content.

#include <string_view>

#include "drive/scene_registry.h"

namespace Varnholt {
class UIManager;
}

namespace Varnholt::Drive {

/// Installs the asset packages, the UI theme, the shipped charts and strings in the host's language, the
/// UI root and the back key (on). Null, logged naming `page`, when the theme or the charts can't be loaded.
UIManager* StartDialogPage(SceneContext& context, std::string_view page);

}  // namespace Varnholt::Drive
