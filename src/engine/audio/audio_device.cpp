/*
 * Plays clips through SDL_mixer, or keeps their time by the caller's clock when there is no
 * device, no decoded sample data or a failed start. Start hands out an AudioVoice, which the
 * caller keeps and passes back to the other methods. m_serials remembers which voice each channel
 * was last given to, and Holds compares the two, so a voice whose channel went to a later sound
 * can't pause, stop or change that sound. A voice with channel -1 is a silent one, and its own
 * fields carry its state.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace engine {
namespace {

constexpr int kMusicSourceTag = 1;
constexpr int kEffectTag = 2;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; louder values are capped at full volume.
int MixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// The cap of one hour keeps the result well inside an int.
int Milliseconds(double seconds) { return static_cast<int>(std::clamp(seconds * 1000.0, 0.0, 3.6e6)); }

}  // namespace

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        base::Warn("no sound device ({}); the game plays on in silence", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        base::Warn("the sound device could not be opened ({}); the game plays on in silence", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The channels must exist before they can be grouped: 1 to 3 go to music sources and 4 to 31
    // to effects. Channel 0 stays in neither group, so no group search can pick it.
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    Mix_GroupChannels(1, kMusicChannels - 1, kMusicSourceTag);
    Mix_GroupChannels(kMusicChannels, kChannels - 1, kEffectTag);
    m_open = true;
}

bool AudioDevice::Holds(const AudioVoice& voice) const {
    return m_open && voice.channel >= 0 && voice.channel < kChannels && voice.serial != 0 &&
           m_serials[voice.channel] == voice.serial;
}

AudioVoice AudioDevice::Start(const AudioClip& clip, AudioGroup group, bool loop, float volume, double now,
                              double fadeSeconds, bool musicPlayer) {
    AudioVoice voice;
    // Silent voices get a serial too, since Started() depends on it; counting starts at 1 because
    // 0 means not started.
    voice.serial = m_nextSerial++;
    voice.start = now;
    voice.length = loop ? -1.0 : clip.Length();
    auto* chunk = static_cast<Mix_Chunk*>(clip.m_samples.get());
    if (!m_open || !chunk) return voice;  // the silent stand-in keeps time by the clock

    int channel = 0;
    if (!musicPlayer) {
        int tag = group == AudioGroup::Music ? kMusicSourceTag : kEffectTag;
        // A free channel of the group comes first, then the one that started longest ago. If
        // neither search finds one, the group's first channel is taken.
        channel = Mix_GroupAvailable(tag);
        if (channel < 0) channel = Mix_GroupOldest(tag);
        if (channel < 0) channel = group == AudioGroup::Music ? 1 : kMusicChannels;
    }
    // The old sound is halted before the volume is set, so the new level is never heard on it.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    int loops = loop ? -1 : 0;
    int started = fadeSeconds > 0.0 ? Mix_FadeInChannel(channel, chunk, loops, Milliseconds(fadeSeconds))
                                    : Mix_PlayChannel(channel, chunk, loops);
    if (started < 0) {
        base::Warn("sound '{}' could not play ({}); it plays in silence", clip.Name(), Mix_GetError());
        return voice;
    }
    // The channel is recorded only after a successful start; a failed one returns with channel -1
    // and runs on as a silent voice.
    m_serials[channel] = voice.serial;
    voice.channel = channel;
    return voice;
}

bool AudioDevice::Playing(const AudioVoice& voice, double now) const {
    if (!voice.Started()) return false;
    // The mixer counts a paused channel as playing, so callers that want otherwise must track the
    // pause themselves.
    if (voice.channel >= 0) return Holds(voice) && Mix_Playing(voice.channel) != 0;
    if (voice.length < 0.0) return true;
    double at = voice.pausedAt >= 0.0 ? voice.pausedAt : now;
    return at - voice.start < voice.length;
}

void AudioDevice::Stop(AudioVoice& voice, double now, double fadeSeconds) {
    if (!voice.Started()) return;
    if (fadeSeconds > 0.0 && Playing(voice, now)) {
        if (Holds(voice)) {
            Mix_FadeOutChannel(voice.channel, Milliseconds(fadeSeconds));
        } else if (voice.channel < 0) {
            double at = voice.pausedAt >= 0.0 ? voice.pausedAt : now;
            // Shortens or bounds the silent voice so that it ends with the fade, even a looping
            // one: started at 10 and stopped at 14 with a 2 second fade, its length becomes 6 and
            // it ends at 16. The voice is not cleared, so it can still be queried or stopped
            // outright.
            voice.length = at - voice.start + fadeSeconds;
        }
        return;
    }
    if (Holds(voice)) {
        Mix_HaltChannel(voice.channel);
        m_serials[voice.channel] = 0;
    }
    voice = {};
}

void AudioDevice::Pause(AudioVoice& voice, double now) {
    if (!voice.Started()) return;
    if (Holds(voice))
        Mix_Pause(voice.channel);
    else if (voice.channel < 0 && voice.pausedAt < 0.0)
        voice.pausedAt = now;
}

void AudioDevice::Resume(AudioVoice& voice, double now) {
    if (!voice.Started()) return;
    if (Holds(voice)) {
        Mix_Resume(voice.channel);
    } else if (voice.channel < 0 && voice.pausedAt >= 0.0) {
        // Moving the start by the time spent paused keeps the elapsed time: started at 10, paused
        // at 12 and resumed at 20, the start becomes 18 and 2 seconds have been played.
        voice.start += now - voice.pausedAt;
        voice.pausedAt = -1.0;
    }
}

void AudioDevice::SetVolume(const AudioVoice& voice, float volume) {
    if (Holds(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

}  // namespace engine
