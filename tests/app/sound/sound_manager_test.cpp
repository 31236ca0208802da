// The sound manager: stored master volumes, the three-source limit, and fades that end with their sound.

#include "app/sound/sound_fixture.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/scenes/none_scene.h"
#include "app/settings/game_setting_manager.h"
#include "base/log_capture.h"
#include "engine/platform/preferences.h"

namespace Varnholt::test {
namespace {

using SoundManagerTest = SoundFixture;

TEST_F(SoundManagerTest, MasterVolumesStartFromTheStoreAndAreClampedAndStored) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"Theme", 0.8f, true}, {"Hit"}}));
    EXPECT_FLOAT_EQ(sound->MasterBGMVolume(), 0.5f) << "a fresh install";
    EXPECT_FLOAT_EQ(sound->MasterFXVolume(), 1.0f);
    // The fallback of -1 lies outside the range 0 to 1, so a missing key cannot pass for a stored
    // volume.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("masterbgm", -1), 0.5f) << "written back at start";

    sound->PlaySound("Theme", false, true);
    // 0.5 times 0.8. VolumeOf answers -1 unless exactly one source plays the clip, so this also
    // checks that Theme plays once.
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.4f) << "master times the row's volume";

    // 1.7 is cut to 1.0, and the running Theme goes to 1.0 times 0.8.
    sound->SetBGMVolume(1.7f);
    EXPECT_FLOAT_EQ(sound->MasterBGMVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("masterbgm", -1), 1.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.8f) << "applied to what plays";

    // Goes over the message bus instead of calling the manager, and is clamped in the same way: -3
    // becomes 0.
    app->GetBus().Send(Event::SetFXVolumeMsg(-3.0f));
    EXPECT_FLOAT_EQ(sound->MasterFXVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("masterfx", -1), 0.0f);

    // The toggles set 0 or 1; the stored value then carries the toggle's effect.
    engine::Ref<GameSettingManager> settings = GameSettingManager::Instance();
    // BGSound starts on, so the first change mutes the music and the second brings the master back
    // to 1.
    settings->ChangeGameOption(GameSettingBtn::BGSound);
    EXPECT_FLOAT_EQ(sound->MasterBGMVolume(), 0.0f);
    settings->ChangeGameOption(GameSettingBtn::BGSound);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("masterbgm", -1), 1.0f);
}

TEST_F(SoundManagerTest, UnknownAndEmptyIdsPlayNothing) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"Hit"}}));
    EXPECT_TRUE(sound->IsCached("Hit"));
    sound->PlaySound("", false, false);
    sound->PlaySound("Missing", false, false);
    sound->Load("Missing", true, false);
    // Sources are made on demand, and a refused id must not leave one behind.
    EXPECT_EQ(sound->SourceCount(), 0u);
    EXPECT_FALSE(sound->IsAudioPlaying("Missing"));
    sound->PlaySound("Hit", false, false);
    EXPECT_TRUE(sound->IsAudioPlaying("Hit"));
    EXPECT_NEAR(sound->GetSoundLength("Hit", false), 30.0f, 0.01f);
    // The flag chooses between music and effects. Hit plays as an effect, so asking for it as
    // music finds nothing and gives 0.
    EXPECT_EQ(sound->GetSoundLength("Hit", true), 0.0f);
}

TEST_F(SoundManagerTest, NoMoreThanThreeSourcesAndMusicIsNeverCut) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"A"}, {"B"}, {"C"}, {"D"}, {"M1"}, {"M2"}, {"M3"}}));
    // A, B and C fill the three sources; D then takes the one that A held, so the count stays at
    // 3.
    for (const char* id : {"A", "B", "C", "D"}) sound->PlaySound(id, false, false);
    EXPECT_EQ(sound->SourceCount(), 3u);
    EXPECT_TRUE(Playing("A").empty()) << "the oldest effect gave way";
    EXPECT_EQ(Playing("D").size(), 1u);

    sound->StopAllSound();
    Frames(1);
    // The second flag of PlaySound asks for a fade, the third marks music. M1, M2 and the effect A
    // fill the sources, M3 takes A's place, and B then meets nothing but music and is refused.
    sound->PlaySound("M1", false, true);
    sound->PlaySound("M2", false, true);
    sound->PlaySound("A", false, false);
    sound->PlaySound("M3", false, true);
    EXPECT_TRUE(Playing("A").empty()) << "an effect gives way to music";
    EXPECT_EQ(Playing("M3").size(), 1u);
    sound->PlaySound("B", false, false);
    EXPECT_TRUE(Playing("B").empty()) << "three music entries: nothing more plays";
    EXPECT_EQ(sound->SourceCount(), 3u);
}

