#pragma once
// A fresh application whose data layer keeps its stores in a temporary folder, over a content folder
// of the test's own (or the built game's, for tests of the shipped data).

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/app_fixture.h"
#include "base/zip_archive.h"
#include "data/device_stores.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"

namespace Varnholt::test {

/// The content the build made, beside the test program's folder.
inline std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

class DataFixture : public AppFixture {
protected:
    DataFixture() { OpenStores(folder.root); }

    /// Opens the stores again, as the next run would, with the given content folder.
    void OpenStores(const std::filesystem::path& content) {
        encrypted.reset();
        preferences.reset();
        preferences = std::make_unique<engine::Preferences>(data / "preferences.db");
        encrypted = std::make_unique<engine::EncryptedPreferences>(*preferences, data / "secret.key");
        DeviceStores::Provide(*app, *preferences, *encrypted, content);
    }

    std::filesystem::path WriteFile(const std::string& name, std::string_view text) {
        std::filesystem::path path = data / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::test::TempFolder data;
    std::unique_ptr<engine::Preferences> preferences;
    std::unique_ptr<engine::EncryptedPreferences> encrypted;
};

}  // namespace Varnholt::test
