// The local game server on its own: the same server the game runs in-process, on a port of its choosing.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/log.h"
#include "server/local_server.h"
#include "server/storage/chat_store.h"

namespace {

// Finds the content from the running program's own path, so the directory it was started from
// doesn't matter: for /opt/game/bin/server the two parent steps give /opt/game, and the result is
// /opt/game/content. Only when the link can't be read is the current directory used instead.
std::filesystem::path ContentFolder() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : program.parent_path().parent_path()) / "content";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs the local game server that the game plays against."};
    server::LocalServerOptions options;
    // Set before parsing, so that it stands unless --data-dir replaces it.
    options.dataDir = server::LocalServer::DefaultDataDir();
    app.add_option("--port", options.port, "The port to listen on (default 3013)")->check(CLI::Range(1, 65535));
    app.add_option("--host", options.host, "The address to listen on (default 127.0.0.1)");
    app.add_option("--data-dir", options.dataDir, "Where the players' state is kept");
    app.add_flag("--cheats", options.cheats, "Serve the cheat paths");
    // The operator's word to the players, written into the store of a server that may be running.
    std::string channel;
    std::string text;
    CLI::App* say = app.add_subcommand("say", "Writes an operator's line to the notice or admin channel and exits");
    say->add_option("CHANNEL", channel, "notice or admin")->required();
    say->add_option("TEXT", text, "The line, as players will receive it")->required();
    // Lets options of the main command be written after the subcommand too, as in `say notice
    // hello --data-dir folder`.
    say->fallthrough();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        fmt::print(stderr, "varnholt-server: {} (try --help)\n", e.what());
        return 2;
    }
    if (say->parsed()) {
        // An empty string means the line was written; anything else is the reason it wasn't. This
        // comes before the content check, so `say` works without a content folder and starts no
        // server.
        if (std::string fault = server::ChatStore::Say(options.dataDir, channel, text); !fault.empty()) {
            fmt::print(stderr, "varnholt-server: {}\n", fault);
            return 1;
        }
        return 0;
    }
    options.content = ContentFolder();
    if (!std::filesystem::is_directory(options.content)) {
        fmt::print(stderr, "varnholt-server: the game's content is missing (no folder {}); build it first\n",
                   options.content.lexically_normal().string());
        return 1;
    }

    // Signals are taken by this thread alone, so the listener's threads must not see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the mask of the one that creates it, so this must come before the
    // server starts. The block is also what lets `sigwait` collect the signals: unblocked, their
    // default action would end the process without reaching the shutdown below.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<server::LocalServer> local = server::LocalServer::Start(options, error);
    if (!local) {
        fmt::print(stderr, "varnholt-server: {}\n", error);
        return 1;
    }
    fmt::print("varnholt-server: serving {} from {}\n", local->Url(), options.dataDir.string());
    // When stdout is a pipe or a file it is buffered in full, and the line would otherwise stay
    // unseen while the program waits.
    std::fflush(stdout);
    int received = 0;
    // The main thread sleeps here for the server's whole life. Either signal ends the wait in the
    // same way, so the number received isn't looked at.
    sigwait(&signals, &received);
    local.reset();
    return 0;
}
