// Particle emission, simulation and meshing over fixed pools.

#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/world_draw_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Emits, ages and meshes the particles of one effect. Update feeds frame time through Simulate to
// Advance, which ages the living particles first and then emits over the cycle through EmitOver
// and Spawn; BuildMesh later turns the pool into quads. Play must come before timed emission,
// while Emit spawns at once in any state. The emitting flag, the pool and m_stopReported together
// decide when onStopped is raised, once for each run.
VARNHOLT_COMPONENT(ParticleSystem);
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kPrewarmStep = 1.0f / 30.0f;

glm::vec2 Direction(float degrees) { return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)}; }

}  // namespace

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::SetRandom(std::shared_ptr<base::Random> random) { m_random = std::move(random); }

base::Random& ParticleSystem::RandomSource() {
    // The source is made at the first draw and kept across replays, so a restart continues the
    // sequence, and a later change of randomSeed has no effect. Setting a null source brings back
    // a fresh one from the seed.
    if (!m_random) m_random = std::make_shared<base::SeededRandom>(settings.randomSeed);
    return *m_random;
}

void ParticleSystem::Reserve() {
    const std::size_t max = static_cast<std::size_t>(std::max(settings.maxParticles, 0));
    // Reserving the full pool up front means that spawning up to the limit does not reallocate.
    if (m_particles.capacity() < max) m_particles.reserve(max);
    if (m_vertices.size() != max * 4) {
        m_vertices.assign(max * 4, Vertex{});
        m_indices.resize(max * 6);
        for (std::size_t i = 0; i < max; ++i) {
            int base = static_cast<int>(i * 4);
            // Each quad is two triangles sharing a diagonal; the second quad gets 4, 5, 6 and 4,
            // 6, 7. The pattern depends only on the slot, so BuildMesh writes vertices and leaves
            // the indices alone.
            int* quad = &m_indices[i * 6];
            quad[0] = base;
            quad[1] = base + 1;
            quad[2] = base + 2;
            quad[3] = base;
            quad[4] = base + 2;
            quad[5] = base + 3;
        }
    }
}

void ParticleSystem::OnEnable() {
    JoinDrawList(WorldDrawList::Of(App()));
    // This runs at every enable, not just the first, because OnDisable has reset the playing
    // state.
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    LeaveDrawList();
    // Hidden effects vanish without raising their stop event.
    m_particles.clear();
    m_playing = false;
    m_emitting = false;
    m_stopReported = true;
}

void ParticleSystem::Update() { Simulate(App().GetTime().deltaTime); }

void ParticleSystem::Play() {
    // Only a run that is still emitting blocks a new one. Once emission has ended, Play starts a
    // new cycle while the old particles live on.
    if (m_playing && m_emitting) return;
    Reserve();
    m_playing = true;
    m_emitting = true;
    m_stopReported = false;
    m_time = 0.0f;
    m_rateDebt = 0.0f;
    m_delayLeft = std::max(settings.startDelay.Draw(RandomSource()), 0.0f);
    if (settings.prewarm && settings.looping && settings.duration > 0.0f) {
        float delay = m_delayLeft;
        // Advance emits nothing while a delay is left, so the delay is set aside to prewarm a
        // whole cycle and put back afterwards.
        m_delayLeft = 0.0f;
        for (float done = 0.0f; done < settings.duration; done += kPrewarmStep)
            Advance(std::min(kPrewarmStep, settings.duration - done));
        m_delayLeft = delay;
    }
}

void ParticleSystem::Stop(StopBehaviour behaviour) {
    // Particles left alive keep ageing in Update, and onStopped follows when the last one dies.
    // Even after a clear the event comes from the next Simulate, not from here.
    m_emitting = false;
    m_playing = false;
    if (behaviour == StopBehaviour::StopEmittingAndClear) m_particles.clear();
}

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Restart() {
    // Nothing of the old run is reported: the new one takes its place.
    m_particles.clear();
    // Both flags must be down, or Play would take the run as still going and return early.
    m_playing = false;
    m_emitting = false;
    Play();
}

void ParticleSystem::Emit(int count) {
    // Emit leaves the playing flags and m_stopReported alone, so particles emitted after a
    // reported stop die without a second event.
    Reserve();
    glm::mat3 emitterToSpace =
        settings.space == ParticleSpace::World ? GetTransform().LocalToWorld2D() : glm::mat3(1.0f);
    for (int i = 0; i < count; ++i) Spawn(emitterToSpace);
}

