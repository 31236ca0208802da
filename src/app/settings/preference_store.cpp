/*
 * Owns a plain preferences file and an encrypted wrapper over it, and gives static access to the
 * plain one. Install registers a store as a service of an application, and the static getters and
 * setters then look it up through the current application on each call. With no application or no
 * store, reads return the caller's fallback and writes are dropped with a warning.
 */
#include "app/settings/preference_store.h"

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/preferences.h"

namespace Varnholt {

// Members are initialised in the order the class declares them, whatever the order here;
// m_encrypted dereferences m_plain, so m_plain must be declared before it.
PreferenceStore::PreferenceStore(const std::filesystem::path& preferencesFile, const std::filesystem::path& keyFile)
    : m_folder(preferencesFile.parent_path()),
      m_plain(std::make_unique<engine::Preferences>(preferencesFile)),
      m_encrypted(std::make_unique<engine::EncryptedPreferences>(*m_plain, keyFile)) {}

// The encrypted wrapper holds a reference to the plain store, so it goes first.
PreferenceStore::~PreferenceStore() { m_encrypted.reset(); }

void PreferenceStore::Install(engine::Application& app, const engine::DataFolder& folder) {
    Install(app, folder.PreferencesFile(), folder.KeyFile());
}

void PreferenceStore::Install(engine::Application& app, const std::filesystem::path& preferencesFile,
                              const std::filesystem::path& keyFile) {
    app.ProvideService(std::make_shared<PreferenceStore>(preferencesFile, keyFile));
}

PreferenceStore* PreferenceStore::Of(engine::Application& app) { return app.FindService<PreferenceStore>(); }

// The writing flag decides only whether a missing store is logged: a read still has its fallback
// to return, while a dropped write would otherwise go unnoticed.
PreferenceStore* PreferenceStore::Current(std::string_view key, bool writing) {
    PreferenceStore* store = engine::Application::HasCurrent() ? Of(engine::Application::Current()) : nullptr;
    if (!store && writing) base::Warn("no preference store is installed; {} is not saved", key);
    return store;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    PreferenceStore* store = Current(key, false);
    return store ? store->Plain().GetInt(key, fallback) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    PreferenceStore* store = Current(key, false);
    return store ? store->Plain().GetFloat(key, fallback) : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    if (PreferenceStore* store = Current(key, true)) store->Plain().SetInt(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Current(key, true)) store->Plain().SetFloat(key, value);
}

}  // namespace Varnholt
