#pragma once
// What the settings need of the platform bridge: the push choices the platform keeps, and a way to
// ask it to change one. The platform answers later, through GameSettingManager::SetPushState.

#include <optional>

namespace Varnholt {

struct PushStatus {
    bool enable = false;
    bool night = false;
};

class PushSettings {
public:
    virtual ~PushSettings() = default;
    /// Nothing when the platform has not reported a status.
    virtual std::optional<PushStatus> GetPushStatus() const = 0;
    virtual void RequestPush(bool on) = 0;
    virtual void RequestNightPush(bool on) = 0;
};

}  // namespace Varnholt
