/*
 * Keeps decoded sounds in a cache by id and plays them through a small pool of audio sources, with
 * music and effects in separate lists. A sound must be loaded from the table before PlaySound can
 * take a source for it and record an entry tying that source to the cached clip. StopSound and
 * StopAllSound only silence a source; LateUpdate later finds the idle entry, drops it and returns
 * the source to the pool. A fade is a tween held by its entry, so a new fade, a cut or a volume
 * change kills the running one first.
 */
#include "app/sound/sound_manager.h"

#include <algorithm>
#include <span>

#include "app/assets/asset_bundle_loader.h"
#include "app/settings/game_setting_manager.h"
#include "app/settings/preference_store.h"
#include "base/log.h"
#include "engine/motion/tween_runner.h"

namespace Varnholt {

namespace {

// A NaN fails the comparison and becomes 0, as a negative volume does; 1.7 becomes 1 and 0.4 stays
// 0.4.
float Clamp01(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

void SoundManager::Init() {
    engine::Bus& bus = App().GetBus();
    // The message type selects the setter overload that takes the message, which passes its volume
    // on to the float one.
    bus.AddListener<Event::SetBGMVolumeMsg, SoundManager>(this, &SoundManager::SetBGMVolume);
    bus.AddListener<Event::SetFXVolumeMsg, SoundManager>(this, &SoundManager::SetFXVolume);
    // The stored volumes carry the toggles' last effect, so the toggles themselves are not read here.
    SetBGMVolume(PreferenceStore::GetFloat(m_bgmKey, 0.5f));
    // With nothing stored, music starts at 0.5 and effects at 1. The setters also write the value
    // they apply back to the store.
    SetFXVolume(PreferenceStore::GetFloat(m_fxKey, 1.0f));
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    // The reference is empty when the settings manager could not be made, as once shutdown has
    // begun, and following it would throw.
    if (settings) {
        settings->AddListener(GameSettingBtn::BGSound, UpdateDelegate(this, &SoundManager::RefreshBGVolum));
        settings->AddListener(GameSettingBtn::FXSound, UpdateDelegate(this, &SoundManager::RefreshFXVolum));
    }
}

void SoundManager::Release() {
    StopAllSound();
    UnloadAllLoadCaches();
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::SetBGMVolumeMsg, SoundManager>(this, &SoundManager::SetBGMVolume);
    bus.RemoveListener<Event::SetFXVolumeMsg, SoundManager>(this, &SoundManager::SetFXVolume);
    // isAlive is asked first because Instance would try to make a new settings manager when the
    // old one has already gone.
    if (GameSettingManager::isAlive()) {
        engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
        settings->RemoveListener(GameSettingBtn::BGSound, UpdateDelegate(this, &SoundManager::RefreshBGVolum));
        settings->RemoveListener(GameSettingBtn::FXSound, UpdateDelegate(this, &SoundManager::RefreshFXVolum));
    }
}

engine::Routine SoundManager::Setup(std::shared_ptr<const SoundTableAsset> table) {
    _table = std::move(table);
    if (!_table) co_return;
    // By index, so that rows are loaded one at a time in table order.
    for (std::size_t i = 0; i < _table->GetSoundDataList().size(); ++i) {
        const SoundData& row = _table->GetSoundDataList()[i];
        engine::Routine load = LoadAsync(row.FileName, true, row.Loop);
        co_await load;
    }
}

const SoundData* SoundManager::FindRow(std::string_view id) const {
    if (_table)
        for (const SoundData& row : _table->GetSoundDataList())
            if (row.FileName == id) return &row;
    base::Error("Could not found 'BT_SoundRow' : {} of {}", id, Owner().Name());
    return nullptr;
}

// The id is taken by value so that the coroutine owns its text; a view could dangle while the load
// waits.
engine::Routine SoundManager::LoadAsync(std::string id, bool instant, bool loop) {
    if (id.empty() || IsCached(id)) co_return;
    const SoundData* found = FindRow(id);
    if (!found) co_return;
    SoundData row = *found;  // the table may be replaced while the load waits
    AssetBundleLoader::OnLoaded<engine::AssetBytes> arrived =
        [this, row, instant, loop](const engine::AssetBytes& bytes) { AddClip(row, bytes, instant, loop); };
    // The path and the name are joined as they are, with no separator added: "fx/" and "Click"
    // give the package "fx/Click" with the asset "Click".
    engine::Routine load =
        AssetBundleLoader::LoadAsync<engine::AssetBytes>(row.FilePath + row.FileName, row.FileName, arrived);
    co_await load;
}

void SoundManager::Load(std::string_view id, bool instant, bool loop) {
    if (id.empty() || IsCached(id)) return;
    const SoundData* found = FindRow(id);
    if (!found) return;
    SoundData row = *found;
    AssetBundleLoader::Instance()->Load<engine::AssetBytes>(
        row.FilePath + row.FileName, row.FileName,
        [this, &row, instant, loop](const engine::AssetBytes& bytes) { AddClip(row, bytes, instant, loop); });
}

void SoundManager::AddClip(const SoundData& row, const engine::AssetBytes& bytes, bool instant, bool loop) {
    // Two loads of one id can both pass the earlier cache check while the first still waits, so it
    // is repeated here and the first to arrive stays. Missing bytes add no entry, which leaves the
    // id free to be loaded again.
    if (IsCached(row.FileName) || !bytes) return;
    std::shared_ptr<const engine::AudioClip> clip = Decode(row, bytes);
    if (!clip) return;
    // Read before the clip is moved into the cache, and kept beside it so that the length is still
    // known after UnloadPlayedClip has released the clip.
    double length = clip->Length();
    _caches.emplace(row.FileName, std::make_shared<ClipCache>(ClipCache{row, std::move(clip), instant, loop, length}));
}

std::shared_ptr<const engine::AudioClip> SoundManager::Decode(const SoundData& row, const engine::AssetBytes& bytes) {
    try {
        std::span<const std::uint8_t> wav(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        return engine::AudioClip::FromWav(row.FileName, wav);
    } catch (const engine::AudioError& e) {
        // A sound that can't be decoded becomes a null clip instead of an exception, so one bad
        // row does not end the preload in Setup.
        base::Error("the sound {} of {} can't be played: {}", row.FileName, row.FilePath + row.FileName, e.what());
        return nullptr;
    }
}

bool SoundManager::Reload(ClipCache& cache) {
    if (cache.clip) return true;
    // The clip goes back into the same cache record, so its flags and length stay as they were.
    // The result is true only if the callback has filled the clip by the time Load returns.
    AssetBundleLoader::Instance()->Load<engine::AssetBytes>(
        cache.data.FilePath + cache.data.FileName, cache.data.FileName,
        [&cache](const engine::AssetBytes& bytes) { cache.clip = bytes ? Decode(cache.data, bytes) : nullptr; });
    return cache.clip != nullptr;
}

void SoundManager::UnloadPlayedClip() {
    for (auto& [id, cache] : _caches) {
        if (!cache->clip) continue;
        // A sound that plays keeps its data until it ends; releasing it would free nothing.
        bool playing = false;
        // Both lists are searched because the same id can be played as music and as an effect.
        for (const PlayingList* list : {&_playingAudio, &_playingBGMAudio})
            for (const PlayingAudio& entry : *list)
                playing = playing || (entry.clipCache == cache && entry.audioSource && entry.audioSource->IsPlaying());
        if (!playing) cache->clip.reset();
    }
}

bool SoundManager::IsClipLoaded(std::string_view id) const {
    auto cached = _caches.find(id);
    return cached != _caches.end() && cached->second->clip != nullptr;
}

engine::Ref<engine::AudioSource> SoundManager::TakeSource() {
    auto take = [this]() -> engine::Ref<engine::AudioSource> {
        // Sources destroyed since they were pooled are discarded on the way, so only a live one is
        // handed out.
        while (!_audioSourcePool.empty()) {
            engine::Ref<engine::AudioSource> source = _audioSourcePool.front();
            _audioSourcePool.pop_front();
            if (source) return source;
        }
        return {};
    };
    if (engine::Ref<engine::AudioSource> source = take()) return source;
    // Reached only with an empty pool. With one music entry and two effects the sum is 3, so the
    // older effect is retired and its source reused. With three music entries, as after quick
    // changes of music, nothing gives way and the new sound is not played.
    if (_playingAudio.size() + _playingBGMAudio.size() >= kMaxSources) {
        // The oldest effect gives way; music is never cut for another sound.
        if (_playingAudio.empty()) return {};
        Retire(_playingAudio.front());
        _playingAudio.pop_front();
        return take();
    }
    ++m_sourceCount;
    return engine::Ref<engine::AudioSource>(Owner().AddComponent<engine::AudioSource>());
}

void SoundManager::Retire(PlayingAudio& entry) {
    // A fade left running would later drive or stop whatever the source plays next.
    entry.fade.Kill();
    entry.fadingOut = false;
    // A destroyed source has nothing to stop and must not enter the pool.
    if (!entry.audioSource) return;
    entry.audioSource->Stop();
    entry.audioSource->SetClip(nullptr);
    _audioSourcePool.push_back(entry.audioSource);
}

void SoundManager::FadeTo(PlayingAudio& entry, float target, float duration, bool thenStop) {
    entry.fade.Kill();
    // The callbacks hold the source and not the entry, because the entry may be erased from its
    // list while they still exist.
    engine::Ref<engine::AudioSource> source = entry.audioSource;
    entry.fade = engine::TweenRunner::Of(App()).To<float>([source] { return source ? source->Volume() : 0.0f; },
                                                          [source](float volume) {
                                                              if (source) source->SetVolume(volume);
                                                          },
                                                          target, duration);
    entry.fade.SetEase(engine::Ease::Linear).SetOwner(Owner());
    entry.fadingOut = thenStop;
    // Silence alone would leave a looping sound playing and its source taken. Stopping it at the
    // end of the fade lets LateUpdate retire the entry.
    if (thenStop)
        entry.fade.OnComplete([source] {
            if (source) source->Stop();
        });
}

void SoundManager::PlaySound(std::string_view id, bool fade, bool isbgm) {
    if (id.empty()) {
        base::Warn("Empty Name : {}", id);
        return;
    }
    auto cached = _caches.find(id);
    if (cached == _caches.end()) return;
    // A released clip is decoded before a source is taken, so a sound that can't be had does not
    // cost a playing effect its source.
    if (!Reload(*cached->second)) return;
    float master = isbgm ? m_masterBGMVolume : m_masterFXVolume;
    engine::Ref<engine::AudioSource> source = TakeSource();
    if (!source) return;
    PlayingList& list = isbgm ? _playingBGMAudio : _playingAudio;
    // The entry shares ownership of the cache record, so emptying the cache leaves the data of a
    // playing sound valid. The list keeps this reference good while other entries come and go.
    PlayingAudio& entry = list.emplace_back(PlayingAudio{cached->second, source, {}, false});
    const ClipCache& cache = *cached->second;
    source->SetGroup(isbgm ? engine::AudioGroup::Music : engine::AudioGroup::Effects);
    source->SetClip(cache.clip);
    source->SetLoop(cache.data.Loop);
    // A master volume of 0.5 and a row volume of 0.8 play at 0.4.
    float target = master * cache.data.Volum;
    if (!fade) {
        source->SetVolume(target);
        source->Play();
        return;
    }
    // Set before Play, as a pooled source may still have the volume of its last sound and would
    // start with a burst.
    source->SetVolume(0.0f);
    source->Play();
    FadeTo(entry, target, fadeDuration, false);
}

void SoundManager::PlayBGM(std::string_view id) {
    if (id == _lastBGM) return;
    // The old music must be stopped while _lastBGM still names it. Its fade-out overlaps the new
    // fade-in, so for that time a change of music can hold two sources.
    StopLastBGM();
    PlaySound(id, true, true);
    _lastBGM = std::string(id);
}

void SoundManager::StopLastBGM() {
    if (_lastBGM.empty()) return;
    // StopSound receives a view of _lastBGM, so the string may be cleared only afterwards.
    StopSound(_lastBGM, true, true);
    _lastBGM.clear();
}

void SoundManager::StopSound(std::string_view id, bool fade, bool isbgm) {
    PlayingList& list = isbgm ? _playingBGMAudio : _playingAudio;
    // An entry already on its way out is left to its fade, else a quick A, B, A would stop the old A
    // twice and leave the new one looping.
    auto entry = std::find_if(list.begin(), list.end(), [&](const PlayingAudio& playing) {
        return !playing.fadingOut && playing.clipCache->data.FileName == id;
    });
    // A stop without fade still cuts a sound that is only fading out, when nothing else plays the id.
    if (entry == list.end() && !fade)
        entry = std::find_if(list.begin(), list.end(),
                             [&](const PlayingAudio& playing) { return playing.clipCache->data.FileName == id; });
    if (entry == list.end() || !entry->audioSource) return;
    if (!fade) {
        // The entry stays in its list, silent, until LateUpdate retires it.
        entry->fadingOut = false;
        entry->fade.Kill();
        entry->audioSource->Stop();
        return;
    }
    FadeTo(*entry, 0.0f, fadeDuration, true);
}

void SoundManager::StopAllSound() {
    for (PlayingList* list : {&_playingAudio, &_playingBGMAudio})
        for (PlayingAudio& entry : *list) {
            // The fade is killed before the stop so that no tween goes on changing a silenced
            // source. The entries themselves are left for LateUpdate to remove.
            entry.fade.Kill();
            if (entry.audioSource) entry.audioSource->Stop();
        }
}

void SoundManager::SetLastBGMVolum(float volume, bool fade, float duration) {
    auto entry = std::find_if(_playingBGMAudio.begin(), _playingBGMAudio.end(), [&](const PlayingAudio& playing) {
        return !playing.fadingOut && playing.clipCache->data.FileName == _lastBGM;
    });
    if (entry == _playingBGMAudio.end() || !entry->audioSource) return;
    if (fade) {
        FadeTo(*entry, volume, duration, false);
        return;
    }
    entry->fade.Kill();
    // The volume is applied as given, without the master or row factor; the next change of the
    // music's master volume replaces it.
    entry->audioSource->SetVolume(volume);
}

float SoundManager::GetSoundLength(std::string_view id, bool isbgm) const {
    const PlayingList& list = isbgm ? _playingBGMAudio : _playingAudio;
    // New entries are appended, so the oldest one answers. One that is fading out, or has stopped
    // but is not yet retired, counts too.
    for (const PlayingAudio& entry : list)
        if (entry.clipCache->data.FileName == id) return static_cast<float>(entry.clipCache->length);
    return 0.0f;
}

float SoundManager::GetCliplength(std::string_view id) const {
    auto cached = _caches.find(id);
    if (cached == _caches.end()) {
        base::Error("the sound {} is not loaded, so it has no length", id);
        return 0.0f;
    }
    return static_cast<float>(cached->second->length);
}

bool SoundManager::IsAudioPlaying(std::string_view id) const {
    auto cached = _caches.find(id);
    if (cached == _caches.end()) return false;
    // Entries share their cache entry, which keeps one clip for the id even across a release.
    const ClipCache* cache = cached->second.get();
    // Only the effects list is searched, so a sound played as music gives false, as does one
    // loaded without the instant flag.
    return std::any_of(_playingAudio.begin(), _playingAudio.end(), [&](const PlayingAudio& entry) {
        return entry.clipCache->instant && entry.clipCache.get() == cache && entry.audioSource &&
               entry.audioSource->IsPlaying();
    });
}

void SoundManager::SetMaster(bool isbgm, float volume) {
    float master = Clamp01(volume);
    (isbgm ? m_masterBGMVolume : m_masterFXVolume) = master;
    for (PlayingAudio& entry : isbgm ? _playingBGMAudio : _playingAudio) {
        if (!entry.audioSource || !entry.audioSource->IsPlaying()) continue;
        if (entry.fadingOut) {
            // It was leaving anyway; letting its fade run from the new volume would undo a mute.
            entry.fade.Kill();
            entry.audioSource->Stop();
            continue;
        }
        entry.fade.Kill();  // a fade-in ends at the new volume
        // The row's factor is applied anew: with a row volume of 0.8, a master going from 1 to 0.5
        // takes the source from 0.8 to 0.4.
        entry.audioSource->SetVolume(master * entry.clipCache->data.Volum);
    }
    // The clamped value is stored, so a request for 1.7 is read back as 1 by the next Init.
    PreferenceStore::SetFloat(isbgm ? m_bgmKey : m_fxKey, master);
}

void SoundManager::SetBGMVolume(float volume) { SetMaster(true, volume); }

void SoundManager::SetFXVolume(float volume) { SetMaster(false, volume); }

void SoundManager::RefreshBGVolum() {
    // The toggle overrides a finer volume: from 0.5, switching off and on again ends at 1, and
    // that is also what gets stored.
    SetBGMVolume(GameSettingManager::Instance()->IsOn(GameSettingBtn::BGSound) ? 1.0f : 0.0f);
}

void SoundManager::RefreshFXVolum() {
    SetFXVolume(GameSettingManager::Instance()->IsOn(GameSettingBtn::FXSound) ? 1.0f : 0.0f);
}

// Sounds now playing keep their records through their entries, but an id has to be loaded again
// before it can be played anew.
void SoundManager::UnloadAllLoadCaches() { _caches.clear(); }

void SoundManager::UnloadAllInstantCaches() {
    for (auto it = _caches.begin(); it != _caches.end();) {
        const ClipCache& cache = *it->second;
        bool drop = cache.instant;
        // The clip is named after its row, and may be released now.
        base::Log("UnloadAllInstantCaches - {} - {} - {}", cache.data.FileName, cache.data.FileName,
                  drop ? "OK" : "NO");
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = drop ? _caches.erase(it) : std::next(it);
    }
}

void SoundManager::LateUpdate() {
    for (PlayingList* list : {&_playingAudio, &_playingBGMAudio})
        for (auto it = list->begin(); it != list->end();) {
            if (it->audioSource && it->audioSource->IsPlaying()) {
                ++it;
                continue;
            }
            // Retire comes before the erase because it needs the entry's fade and source. An entry
            // whose source was destroyed ends here too, with nothing returned to the pool.
            Retire(*it);
            it = list->erase(it);
        }
}

}  // namespace Varnholt
