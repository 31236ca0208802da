#pragma once
// The common start of a driver page that shows game dialogs over the shipped content.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/scene_registry.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace Varnholt {
class UIManager;
}

namespace Varnholt::Drive {

/// Installs the asset packages, the UI theme, the shipped charts and strings in the host's language, the
/// UI root and the back key (on). Null, logged naming `page`, when the theme or the charts can't be loaded.
UIManager* StartDialogPage(SceneContext& context, std::string_view page);

/// Loads and enters the global content and then each of `others`, as the game has them in before any of
/// its dialogs opens: the global content holds the shared tab look, the rarity colours and the element
/// signs. The dungeon area that the global content covers on entry is revealed at once, as a starting farm
/// would. Ends when every content is entered.
engine::Routine EnterGameContents(std::vector<std::string> others);

/// For a page with no routine of its own: runs `then` under `page` once the global content is entered.
void AfterGlobalContent(engine::GameObject& page, std::function<void()> then);

}  // namespace Varnholt::Drive
