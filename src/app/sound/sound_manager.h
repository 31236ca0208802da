#pragma once
// Plays the game's music (BGM) and effects (FX) from the sound table, on at most three sources of its
// own object, under two master volumes that the preference store keeps.
//
//   engine::Routine setup = SoundManager::Instance()->Setup(table);  // preloads every row
//   co_await setup;
//   SoundManager::Instance()->PlayBGM("Title_Theme");
//   SoundManager::Instance()->PlaySound("Collect Item", false, false);

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/managers/update_delegate.h"
#include "app/messages/sound_messages.h"
#include "app/singletons/mono_singleton.h"
#include "app/sound/sound_table_asset.h"
#include "engine/assets/asset_package.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace Varnholt {

class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr std::string_view m_bgmKey = "masterbgm";
    static constexpr std::string_view m_fxKey = "masterfx";
    /// The most sources the manager makes; past that the oldest effect gives way.
    static constexpr std::size_t kMaxSources = 3;

    struct ClipCache {
        SoundData data;
        /// The decoded sound; empty once released, and decoded again when next played.
        std::shared_ptr<const engine::AudioClip> clip;
        bool instant = false;
        bool loop = false;
        /// Seconds of one play-through, known also while the sound is released.
        double length = 0.0;
    };

    /// Seconds of a fade-in or fade-out.
    float fadeDuration = 1.0f;

    /// Preloads every row of the table, one after the other; a null table loads nothing.
    engine::Routine Setup(std::shared_ptr<const SoundTableAsset> table);
    /// Loads one sound of the table into the cache (an empty or cached id does nothing).
    engine::Routine LoadAsync(std::string id, bool instant, bool loop);
    void Load(std::string_view id, bool instant, bool loop);

    /// Plays a cached sound; an uncached one plays nothing and says nothing.
    void PlaySound(std::string_view id, bool fade, bool isbgm);
    /// Switches the music, fading the old out and the new in; the current id does nothing.
    void PlayBGM(std::string_view id);
    void StopLastBGM();
    /// Stops the oldest entry of the id that is not already fading out; without fade, one that is only
    /// fading out is cut at once when no other entry plays the id.
    void StopSound(std::string_view id, bool fade, bool isbgm);
    void StopAllSound();
    void PlayNormalBtnSound() { PlaySound("Button 5", false, false); }

    const std::string& GetLastBGMID() const { return _lastBGM; }
    /// The volume of the current music's entry, tweened over `duration` when fading.
    void SetLastBGMVolum(float volume, bool fade, float duration);
    /// Length in seconds of the first playing entry of the id; 0 when none plays.
    float GetSoundLength(std::string_view id, bool isbgm) const;
    /// Length of a cached clip; 0, logged, for an id that is not cached.
    float GetCliplength(std::string_view id) const;
    /// An instant effect with the id's clip is playing.
    bool IsAudioPlaying(std::string_view id) const;

    float MasterBGMVolume() const { return m_masterBGMVolume; }
    float MasterFXVolume() const { return m_masterFXVolume; }
    /// Clamps to 0..1, applies to what plays (ending fades), and stores the value.
    void SetBGMVolume(float volume);
    void SetFXVolume(float volume);
    void SetBGMVolume(const Event::SetBGMVolumeMsg& msg) { SetBGMVolume(msg.volume); }
    void SetFXVolume(const Event::SetFXVolumeMsg& msg) { SetFXVolume(msg.volume); }
    /// Follow the sound toggles: master volume 1 when the toggle is on, else 0.
    void RefreshBGVolum();
    void RefreshFXVolum();

    /// Releases the decoded sound of every cached clip that is not playing now; the clips stay cached
    /// and are decoded again from their packages when next played. A scene's unload calls it.
    void UnloadPlayedClip();
    /// Whether the id's decoded sound is held (false for an id that is not cached).
    bool IsClipLoaded(std::string_view id) const;
    /// Forgets every cached clip.
    void UnloadAllLoadCaches();
    /// Forgets the clips that were loaded as instant, logging each entry kept or dropped.
    void UnloadAllInstantCaches();

    bool IsCached(std::string_view id) const { return _caches.contains(id); }
    /// Sources made so far, and entries playing now, for checks.
    std::size_t SourceCount() const { return m_sourceCount; }
    std::size_t PlayingCount(bool isbgm) const { return (isbgm ? _playingBGMAudio : _playingAudio).size(); }

    void LateUpdate() override;

protected:
    void Init() override;
    void Release() override;

private:
    struct PlayingAudio {
        std::shared_ptr<const ClipCache> clipCache;
        engine::Ref<engine::AudioSource> audioSource;
        engine::Tween fade;
        /// Fading to silence, to stop when the fade ends.
        bool fadingOut = false;
    };
    using PlayingList = std::list<PlayingAudio>;

    const SoundData* FindRow(std::string_view id) const;
    void AddClip(const SoundData& row, const engine::AssetBytes& bytes, bool instant, bool loop);
    /// The sound of the row's asset, or null (logged) when it can't be decoded.
    static std::shared_ptr<const engine::AudioClip> Decode(const SoundData& row, const engine::AssetBytes& bytes);
    /// Decodes a released clip again from its package; false when it can't be had.
    bool Reload(ClipCache& cache);
    engine::Ref<engine::AudioSource> TakeSource();
    /// Stops the entry's sound and any fade on it, and gives its source back to the pool.
    void Retire(PlayingAudio& entry);
    void FadeTo(PlayingAudio& entry, float target, float duration, bool thenStop);
    void SetMaster(bool isbgm, float volume);

    std::shared_ptr<const SoundTableAsset> _table;
    float m_masterBGMVolume = 1.0f;
    float m_masterFXVolume = 1.0f;
    std::map<std::string, std::shared_ptr<ClipCache>, std::less<>> _caches;
    std::deque<engine::Ref<engine::AudioSource>> _audioSourcePool;
    PlayingList _playingAudio;
    PlayingList _playingBGMAudio;
    std::string _lastBGM;
    std::size_t m_sourceCount = 0;
};

}  // namespace Varnholt
