// The table registry: every chart table from the cache in the fixed order, the strings joining the
// device table, and a failing chart ending this load and every load waiting on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/assets/asset_bundle_loader.h"
#include "app/define.h"
#include "app/sound/sound_fixture.h"
#include "base/log_capture.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"
#include "data/data_fixture.h"
#include "data/string_local_chart.h"
#include "data/table_manager.h"
#include "data/zip_manager.h"

namespace Varnholt {
namespace {

// Runs TableManager::Load as a routine on a bare component and checks what the registry holds
// while it loads, after success, after a fault and after being stopped. The fixture fills the
// chart cache from the built archive and writes a one-row device string table. Sound and animation
// packages are added only by the tests that call WriteTableAssets. Without them a load finishes
// inside StartRoutine; with them it is suspended while the sounds load, and the tests step frames.
// WaitingSource starts a second load from inside the first to exercise the waiting path.
class Runner : public engine::Component {};

/// Empty atlases; the first request starts a second load, which must wait for the first.
class WaitingSource : public ChartSpriteSource {
public:
    struct NoSprites : ChartAtlas {
        ChartSpritePtr FindSprite(std::string_view) const override { return nullptr; }
    };
    explicit WaitingSource(Runner& runner) : m_runner(runner) {}
    std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view, std::string_view) override {
        // Set before StartRoutine, which runs the new load at once up to its first wait; if that
        // load came back here, it would otherwise start yet another.
        if (!started) {
            started = true;
            waiter = m_runner.StartRoutine(TableManager::Instance()->Load());
            // Recorded on the spot, because by the time the test looks at the handle the second
            // load has ended.
            waitedAtFirst = waiter.Running();
        }
        // An atlas without sprites is enough: its FindSprite returns null for any name, and the
        // charts still build.
        return std::make_shared<NoSprites>();
    }
    engine::RoutineHandle waiter;
    bool started = false;
    bool waitedAtFirst = false;

private:
    Runner& m_runner;
};

// The constructor checks with EXPECT because ASSERT cannot be used in a constructor. It unpacks a
// copy of the built archive, since unpacking deletes its input, and saves the charts to the cache
// before any test starts a load.
class TableManagerTest : public test::DataFixture {
protected:
    TableManagerTest() {
        folder.WriteLoose("LocalChart",
                          {{"DeviceLocalString.json",
                            engine::test::PackageFolder::Bytes(R"([{"LocalstringID":"Only_Device","ko":"k",)"
                                                               R"("en":"e","ja":"j","zhcht":"z","pt":"p"}])")}});
        std::string unpacked = (data / "charts").string() + "/";
        std::filesystem::copy_file(test::BuiltContent() / "chart.zip", data / "chart.zip");
        EXPECT_TRUE(ZipManager::UnZipFiles((data / "chart.zip").string(), unpacked, "", true));
        std::vector<std::filesystem::path> files;
        for (const std::string& path : ZipManager::GenerateFileList_JustJsonDataPath(unpacked)) files.push_back(path);
        std::string error;
        EXPECT_TRUE(ClientLocalChartManager::SaveArchive(files, "1", error)) << error;
        runner = &app->CreateObject("Runner").AddComponent<Runner>();
    }
    // Define's state does not belong to the fixture, so without the reset it would carry over into
    // later tests.
    ~TableManagerTest() override { Define::Reset(); }

    // Runs once, before the first fixture is constructed, so the driver is chosen before any sound
    // code starts.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// A sound table of one clip, and the two animation tables, in the packages the registry reads.
    void WriteTableAssets() {
        using engine::test::PackageFolder;
        folder.Write("tables/soundtable",
                     {{"SoundTable.json", PackageFolder::Bytes(R"({"m_soundDatas": [{"FileName": "Ping", )"
                                                               R"("FilePath": "Sound/", "Volum": 1}]})")}});
        // The package matches the row above: FilePath "Sound/" and FileName "Ping" in lower case
        // give sound/ping. Change them together.
        folder.Write("sound/ping", {{"Ping.wav", test::Wav(0.1)}});
        folder.Write(
            "tables/animationtable",
            {{"AnimationTable.json",
              PackageFolder::Bytes(R"({"SpriteAniGroupData_List": [{"AniResourceKey": "Slime", )"
                                   R"("SpriteAnimation_List": [{"AnimationGroup": 1, "AnimationID": "Idle", )"
                                   R"("Duration": 1, "ActionDatas": [{"FrameDatas": [{"PartID": 0}]}]}]}]})")}});
        folder.Write("tables/attackanimationtable",
                     {{"AttackAnimationTable.json",
                       PackageFolder::Bytes(R"({"AttackAniData_List": [{"AniType": 2, "AnimationID": "Ready"}]})")}});
    }

