#pragma once
// The sound of one application: master volumes for music and effects, the music player, and the
// sources that play. The device under it is opened once a process; without one, everything plays on
// in silence and reports the state it would have.

#include <memory>
#include <vector>

#include "engine/audio/audio_group.h"
#include "engine/audio/music_player.h"
#include "engine/core/ref.h"

namespace engine {

class Application;
class AudioSource;

class AudioSystem {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;

    /// The sound of an application, made on first use (which opens the device if need be).
    static AudioSystem& Of(Application& app);

    /// False when no sound device could be opened.
    bool HasDevice() const;

    /// 0..1, clamped; a change applies at once to everything playing in the group.
    float MasterVolume(AudioGroup group) const;
    void SetMasterVolume(AudioGroup group, float volume);

    MusicPlayer& Music() { return m_music; }
    Application& App() const { return m_app; }
    /// The application's unscaled seconds, which the silent stand-in keeps time by.
    double Now() const;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    Application& m_app;
    float m_masters[2] = {1.0f, 1.0f};
    std::vector<Ref<AudioSource>> m_sources;
    MusicPlayer m_music;
};

}  // namespace engine
