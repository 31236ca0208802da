// The shipped sound table: it parses, holds the sounds the code plays by name, and every row's clip
// loads from its package through the sound manager.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/assets/asset_bundle_loader.h"
#include "app/assets/asset_bundle_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"

namespace Varnholt {
namespace {

TEST(SoundTableContent, EveryRowLoadsAndTheNamedSoundsExist) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Application app;
    AssetBundleManager::Install(app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));

    std::shared_ptr<SoundTableAsset> table;
    std::string error;
    AssetBundleLoader::Instance()->Load<engine::AssetBytes>(
        SoundTableAsset::kPackage, SoundTableAsset::kAsset, [&](const engine::AssetBytes& bytes) {
            table = SoundTableAsset::Parse(SoundTableAsset::kAsset, *bytes, error);
        });
    ASSERT_TRUE(table) << error;
    // What the buttons, the battle's hits and the five modes' music ask for by name; one missing plays
    // nothing, without a word.
    for (const char* named :
         {"Button 5", "Collect Item", "se_heal", "Sword Slash A", "Bone_Break18", "se_mace_light",
          "BoneBreak_Arm_Tear01", "Bone_Break19", "Cinematic Trailer 1 min", "40 sec Version",
          "The Epic Trailer short1", "Epic Cinematic Score", "Short Version", "01. Epic Cinematic (Full)"})
        EXPECT_TRUE(table->GetSoundData(named)) << named;

    engine::Ref<SoundManager> sound = SoundManager::Instance();
    sound->StartRoutine(sound->Setup(table));
    for (int i = 0; i < 3 + static_cast<int>(table->GetSoundDataList().size()) * 2; ++i) app.Frame(1.0 / 60.0);
    for (const SoundData& row : table->GetSoundDataList())
        EXPECT_TRUE(sound->IsCached(row.FileName)) << row.FilePath << row.FileName;
}

}  // namespace
}  // namespace Varnholt
