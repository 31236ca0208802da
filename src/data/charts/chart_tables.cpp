/*
 * Loads all charts into one ChartTables. LoadCharts sets up the source and a ChartLoader, then
 * BuildAll creates the tables one by one, passing finished ones to those that depend on them. Each
 * Build call notes the file, lets the table read its data and only then stores it. The first
 * exception stops the sequence and becomes the result's error, while the tables stored so far stay
 * in the result. The order of the calls in BuildAll is therefore part of the contract: a table
 * must be built before anything takes a reference to it.
 */
#include "data/charts/chart_tables.h"

#include "base/log.h"

namespace Varnholt {

// The list is made once, on the first call, and shared after that. It has more entries than there
// are tables, because the equipment set table has two files and the gacha table five, and the
// string table has no table here. A new chart needs an entry here, a slot in ChartTables and a
// call in BuildAll.
const std::vector<std::string_view>& ChartFiles() {
    static const std::vector<std::string_view> files = {GameRuleLocalChart::kFile,
                                                        ItemLocalChart::kFile,
                                                        CharStatLocalChart::kFile,
                                                        CharTrainingLocalChart::kFile,
                                                        CharEnhanceLocalChart::kFile,
                                                        CharPromoLocalChart::kFile,
                                                        CharPromoStatLocalChart::kFile,
                                                        CharPromoAbilityStatLocalChart::kFile,
                                                        CharPromoAbilityLocalChart::kFile,
                                                        AdBuffLocalChart::kFile,
                                                        MonsterLocalChart::kFile,
                                                        CharLvLocalChart::kFile,
                                                        EquipLocalChart::kFile,
                                                        EquipEnhanceLocalChart::kFile,
                                                        EquipSetLocalChart::kListFile,
                                                        EquipSetLocalChart::kRewardFile,
                                                        SkillLocalChart::kFile,
                                                        SkillEnhanceLocalChart::kFile,
                                                        SkillSlotLocalChart::kFile,
                                                        GachaLocalChart::kCostFile,
                                                        GachaLocalChart::kLvFile,
                                                        GachaLocalChart::kEquipFile,
                                                        GachaLocalChart::kSkillFile,
                                                        GachaLocalChart::kAllyFile,
                                                        FarmStageLocalChart::kFile,
                                                        AllyLocalChart::kFile,
                                                        AllyEnhanceLocalChart::kFile,
                                                        AllyFriendshipLocalChart::kFile,
                                                        AllyPartyListLocalChart::kFile,
                                                        AllyPartyRewardLocalChart::kFile,
                                                        AllySlotLocalChart::kFile,
                                                        DungeonSavageLocalChart::kFile,
                                                        DungeonSavageRewardLocalChart::kFile,
                                                        DungeonBountyLocalChart::kFile,
                                                        DungeonPhantomLocalChart::kFile,
                                                        DungeonWellLocalChart::kFile,
                                                        QuestLocalChart::kFile,
                                                        ShopLocalChart::kFile,
                                                        PassLocalChart::kFile,
                                                        kStringTableFile};
    return files;
}

/// Builds the tables one after another; each is published only once it is complete.
class ChartLoader {
public:
    // Both references must outlive the loader; in LoadCharts all three live in the same call.
    ChartLoader(ChartTables& tables, const ChartSource& source) : m_tables(tables), m_source(source) {}

