#pragma once
// The page of the global content, for the played tests (`scene global-ui`): it loads and enters the
// global content over the boot scene's UI root, loads the sound table into the sound manager and turns
// the back key on as the game's entry does, and raises each popup, notice, fade, overlay and sound from a
// button, telling in lines what the last popup answered and what plays. With nothing open the back key
// shows the page's leave panel. Its rewards read the shipped charts and strings, and its currency icons
// follow the wallet that a button changes.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/font.h"

namespace engine {
class AssetStore;
class GameObject;
}  // namespace engine

namespace Varnholt::Drive {

class GlobalPage : public engine::Component {
public:
    /// Builds the page and starts the content's load; false (with the issues logged) when it can't be built.
    static bool Build(engine::Application& app, const std::filesystem::path& contentRoot,
                      engine::Language language = engine::Language::English);

    void Update() override;

    /// The shipped charts and strings in the table registry, the strings in the page's language; other
    /// test pages load theirs the same way.
    static bool LoadTables(engine::Application& app, const std::filesystem::path& contentRoot,
                           engine::Language language);
    /// The figures' animation and attack tables of the built content in the table registry.
    static bool LoadAnimationTables();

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
    void OnMusic();
    void OnEffect();
    void OnStay();
    void OnRewardItems();
    void OnRewardKinds();
    void OnRewardMany();
    void OnGainWallet();
    void OnProfile();
    void ShowExitGame(bool shown);
    /// Refreshes the sound lines when what plays has changed.
    void ShowSound();

    engine::Ref<engine::GameObject> m_page;
    std::size_t m_shownCount = static_cast<std::size_t>(-1);
    int m_notices = 0;
    std::string m_soundShown;
};

}  // namespace Varnholt::Drive
