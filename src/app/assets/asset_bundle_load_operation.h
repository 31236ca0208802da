#pragma once
// What a package load hands back: an operation that a routine can wait on until it is done. Every
// load of the game reads its asset at once, so the one kind made holds an asset loaded already.

#include <optional>
#include <utility>

#include "app/assets/asset_object.h"
#include "engine/core/routine.h"

namespace Varnholt {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    /// True while there is more work to do.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    /// A wait for the operation's end; one that is done already costs no frame.
    engine::Until Wait() const {
        return engine::Until([this] { return IsDone(); });
    }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// The asset, or nothing when it could not be loaded.
    virtual const std::optional<AssetObject>& GetAsset() const = 0;
    /// The asset when it is a T.
    template <class T>
    const T* GetAsset() const {
        const std::optional<AssetObject>& asset = GetAsset();
        return asset ? std::get_if<T>(&*asset) : nullptr;
    }
};

/// An asset loaded when the operation was made: finished from the start.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(std::optional<AssetObject> asset)
        : m_SimulatedObject(std::move(asset)) {}
    bool Update() override { return false; }
    bool IsDone() const override { return true; }
    const std::optional<AssetObject>& GetAsset() const override { return m_SimulatedObject; }
    using AssetBundleLoadAssetOperation::GetAsset;

private:
    std::optional<AssetObject> m_SimulatedObject;
};

}  // namespace Varnholt
