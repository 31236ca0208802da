// The folder that holds a player's saved state, held by one running program at a time.

#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/log.h"

namespace engine {

namespace {

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "varnholt";
    return HomeFolder() / ".local" / "share" / "varnholt";
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code || !std::filesystem::is_directory(path)) {
        error = fmt::format("The data folder {} can't be created: {}", path.string(),
                            code ? code.message() : "a file of that name is in the way");
        return nullptr;
    }

    // Only a real write tells: permissions, a read-only mount and a full disk all show here.
    std::string probe = (path / ".write-check-XXXXXX").string();
    int probeFd = ::mkstemp(probe.data());
    if (probeFd < 0 || ::write(probeFd, "x", 1) != 1) {
        error = fmt::format("The data folder {} is not writable: {}", path.string(), std::strerror(errno));
        if (probeFd >= 0) {
            ::close(probeFd);
            ::unlink(probe.c_str());
        }
        return nullptr;
    }
    ::close(probeFd);
    ::unlink(probe.c_str());

    std::filesystem::path lockFile = path / ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = fmt::format("The data folder {} can't be locked: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK
                    ? fmt::format("The data folder {} is in use by another running Varnholt", path.string())
                    : fmt::format("The data folder {} can't be locked: {}", path.string(), std::strerror(reason));
        return nullptr;
    }
    base::Log("Data folder: {}", path.string());
    return std::unique_ptr<DataFolder>(new DataFolder(path, fd));
}

DataFolder::~DataFolder() {
    ::close(m_lockFd);  // closing releases the lock
}

}  // namespace engine
