// The pictures of the shipped charts: every row the game shows with an icon finds it in the atlas its
// chart reads, through the client's sprite source over the built packages.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "base/json_value.h"
#include "base/log.h"
#include "base/zip_archive.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/chart_tables.h"
#include "engine/host/program_folder.h"

namespace Varnholt {
namespace {

std::filesystem::path BuiltContent() {
    return engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests");
}

ChartTexts ShippedCharts() {
    std::string error;
    auto archive = base::ZipArchive::Open(BuiltContent() / "chart.zip", &error);
    EXPECT_TRUE(archive) << error;
    ChartTexts texts;
    if (!archive) return texts;
    for (const std::string& entry : archive->Entries())
        if (auto text = archive->ReadText(entry, &error)) texts.emplace(entry, *text);
    return texts;
}

class ChartIconsTest : public ::testing::Test {
protected:
    ChartIconsTest() { AssetBundleManager::Install(*app, BuiltContent()); }

    /// Notes a row whose picture is missing, or is not one the atlases made.
    void Expect(std::string_view chart, std::string_view name, const ChartSpritePtr& sprite) {
        const engine::Sprite* drawn = ChartAtlasSpriteSource::EngineSprite(sprite);
        if (!drawn || drawn->rect.w <= 0 || drawn->rect.h <= 0) missing.push_back(fmt::format("{}: {}", chart, name));
    }

    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    std::vector<std::string> missing;
};

TEST_F(ChartIconsTest, EveryRowOfTheShippedChartsFindsItsPicture) {
    ChartTexts texts = ShippedCharts();
    ChartSpriteSource* source = ChartAtlasSpriteSource::Of(*app);
    ASSERT_NE(source, nullptr);
    GameRules rules;
    std::map<StatType, double> statBases;
    ChartLoadResult result = LoadCharts(texts, source, {&rules, &statBases});
    ASSERT_TRUE(result.Ok()) << result.error->what();
    const ChartTables& tables = *result.tables;

    for (const SkillData& skill : tables.Get<SkillLocalChart>()->GetSkillDatas())
        Expect("Skill", skill.SkillIcon, skill.SkillSprite);
    for (const AllyData* ally : tables.Get<AllyLocalChart>()->AllyDatas_List())
        Expect("Ally", ally->AllyIcon, ally->AllyIconSprite);
    for (const CharStatData* stat : tables.Get<CharStatLocalChart>()->GetPlayerStatList())
        Expect("CharStat", stat->StatIcon, stat->StatSprite);
    for (const CharPromoData* grade : tables.Get<CharPromoLocalChart>()->GetPromoDataList())
        Expect("CharPromo", grade->CharGradeIcon, grade->CharGradeSprite);
    for (const AdBuffData& buff : tables.Get<AdBuffLocalChart>()->GetAdBuffDataList()) {
        Expect("AdBuff", buff.ResIcon, buff.ResSprite);
        Expect("AdBuff", buff.ResIcon + "_s", buff.ResSprite_s);
    }
    const ShopLocalChart* shop = tables.Get<ShopLocalChart>();
    for (const auto* list :
         {&shop->GetPackageData(), &shop->GetGemData(), &shop->GetMileageData(), &shop->GetPassData()})
        for (const ShopData* product : *list) Expect("Shop", product->ResIcon, product->ShopIcon);
    const EquipLocalChart* equips = tables.Get<EquipLocalChart>();
    std::size_t equipCount = 0;
    for (EquipTypeName kind : {EquipTypeName::Sword, EquipTypeName::Armor, EquipTypeName::Helmet, EquipTypeName::Gloves,
                               EquipTypeName::Shoes, EquipTypeName::Ring})
        if (const auto* list = equips->GetEquipDataList(kind))
            for (const EquipData* equip : *list) {
                Expect("Equip", equip->EquipIcon, equip->EquipmentSprite);
                ++equipCount;
            }
    EXPECT_EQ(equipCount, 144u);

    // Every item, wallet kinds and linked rows alike, as the reward rows ask for it.
    std::optional<base::JsonValue> items = base::JsonValue::Parse(texts.at("Item.json"), "Item.json");
    ASSERT_TRUE(items);
    const ItemLocalChart* itemChart = tables.Get<ItemLocalChart>();
    base::JsonReader rows = items->Reader();
    ASSERT_GT(rows.Size(), 150u);
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        std::int64_t id = 0;
        ASSERT_TRUE(rows.At(i).Member("ItemID") && rows.At(i).Member("ItemID")->Read(id));
        const ItemData* item = itemChart->GetItemData(static_cast<int>(id));
        ASSERT_NE(item, nullptr) << id;
        Expect("Item", item->ItemIcon, itemChart->GetItemSprite(item->ItemID));
    }

