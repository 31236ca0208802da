#pragma once
// The registry of every static table: the chart tables, the string table, the build environments, the
// sound table and the two animation tables, each found by its type. `Load` builds them once: the sound
// table first (and the sound manager's clips from it), then the chart tables in their fixed order, then
// the animation tables.
//
//   const SkillLocalChart* skills = TableManager::Instance()->GetTableClass<SkillLocalChart>();

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "app/singletons/mono_singleton.h"
#include "data/charts/chart_enums.h"
#include "data/charts/chart_error.h"
#include "data/charts/chart_sprites.h"
#include "engine/core/routine.h"

namespace Varnholt {

class ChartTables;

class TableManager : public MonoSingleton<TableManager> {
public:
    /// The registered table of type T; null, with the error "<type> is null" (the bare type name), when
    /// there is none.
    template <class T>
    T* GetTableClass();

    /// Whether a table of type T is registered; asks quietly.
    template <class T>
    bool HasTable() const {
        return _tables.contains(typeid(T));
    }
    /// The registered table of type T, shared, for holders that may outlive the registry; null, quietly,
    /// when there is none.
    template <class T>
    std::shared_ptr<T> Shared() const {
        auto found = _tables.find(typeid(T));
        return found == _tables.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    /// Registers a table under its type; a type registered already is an error and keeps the first.
    template <class T>
    bool Register(std::shared_ptr<T> table);

    /// Loads the sound table and waits for the sound manager to load its clips, builds every chart table
    /// from the cache, adds the downloaded strings and loads the animation tables. A missing or bad table
    /// asset is logged ("SoundTable Load Error" and the like) and left out. A load that finishes, or
    /// fails on a chart, ends every other load waiting on it; one started after either ends at once.
    engine::Routine Load();
    /// Makes the string table from the strings that ship with the game and registers it.
    void LoadDeviceLocalString();
    /// Loads and registers the build environments; false, logged and told in `why`, when the asset is
    /// missing or bad.
    bool LoadBuildEnvironment(std::string* why = nullptr);
    /// Empties the registry.
    void Clear();

    bool LoadComplete() const { return _loadComplete; }
    bool Loading() const { return _alreadyLoading; }
    /// Why the chart load failed, naming file and row; none while it has not.
    const std::optional<ChartError>& LoadError() const { return _loadError; }

    /// The atlases chart rows take their sprites from; without one, the application's packages when it has
    /// an asset store, else none.
    void SetSpriteSource(std::shared_ptr<ChartSpriteSource> sprites) { m_sprites = std::move(sprites); }
    /// Loads the frame and attack animation tables that are not registered yet (the chart load's last step).
    void LoadAnimationTables();
    /// Each stat's base value, from the stat chart.
    const std::map<StatType, double>& StatBases() const { return m_statBases; }

protected:
    void Release() override;

private:
    /// Loads a table asset of the package "Tables/<name>" and registers it; null, with "<name> Load
    /// Error" logged, when it is missing or bad.
    template <class T>
    std::shared_ptr<T> LoadTableAsset();
    void BuildCharts();
    void* FindErased(const std::type_info& type) const;
    /// The type's name without its namespace, as lookups and the registry's messages name it.
    static std::string TableName(const std::type_info& type);

    std::map<std::type_index, std::shared_ptr<void>> _tables;
    std::shared_ptr<ChartSpriteSource> m_sprites;
    std::map<StatType, double> m_statBases;
    bool _loadComplete = false;
    bool _alreadyLoading = false;
    std::optional<ChartError> _loadError;
};

template <class T>
T* TableManager::GetTableClass() {
    return static_cast<T*>(FindErased(typeid(T)));
}

template <class T>
bool TableManager::Register(std::shared_ptr<T> table) {
    if (!table) return false;
    if (_tables.contains(typeid(T))) {
        base::Error("The table {} is registered already", TableName(typeid(T)));
        return false;
    }
    _tables.emplace(typeid(T), std::move(table));
    return true;
}

}  // namespace Varnholt
