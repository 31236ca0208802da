#pragma once
// The figure page: the hero (variation 1) and one monster on a plain backdrop, playing their animations in
// turn, with a floating number of every kind, hit flashes and a drop that flies to the hero, for the played
// tests (`scene figures`) and for looking the battle art over.

#include <string>
#include <vector>

#include "battle/actor/character_controller_base.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Varnholt::Drive {

/// A figure of the page: the actor base with its kind and art set in code.
class PageFigure : public CharacterControllerBase {
public:
    void Setup(ActorType type, std::string key, int variation, int sorting);
    void Wire(CharacterAniController& player) { m_charAnicontroller = player; }
};

class FigurePage : public engine::Component {
public:
    /// Builds the page over the application's packages; false (with the reason logged) when the art is missing.
    static bool Build(engine::Application& app);

    void Update() override;

private:
    struct Turn {
        CharacterState state;
        std::string id;
    };
    struct Actor {
        engine::Ref<PageFigure> figure;
        std::vector<Turn> turns;
        std::size_t next = 0;
        bool ended = false;
        glm::vec3 home{0.0f};
    };

    void PlayNext(Actor& actor);
    void OnHeroCode(AnimationAction code);
    void ShowEveryNumber();
    void Flash();

    Actor m_hero;
    Actor m_monster;
    double m_nextNumbers = 0;
    double m_nextDrop = 0;
    double m_flashUntil = -1;
    int m_hits = 0;
};

}  // namespace Varnholt::Drive