    EXPECT_TRUE(missing.empty()) << "rows without a picture:\n  " << fmt::format("{}", fmt::join(missing, "\n  "));
}

/// A content folder of its own: one package whose atlas is split in two parts, and a stray third part
/// after a gap, which is not one of them.
class SplitAtlasTest : public test::AppFixture {
protected:
    SplitAtlasTest() {
        auto atlas = [](std::string_view texture, std::string_view sprite) {
            return engine::test::PackageFolder::Bytes(fmt::format(
                R"({{"texture": "{}", "scale": 2, "sprites": {{"{}": {{"rect": [2, 2, 8, 8]}}}}}})", texture, sprite));
        };
        // Any picture will do for the textures: the built ad buff atlas lends its own.
        std::string error;
        auto built = base::ZipArchive::Open(BuiltContent() / "AssetBundle/tableresources/textures/adbuff", &error);
        std::optional<std::vector<std::byte>> png = built ? built->Read("AdBuffAtlas.png", &error) : std::nullopt;
        EXPECT_TRUE(png) << error;
        if (!png) png.emplace();
        folder.Write("tableresources/textures/split", {{"Icons.png", *png},
                                                       {"Icons.atlas.json", atlas("Icons.png", "First")},
                                                       {"Icons_2.png", *png},
                                                       {"Icons_2.atlas.json", atlas("Icons_2.png", "Second")},
                                                       {"Icons_4.png", *png},
                                                       {"Icons_4.atlas.json", atlas("Icons_4.png", "Stray")},
                                                       {"Broken.atlas.json", atlas("Missing.png", "None")}});
        m_sink = base::AddLogSink([this](base::LogLevel level, std::string_view text) {
            if (level != base::LogLevel::Log) warnings.emplace_back(text);
        });
    }
    ~SplitAtlasTest() override { base::RemoveLogSink(m_sink); }

    std::vector<std::string> warnings;

private:
    int m_sink = 0;
};

TEST_F(SplitAtlasTest, AnAtlasSpansItsPartsAndAFaultNamesTheAtlas) {
    ChartAtlasSpriteSource* source = ChartAtlasSpriteSource::Of(*app);
    ASSERT_NE(source, nullptr);
    std::shared_ptr<const ChartAtlas> icons = source->LoadAtlas("TableResources/Textures/Split", "Icons");
    ASSERT_NE(icons, nullptr);
    EXPECT_NE(icons->FindSprite("First"), nullptr);
    ASSERT_NE(icons->FindSprite("Second"), nullptr);
    EXPECT_EQ(icons->FindSprite("Stray"), nullptr);
    EXPECT_EQ(icons->FindSprite("Nothing"), nullptr);
    // Rows naming one picture share one sprite, and a second load is the same atlas.
    EXPECT_EQ(icons->FindSprite("Second"), icons->FindSprite("Second"));
    EXPECT_EQ(source->LoadAtlas("tableresources/textures/split", "Icons"), icons);
    const engine::Sprite* second = ChartAtlasSpriteSource::EngineSprite(icons->FindSprite("Second"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rect.w, 8);
    EXPECT_EQ(ChartAtlasSpriteSource::EngineSprite(nullptr), nullptr);
    EXPECT_TRUE(warnings.empty());

    // In a package that is there, a broken or missing atlas gives none, which fails its chart, and the
    // warning names it; so does a package file that is no package.
    EXPECT_EQ(source->LoadAtlas("TableResources/Textures/Split", "Broken"), nullptr);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("Broken"), std::string::npos) << warnings.back();
    EXPECT_EQ(source->LoadAtlas("TableResources/Textures/Split", "Absent"), nullptr);
    EXPECT_NE(warnings.back().find("Absent"), std::string::npos) << warnings.back();
    folder.Write("tableresources/textures/torn", {});
    std::filesystem::resize_file(folder.root / "AssetBundle/tableresources/textures/torn", 7);
    EXPECT_EQ(source->LoadAtlas("TableResources/Textures/Torn", "Icons"), nullptr);

    // A content folder without the package at all has no pictures for its rows, and says so once.
    warnings.clear();
    std::shared_ptr<const ChartAtlas> none = source->LoadAtlas("TableResources/Textures/Nowhere", "Icons");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->FindSprite("First"), nullptr);
    EXPECT_EQ(source->LoadAtlas("TableResources/Textures/Nowhere", "Icons"), none);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("TableResources/Textures/Nowhere"), std::string::npos) << warnings[0];
}

TEST(ChartAtlasSpriteSourceTest, AnApplicationWithoutAnAssetStoreHasNoSource) {
    engine::Application bare;
    EXPECT_EQ(ChartAtlasSpriteSource::Of(bare), nullptr);
}

}  // namespace
}  // namespace Varnholt
