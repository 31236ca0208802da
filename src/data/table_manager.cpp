// The registry of every static table.

#include "data/table_manager.h"

#include <fmt/format.h>

#include "app/assets/asset_bundle_loader.h"
#include "app/define.h"
#include "app/sound/sound_manager.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "data/build_environment_select_asset.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/chart_tables.h"
#include "data/client_local_chart_manager.h"
#include "data/string_local_chart.h"
#include "engine/core/guarded.h"

namespace Varnholt {

namespace {

/// Registers each chart table without copying it: the registry shares ownership of the whole load.
template <class... T>
struct ChartTypes {
    // The fold expression calls RegisterOne once per type of the pack, in the order AllCharts
    // lists them.
    static void Register(TableManager& registry, const std::shared_ptr<ChartTables>& tables) {
        (RegisterOne<T>(registry, tables), ...);
    }
    template <class U>
    static void RegisterOne(TableManager& registry, const std::shared_ptr<ChartTables>& tables) {
        // The shared pointer carries the reference count of the whole ChartTables but points at
        // one table in it, so a holder of a single chart keeps all of them alive, even after
        // Clear. A null from Get is skipped, which leaves that type unregistered.
        if (const U* table = tables->Get<U>()) registry.Register(std::shared_ptr<U>(tables, const_cast<U*>(table)));
    }
};

using AllCharts =
    ChartTypes<GameRuleLocalChart, ItemLocalChart, CharStatLocalChart, CharTrainingLocalChart, CharEnhanceLocalChart,
               CharPromoLocalChart, CharPromoStatLocalChart, CharPromoAbilityStatLocalChart, CharPromoAbilityLocalChart,
               AdBuffLocalChart, MonsterLocalChart, CharLvLocalChart, EquipLocalChart, EquipEnhanceLocalChart,
               EquipSetLocalChart, SkillLocalChart, SkillEnhanceLocalChart, SkillSlotLocalChart, GachaLocalChart,
               FarmStageLocalChart, AllyLocalChart, AllyEnhanceLocalChart, AllyFriendshipLocalChart,
               AllyPartyListLocalChart, AllyPartyRewardLocalChart, AllySlotLocalChart, DungeonSavageLocalChart,
               DungeonSavageRewardLocalChart, DungeonBountyLocalChart, DungeonPhantomLocalChart, DungeonWellLocalChart,
               QuestLocalChart, ShopLocalChart, PassLocalChart>;

}  // namespace

std::string TableManager::TableName(const std::type_info& type) {
    std::string name = engine::TypeName(type);
    // The last "::" counts, so for "Varnholt::SkillLocalChart" it is found at 8 and the name
    // starts at 10: "SkillLocalChart".
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The untyped half of GetTableClass, which casts the result back to T. That cast is right because
// Register files each table under the typeid of the same T.
void* TableManager::FindErased(const std::type_info& type) const {
    auto found = _tables.find(type);
    if (found != _tables.end()) return found->second.get();
    base::Error("{} is null", TableName(type));
    return nullptr;
}

template <class T>
std::shared_ptr<T> TableManager::LoadTableAsset() {
    std::shared_ptr<T> table;
    // This text stands when the loader is gone or never calls back; Parse is handed it to put its
    // own reason there.
    std::string error = "the asset is missing";
    if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance())
        loader->Load<engine::AssetBytes>(T::kPackage, T::kAsset, [&](const engine::AssetBytes& bytes) {
            table = T::Parse(T::kAsset, *bytes, error);
        });
    if (!table) {
        base::Error("{} Load Error: {} of the package {}: {}", T::kAsset, T::kAsset, T::kPackage, error);
        return nullptr;
    }
    // The result is not looked at: were the type registered already, the registry would keep its
    // first table while the caller got this new one. The callers therefore check for a registered
    // table first.
    Register(table);
    return table;
}

engine::Routine TableManager::Load() {
    if (_loadComplete || _loadError) co_return;
    engine::Ref<TableManager> self(this);
    if (_alreadyLoading) {
        // The wait also ends when the registry itself is gone, which is tested before its flag is
        // read. A waiter is not told how the load went; LoadComplete and LoadError tell that.
        engine::Until finished([self] { return !self || !self->_alreadyLoading; });
        co_await finished;
        co_return;
    }
    // Cleared however the load ends, also when its routine is stopped while the sounds load, so that
    // no later load waits for it for ever.
    struct LoadingFlag {
        // A Ref and not a plain pointer, since the routine can outlive the registry and the
        // destructor must then leave the flag alone.
        engine::Ref<TableManager> registry;
        ~LoadingFlag() {
            if (registry) registry->_alreadyLoading = false;
        }
    } loading{self};
    // Set only past the waiting branch above, so a waiting load never holds the guard and cannot
    // clear the flag of the load it waits for.
    _alreadyLoading = true;

    // Shared asks quietly, where GetTableClass would log an error on the normal first load. If the
    // asset fails too, the sound manager is set up with null and the load goes on.
    std::shared_ptr<SoundTableAsset> sounds = Shared<SoundTableAsset>();
    if (!sounds) sounds = LoadTableAsset<SoundTableAsset>();
    if (engine::Ref<SoundManager> player = SoundManager::Instance()) {
        engine::Routine setup = player->Setup(sounds);
        co_await setup;
    }
    // The registry may have been destroyed during the wait, and everything below uses its members.
    // There is no further wait after this point, so the charts and animation tables are built in
    // one go.
    if (!self) co_return;

    BuildCharts();
    // A chart failure skips the animation tables and leaves _loadComplete false; the stored error
    // makes later loads end at their first line.
    if (_loadError) co_return;
    LoadAnimationTables();
    _loadComplete = true;
}

// The HasTable checks keep a repeated call from loading a table again and running into Register's
// duplicate error. A failed asset is only logged, so Load still counts as complete without it.
void TableManager::LoadAnimationTables() {
    if (!HasTable<AnimationTableAsset>()) LoadTableAsset<AnimationTableAsset>();
    if (!HasTable<AttackAnimationTableAsset>()) LoadTableAsset<AttackAnimationTableAsset>();
}

void TableManager::BuildCharts() {
    ChartTexts texts = ClientLocalChartManager::CachedTexts();
    // LoadCharts gets a pointer to this map, so values of an earlier build are dropped first.
    m_statBases.clear();
    ChartLoadResult result = LoadCharts(texts, m_sprites ? m_sprites.get() : ChartAtlasSpriteSource::Of(App()),
                                        {&Define::Rules, &m_statBases});
    // The tables built before a failure stay usable, as the load result promises.
    AllCharts::Register(*this, std::shared_ptr<ChartTables>(std::move(result.tables)));
    if (result.error) {
        // Logged by the load already, with its file and row.
        _loadError = result.error;
        return;
    }
    // The table made by LoadDeviceLocalString is extended in place, so pointers to it stay valid
    // and its shipped rows win over downloaded rows with the same key. The map is searched
    // directly because a missing table is no error here.
    if (auto found = _tables.find(typeid(StringLocalChart)); found != _tables.end()) {
        static_cast<StringLocalChart*>(found->second.get())->InitData();
    } else {
        auto strings = std::make_shared<StringLocalChart>();
        strings->InitData();
        Register(std::move(strings));
    }
}

// Belongs before Load: once a string table is registered, Register logs a duplicate, keeps the
// first table and drops the one made here.
void TableManager::LoadDeviceLocalString() {
    auto strings = std::make_shared<StringLocalChart>();
    strings->SetDeviceLocalString();
    Register(std::move(strings));
}

bool TableManager::LoadBuildEnvironment(std::string* why) {
    std::optional<BuildEnvironmentSelectAsset> asset;
    std::string error = "the asset is missing";
    // Asked for once the game shuts down, the loader is gone; that is a missing asset, not a crash.
    if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance())
        loader->Load<engine::AssetBytes>(BuildEnvironmentSelectAsset::kPackage, BuildEnvironmentSelectAsset::kAsset,
                                         [&](const engine::AssetBytes& bytes) {
                                             // The length is passed along, so the bytes need no
                                             // terminating zero.
                                             std::string text(reinterpret_cast<const char*>(bytes->data()),
                                                              bytes->size());
                                             asset = BuildEnvironmentSelectAsset::Parse(text, error);
                                         });
    else
        error = "there is no asset loader";
    if (!asset) {
        std::string message = fmt::format("{} of the package {}: {}", BuildEnvironmentSelectAsset::kAsset,
                                          BuildEnvironmentSelectAsset::kPackage, error);
        // Logged before the message is moved into `why`.
        base::Error("BuildEnvironmentSelectAsset Load Error: {}", message);
        if (why) *why = std::move(message);
        return false;
    }
    // A second successful read gives false here, because Register keeps the first table; that case
    // is logged by Register and leaves `why` untouched.
    return Register(std::make_shared<BuildEnvironmentSelectAsset>(std::move(*asset)));
}

// Drops only the registry's share of each table. Tables obtained through Shared live on, while a
// plain pointer from GetTableClass is valid only as long as some other holder remains.
void TableManager::Clear() {
    _tables.clear();
    base::Log("Clear Tables. - {}", InstanceId());
}

void TableManager::Release() { Clear(); }

}  // namespace Varnholt
