#pragma once
// The game's preference store, plain and encrypted, reachable from every manager of an application.
// The program installs it over its data folder; without one, reads give their fallbacks and writes are
// dropped with a warning, so a test or tool that needs no saved state runs on.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Application;
class DataFolder;
class EncryptedPreferences;
class Preferences;
}  // namespace engine

namespace Varnholt {

class PreferenceStore {
public:
    /// Opens the stores of the data folder and installs them as the application's. Throws
    /// std::runtime_error naming the file when a store can't be opened at all.
    static void Install(engine::Application& app, const engine::DataFolder& folder);
    static void Install(engine::Application& app, const std::filesystem::path& preferencesFile,
                        const std::filesystem::path& keyFile);
    /// The application's store, or null when none was installed.
    static PreferenceStore* Of(engine::Application& app);

    engine::Preferences& Plain() { return *m_plain; }
    engine::EncryptedPreferences& Encrypted() { return *m_encrypted; }
    /// The folder that holds the stores: the game's persistent data folder.
    const std::filesystem::path& Folder() const { return m_folder; }

    // The current application's plain values; fallbacks without a store.
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    PreferenceStore(const std::filesystem::path& preferencesFile, const std::filesystem::path& keyFile);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

private:
    static PreferenceStore* Current(std::string_view key, bool writing);

    std::filesystem::path m_folder;
    std::unique_ptr<engine::Preferences> m_plain;
    std::unique_ptr<engine::EncryptedPreferences> m_encrypted;
};

}  // namespace Varnholt
