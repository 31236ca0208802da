/*
 * Owns the one generator behind shuffles that name no random source.
 */
#include "app/util/list_extension.h"

#include <chrono>

namespace Varnholt {

namespace {

base::SeededRandom& TheSharedRandom() {
    static base::SeededRandom random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace

base::Random& ListExtension::SharedRandom() { return TheSharedRandom(); }

// Assigns in place, so references already handed out by SharedRandom follow the new sequence.
void ListExtension::SeedSharedRandom(std::uint64_t seed) { TheSharedRandom() = base::SeededRandom(seed); }

}  // namespace Varnholt