    Runner* runner = nullptr;
};

TEST_F(TableManagerTest, BuildsEveryTableOnceAndAddsTheDownloadedStrings) {
    engine::Ref<TableManager> tables = TableManager::Instance();
    tables->LoadDeviceLocalString();
    const StringLocalChart* strings = tables->GetTableClass<StringLocalChart>();
    ASSERT_NE(strings, nullptr);
    // Only the device row written by the fixture, since no charts have been loaded yet.
    EXPECT_EQ(strings->Count(), 1u);

    // No sound package was written, so there is nothing to wait for and the load is complete when
    // StartRoutine returns.
    runner->StartRoutine(tables->Load());
    ASSERT_TRUE(tables->LoadComplete());
    const SkillLocalChart* skills = tables->GetTableClass<SkillLocalChart>();
    EXPECT_NE(skills, nullptr);
    EXPECT_NE(tables->GetTableClass<GameRuleLocalChart>(), nullptr);
    EXPECT_NE(tables->GetTableClass<PassLocalChart>(), nullptr);
    EXPECT_EQ(tables->StatBases().size(), 47u);
    // The same string table, now with the downloaded rows beside the device one.
    EXPECT_EQ(tables->GetTableClass<StringLocalChart>(), strings);
    EXPECT_GT(strings->Count(), 100u);
    EXPECT_NE(strings->GetLocalString("Only_Device"), nullptr);

    // A load after a complete one must not rebuild: pointers handed out earlier, such as skills,
    // have to stay valid.
    runner->StartRoutine(tables->Load());
    EXPECT_EQ(tables->GetTableClass<SkillLocalChart>(), skills);
}

TEST_F(TableManagerTest, AFailingChartEndsTheLoadAndTheLoadsWaitingOnIt) {
    // Replaces the good chart the fixture saved with JSON that breaks off after a key. It must
    // happen before the load reads the cache.
    encrypted->SetString("Skill.json", "[{\"SkillID\": ");
    auto source = std::make_shared<WaitingSource>(*runner);
    engine::Ref<TableManager> tables = TableManager::Instance();
    // Set before Load, so that the first atlas request made while building the charts reaches this
    // source.
    tables->SetSpriteSource(source);
    LogCapture log;
    runner->StartRoutine(tables->Load());

    ASSERT_TRUE(tables->LoadError());
    EXPECT_EQ(tables->LoadError()->File(), "Skill.json");
    EXPECT_FALSE(tables->LoadComplete());
    EXPECT_FALSE(tables->Loading());
    ASSERT_TRUE(source->started);
    EXPECT_TRUE(source->waitedAtFirst);
    // Gives the waiting load frames in which to notice that the first one has ended.
    Frames(2);
    EXPECT_FALSE(source->waiter.Running());

    // The tables before the failing one stay; it and those after are missing and say so.
    EXPECT_NE(tables->GetTableClass<EquipSetLocalChart>(), nullptr);
    // Drops the errors of the load itself, so the count below covers just the three lookups.
    log.errors.clear();
    EXPECT_EQ(tables->GetTableClass<SkillLocalChart>(), nullptr);
    EXPECT_EQ(tables->GetTableClass<PassLocalChart>(), nullptr);
    EXPECT_EQ(tables->GetTableClass<StringLocalChart>(), nullptr);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "SkillLocalChart is null");  // the bare type name

    // A later load does not try again over the half-built registry.
    engine::RoutineHandle again = runner->StartRoutine(tables->Load());
    // The routine ends inside StartRoutine, so a caller that waits on it is not held up.
    EXPECT_FALSE(again.Running());
}