TEST_F(SoundManagerTest, StopSoundStopsTheOlderOfTwo) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"Hit"}}));
    sound->PlaySound("Hit", false, false);
    sound->PlaySound("Hit", false, false);
    // Listed in the order the sources were made, so the first is the older sound. The pointers are
    // taken before the stop because Playing leaves out stopped sources.
    std::vector<engine::AudioSource*> both = Playing("Hit");
    ASSERT_EQ(both.size(), 2u);
    sound->StopSound("Hit", false, false);
    EXPECT_FALSE(both[0]->IsPlaying());
    EXPECT_TRUE(both[1]->IsPlaying());
}

TEST_F(SoundManagerTest, SwitchingMusicCrossFadesOverOneSecond) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"A", 1.0f, true}, {"B", 1.0f, true}}));
    // A fresh install has a music master of 0.5. At 1.0 the volumes below read directly as the
    // progress of the fade.
    sound->SetBGMVolume(1.0f);
    sound->PlayBGM("A");
    // 72 frames, a little more than the fade of one second needs, so the volume has settled.
    Seconds(1.2);
    EXPECT_FLOAT_EQ(VolumeOf("A"), 1.0f);
    sound->PlayBGM("A");
    EXPECT_EQ(sound->PlayingCount(true), 1u) << "the current music again does nothing";
    sound->PlayBGM("B");
    // Halfway through the fade both entries still count as playing, and A must lie strictly
    // between silence and full volume.
    Seconds(0.5);
    EXPECT_EQ(sound->PlayingCount(true), 2u);
    EXPECT_GT(VolumeOf("A"), 0.0f);
    EXPECT_LT(VolumeOf("A"), 1.0f);
    // 1.2 seconds after the switch in all, past the end of both fades.
    Seconds(0.7);
    EXPECT_TRUE(Playing("A").empty());
    EXPECT_FLOAT_EQ(VolumeOf("B"), 1.0f);
    EXPECT_EQ(sound->GetLastBGMID(), "B");
}

// A fade must not outlive the sound it was made for.
TEST_F(SoundManagerTest, AFadeEndsWhenItsSourceIsStoppedOrReused) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"Loud", 1.0f}, {"Quiet", 0.3f}, {"A"}, {"B"}}));

    // Stopped mid fade-in, its source then plays a quieter sound: the old fade must not raise it.
    sound->PlaySound("Loud", true, false);
    Seconds(0.2);
    // Quiet takes over this source. A fade that survived the stop would go on raising it towards
    // Loud's 1.0, while the effects master of 1.0 should leave Quiet at its row's 0.3.
    sound->StopSound("Loud", false, false);
    Frames(1);
    sound->PlaySound("Quiet", false, false);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(VolumeOf("Quiet"), 0.3f);

    // A fading-out effect whose source is taken for a new sound: the old fade must not stop the new one.
    sound->StopAllSound();
    Frames(1);
    sound->PlaySound("Loud", false, false);
    sound->PlaySound("A", false, false);
    sound->PlaySound("B", false, false);
    // Loud, A and B hold all three sources, and a fading sound keeps its own until the fade ends.
    // Quiet can therefore only start by taking Loud's.
    sound->StopSound("Loud", true, false);
    Seconds(0.3);
    sound->PlaySound("Quiet", false, false);  // reclaims the oldest effect: Loud, still fading
    // Together with the 0.3 seconds before, this runs past the moment when Loud's fade would have
    // stopped the source.
    Seconds(1.2);
    EXPECT_EQ(Playing("Quiet").size(), 1u) << "stopped by the fade of the sound it replaced";
    EXPECT_FLOAT_EQ(VolumeOf("Quiet"), 0.3f);

    // A stop without fade cuts a sound that is fading out, rather than letting it fade on.
    sound->StopAllSound();
    Frames(1);
    sound->PlaySound("A", false, false);
    sound->StopSound("A", true, false);
    Seconds(0.2);
    // Checked with no frame in between, so the cut has to happen inside this call.
    sound->StopSound("A", false, false);
    EXPECT_TRUE(Playing("A").empty());
}

