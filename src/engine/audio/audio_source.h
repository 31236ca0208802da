#pragma once
// A component that plays a clip: volume, loop, mute, play, pause, stop, and one-shots on top.
// Disabling, hiding or destroying it stops what it plays.

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    /// A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }

    /// 0..1, clamped; applies at once, so that a tween may drive it.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    /// Music sources play on channels that effects never take, under the music master volume.
    AudioGroup Group() const { return m_group; }
    void SetGroup(AudioGroup group);

    /// Plays the clip from its start, also when it plays already.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once beside the source's own, at the source's volume times the scale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    /// The clip or a one-shot still sounds (a paused clip counts as not playing).
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    void ApplyVolume();
    float EffectiveVolume(float scale) const;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_paused = false;
    AudioGroup m_group = AudioGroup::Effects;
    AudioVoice m_voice;
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    std::vector<OneShot> m_oneShots;
    BOOST_DESCRIBE_CLASS(AudioSource, (), (), (), (m_clip, m_volume, m_loop, m_mute, m_group))
};

}  // namespace engine
