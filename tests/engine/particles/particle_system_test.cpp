// Particle systems: counts from the rate and bursts over time, the pool limit, stopping and
// clearing, delays, speed and a repeatable random source.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Drives particle systems by hand in steps of known length and compares the live particle count
// with what rate, bursts, lifetime and limit should give. Tests start from settings that emit
// nothing, change the few they are about, and let the fixture attach the system to a hidden object
// and show it, which starts play. A counting component hears the stopped event, so a test can tell
// when it is raised and that it isn't raised twice.
class Stops : public Component {
public:
    int count = 0;
    void Stopped() { ++count; }
};

class ParticleTest : public ::testing::Test {
protected:
    Application app;
    GameObject& object = app.CreateObject("Effect");
    Stops& stops = object.AddComponent<Stops>();

    // The 100 second lifetime outlasts the tests that keep it, so their counts never drop by age;
    // the 1 second duration makes a cycle eight default steps long.
    static ParticleSettings Quiet() {
        ParticleSettings s;
        s.rateOverTime = 0.0f;
        s.startLifetime = 100.0f;
        s.duration = 1.0f;
        return s;
    }
    // Filled before the object shows, as a template would be; showing it plays it.
    ParticleSystem& Make(const ParticleSettings& settings) {
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.settings = settings;
        system.onStopped.Add(&stops, &Stops::Stopped);
        object.SetActive(true);
        return system;
    }
    // 0.125 is exact in binary, so eight steps add up to exactly one second and a burst at 0.5
    // falls right on a step's edge.
    static std::vector<std::size_t> Counts(ParticleSystem& system, int steps, double seconds = 0.125) {
        std::vector<std::size_t> counts;
        for (int i = 0; i < steps; ++i) {
            system.Simulate(seconds);
            counts.push_back(system.ParticleCount());
        }
        return counts;
    }
};

TEST_F(ParticleTest, RateOverTimeAcrossCycles) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8.0f;
    ParticleSystem& system = Make(s);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(Counts(system, 16).back(), 16u);
}

TEST_F(ParticleTest, BurstsFireOncePerCycleAndRepeat) {
    ParticleSettings s = Quiet();
    // The second burst emits 3 at 0.5 and again at 0.75. The fifth step starts at 0.5 and shows 8,
    // the seventh shows 11, and the ninth opens the next cycle with 5 more.
    s.bursts = {{0.0f, 5, 1, 0.0f}, {0.5f, 3, 2, 0.25f}};
    ParticleSystem& system = Make(s);
    EXPECT_EQ(Counts(system, 10), (std::vector<std::size_t>{5, 5, 5, 5, 8, 8, 11, 11, 16, 16}));
    // One long step covers a whole cycle and fires each burst once.
    system.Simulate(1.0);
    // Between 1.25 and 2.25 come 3 at 1.5, 3 at 1.75 and 5 at 2.0, so 16 + 11 = 27.
    EXPECT_EQ(system.ParticleCount(), 27u);
}

TEST_F(ParticleTest, MaxParticlesCapsTheCountAndLifetimeFreesRoom) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 1000.0f;
    s.maxParticles = 50;
    s.startLifetime = 0.25f;
    ParticleSystem& system = Make(s);
    // The rate asks for 125 particles in this step; the limit keeps 50.
    system.Simulate(0.125);
    EXPECT_EQ(system.ParticleCount(), 50u);
    system.Simulate(0.125);
    EXPECT_EQ(system.ParticleCount(), 50u);
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 50u);
}

TEST_F(ParticleTest, StopLetsParticlesLiveAndReportsWhenTheLastDies) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8.0f;
    s.startLifetime = 0.5f;
    ParticleSystem& system = Make(s);
    Counts(system, 4);
    ASSERT_EQ(system.ParticleCount(), 4u);
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 4u);
    system.Simulate(0.25);
    EXPECT_GT(system.ParticleCount(), 0u);
    EXPECT_EQ(stops.count, 0);
    // This ends 0.75 seconds after the stop, when even the youngest particle is past its 0.5, and
    // only now is the stop reported.
    system.Simulate(0.5);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(stops.count, 1);
    system.Simulate(0.5);
    EXPECT_EQ(stops.count, 1);
}

