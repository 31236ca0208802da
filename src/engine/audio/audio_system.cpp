/*
 * Holds the two master volumes and passes their changes on to the music player and the listed
 * sources. Sources enter the list when enabled and leave it when disabled, and they read
 * MasterVolume and Now back from here.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : m_app(app), m_music(*this) { AudioDevice::Get(); }

// The music player's destructor asks Now() for the time, so the application must still be alive
// when this runs.
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Application& app) { return app.Service<AudioSystem>(); }

bool AudioSystem::HasDevice() const { return AudioDevice::Get().Open(); }

double AudioSystem::Now() const { return m_app.GetTime().unscaledTime; }

float AudioSystem::MasterVolume(AudioGroup group) const { return m_masters[group == AudioGroup::Music ? 0 : 1]; }

void AudioSystem::SetMasterVolume(AudioGroup group, float volume) {
    // The new value is stored before the loop because each ApplyVolume reads it back through
    // MasterVolume. NaN and negative values become 0.
    m_masters[group == AudioGroup::Music ? 0 : 1] = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    // References whose source is gone are removed first, since the loop below uses each one
    // unchecked.
    std::erase_if(m_sources, [](const Ref<AudioSource>& source) { return !source; });
    for (const Ref<AudioSource>& source : m_sources)
        if (source->Group() == group) source->ApplyVolume();
    if (group == AudioGroup::Music) m_music.ApplyVolume();
}

void AudioSystem::Add(AudioSource& source) {
    // A source is listed once, however often it is added.
    for (const Ref<AudioSource>& known : m_sources)
        if (known.Address() == &source) return;
    m_sources.emplace_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase_if(m_sources, [&](const Ref<AudioSource>& known) { return known.Address() == &source || !known; });
}

}  // namespace engine
