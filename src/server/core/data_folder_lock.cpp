// The server's data folder, held with a lock file for as long as the server runs.

#include "server/core/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace server {

// Creates the folder, opens a file named .lock inside it and holds an exclusive flock on that
// descriptor until the returned object is destroyed. Each failure fills the error text and returns
// null.
std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = fmt::format("the server's data folder {} can't be made: {}", folder.string(),
                            ec ? ec.message() : "it is no folder");
        return nullptr;
    }
    std::filesystem::path lockFile = folder / ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("the server's data folder {} is not writable: {}", folder.string(), std::strerror(errno));
        return nullptr;
    }
    // LOCK_NB makes a second server fail at once instead of waiting for the first to exit. The
    // kernel drops the lock with the descriptor, even after a crash, so a leftover .lock file
    // blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = fmt::format("the server's data folder {} is used by another server", folder.string());
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

DataFolderLock::~DataFolderLock() { ::close(m_fd); }

}  // namespace server
