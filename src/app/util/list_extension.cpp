#include "app/util/list_extension.h"

#include <chrono>

namespace Varnholt {

base::Random& ListExtension::SharedRandom() {
    static base::SeededRandom random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace Varnholt
