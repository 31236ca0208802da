// Random draws for the per-particle start values.

#include "engine/particles/particle_settings.h"

#include "engine/particles/particle_random.h"

namespace engine {

float RandomRange::Draw(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }

glm::vec4 RandomColour::Draw(ParticleRandom& random) const {
    if (min == max) return min;
    return min + (max - min) * random.Range(0.0f, 1.0f);
}

}  // namespace engine
