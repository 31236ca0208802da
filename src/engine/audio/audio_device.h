#pragma once
// The sound device, opened once a process on first use. Channels: one for the music player, a few
// more that only music sources take, and the rest for effects, so that a burst of effects never cuts
// the music; when every effect channel sounds, the oldest effect gives way.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_voice.h"

namespace engine {

class AudioDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMusicChannels = 4;  ///< the first is the music player's

    /// Opens the device on the first call; a failure is logged once and leaves it silent.
    static AudioDevice& Get();
    bool Open() const { return m_open; }

    /// Starts a clip on a channel of the group (or the music player's channel), looping forever when
    /// asked; `now` is the clock of the silent stand-in.
    AudioVoice Start(const AudioClip& clip, AudioGroup group, bool loop, float volume, double now,
                     double fadeSeconds = 0.0, bool musicPlayer = false);
    bool Playing(const AudioVoice& voice, double now) const;
    void Stop(AudioVoice& voice, double now, double fadeSeconds = 0.0);
    void Pause(AudioVoice& voice, double now);
    void Resume(AudioVoice& voice, double now);
    void SetVolume(const AudioVoice& voice, float volume);

private:
    AudioDevice();
    bool Holds(const AudioVoice& voice) const;

    bool m_open = false;
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_serials[kChannels] = {};
};

}  // namespace engine
