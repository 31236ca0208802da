#pragma once
// Shuffles a list in place, from a given random source or from one shared, time-seeded source.

#include "base/random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Varnholt::ListExtension {

/// The generator that Shuffle uses when none is given, seeded from the clock on first use.
base::Random& SharedRandom();

/// Starts the shared generator afresh from a fixed seed, so that a played scenario rolls the same every
/// time.
void SeedSharedRandom(std::uint64_t seed);

/// Walks n down from the count: swaps a random element of [0, n) with the element n - 1.
template <class T>
void Shuffle(std::vector<T>& list, base::Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = random.Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, SharedRandom());
}

}  // namespace Varnholt::ListExtension
