// Random draws for the per-particle start values.

#include "engine/particles/particle_settings.h"

namespace engine {

float RandomRange::Draw(base::Random& random) const { return min == max ? min : random.Range(min, max); }

glm::vec4 RandomColour::Draw(base::Random& random) const {
    if (min == max) return min;
    return min + (max - min) * random.Range(0.0f, 1.0f);
}

}  // namespace engine