TEST_F(ParticleTest, StopWithClearAndClearAlone) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8.0f;
    ParticleSystem& system = Make(s);
    Counts(system, 4);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_TRUE(system.IsPlaying());
    Counts(system, 2);
    EXPECT_EQ(system.ParticleCount(), 2u);
    system.Stop(StopBehaviour::StopEmittingAndClear);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(stops.count, 0);  // reported on the next step, never inside the call
    system.Simulate(0.125);
    EXPECT_EQ(stops.count, 1);
    system.Play();
    EXPECT_EQ(Counts(system, 2).back(), 2u);
}

TEST_F(ParticleTest, RestartClearsAndPlaysFromTheBeginning) {
    ParticleSettings s = Quiet();
    s.looping = false;
    s.bursts = {{0.0f, 5, 1, 0.0f}, {0.5f, 3, 1, 0.0f}};
    ParticleSystem& system = Make(s);
    Counts(system, 6);
    ASSERT_EQ(system.ParticleCount(), 8u);
    system.Stop();
    // Particles were still alive at the stop, so it isn't reported yet; the restart must drop that
    // report, as the zero count at the end confirms.
    system.Restart();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(system.PlaybackTime(), 0.0f);
    EXPECT_EQ(Counts(system, 6), (std::vector<std::size_t>{5, 5, 5, 5, 8, 8})) << "both bursts fire again";
    system.Restart();  // while playing, too
    EXPECT_EQ(Counts(system, 1), (std::vector<std::size_t>{5}));
    EXPECT_EQ(stops.count, 0) << "a restart is no stop";
}

TEST_F(ParticleTest, OneShotSystemEndsByItself) {
    ParticleSettings s = Quiet();
    s.looping = false;
    s.rateOverTime = 8.0f;
    s.startLifetime = 0.5f;
    ParticleSystem& system = Make(s);
    Counts(system, 8);
    // The single cycle is over after 8 steps, but the last particles have up to 0.5 seconds left
    // and keep the system playing for four more steps.
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    Counts(system, 4);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops.count, 1);
}

TEST_F(ParticleTest, StartDelayAndSimulationSpeed) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8.0f;
    s.startDelay = 0.5f;
    ParticleSystem& system = Make(s);
    // The delay uses up four steps of 0.125, then the rate gives one particle a step.
    EXPECT_EQ(Counts(system, 6), (std::vector<std::size_t>{0, 0, 0, 0, 1, 2}));
    // At double speed a step of 0.125 counts as 0.25 seconds and adds two particles.
    system.SetSimulationSpeed(2.0f);
    system.Simulate(0.125);
    EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleTest, SameSeedSameEffectAndAQuadAParticle) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 20, 1, 0.0f}};
    s.startSpeed = {1.0f, 3.0f};
    s.shape.kind = ParticleShapeKind::Cone;
    ParticleSystem& first = Make(s);
    // Here the source is set after the system is shown, below before it; both come ahead of the
    // first step, which emits the burst, so the positions must match.
    first.SetRandom(std::make_shared<base::SeededRandom>(7));
    first.Simulate(0.125);
    std::vector<glm::vec2> positions;
    for (const Particle& p : first.Particles()) positions.push_back(p.position);

    GameObject& other = app.CreateObject("Other");
    other.SetActive(false);
    ParticleSystem& second = other.AddComponent<ParticleSystem>();
    second.settings = s;
    second.SetRandom(std::make_shared<base::SeededRandom>(7));
    other.SetActive(true);
    second.Simulate(0.125);
    ASSERT_EQ(second.ParticleCount(), 20u);
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(second.Particles()[i].position, positions[i]);

    second.BuildMesh();
    // 20 particles with 4 corners and 6 indices each.
    EXPECT_EQ(second.MeshVertices().size(), 80u);
    EXPECT_EQ(second.MeshIndices().size(), 120u);
}

TEST_F(ParticleTest, HidingClearsQuietly) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 8.0f;
    ParticleSystem& system = Make(s);
    Counts(system, 2);
    object.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_EQ(stops.count, 0);
}

}  // namespace
}  // namespace engine
