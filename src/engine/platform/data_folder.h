#pragma once
// The folder that holds a player's saved state, held by one running program at a time.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolder {
public:
    /// $XDG_DATA_HOME/varnholt, else ~/.local/share/varnholt.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if needed, checks that it is writable and takes its lock. On failure returns null and
    /// sets `error` to one line fit to show the player.
    static std::unique_ptr<DataFolder> Open(const std::filesystem::path& path, std::string& error);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// Where the stores live inside the folder.
    std::filesystem::path PreferencesFile() const { return m_path / "preferences.db"; }
    std::filesystem::path KeyFile() const { return m_path / "secret.key"; }

private:
    DataFolder(std::filesystem::path path, int lockFd) : m_path(std::move(path)), m_lockFd(lockFd) {}

    std::filesystem::path m_path;
    int m_lockFd;  // held open for the lock; closed on exec so that a restarted program can take it again
};

}  // namespace engine
