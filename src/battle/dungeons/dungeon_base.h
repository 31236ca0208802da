#pragma once
// The base of every battle mode: the farming stage and the four dungeons. `DungeonManager` keeps one
// object a mode for the whole run and drives the current one through these four calls.

#include <functional>

namespace Varnholt {

class Dungeon_Base {
public:
    virtual ~Dungeon_Base() = default;

    /// The mode becomes current and starts; a mode is reused, so it resets its own state here.
    virtual void OnEnterDungeon() {}
    /// The mode stops and calls `complete` exactly once when it has finished leaving, at once or later.
    virtual void OnExitDungeon(std::function<void()> complete) {
        if (complete) complete();
    }
    virtual void OnPlayerDead() {}
    /// The mode's step, once a frame while it is current.
    virtual void Updated() {}
};

}  // namespace Varnholt
