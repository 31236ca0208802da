#pragma once
// A plain object that a pool can hand out again: Reset puts it back into its fresh state.

namespace Varnholt {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void Reset() = 0;
};

}  // namespace Varnholt
