/*
 * Plays one looping track at a time on the device channel set aside for it, at its own volume
 * times the music master volume.
 */
#include "engine/audio/music_player.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"

namespace engine {

MusicPlayer::~MusicPlayer() { AudioDevice::Get().Stop(m_voice, m_system.Now()); }

void MusicPlayer::Play(std::shared_ptr<const AudioClip> track, double fadeSeconds) {
    AudioDevice& device = AudioDevice::Get();
    // The old track ends at once and only the new one fades in, so the two never overlap. It is
    // stopped before m_track releases it, because the voice does not own the samples. A null track
    // just leaves silence.
    device.Stop(m_voice, m_system.Now());
    m_track = std::move(track);
    if (!m_track) return;
    float volume = m_volume * m_system.MasterVolume(AudioGroup::Music);
    m_voice = device.Start(*m_track, AudioGroup::Music, true, volume, m_system.Now(), fadeSeconds, true);
}

void MusicPlayer::Stop(double fadeSeconds) {
    AudioDevice::Get().Stop(m_voice, m_system.Now(), fadeSeconds);
    m_track.reset();
}

bool MusicPlayer::IsPlaying() const { return AudioDevice::Get().Playing(m_voice, m_system.Now()); }

void MusicPlayer::SetVolume(float volume) {
    // The level is kept even when nothing plays and is used by the next Play. A volume of 0.8
    // under a master of 0.5 sounds at 0.4.
    m_volume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
    ApplyVolume();
}

void MusicPlayer::ApplyVolume() {
    AudioDevice::Get().SetVolume(m_voice, m_volume * m_system.MasterVolume(AudioGroup::Music));
}

}  // namespace engine
