#pragma once
// One open package and how many times it is asked to stay open.

#include <string>

namespace Varnholt {

struct LoadedAssetBundle {
    /// The package's key in the asset store.
    std::string m_AssetBundle;
    /// 1 when opened; asking for an open package again leaves it as it is, so the first unload
    /// request closes the package.
    int m_ReferencedCount = 1;
};

}  // namespace Varnholt
