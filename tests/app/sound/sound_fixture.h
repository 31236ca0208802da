#pragma once
// An application with a preference store and sound packages of silent test clips, on the test sound driver.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/app_fixture.h"
#include "app/settings/preference_store.h"
#include "app/sound/sound_manager.h"

namespace Varnholt::test {

/// A mono 16-bit WAV of the given length at a low rate, to keep the packages small.
inline std::vector<std::byte> Wav(double seconds, int rate = 8000) {
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t data = frames * 2;
    std::vector<std::byte> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::byte>(v));
        out.push_back(static_cast<std::byte>(v >> 8));
    };
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(s[i]));
    };
    text("RIFF");
    u32(36 + data);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(data);
    out.resize(out.size() + data);
    return out;
}

class SoundFixture : public AppFixture {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    SoundFixture() { PreferenceStore::Install(*app, folder.root / "preferences.db", folder.root / "secret.key"); }

    /// Writes one package a sound ("Sound/<name>") and a table of rows {name, volume, loop}.
    struct Row {
        std::string name;
        float volume = 1.0f;
        bool loop = false;
    };
    std::shared_ptr<SoundTableAsset> Sounds(const std::vector<Row>& rows, double seconds = 30.0) {
        std::vector<SoundData> data;
        for (const Row& row : rows) {
            folder.Write(engine::AssetStore::PackageKey("Sound/" + row.name), {{row.name + ".wav", Wav(seconds)}});
            data.push_back({row.name, "Sound/", row.volume, row.loop});
        }
        return std::make_shared<SoundTableAsset>(std::move(data));
    }

    /// The manager with every row of the table loaded.
    engine::Ref<SoundManager> Loaded(std::shared_ptr<const SoundTableAsset> table) {
        engine::Ref<SoundManager> sound = SoundManager::Instance();
        sound->StartRoutine(sound->Setup(std::move(table)));
        Frames(3);
        return sound;
    }

    /// The manager's sources that play the clip of `name`, in the order they were made.
    std::vector<engine::AudioSource*> Playing(const std::string& name) {
        std::vector<engine::AudioSource*> found;
        for (engine::AudioSource* source : SoundManager::Instance()->Owner().GetComponents<engine::AudioSource>())
            if (source->Clip() && source->Clip()->Name() == name && source->IsPlaying()) found.push_back(source);
        return found;
    }
    float VolumeOf(const std::string& name) {
        std::vector<engine::AudioSource*> found = Playing(name);
        return found.size() == 1 ? found[0]->Volume() : -1.0f;
    }

    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::Preferences& Prefs() { return PreferenceStore::Of(*app)->Plain(); }
};

}  // namespace Varnholt::test
