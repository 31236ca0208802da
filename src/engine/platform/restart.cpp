// Starts the program afresh in the same process, with the arguments it was given.

#include "engine/platform/restart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/log.h"

namespace engine {

bool Restart() {
    // The kernel keeps the exact arguments, zero-separated, whatever main() did with its own copy.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        base::Error("Could not restart: the program's arguments can't be read");
        return false;
    }
    std::vector<std::string> arguments;
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (arguments.empty()) arguments.push_back("varnholt");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    base::Log("Restarting");
    ::execv("/proc/self/exe", argv.data());
    base::Error("Could not restart: {}", std::strerror(errno));
    return false;
}

}  // namespace engine