TEST_F(TableManagerTest, LoadsTheSoundsBeforeTheChartsAndTheAnimationsAfter) {
    WriteTableAssets();
    engine::Ref<TableManager> tables = TableManager::Instance();
    LogCapture log;
    runner->StartRoutine(tables->Load());
    // The sounds load over frames; the charts wait for them.
    EXPECT_TRUE(tables->Loading());
    // HasTable asks without logging. GetTableClass would report the absent table as an error, and
    // the log is required to be empty further down.
    EXPECT_FALSE(tables->HasTable<SkillLocalChart>());
    Frames(5);
    ASSERT_TRUE(tables->LoadComplete());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    const SoundTableAsset* sounds = tables->GetTableClass<SoundTableAsset>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_NE(sounds->GetSoundData("Ping"), nullptr);
    // The clip itself must be in the sound cache, not just its row in the table.
    EXPECT_TRUE(SoundManager::Instance()->IsCached("Ping"));
    EXPECT_NE(tables->GetTableClass<SkillLocalChart>(), nullptr);
    const AnimationTableAsset* animations = tables->GetTableClass<AnimationTableAsset>();
    ASSERT_NE(animations, nullptr);
    EXPECT_NE(animations->GetAniData("Slime", "Idle"), nullptr);
    const AttackAnimationTableAsset* attacks = tables->GetTableClass<AttackAnimationTableAsset>();
    ASSERT_NE(attacks, nullptr);
    EXPECT_NE(attacks->GetAttackAniData("Ready"), nullptr);
}

TEST_F(TableManagerTest, MissingTableAssetsAreLoggedAndLeftOut) {
    engine::Ref<TableManager> tables = TableManager::Instance();
    LogCapture log;
    runner->StartRoutine(tables->Load());
    Frames(2);
    // The charts load without them.
    ASSERT_TRUE(tables->LoadComplete());
    // Only the start of the line is compared, so the rest of the message may change freely.
    for (const char* missing :
         {"SoundTable Load Error", "AnimationTable Load Error", "AttackAnimationTable Load Error"})
        EXPECT_TRUE(std::any_of(log.errors.begin(), log.errors.end(), [&](const std::string& line) {
            return line.starts_with(missing);
        })) << missing;
    log.errors.clear();
    EXPECT_EQ(tables->GetTableClass<AnimationTableAsset>(), nullptr);
    EXPECT_EQ(tables->GetTableClass<SoundTableAsset>(), nullptr);
    // Comparing the whole list shows that each lookup logs one error, in call order.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"AnimationTableAsset is null", "SoundTableAsset is null"}));
}

TEST_F(TableManagerTest, ALoadStoppedWhileTheSoundsLoadStrandsNoLaterLoad) {
    WriteTableAssets();
    engine::Ref<TableManager> tables = TableManager::Instance();
    engine::RoutineHandle first = runner->StartRoutine(tables->Load());
    ASSERT_TRUE(tables->Loading());
    // Stops the routine while it is suspended on the sounds, so it never reaches its own end. The
    // Loading state must still be cleared, or the next load would wait for one that no longer
    // runs.
    first.Stop();
    Frames(1);
    EXPECT_FALSE(tables->Loading());

    runner->StartRoutine(tables->Load());
    Frames(5);
    EXPECT_TRUE(tables->LoadComplete());
    // The animation tables come after the charts, so finding one shows that the second load went
    // past the point where the first was stopped.
    EXPECT_NE(tables->GetTableClass<AttackAnimationTableAsset>(), nullptr);
}

TEST_F(TableManagerTest, EnvironmentsAskedForOnceTheLoaderIsGoneAreMissingNotACrash) {
    // Runs a callback while the application is being torn down, the moment at which the loader is
    // already gone.
    struct OnTeardown : engine::Component {
        std::function<void()> run;
        void OnDestroy() override { run(); }
    };
    engine::Ref<TableManager> tables = TableManager::Instance();
    engine::GameObject& late = app->CreateObject("Late");
    late.SetPersistent();
    // Starts as true, so the false expected below can only come from the callback having run.
    bool loaded = true;
    std::string why;
    late.AddComponent<OnTeardown>().run = [&] { loaded = tables->LoadBuildEnvironment(&why); };
    AssetBundleLoader::Instance();  // the newest, so torn down first
    LogCapture log;
    // Called here and not left to the fixture, because the callback refers to locals of this test.
    app->Shutdown();
    EXPECT_FALSE(loaded);
    EXPECT_NE(why.find("no asset loader"), std::string::npos) << why;
}

}  // namespace
}  // namespace Varnholt
