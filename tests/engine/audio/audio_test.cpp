// Clips, sources and music on the silent test driver, and the game playing on with no device at all.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"

namespace engine {
namespace {

/// A mono 16-bit WAV of the given length.
std::vector<std::uint8_t> Wav(double seconds, int rate = 22050) {
    // The fraction of a frame is dropped. Half a second at 22050 gives 11025 frames, and at two
    // bytes each 22050 bytes of data.
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t data = frames * 2;
    std::vector<std::uint8_t> out;
    // Copies exactly four characters, so a shorter tag needs padding, as in "fmt ".
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) {
        // WAV numbers are little-endian; shifting puts the low byte first whatever the host's byte
        // order.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    u32(36 + data);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(data);
    // A sawtooth that climbs from 0 to 19600 every 50 frames, which stays within a signed 16-bit
    // sample.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 50) * 400));
    return out;
}

std::shared_ptr<const AudioClip> Clip(std::string_view name, double seconds) {
    std::vector<std::uint8_t> bytes = Wav(seconds);
    return AudioClip::FromWav(name, bytes);
}

// Polls about every 10 ms for some two seconds, then asks once more, so a condition that comes
// true during the last sleep still counts. Returns at once if it already holds.
template <class Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class AudioTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so the driver is chosen before an AudioSystem
    // exists. The 1 overwrites a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Must stay the first member: audio and source are initialised from it, and it is destroyed
    // after them.
    Application app;
    AudioSystem& audio = AudioSystem::Of(app);
    AudioSource& source = app.CreateObject("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ClipsLoadAndKnowTheirLength) {
    EXPECT_TRUE(audio.HasDevice());
    auto clip = Clip("Button 5", 0.5);
    EXPECT_EQ(clip->Name(), "Button 5");
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
}

TEST_F(AudioTest, ABadWavIsAnErrorThatNamesIt) {
    std::vector<std::uint8_t> good = Wav(0.1);
    std::vector<std::uint8_t> badFormat = good;
    // Byte 20 is the low byte of the encoding: 12 bytes of RIFF header and 8 of chunk header come
    // before it. The PCM value 1 becomes 77.
    badFormat[20] = 77;  // no such sample encoding
    // The cuts fall at different depths: 12 bytes end right after "WAVE", and 30 bytes end 10
    // bytes into the 16-byte format body.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"not riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
        {"header only", {good.begin(), good.begin() + 12}},
        {"cut in the format", {good.begin(), good.begin() + 30}},
        {"unknown encoding", badFormat},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        try {
            AudioClip::FromWav(name, bytes);
            ADD_FAILURE() << "no error";
        } catch (const AudioError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST_F(AudioTest, ASourceReportsPlayingPausedAndStopped) {
    source.SetClip(Clip("loop", 0.05));
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Three times the length of the 0.05 s clip, so only a looping source can still be playing.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(source.IsPlaying()) << "a loop outlasts its clip";
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(false);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); })) << "a short clip ends by itself";

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "hiding stops it";
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a hidden source does not play";
}

TEST_F(AudioTest, ABurstOfOneShotsNeverCutsTheMusic) {
    audio.Music().Play(Clip("bgm", 0.2), 0.05);
    source.SetGroup(AudioGroup::Music);
    source.SetClip(Clip("bgm source", 0.2));
    source.SetLoop(true);
    source.Play();
    auto& effects = app.CreateObject("Effects").AddComponent<AudioSource>();
    auto hit = Clip("hit", 2.0);
    // The shots are started back to back and each lasts two seconds, so they overlap instead of
    // making room by ending.
    for (int i = 0; i < 60; ++i) effects.PlayOneShot(hit, 0.5f);
    EXPECT_TRUE(effects.IsPlaying());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(audio.Music().IsPlaying());
    EXPECT_EQ(audio.Music().Track()->Name(), "bgm");

    // Volumes are clamped to the range 0 to 1: 1.7 becomes 1, -1 becomes 0, and the source's 2
    // becomes 1.
    audio.SetMasterVolume(AudioGroup::Music, 1.7f);
    EXPECT_EQ(audio.MasterVolume(AudioGroup::Music), 1.0f);
    audio.SetMasterVolume(AudioGroup::Effects, -1.0f);
    EXPECT_EQ(audio.MasterVolume(AudioGroup::Effects), 0.0f);
    source.SetVolume(2.0f);
    EXPECT_EQ(source.Volume(), 1.0f);

    audio.Music().Stop(0.05);
    EXPECT_TRUE(WaitFor([&] { return !audio.Music().IsPlaying(); })) << "a fade-out ends the track";
    effects.Stop();
    EXPECT_FALSE(effects.IsPlaying());
}

TEST(AudioWithoutDevice, EverythingPlaysOnInSilenceByTheClock) {
    // The threadsafe style runs the test program anew for the child process instead of carrying on
    // from a plain fork, which matters once audio threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process, so its driver setting does not touch other tests; ok
    // travels back as the exit code, and the child's stderr must contain the quoted words. Time
    // comes from Frame: the 0.5 s clip has played 0.3 s when it is paused, the paused 0.3 s does
    // not count, and the last 0.3 s takes it to 0.6 and ends it. Music is still playing after 0.9
    // s, past the clip's length, and its 0.2 s fade needs a further frame to finish.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            Application app;
            AudioSystem& audio = AudioSystem::Of(app);
            auto& source = app.CreateObject("Speaker").AddComponent<AudioSource>();
            auto clip = Clip("quiet", 0.5);
            bool ok = !audio.HasDevice() && clip->Length() > 0.49 && clip->Length() < 0.51;
            source.SetClip(clip);
            source.Play();
            source.PlayOneShot(clip);
            audio.Music().Play(clip, 1.0);
            ok = ok && source.IsPlaying() && audio.Music().IsPlaying();
            app.Frame(0.3);
            ok = ok && source.IsPlaying();
            source.Pause();
            app.Frame(0.3);
            source.UnPause();
            ok = ok && source.IsPlaying();
            app.Frame(0.3);
            ok = ok && !source.IsPlaying() && audio.Music().IsPlaying();
            audio.Music().Stop(0.2);
            ok = ok && audio.Music().IsPlaying();
            app.Frame(0.3);
            ok = ok && !audio.Music().IsPlaying();
            try {
                // Forty zero bytes carry no RIFF tag, so a bad clip is still an error when there
                // is no device.
                AudioClip::FromWav("broken", std::vector<std::uint8_t>(40, 0));
                ok = false;
            } catch (const AudioError&) {
            }
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "plays on in silence");
}

}  // namespace
}  // namespace engine
