// Where the data layer keeps what outlives a run.

#include "data/device_stores.h"

namespace Varnholt {

// Keeps borrowed store pointers as a service of the application, filled by Provide and read
// through Find or Current. The preferences pointer doubles as the sign that Provide has run, so a
// service that exists without it counts as absent.
void DeviceStores::Provide(engine::Application& app, engine::Preferences& preferences,
                           engine::EncryptedPreferences& encrypted, std::filesystem::path contentRoot) {
    DeviceStores& stores = app.Service<DeviceStores>();
    stores.preferences = &preferences;
    stores.encrypted = &encrypted;
    stores.contentRoot = std::move(contentRoot);
}

DeviceStores* DeviceStores::Find(engine::Application& app) {
    DeviceStores* stores = app.FindService<DeviceStores>();
    return stores && stores->preferences ? stores : nullptr;
}

DeviceStores* DeviceStores::Current() {
    return engine::Application::HasCurrent() ? Find(engine::Application::Current()) : nullptr;
}

}  // namespace Varnholt
