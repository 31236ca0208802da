#pragma once
// Where the data layer keeps what outlives a run: the preference store, its encrypting wrapper and the
// folder of the tables that ship with the game. The program provides them to each application.

#include <filesystem>

#include "engine/core/application.h"
#include "engine/platform/encrypted_preferences.h"
#include "engine/platform/preferences.h"

namespace Varnholt {

class DeviceStores {
public:
    explicit DeviceStores(engine::Application& /*app*/) {}

    /// Points the application's data layer at stores that outlive it; the caller keeps them alive.
    static void Provide(engine::Application& app, engine::Preferences& preferences,
                        engine::EncryptedPreferences& encrypted, std::filesystem::path contentRoot);
    /// The stores of the application; null until provided.
    static DeviceStores* Find(engine::Application& app);
    /// The stores of the current application; null without one or before they are provided.
    static DeviceStores* Current();

    engine::Preferences* preferences = nullptr;
    engine::EncryptedPreferences* encrypted = nullptr;
    /// The content folder; the shipped tables lie in its "LocalChart".
    std::filesystem::path contentRoot;
};

}  // namespace Varnholt
