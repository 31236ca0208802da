#pragma once
// The server's data folder, held by one server at a time.

#include <filesystem>
#include <memory>
#include <string>

namespace server {

class DataFolderLock {
public:
    /// Creates the folder if needed and takes its lock; null with one line in `error` when the folder can't
    /// be made or written, or another server holds it.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    DataFolderLock(std::filesystem::path folder, int fd) : m_folder(std::move(folder)), m_fd(fd) {}
    std::filesystem::path m_folder;
    int m_fd;
};

}  // namespace server
