#pragma once
// A particle effect: emits, moves, ages and draws particles from fixed pools, so that a warm system
// allocates nothing. Simulation runs in the frame step on scaled time times its own speed.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "base/random.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/batch_renderer.h"
#include "engine/render/world_drawable.h"

namespace engine {

/// How Stop treats the particles already alive.
enum class StopBehaviour : std::uint8_t { StopEmitting, StopEmittingAndClear };

struct Particle {
    glm::vec2 position{0.0f};  ///< in the system's simulation space
    glm::vec2 velocity{0.0f};
    float rotation = 0.0f;  ///< degrees
    float spin = 0.0f;      ///< degrees a second
    float size = 1.0f;
    glm::vec4 colour{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// Orders world drawing: by layer, then order; the caller sorts these with its sprites.
struct ParticleSortKey {
    int layer = 0;
    int order = 0;
    friend auto operator<=>(const ParticleSortKey&, const ParticleSortKey&) = default;
};

class ParticleSystem : public Component, public WorldDrawable {
public:
    ParticleSettings settings;

    /// Starts (or resumes) emitting; a system already playing goes on.
    void Play();
    void Stop(StopBehaviour behaviour = StopBehaviour::StopEmitting);
    /// Removes every live particle; playing goes on.
    void Clear();
    /// Clears, and plays again from time 0 (with a fresh start delay), as if it had never run.
    void Restart();
    /// True from Play until it is stopped, or until a system that does not loop has emitted its
    /// duration and its last particle has died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    std::size_t ParticleCount() const { return m_particles.size(); }
    std::span<const Particle> Particles() const { return m_particles; }
    /// Seconds into the current cycle, start delay excluded.
    float PlaybackTime() const { return m_time; }

    void SetSimulationSpeed(float speed) { settings.simulationSpeed = speed; }
    float SimulationSpeed() const { return settings.simulationSpeed; }
    /// Replaces the system's own seeded source (null: back to one seeded from the settings).
    void SetRandom(std::shared_ptr<base::Random> random);

    /// Emits `count` particles now, within the limit.
    void Emit(int count);
    /// Advances by scaled seconds (before the simulation speed); the frame step calls it.
    void Simulate(double seconds);

    /// Raised once when the system has stopped by itself or been stopped, and its last particle
    /// has gone.
    Event<> onStopped;

    ParticleSortKey SortKey() const { return {settings.sortingLayer, settings.sortingOrder}; }
    /// Builds the quads in the space the particles are drawn in (world, or the UI's space for a
    /// system drawn in UI order): the object's 2D matrix is applied to local-space particles.
    void BuildMesh(const glm::mat3& toSpace = glm::mat3(1.0f));
    std::span<const Vertex> MeshVertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const int> MeshIndices() const { return {m_indices.data(), m_indexCount}; }
    /// Draws in the renderer's current space: world space for world effects, canvas space when the
    /// UI draws the system in its order.
    void Draw(BatchRenderer& renderer, const glm::mat3& toSpace = glm::mat3(1.0f)) {
        BuildMesh(toSpace);
        if (m_vertexCount == 0) return;
        renderer.DrawTriangles(MeshTexture(), settings.blend, MeshVertices(), MeshIndices());
    }

    /// Whether the world pass draws the system; off for one that the UI draws in its own order.
    void SetDrawnInWorld(bool drawn) { m_drawnInWorld = drawn; }
    bool DrawnInWorld() const { return m_drawnInWorld; }
    int DrawLayer() const override { return settings.sortingLayer; }
    int DrawOrder() const override { return settings.sortingOrder; }
    bool PrepareWorldDraw(const Rect& /*view*/) override { return m_drawnInWorld && !m_particles.empty(); }
    void DrawWorld(BatchRenderer& renderer) override { Draw(renderer); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const Texture* MeshTexture() const;
    void Reserve();
    void Spawn(const glm::mat3& emitterToSpace);
    void EmitOver(float from, float to);
    void Age(float dt);
    void Advance(float dt);
    void CheckStopped();
    base::Random& RandomSource();

    std::vector<Particle> m_particles;  ///< capacity fixed at maxParticles
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::size_t m_vertexCount = 0;
    std::size_t m_indexCount = 0;
    std::shared_ptr<base::Random> m_random;
    float m_time = 0.0f;  ///< into the current cycle
    float m_delayLeft = 0.0f;
    float m_rateDebt = 0.0f;  ///< fractional particles owed by the rate
    bool m_playing = false;
    bool m_emitting = false;
    bool m_stopReported = true;
    bool m_drawnInWorld = true;
    BOOST_DESCRIBE_CLASS(ParticleSystem, (), (settings), (), ())
};

}  // namespace engine