void ParticleSystem::Spawn(const glm::mat3& emitterToSpace) {
    // The limit is tested before any draw, so a full pool does not advance the random sequence.
    // The order of the draws below matters as well: changing it changes every seeded effect.
    if (m_particles.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
    base::Random& random = RandomSource();
    const ParticleShape& shape = settings.shape;
    glm::vec2 position{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
    switch (shape.kind) {
        case ParticleShapeKind::Point: direction = Direction(random.Range(0.0f, 360.0f)); break;
        case ParticleShapeKind::Circle: {
            direction = Direction(random.Range(0.0f, std::clamp(shape.arc, 0.0f, 360.0f)));
            // The square root spreads births evenly over the area: a draw of 0.25 gives half the
            // radius, and that inner disc holds a quarter of the area.
            float distance = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(random.Range(0.0f, 1.0f));
            position = direction * distance;
            break;
        }
        case ParticleShapeKind::Box:
            position = {random.Range(-0.5f, 0.5f) * shape.size.x, random.Range(-0.5f, 0.5f) * shape.size.y};
            direction = Direction(shape.direction);
            break;
        case ParticleShapeKind::Cone: {
            float spread = random.Range(-1.0f, 1.0f);
            direction = Direction(shape.direction + spread * shape.angle);
            glm::vec2 across = Direction(shape.direction - 90.0f);
            position = across * (spread * shape.radius);
            break;
        }
    }
    Particle particle;
    // The lower bound keeps the division by lifetime in BuildMesh away from zero.
    particle.lifetime = std::max(settings.startLifetime.Draw(random), 1e-4f);
    float speed = settings.startSpeed.Draw(random);
    particle.size = settings.startSize.Draw(random);
    particle.rotation = settings.startRotation.Draw(random);
    particle.spin = settings.rotationOverLifetime.Draw(random);
    particle.colour = settings.startColour.Draw(random);
    glm::vec3 placed = emitterToSpace * glm::vec3(position, 1.0f);
    // The zero third component leaves out the emitter's translation, and normalising below takes
    // out its scale, so only its rotation affects the velocity. A matrix that flattens the
    // direction to zero falls back to the unturned one.
    glm::vec2 turned = glm::vec2(emitterToSpace * glm::vec3(direction, 0.0f));
    float length = glm::length(turned);
    particle.position = glm::vec2(placed);
    particle.velocity = (length > 0.0f ? turned / length : direction) * speed;
    m_particles.push_back(particle);
}

void ParticleSystem::Age(float dt) {
    const float fall = settings.gravity * kGravity * dt;
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this step. Pool order, and with it drawing order, is therefore not birth order.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity.y -= fall;
        // velocityOverLifetime is added to the movement only, never stored in the velocity, so it
        // does not build up.
        p.position += (p.velocity + settings.velocityOverLifetime) * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    // Bursts fire once each when their time falls in [from, to) of the cycle.
    glm::mat3 emitterToSpace =
        settings.space == ParticleSpace::World ? GetTransform().LocalToWorld2D() : glm::mat3(1.0f);
    for (const ParticleBurst& burst : settings.bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            float at = burst.time + static_cast<float>(cycle) * std::max(burst.interval, 0.0f);
            // With time 0.5, three cycles and interval 0.25 the repeats fall at 0.5, 0.75 and 1.0.
            // In a system of duration 1 the last never fires, because the range stops short of its
            // end.
            if (at >= from && at < to)
                for (int n = 0; n < burst.count; ++n) Spawn(emitterToSpace);
        }
    // The fraction is carried between steps: a rate of 10 over 0.25 seconds adds 2.5, which spawns
    // two and keeps 0.5.
    m_rateDebt += std::max(settings.rateOverTime, 0.0f) * (to - from);
    // The debt is settled even when the pool is full, so that a full pool does not store a flood.
    for (; m_rateDebt >= 1.0f; m_rateDebt -= 1.0f) Spawn(emitterToSpace);
}

void ParticleSystem::Advance(float dt) {
    // Ageing comes first, so particles born in this step start at age zero and first move in the
    // next one.
    Age(dt);
    if (!m_emitting) return;
    if (m_delayLeft > 0.0f) {
        float wait = std::min(dt, m_delayLeft);
        m_delayLeft -= wait;
        // Only the time beyond the delay reaches emission: a step of 0.1 with 0.04 left to wait
        // emits over 0.06.
        dt -= wait;
        if (m_delayLeft > 0.0f) return;
    }
    const float duration = std::max(settings.duration, 0.0f);
    // A step may cross the end of a cycle. At time 0.9 of a 1 second loop, a step of 0.25 emits
    // over 0.9 to 1, then over 0 to 0.15.
    while (dt > 0.0f && m_emitting) {
        float left = duration - m_time;
        if (dt < left) {
            EmitOver(m_time, m_time + dt);
            m_time += dt;
            break;
        }
        EmitOver(m_time, duration);
        dt -= left;
        // A zero duration uses up no time, so looping on it would never end; it stops emitting
        // instead.
        if (settings.looping && duration > 0.0f) {
            m_time = 0.0f;
        } else {
            m_time = duration;
            m_emitting = false;
        }
    }
}

void ParticleSystem::Simulate(double seconds) {
    float dt = static_cast<float>(seconds) * settings.simulationSpeed;
    // An infinite step would keep the cycle loop in Advance running forever. The stop check below
    // runs even when no time passes.
    if (dt > 0.0f && std::isfinite(dt)) Advance(dt);
    CheckStopped();
}

void ParticleSystem::CheckStopped() {
    if (m_emitting || !m_particles.empty() || m_stopReported) return;
    m_playing = false;
    // The flag is set before the event, so a handler that calls Play can clear it for the new run.
    m_stopReported = true;
    onStopped.Invoke();
}

const Texture* ParticleSystem::MeshTexture() const {
    // The whole mesh draws with one texture, so the frames of a sheet must share the first frame's
    // atlas.
    const Sprite& sprite = settings.sheet.frames.empty() ? settings.sprite : settings.sheet.frames.front();
    return sprite.texture.get();
}

void ParticleSystem::BuildMesh(const glm::mat3& toSpace) {
    m_vertexCount = 0;
    m_indexCount = 0;
    // Local particles are stored in emitter coordinates and follow the object as it moves; world
    // ones were placed at birth and stay behind.
    const glm::mat3 matrix =
        settings.space == ParticleSpace::Local ? toSpace * GetTransform().LocalToWorld2D() : toSpace;
    const std::size_t frames = settings.sheet.frames.size();
    for (const Particle& p : m_particles) {
        // If maxParticles is raised during a run, the pool can outgrow the vertex buffer until the
        // next Reserve; the surplus is not drawn.
        if (m_vertexCount + 4 > m_vertices.size()) break;
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Sprite* sprite = &settings.sprite;
        if (frames > 0) {
            float cycles = std::max(settings.sheet.cycles, 0.0f);
            // With 4 frames and 2 cycles, a life of 0.6 gives 4.8, so index 4, which wraps to
            // frame 0. The cap keeps the conversion to an integer in range.
            auto index = static_cast<std::size_t>(std::min(life * cycles * static_cast<float>(frames), 1e6f));
            sprite = &settings.sheet.frames[index % frames];
        }
        float size = p.size * (settings.sizeOverLifetime ? settings.sizeOverLifetime->Evaluate(life) : 1.0f);
        glm::vec4 colour = p.colour;
        if (settings.colourOverLifetime) colour *= settings.colourOverLifetime->Evaluate(life);
        // Size sets the height and the sprite's proportions set the width; a sprite without height
        // gives a square.
        float aspect = sprite->rect.h > 0 ? sprite->rect.w / sprite->rect.h : 1.0f;
        glm::vec2 half{0.5f * size * aspect, 0.5f * size};
        glm::vec2 ax = Direction(p.rotation) * half.x;
        glm::vec2 ay = Direction(p.rotation + 90.0f) * half.y;
        const glm::vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                                      p.position - ax + ay};
        const Rect& r = sprite->rect;
        // Corners run counter-clockwise from the lower left with y up, while texel rows count
        // downward, so the bottom corners take r.y + r.h.
        const glm::vec2 texels[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
        for (int c = 0; c < 4; ++c) {
            Vertex& v = m_vertices[m_vertexCount + c];
            v.position = glm::vec2(matrix * glm::vec3(corners[c], 1.0f));
            v.colour = colour;
            v.texel = texels[c];
        }
        m_vertexCount += 4;
        m_indexCount += 6;
    }
}

}  // namespace engine
