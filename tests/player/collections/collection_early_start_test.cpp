// Collection managers made before the charts are loaded find them, and their set and party links,
// once the charts are registered.

#include <gtest/gtest.h>

#include "collection_fixture.h"

namespace Varnholt::test {
namespace {

// Asks for both managers while no chart is registered, then registers the charts in turn. A
// manager that looked for its charts only at its creation would find nothing here.
TEST(CollectionEarlyStart, ManagersMadeBeforeTheChartsLinkSetsAndPartiesOnceTheyArrive) {
    engine::Application app;
    EquipDataManager* equip = EquipDataManager::Instance().GetIfAlive();
    AllyDataManager* ally = AllyDataManager::Instance().GetIfAlive();
    ASSERT_TRUE(equip && ally);
    // Without a chart the lookup gives null instead of failing.
    EXPECT_EQ(equip->GetEquipmentData(1110), nullptr);

    ChartTexts texts = GrowthChartTexts();
    // Merges by file name; a collection text would replace a growth text of the same name.
    for (auto& [name, text] : CollectionChartTexts()) texts[name] = text;
    ChartSource source(texts);
    // Fills a chart before registering it, so the managers never meet a half-loaded one, and
    // returns it for charts that are built from it.
    auto make = [](auto chart, auto fill) {
        fill(*chart);
        TableManager::Instance()->Register(chart);
        return chart;
    };
    make(std::make_shared<CharStatLocalChart>(), [&](auto& c) { c.InitData(source, nullptr); });
    make(std::make_shared<EquipLocalChart>(), [&](auto& c) { c.InitData(source); });
    make(std::make_shared<EquipSetLocalChart>(), [&](auto& c) { c.InitData(source); });
    // Kept because the ally chart is filled from the skills; the parties below are kept for their
    // rewards in the same way. Both orders are fixed.
    auto skills = make(std::make_shared<SkillLocalChart>(), [&](auto& c) { c.InitData(source); });
    make(std::make_shared<AllyLocalChart>(), [&](auto& c) { c.InitData(source, *skills); });
    auto parties = make(std::make_shared<AllyPartyListLocalChart>(), [&](auto& c) { c.InitData(source); });
    make(std::make_shared<AllyPartyRewardLocalChart>(), [&](auto& c) { c.InitData(source, *parties); });

    equip->RefreshEquipInfo({EquipDataInfo_ServerData{1, 1110, 1, 1, 1, 0}});
    EXPECT_EQ(equip->GetEquipCount(1110), 1);
    ASSERT_NE(equip->GetContainEquipmentSetIDs(1510), nullptr);
    // Equipment 1510 belongs to set 20, a link that could be made only after the set chart
    // arrived.
    EXPECT_EQ(*equip->GetContainEquipmentSetIDs(1510), std::vector<int>{20});

    ally->RefreshAllyPartyReward({AllyPartyReward_ServerData{1, 1, 1, 0}});
    EXPECT_EQ(ally->GetCurrentAllyPartyLevel(*parties->GetAllyPartyData(1)), 1);
    // The server sent nothing about party 2, so it counts as level 0.
    EXPECT_EQ(ally->GetCurrentAllyPartyLevel(*parties->GetAllyPartyData(2)), 0);
    ASSERT_NE(ally->GetContainAllyPartyIDs(11), nullptr);
    EXPECT_EQ(*ally->GetContainAllyPartyIDs(11), std::vector<int>{1});
}

}  // namespace
}  // namespace Varnholt::test
