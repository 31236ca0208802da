#pragma once
// What monsters and their strikes need of the hero, as plain functions that the hero's side sets when it
// is made: where to find the hero, and the tracker of the nearest monster on each side. Unset ones are
// skipped, so monsters run on their own in tests and before the hero is wired in.

#include <functional>

#include "engine/core/application.h"
#include "engine/core/ref.h"

namespace Varnholt {

class CharacterControllerBase;

struct MonsterHeroLinks {
    explicit MonsterHeroLinks(engine::Application& /*app*/) {}

    /// The hero's actor (`PlayerManager::GetPlayerController`).
    std::function<engine::Ref<CharacterControllerBase>()> findPlayerController;
    /// Reports a live monster to the hero's distance tracker (`MonsterDistanceManager::CheckMonsterDistance`).
    std::function<void(CharacterControllerBase&)> checkMonsterDistance;

    static MonsterHeroLinks& Of(engine::Application& app) { return app.Service<MonsterHeroLinks>(); }

    /// The hero, or an empty handle while none is wired or made.
    engine::Ref<CharacterControllerBase> PlayerController() const {
        return findPlayerController ? findPlayerController() : engine::Ref<CharacterControllerBase>();
    }
};

}  // namespace Varnholt
