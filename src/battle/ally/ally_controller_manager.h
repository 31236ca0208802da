#pragma once
// Shows the allies that the ally deck chooses. One actor per ally, made from the object template its
// row names on first use and kept for the run; one new ally at a time (the next may start once the last
// has reached its action frame), and the battle view dimmed while any ally is on screen.
//
//   if (AllyControllerManager::Instance()->PlayAlly(ally)) ...   // from the ally deck's late step

#include <map>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "battle/ally/ally_links.h"
#include "engine/core/ref.h"

namespace Varnholt {

struct AllyData;
class AllyControllerBase;

class AllyControllerManager : public MonoSingleton<AllyControllerManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr float kFadeDuration = 0.5f;

    /// True when the ally's actor has started.
    bool PlayAlly(const AllyData& ally);
    /// The ally's actor, made on first use; null when its template does not load.
    AllyControllerBase* GetAllyController(const AllyData& ally);
    /// The actor reports that its appearance is over.
    void FinishAlly(const AllyData& ally);
    /// The playing ally reached its action frame: the next may start.
    void DoActionAlly(const AllyData& ally);

    bool CanPlayAlly() const { return m_canPlayAlly; }
    int CurrentPlayAllyCount() const { return m_currentPlayAllyCount; }
    /// Whether an ally with this skill may start with the monsters where they are now.
    bool InReach(const AllyData& ally) const;

    AllyLinks links;

private:
    AllyControllerBase* CreateAllyController(const AllyData& ally);

    std::map<const AllyData*, engine::Ref<AllyControllerBase>> m_allyController_Dic;
    bool m_canPlayAlly = true;
    int m_currentPlayAllyCount = 0;
};

/// Points the ally deck at the ally actors and the actors' links at the hero, the monsters' distances,
/// the camera's dim and the ally collection.
void ConnectAllies(engine::Application& app);

}  // namespace Varnholt
