// Opens a web address in the player's browser.

#include "engine/platform/open_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

#include "base/log.h"

// Checks the address first, then starts the opener as a child process and leaves a detached thread
// to wait for it, so the caller isn't held up. The result tells only whether the child started,
// not whether a page appeared.
extern char** environ;

namespace engine {

namespace {

bool HasWebScheme(std::string_view address) {
    auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

bool OpenAddress(std::string_view address) {
    if (!HasWebScheme(address)) {
        base::Error("Refused to open {}: only http and https addresses are opened", address);
        return false;
    }
    // Unsigned, so that UTF-8 bytes from 0x80 up don't count as negative and fall below the space.
    for (unsigned char c : address) {
        if (c <= ' ' || c == 0x7f) {
            base::Error("Refused to open {}: it holds a space or control character", address);
            return false;
        }
    }
    std::string program = "xdg-open";
    // A view need not end in a zero, and argv needs writable text.
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in errno.
    int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        base::Error("Could not open {}: {}", address, std::strerror(error));
        return false;
    }
    // The opener hands over to the browser and ends; reap it so that no zombie is left.
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
