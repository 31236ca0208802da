#pragma once
// The page of the global content, for the played tests (`scene global-ui`): it loads and enters the
// global content over the boot scene's UI root and raises each popup, notice, fade and overlay from a
// button, telling in a line what the last popup answered.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AssetStore;
class GameObject;
}  // namespace engine

namespace Varnholt::Drive {

class GlobalPage : public engine::Component {
public:
    /// Builds the page and starts the content's load; false (with the issues logged) when it can't be built.
    static bool Build(engine::Application& app, const std::filesystem::path& contentRoot);

    void Update() override;

private:
    void Wire(engine::GameObject& page);
    void Say(std::string_view path, const std::string& text);
    engine::Routine Enter();
    engine::Routine BusySequence();
    engine::Routine LockSequence();
    engine::Routine FadeSequence(bool dungeon);

    void OnOk();
    void OnOkCancel();
    void OnCustom();
    void OnInput();
    void OnTwo();
    void OnNotice();
    void OnAdminNotice();
    void OnFade();
    void OnDungeonFade();
    void OnBusy();
    void OnLock();

    engine::Ref<engine::GameObject> m_page;
    std::size_t m_shownCount = static_cast<std::size_t>(-1);
    int m_notices = 0;
};

}  // namespace Varnholt::Drive
