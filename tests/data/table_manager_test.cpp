// The table registry: every chart table from the cache in the fixed order, the strings joining the
// device table, and a failing chart ending this load and every load waiting on it.

#include <gtest/gtest.h>

#include "app/define.h"
#include "base/log_capture.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"
#include "data/data_fixture.h"
#include "data/string_local_chart.h"
#include "data/table_manager.h"
#include "data/zip_manager.h"

namespace Varnholt {
namespace {

class Runner : public engine::Component {};

/// Empty atlases; the first request starts a second load, which must wait for the first.
class WaitingSource : public ChartSpriteSource {
public:
    struct NoSprites : ChartAtlas {
        ChartSpritePtr FindSprite(std::string_view) const override { return nullptr; }
    };
    explicit WaitingSource(Runner& runner) : m_runner(runner) {}
    std::shared_ptr<const ChartAtlas> LoadAtlas(std::string_view, std::string_view) override {
        if (!started) {
            started = true;
            waiter = m_runner.StartRoutine(TableManager::Instance()->Load());
            waitedAtFirst = waiter.Running();
        }
        return std::make_shared<NoSprites>();
    }
    engine::RoutineHandle waiter;
    bool started = false;
    bool waitedAtFirst = false;

private:
    Runner& m_runner;
};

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
    ~TableManagerTest() override { Define::Reset(); }

    Runner* runner = nullptr;
};

TEST_F(TableManagerTest, BuildsEveryTableOnceAndAddsTheDownloadedStrings) {
    engine::Ref<TableManager> tables = TableManager::Instance();
    tables->LoadDeviceLocalString();
    const StringLocalChart* strings = tables->GetTableClass<StringLocalChart>();
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->Count(), 1u);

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

    runner->StartRoutine(tables->Load());
    EXPECT_EQ(tables->GetTableClass<SkillLocalChart>(), skills);
}

TEST_F(TableManagerTest, AFailingChartEndsTheLoadAndTheLoadsWaitingOnIt) {
    encrypted->SetString("Skill.json", "[{\"SkillID\": ");
    auto source = std::make_shared<WaitingSource>(*runner);
    engine::Ref<TableManager> tables = TableManager::Instance();
    tables->SetSpriteSource(source);
    LogCapture log;
    runner->StartRoutine(tables->Load());

    ASSERT_TRUE(tables->LoadError());
    EXPECT_EQ(tables->LoadError()->File(), "Skill.json");
    EXPECT_FALSE(tables->LoadComplete());
    EXPECT_FALSE(tables->Loading());
    ASSERT_TRUE(source->started);
    EXPECT_TRUE(source->waitedAtFirst);
    Frames(2);
    EXPECT_FALSE(source->waiter.Running());

    // The tables before the failing one stay; it and those after are missing and say so.
    EXPECT_NE(tables->GetTableClass<EquipSetLocalChart>(), nullptr);
    log.errors.clear();
    EXPECT_EQ(tables->GetTableClass<SkillLocalChart>(), nullptr);
    EXPECT_EQ(tables->GetTableClass<PassLocalChart>(), nullptr);
    EXPECT_EQ(tables->GetTableClass<StringLocalChart>(), nullptr);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "SkillLocalChart is null");  // the bare type name

    // A later load does not try again over the half-built registry.
    engine::RoutineHandle again = runner->StartRoutine(tables->Load());
    EXPECT_FALSE(again.Running());
}

}  // namespace
}  // namespace Varnholt
