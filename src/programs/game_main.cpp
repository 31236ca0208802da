// The game's entry point: checks the options, the data folder and the content, then runs the window's loop.

#include <fmt/format.h>

#include <cstdio>

#include "app/first_scene.h"
#include "app/launch_options.h"
#include "app/scenes/boot_scene.h"
#include "app/settings/preference_store.h"
#include "base/enum_names.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/display.h"
#include "engine/platform/system_clock.h"
#include "engine/render/window.h"
#include "sdk/reporting/report_log.h"
#include "server/local_server.h"
#include "tools/tool_scenes.h"

// Start-up runs in stages, each needing the one before: options, data folder, content folder,
// server address, host, first scene, loop. A stage that fails prints one line to stderr and
// returns before the later ones are touched. The order of the locals matters as well, because they
// are destroyed in reverse: the host goes first, then the local server it talks to, then the data
// folder that holds the server's state.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string message;
    int exitCode = 0;
    std::optional<Varnholt::LaunchOptions> options = Varnholt::ParseLaunchOptions(args, message, exitCode);
    // No options does not always mean a mistake: the parser also sets the exit code, and with 0
    // the message is ordinary output and goes to stdout.
    if (!options) {
        fmt::print(exitCode == 0 ? stdout : stderr, "{}\n", message);
        return exitCode;
    }

    std::string error;
    std::filesystem::path dataPath = options->dataDir.empty() ? engine::DataFolder::DefaultPath() : options->dataDir;
    std::unique_ptr<engine::DataFolder> data = engine::DataFolder::Open(dataPath, error);
    if (!data) {
        fmt::print(stderr, "varnholt: {}\n", error);
        return 1;
    }
    std::filesystem::path content = engine::ProgramFolder().parent_path() / "content";
    std::error_code ec;
    // The overload taking an error code does not throw, so a folder that can't be examined ends in
    // the same message as one that doesn't exist.
    if (!std::filesystem::is_directory(content, ec)) {
        fmt::print(stderr, "varnholt: the game's content is missing (no folder {}); build it first\n",
                   content.lexically_normal().string());
        return 1;
    }

    // The game's own server, unless --server names another: on a free loopback port, its state beside the
    // game's, and cheats as the build environment allows them.
    std::unique_ptr<server::LocalServer> localServer;
    std::string serverUrl = options->serverUrl;
    if (serverUrl.empty()) {
        server::LocalServerOptions serverOptions;
        serverOptions.port = 0;
        serverOptions.dataDir = data->Path() / "server";
        serverOptions.content = content;
        serverOptions.cheats = options->environment != "Product";
        localServer = server::LocalServer::Start(serverOptions, error);
        if (!localServer) {
            fmt::print(stderr, "varnholt: {}\n", error);
            return 1;
        }
        // Port 0 leaves the choice of port to the system, so the address can be read only after
        // the server has started.
        serverUrl = localServer->Url();
    }

    engine::HostOptions hostOptions;
    hostOptions.window.size = {options->windowWidth, options->windowHeight};
    if (!options->language.empty()) engine::PreferLanguage(options->language);
    if (!options->language.empty())
        hostOptions.language = engine::ParseLanguage(options->language).value_or(engine::Language::English);
    std::unique_ptr<engine::Host> host = engine::Host::Open(hostOptions, std::make_unique<engine::SystemClock>(),
                                                            std::make_unique<engine::CurlHttpClient>(), error);
    if (!host) {
        fmt::print(stderr, "varnholt: {}\n", error);
        return 1;
    }
    // The boot scene: the stores, the content and the UI root, then the scene manager's start-up.
    std::string startUpError;
    // The builder captures this function's locals by reference, so it may run only while they are
    // alive; it is called just below, before the loop starts. It returns nothing, and reports
    // failure by filling `startUpError`.
    Varnholt::SetFirstScene([&](engine::Host& opened, const Varnholt::LaunchOptions& launch) {
        try {
            Varnholt::PreferenceStore::Install(opened.App(), *data);
            Varnholt::ReportLog::Install(opened.App(), data->Path() / Varnholt::ReportLog::kFileName);
        } catch (const std::exception& e) {
            // Turning the exception into text lets a store that can't be installed leave by the
            // same path as a scene that can't be built, with the host closed first.
            startUpError = e.what();
            return;
        }
        // A developer scene takes the place of the game.
        if (!launch.scene.empty()) {
            Varnholt::Tool::BuildToolScene(opened, launch.scene, content, startUpError);
            return;
        }
        Varnholt::BootOptions boot;
        boot.content = content;
        boot.serverUrl = serverUrl;
        // The host may have no window, in which case the scene is given a null renderer.
        boot.renderer = opened.GetWindow() ? opened.GetWindow()->Renderer() : nullptr;
        boot.environment = base::ParseEnum<Varnholt::BuildEnvironmentEnum>(launch.environment);
        Varnholt::BootScene::Build(opened.App(), boot, startUpError);
    });
    if (const Varnholt::FirstSceneBuilder& build = Varnholt::FirstScene()) build(*host, *options);
    if (!startUpError.empty()) {
        fmt::print(stderr, "varnholt: {}\n", startUpError);
        host->Close();
        return 1;
    }
    host->Run();
    return 0;
}
