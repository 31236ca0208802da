// Moves a damaged file out of the way without ever overwriting or deleting anything.

#include "engine/platform/set_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "base/log.h"

namespace engine {

bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Some file systems lack the flag; a hard link fails on an existing name just as well.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, const char* reason) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = fmt::format("{}.{}-{}", file.filename().string(), reason, stamp);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path target = file.parent_path() / (attempt == 0 ? base : fmt::format("{}-{}", base, attempt));
        if (RenameNoReplace(file, target)) return target;
        if (errno != EEXIST) {
            base::Error("Could not set aside {}: {}", file.string(), std::strerror(errno));
            return std::nullopt;
        }
    }
    base::Error("Could not set aside {}: no free name beside it", file.string());
    return std::nullopt;
}

}  // namespace engine