TEST_F(SoundManagerTest, AMasterChangeEndsFadeInsAndStopsFadeOuts) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"A", 1.0f, true}, {"B", 0.5f, true}}));
    sound->PlayBGM("A");
    Seconds(1.2);
    sound->PlayBGM("B");
    Seconds(0.3);
    // At 0.3 seconds A is on its way out and B on its way in, so one change of the master meets
    // both kinds of fade.
    sound->SetBGMVolume(0.0f);  // muted, as the toggle does
    Frames(1);
    EXPECT_TRUE(Playing("A").empty()) << "the fading-out music stops at once";
    // 0 and not -1: B is silent but still playing, which is how the later master of 0.8 can bring
    // it back at 0.8 times 0.5.
    EXPECT_FLOAT_EQ(VolumeOf("B"), 0.0f);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(VolumeOf("B"), 0.0f) << "the fade-in must not undo the mute";

    sound->SetBGMVolume(0.8f);
    EXPECT_FLOAT_EQ(VolumeOf("B"), 0.4f);
}

TEST_F(SoundManagerTest, QuickMusicChangesLeaveNothingLooping) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"A", 1.0f, true}, {"B", 1.0f, true}, {"C", 1.0f, true}}));
    // B starts at 0.2 seconds, A again at 0.4 and C is asked for at 0.6. The first A is still
    // fading out when the second begins, so A holds two sources and B the third.
    for (const char* id : {"A", "B", "A", "C"}) {
        sound->PlayBGM(id);
        Seconds(0.2);
    }
    EXPECT_TRUE(Playing("C").empty()) << "three music entries hold every source";
    Seconds(1.5);
    EXPECT_TRUE(Playing("A").empty()) << "both A entries faded out";
    EXPECT_TRUE(Playing("B").empty());
    // C was refused for want of a source and is not started later when the sources come free,
    // although it stays the last music asked for.
    EXPECT_EQ(sound->PlayingCount(true), 0u);
    EXPECT_EQ(sound->GetLastBGMID(), "C");
}

TEST_F(SoundManagerTest, AScenesUnloadReleasesTheClipsThatAreNotPlayingAndTheyDecodeAgainWhenPlayed) {
    engine::Ref<SoundManager> sound = Loaded(Sounds({{"Theme", 1.0f, true}, {"Hit"}, {"Tap"}}, 2.0));
    sound->PlayBGM("Theme");
    sound->PlaySound("Hit", false, false);
    sound->StopSound("Hit", false, false);
    Frames(1);  // the effect has ended, the music plays on
    // The scene object exists only to have Unload called on it; the checks below show that the
    // call reaches the sound manager's clips.
    app->CreateObject("Scene").AddComponent<NoneScene>().Unload();

    EXPECT_TRUE(sound->IsClipLoaded("Theme")) << "it still plays";
    EXPECT_FALSE(sound->IsClipLoaded("Hit"));
    EXPECT_FALSE(sound->IsClipLoaded("Tap"));
    EXPECT_TRUE(sound->IsCached("Hit")) << "released, not forgotten";
    // Tap was never played and its clip has been released, so the length has to be kept apart from
    // the decoded sound.
    EXPECT_NEAR(sound->GetCliplength("Tap"), 2.0f, 0.01f) << "the length is known without the sound";

    sound->PlaySound("Hit", false, false);
    // Decoded within the call to PlaySound, with no frame needed, and only for the clip that was
    // asked for: Tap stays released.
    EXPECT_TRUE(sound->IsClipLoaded("Hit"));
    EXPECT_EQ(Playing("Hit").size(), 1u);
    EXPECT_TRUE(sound->IsAudioPlaying("Hit"));
    EXPECT_FALSE(sound->IsClipLoaded("Tap"));

    // A released clip whose package has gone plays nothing, and says why.
    sound->UnloadPlayedClip();
    // The loaded bundle and its file both go, so neither memory nor disk can supply the clip
    // again.
    AssetBundleLoader::Instance()->Unload("Sound/Tap");
    std::filesystem::remove(folder.root / "AssetBundle" / engine::AssetStore::PackageKey("Sound/Tap"));
    // Starts just before the call, so only errors from here on are counted.
    LogCapture log;
    sound->PlaySound("Tap", false, false);
    EXPECT_TRUE(Playing("Tap").empty());
    EXPECT_FALSE(log.errors.empty());
}

}  // namespace
}  // namespace Varnholt::test
