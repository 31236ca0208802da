#pragma once
// The boot scene: what every run of the game stands on before its first scene loads. It gives the
// application its content folder and package front, builds the UI root with its UIManager (the login
// screen needs it before any scene exists) and wakes the SceneManager, which runs start-up.

#include <filesystem>
#include <optional>
#include <string>

#include "app/scenes/scene_name.h"
#include "data/build_environment_select_asset.h"
#include "engine/core/application.h"

struct SDL_Renderer;

namespace Varnholt {

class SceneManager;

struct BootOptions {
    /// The built content: packages, the built-in resources and the shipped tables.
    std::filesystem::path content;
    /// Null when nothing is drawn; pictures then load without textures.
    SDL_Renderer* renderer = nullptr;
    /// Takes the place of the environment that the build environment table selects.
    std::optional<BuildEnvironmentEnum> environment;
    SceneName startScene = SceneName::Main;
    /// The game server of this run ("--server", or the one the program started in-process). Empty keeps
    /// the address of the build environment, as in played scenarios, whose requests never leave the process.
    std::string serverUrl;
};

class BootScene {
public:
    /// Builds the boot scene in `app` and runs start-up's checks. Null, with `error` holding the one
    /// line that says why, when start-up stopped; the application has then been asked to quit.
    static SceneManager* Build(engine::Application& app, const BootOptions& options, std::string& error);
};

}  // namespace Varnholt
