#pragma once
// The shipped charts, built over the built packages' pictures, in an application's table registry: the
// item, equipment, skill, ally and player charts that reward icons, the collections and the wallet read, and
// the dungeon charts.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/define.h"
#include "base/zip_archive.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ad_buff_local_chart.h"
#include "data/charts/chart_tables.h"
#include "data/table_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"

namespace Varnholt::test {

/// Registers the shipped charts the dialogs read; a test with farm stages of its own leaves those out.
enum class ShippedFarmStages { Register, LeaveOut };
inline void RegisterShippedCharts(engine::Application& app, ShippedFarmStages farm = ShippedFarmStages::Register) {
    std::string error;
    auto archive = base::ZipArchive::Open(
        engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip", &error);
    ASSERT_TRUE(archive) << error;
    ChartTexts texts;
    for (const std::string& entry : archive->Entries())
        if (auto text = archive->ReadText(entry, &error)) texts.emplace(entry, *text);
    std::map<StatType, double> statBases;
    ChartLoadResult result = LoadCharts(texts, ChartAtlasSpriteSource::Of(app), {&Define::Rules, &statBases});
    ASSERT_TRUE(result.Ok()) << result.error->what();
    std::shared_ptr<ChartTables> tables(std::move(result.tables));
    TableManager& registry = *TableManager::Instance();
    auto one = [&]<class T>(T*) { registry.Register(std::shared_ptr<T>(tables, const_cast<T*>(tables->Get<T>()))); };
    one(static_cast<ItemLocalChart*>(nullptr));
    one(static_cast<EquipLocalChart*>(nullptr));
    one(static_cast<SkillLocalChart*>(nullptr));
    one(static_cast<AllyLocalChart*>(nullptr));
    one(static_cast<CharStatLocalChart*>(nullptr));
    one(static_cast<AdBuffLocalChart*>(nullptr));
    one(static_cast<CharLvLocalChart*>(nullptr));
    one(static_cast<SkillSlotLocalChart*>(nullptr));
    one(static_cast<AllySlotLocalChart*>(nullptr));
    one(static_cast<EquipSetLocalChart*>(nullptr));
    one(static_cast<EquipEnhanceLocalChart*>(nullptr));
    one(static_cast<SkillEnhanceLocalChart*>(nullptr));
    one(static_cast<AllyEnhanceLocalChart*>(nullptr));
    one(static_cast<AllyFriendshipLocalChart*>(nullptr));
    one(static_cast<AllyPartyListLocalChart*>(nullptr));
    one(static_cast<GachaLocalChart*>(nullptr));
    one(static_cast<DungeonSavageRewardLocalChart*>(nullptr));
    one(static_cast<DungeonBountyLocalChart*>(nullptr));
    one(static_cast<DungeonPhantomLocalChart*>(nullptr));
    one(static_cast<DungeonWellLocalChart*>(nullptr));
    if (farm == ShippedFarmStages::Register) one(static_cast<FarmStageLocalChart*>(nullptr));
}

}  // namespace Varnholt::test
