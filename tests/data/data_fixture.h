#pragma once
// A fresh application whose data layer keeps its stores in a temporary folder, over a content folder
// of the test's own (or the built game's, for tests of the shipped data).

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/app_fixture.h"
#include "app/settings/preference_store.h"
#include "base/zip_archive.h"
#include "data/content_folder.h"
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
        PreferenceStore::Install(*app, data / "preferences.db", data / "secret.key");
        ContentFolder::Provide(*app, content);
        PreferenceStore* store = PreferenceStore::Of(*app);
        preferences = &store->Plain();
        encrypted = &store->Encrypted();
    }

    std::filesystem::path WriteFile(const std::string& name, std::string_view text) {
        std::filesystem::path path = data / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::test::TempFolder data;
    engine::Preferences* preferences = nullptr;
    engine::EncryptedPreferences* encrypted = nullptr;
};

}  // namespace Varnholt::test
