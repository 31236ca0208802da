/*
 * Gives a component one main voice for its clip and a list of voices for one-shots, all started on
 * the shared AudioDevice and timed by the application's AudioSystem. Every volume goes through
 * EffectiveVolume, both when a sound starts and when ApplyVolume pushes a change to those already
 * started. While enabled, the source is listed with the AudioSystem, which calls ApplyVolume when
 * a master volume changes. Pausing is kept as one flag for the main voice and the one-shots
 * together.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"

namespace engine {

VARNHOLT_COMPONENT(AudioSource);

namespace {

// NaN fails the comparison and so becomes 0.
float Clamped(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_clip) return;
    // The voice does not own its samples, so it is stopped before m_clip lets go of the old clip.
    // One-shots are left alone.
    if (m_voice.Started()) AudioDevice::Get().Stop(m_voice, AudioSystem::Of(App()).Now());
    m_paused = false;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamped(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplyVolume();
}

void AudioSource::SetGroup(AudioGroup group) {
    // A sound already playing keeps its channel and only changes master volume; the new group's
    // channels are used from the next start.
    m_group = group;
    ApplyVolume();
}

float AudioSource::EffectiveVolume(float scale) const {
    // Muting only sets the level to 0: the sound runs on and is heard further along when unmuted.
    if (m_mute) return 0.0f;
    // A template fills the volume without the setter, so it is clamped here too.
    return Clamped(m_volume) * Clamped(scale) * AudioSystem::Of(App()).MasterVolume(m_group);
}

void AudioSource::ApplyVolume() {
    AudioDevice& device = AudioDevice::Get();
    device.SetVolume(m_voice, EffectiveVolume(1.0f));
    // Each one-shot keeps the scale it was started with, so a change of the source's volume
    // preserves their balance.
    for (const OneShot& shot : m_oneShots) device.SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        base::Warn("the sound source of {} can't play while it is disabled or hidden", Owner().Path());
        return;
    }
    if (!m_clip) {
        base::Warn("the sound source of {} has no clip to play", Owner().Path());
        return;
    }
    AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    // Without this stop the earlier play would sound on with no voice left to control it.
    // One-shots are not affected.
    device.Stop(m_voice, now);
    m_paused = false;
    m_voice = device.Start(*m_clip, m_group, m_loop, EffectiveVolume(1.0f), now);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) {
        base::Warn("the sound source of {} played no one-shot: {}", Owner().Path(),
                   clip ? "it is disabled or hidden" : "no clip was given");
        return;
    }
    AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    // Finished one-shots are dropped only here and in Stop, so this keeps the list from growing
    // with every call.
    std::erase_if(m_oneShots, [&](const OneShot& shot) { return !device.Playing(shot.voice, now); });
    float scale = Clamped(volumeScale);
    m_oneShots.push_back({device.Start(*clip, m_group, false, EffectiveVolume(scale), now), scale});
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    device.Stop(m_voice, now);
    for (OneShot& shot : m_oneShots) device.Stop(shot.voice, now);
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() {
    if (m_paused) return;
    AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    device.Pause(m_voice, now);
    for (OneShot& shot : m_oneShots) device.Pause(shot.voice, now);
    m_paused = true;
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    device.Resume(m_voice, now);
    for (OneShot& shot : m_oneShots) device.Resume(shot.voice, now);
    m_paused = false;
}

bool AudioSource::IsPlaying() const {
    // The device reports a paused channel as playing, so the flag has to be tested first.
    if (m_paused) return false;
    const AudioDevice& device = AudioDevice::Get();
    double now = AudioSystem::Of(App()).Now();
    if (device.Playing(m_voice, now)) return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [&](const OneShot& shot) { return device.Playing(shot.voice, now); });
}

// Enabling only registers the source; a sound stopped by OnDisable starts again only through a new
// Play.
void AudioSource::OnEnable() { AudioSystem::Of(App()).Add(*this); }

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = App().FindService<AudioSystem>()) system->Remove(*this);
}

}  // namespace engine
