#pragma once
// The application's one music track: it loops on a channel of its own, with a volume and fades.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"

namespace engine {

class AudioSystem;

class MusicPlayer {
public:
    explicit MusicPlayer(AudioSystem& system) : m_system(system) {}
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;

    /// Replaces the track and loops it, fading in over the given seconds.
    void Play(std::shared_ptr<const AudioClip> track, double fadeSeconds = 0.0);
    /// Fades out over the given seconds, then stops.
    void Stop(double fadeSeconds = 0.0);
    bool IsPlaying() const;
    const std::shared_ptr<const AudioClip>& Track() const { return m_track; }

    /// 0..1, clamped, times the music master volume.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

private:
    friend class AudioSystem;
    void ApplyVolume();

    AudioSystem& m_system;
    std::shared_ptr<const AudioClip> m_track;
    AudioVoice m_voice;
    float m_volume = 1.0f;
};

}  // namespace engine
