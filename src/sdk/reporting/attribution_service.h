#pragma once
// The install-attribution service as the game sees it: started once with a key, then fed named
// milestones with a few text values. What it learns of the install comes back to the listener on the
// main thread in a later frame, never inside a call.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Varnholt {

/// What the service reports about the install and the links that opened the game. Each has an empty
/// default.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    virtual void onConversionDataSuccess(const std::string& /*conversionData*/) {}
    virtual void onConversionDataFail(const std::string& /*error*/) {}
    virtual void onAppOpenAttribution(const std::string& /*attributionData*/) {}
    virtual void onAppOpenAttributionFailure(const std::string& /*error*/) {}
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// Runs once, before anything else; `appId` may be empty. The listener is held weakly.
    virtual void InitSDK(const std::string& devKey, const std::string& appId,
                         std::weak_ptr<AttributionListener> listener) = 0;
    /// Begins the service; the conversion report follows in a later frame.
    virtual void StartSDK() = 0;
    /// Records a milestone. Events sent before the start are refused.
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Varnholt