    template <class T, class... Args>
    T& Build(const char* file, Args&&... args) {
        // Done before the table exists, so that a fault raised before the loader marks a row still
        // names this file.
        m_source.Reading(file);
        auto table = std::make_unique<T>();
        // If this throws, the local table is destroyed and its slot stays null, which is what Get
        // then returns.
        table->InitData(m_source, std::forward<Args>(args)...);
        // Lookup by type compiles only while each table type occurs exactly once in the tuple.
        auto& slot = std::get<std::unique_ptr<T>>(m_tables.m_tables);
        slot = std::move(table);
        // The table lives on the heap, so this reference stays valid when the result that owns the
        // tables is moved.
        return *slot;
    }
    /// The tables that a later one fills in while it loads.
    template <class T>
    T& Mutable() {
        // The slot is dereferenced without a test, so the table must have been built already.
        return *std::get<std::unique_ptr<T>>(m_tables.m_tables);
    }

private:
    ChartTables& m_tables;
    const ChartSource& m_source;
};

namespace {
void BuildAll(ChartLoader& load, const ChartTargets& targets) {
    // The rule loader takes a reference, not a pointer, so without a target its output goes here
    // and is dropped. The stat loader is given its pointer as it is, null included.
    GameRules ignoredRules;
    load.Build<GameRuleLocalChart>(GameRuleLocalChart::kFile, targets.gameRules ? *targets.gameRules : ignoredRules);
    ItemLocalChart& items = load.Build<ItemLocalChart>(ItemLocalChart::kFile);
    // Training and enhance rows take their StatType from this table, so it comes before both.
    const CharStatLocalChart& stats = load.Build<CharStatLocalChart>(CharStatLocalChart::kFile, targets.statBases);
    load.Build<CharTrainingLocalChart>(CharTrainingLocalChart::kFile, stats);
    load.Build<CharEnhanceLocalChart>(CharEnhanceLocalChart::kFile, stats);
    load.Build<CharPromoLocalChart>(CharPromoLocalChart::kFile);
    load.Build<CharPromoStatLocalChart>(CharPromoStatLocalChart::kFile);
    load.Build<CharPromoAbilityStatLocalChart>(CharPromoAbilityStatLocalChart::kFile);
    load.Build<CharPromoAbilityLocalChart>(CharPromoAbilityLocalChart::kFile);
    load.Build<AdBuffLocalChart>(AdBuffLocalChart::kFile);
    load.Build<MonsterLocalChart>(MonsterLocalChart::kFile);
    load.Build<CharLvLocalChart>(CharLvLocalChart::kFile);
    const EquipLocalChart& equips = load.Build<EquipLocalChart>(EquipLocalChart::kFile);
    // Items are built before the charts they link to, so the links are renewed as each one is
    // finished, with null for those still to come. If the load ends early, the item table has been
    // given just the charts that were completed.
    items.LinkCharts(&equips, nullptr, nullptr);
    load.Build<EquipEnhanceLocalChart>(EquipEnhanceLocalChart::kFile);
    // Only the first of the table's two files is named here, as the starting place for a fault.
    load.Build<EquipSetLocalChart>(EquipSetLocalChart::kListFile);
    const SkillLocalChart& skills = load.Build<SkillLocalChart>(SkillLocalChart::kFile);
    items.LinkCharts(&equips, &skills, nullptr);
    load.Build<SkillEnhanceLocalChart>(SkillEnhanceLocalChart::kFile);
    load.Build<SkillSlotLocalChart>(SkillSlotLocalChart::kFile);
    load.Build<GachaLocalChart>(GachaLocalChart::kCostFile);
    load.Build<FarmStageLocalChart>(FarmStageLocalChart::kFile);
    // Needs the finished skill table, which fixes its place after the skills.
    const AllyLocalChart& allies = load.Build<AllyLocalChart>(AllyLocalChart::kFile, skills);
    items.LinkCharts(&equips, &skills, &allies);
    load.Build<AllyEnhanceLocalChart>(AllyEnhanceLocalChart::kFile);
    load.Build<AllyFriendshipLocalChart>(AllyFriendshipLocalChart::kFile);
    load.Build<AllyPartyListLocalChart>(AllyPartyListLocalChart::kFile);
    // Receives the party list as a mutable table, so the list must be built first.
    load.Build<AllyPartyRewardLocalChart>(AllyPartyRewardLocalChart::kFile, load.Mutable<AllyPartyListLocalChart>());
    load.Build<AllySlotLocalChart>(AllySlotLocalChart::kFile);
    load.Build<DungeonSavageLocalChart>(DungeonSavageLocalChart::kFile);
    load.Build<DungeonSavageRewardLocalChart>(DungeonSavageRewardLocalChart::kFile);
    load.Build<DungeonBountyLocalChart>(DungeonBountyLocalChart::kFile);
    load.Build<DungeonPhantomLocalChart>(DungeonPhantomLocalChart::kFile);
    load.Build<DungeonWellLocalChart>(DungeonWellLocalChart::kFile);
    load.Build<QuestLocalChart>(QuestLocalChart::kFile);
    // By now the items have been linked to equipment, skills and allies.
    load.Build<ShopLocalChart>(ShopLocalChart::kFile, items);
    load.Build<PassLocalChart>(PassLocalChart::kFile);
}
}  // namespace

ChartLoadResult LoadCharts(const ChartTexts& texts, ChartSpriteSource* sprites, const ChartTargets& targets) {
    // Created before loading starts, so the caller gets a tables object even if the first chart
    // fails.
    ChartLoadResult result{std::make_unique<ChartTables>(), std::nullopt};
    ChartSource source(texts, sprites);
    ChartLoader load(*result.tables, source);
    try {
        // Nothing here undoes what loaders have written to the targets when a later chart fails.
        BuildAll(load, targets);
    } catch (const ChartError& error) {
        // A ChartError already carries its own file and row, so it is caught ahead of its base
        // class and kept unchanged. Other exceptions get the place from the source: one that
        // escapes while row 3 is marked is reported with row 3, because the mark survives
        // unwinding.
        result.error = error;
    } catch (const std::exception& error) {
        // Anything else a loader meets is still a fault of the file and row it was working on.
        result.error = ChartError(source.Place().file, source.Place().row, error.what());
    } catch (...) {
        // Even something that is no exception at all ends this load, not the program.
        result.error = ChartError(source.Place().file, source.Place().row, "a fault of an unknown kind");
    }
    // The one place where a load fault is logged, whichever handler stored it; callers learn of it
    // through Ok or error, not by an exception.
    if (result.error) base::Error("chart load failed: {}", result.error->what());
    return result;
}

}  // namespace Varnholt
