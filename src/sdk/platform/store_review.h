#pragma once
// The store's in-app review: first a request for the review flow, then its launch. Whether the store
// shows its prompt is the store's decision; the game only learns whether each step worked. Results
// arrive in a later frame, never inside the call.

#include <functional>
#include <memory>
#include <string>

namespace Varnholt {

/// The outcome of one step: `error` names the store's error code, empty on success.
struct StoreReviewResult {
    bool success = false;
    std::string error;
};

class StoreReview {
public:
    using Done = std::function<void(const StoreReviewResult&)>;
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(Done done) = 0;
    /// Only after a request that worked.
    virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace Varnholt
