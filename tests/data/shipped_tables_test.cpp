// What ships with the game: the device strings, the prohibited words and the build environments load,
// and start-up stops with a clear reason when the environments are missing.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/define.h"
#include "app/scenes/start_up_sequence.h"
#include "app/sound/sound_manager.h"
#include "base/log_capture.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "data/build_environment_select_asset.h"
#include "data/client_local_chart_manager.h"
#include "data/data_fixture.h"
#include "data/data_start_up.h"
#include "data/local_string_manager.h"
#include "data/prohibited_word_checker.h"
#include "data/table_manager.h"
#include "data/zip_manager.h"
#include "engine/templates/text_key.h"

namespace Varnholt {
namespace {

// Runs the loading code against the content that is built for the game, not against small test
// packages. The fixture destroys the application made by its base before creating another, then
// installs the asset manager on the built content and opens the stores on it, so each test begins
// with nothing loaded. From there the tests load strings, words and environments directly, through
// the start-up checks, or through the full table load. The last test needs no application and
// parses environment texts on their own.
class ShippedTablesTest : public test::DataFixture {
protected:
    ShippedTablesTest() {
        app.reset();
        app = std::make_unique<engine::Application>();
        AssetBundleManager::Install(*app, test::BuiltContent());
        OpenStores(test::BuiltContent());
    }
};

TEST_F(ShippedTablesTest, DeviceStringsHaveEveryLanguage) {
    LogCapture log;
    StringLocalChart strings;
    strings.SetDeviceLocalString();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_GT(strings.Count(), 10u);
    const StringLocalData* row = strings.GetLocalString("Common_UI_OK");
    ASSERT_NE(row, nullptr);
    // One text for each language column: ko, en, ja, zhcht and pt.
    EXPECT_EQ(row->LocalizeString.size(), 5u);
}

TEST_F(ShippedTablesTest, ProhibitedWordsLoadOnFirstUse) {
    // Must exist before Instance(), because that call loads the words and any error would be
    // logged there.
    LogCapture log;
    engine::Ref<ProhibitedWordChecker> checker = ProhibitedWordChecker::Instance();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_GT(checker->Words().size(), 50u);
    EXPECT_FALSE(checker->CheckProhibitedWord("TheＡＤＭＩＮ"));
    EXPECT_FALSE(checker->CheckProhibitedWord("운영자1"));
    EXPECT_TRUE(checker->CheckProhibitedWord("Morvaine"));
}

TEST_F(ShippedTablesTest, StartUpLoadsTheStringsAndTheEnvironments) {
    // Registers the checks; nothing is loaded until RunChecks. With no environment passed in, the
    // choice stored in the asset stands, which is Product.
    AddDataStartUpChecks(*app);
    ASSERT_TRUE(StartUpSequence::Of(*app).RunChecks()) << StartUpSequence::Of(*app).Failure();
    auto* environments = TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>();
    ASSERT_NE(environments, nullptr);
    EXPECT_EQ(environments->BuildElement, BuildEnvironmentEnum::Product);
    EXPECT_EQ(environments->Get(BuildEnvironmentEnum::Develop).BaseAddress(), "http://127.0.0.1:3013/");
    const BuildEnvironmentData& qa = environments->Get(BuildEnvironmentEnum::QA);
    const BuildEnvironmentData& stage = environments->Get(BuildEnvironmentEnum::Stage);
    // QA and Stage share one chat project and admin channel, while Product has a project of its
    // own.
    EXPECT_EQ(qa.GameChat_Project_ID, stage.GameChat_Project_ID);
    EXPECT_EQ(qa.GameChat_AdminChannel, stage.GameChat_AdminChannel);
    EXPECT_NE(qa.GameChat_Project_ID, environments->Get(BuildEnvironmentEnum::Product).GameChat_Project_ID);
    // Templates' keys resolve from here on.
    EXPECT_TRUE(LocalStringManager::isAlive());
    EXPECT_TRUE(engine::IsKnownTextKey("Common_UI_OK"));
}

TEST_F(ShippedTablesTest, TheProgramsChoiceOfEnvironmentWins) {
    // The same asset as in the previous test, but the argument replaces its stored Product.
    // GetEnvironmentData then follows BuildElement and returns the Develop entry.
    AddDataStartUpChecks(*app, BuildEnvironmentEnum::Develop);
    ASSERT_TRUE(StartUpSequence::Of(*app).RunChecks());
    auto* environments = TableManager::Instance()->GetTableClass<BuildEnvironmentSelectAsset>();
    ASSERT_NE(environments, nullptr);
    EXPECT_EQ(environments->BuildElement, BuildEnvironmentEnum::Develop);
    EXPECT_EQ(environments->GetEnvironmentData().BaseAddress(), "http://127.0.0.1:3013/");
}

TEST_F(ShippedTablesTest, AMissingEnvironmentAssetStopsStartUp) {
    // The fixture has already bound its application to the built content, so a new one is needed
    // to read from the temporary folder. That folder gets only the device strings, which leaves
    // the environments as the part that fails.
    app.reset();
    app = std::make_unique<engine::Application>();
    AssetBundleManager::Install(*app, folder.root);
    folder.WriteLoose("LocalChart", {{"DeviceLocalString.json",
                                      engine::test::PackageFolder::Bytes(R"([{"LocalstringID":"A","ko":"a","en":"a",)"
                                                                         R"("ja":"a","zhcht":"a","pt":"a"}])")}});
    OpenStores(folder.root);
    AddDataStartUpChecks(*app);
    LogCapture log;
    EXPECT_FALSE(StartUpSequence::Of(*app).RunChecks());
    const std::string& failure = StartUpSequence::Of(*app).Failure();
    EXPECT_NE(failure.find("build environment"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Tables/BuildEnvironmentSelect"), std::string::npos) << failure;
}

TEST_F(ShippedTablesTest, TheTableBuildFindsEveryTableAndReportsNothing) {
    // SDL's dummy driver lets the sounds load on a machine without an audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string unpacked = (data / "charts").string() + "/";
    // UnZipFiles deletes the archive it is given when its fourth argument is true, so it works on
    // a copy and the built archive survives for other tests.
    std::filesystem::copy_file(test::BuiltContent() / "chart.zip", data / "chart.zip");
    std::string why;
    ASSERT_TRUE(ZipManager::UnZipFiles((data / "chart.zip").string(), unpacked, "", true, &why)) << why;
    std::vector<std::filesystem::path> files;
    for (const std::string& path : ZipManager::GenerateFileList_JustJsonDataPath(unpacked)) files.push_back(path);
    // Puts the unpacked charts into the cache that the table load reads, so this has to come
    // before Load.
    ASSERT_TRUE(ClientLocalChartManager::SaveArchive(files, "1", why)) << why;

    LogCapture log;
    engine::Ref<TableManager> tables = TableManager::Instance();
    tables->LoadDeviceLocalString();
    tables->StartRoutine(tables->Load());
    // The load is spread over frames. The loop gives it at most 60, one second of game time, and
    // stops as soon as it completes.
    for (int i = 0; i < 60 && !tables->LoadComplete(); ++i) app->Frame(1.0 / 60.0);
    ASSERT_TRUE(tables->LoadComplete());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    const SoundTableAsset* sounds = tables->GetTableClass<SoundTableAsset>();
    ASSERT_NE(sounds, nullptr);
    for (const SoundData& row : sounds->GetSoundDataList())
        EXPECT_TRUE(SoundManager::Instance()->IsCached(row.FileName)) << row.FileName;
    const AnimationTableAsset* animations = tables->GetTableClass<AnimationTableAsset>();
    const AttackAnimationTableAsset* attacks = tables->GetTableClass<AttackAnimationTableAsset>();
    // Both pointers are used in the loop below, so the test stops here if either table is absent.
    ASSERT_TRUE(animations && attacks);
    // Every swing is an animation of the hero's own group.
    for (const AttackAniData& swing : attacks->AttackAniData_List)
        EXPECT_TRUE(animations->GetAniData(Define::PlayerSpriteResourceName, swing.AnimationID)) << swing.AnimationID;
}

TEST(BuildEnvironmentTest, ABadAssetNamesItsFault) {
    struct Case {
        std::string text, fault;
    };
    // Text that is not JSON is reported under the asset's name. In the third case QA is the
    // selected environment, yet the fault names Develop: the selected entry is not the only one
    // required.
    for (const Case& c : std::vector<Case>{
             {"{", "BuildEnvironmentSelect"},
             {R"({"BuildElement": "Live", "Environments": {}})", "unknown BuildElement Live"},
             {R"({"BuildElement": "QA", "Environments": {}})", "no environment Develop"},
         }) {
        std::string error;
        EXPECT_FALSE(BuildEnvironmentSelectAsset::Parse(c.text, error));
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    BuildEnvironmentData gateway;
    // With only ServerURL set, the address comes back unchanged, with no port and no second slash
    // added.
    gateway.ServerURL = "https://gateway/production/";
    EXPECT_EQ(gateway.BaseAddress(), "https://gateway/production/");
}

}  // namespace
}  // namespace Varnholt
