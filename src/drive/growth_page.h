#pragma once
// The growth page, for the played tests (`scene growth`): the in-game content over a plain backdrop, a
// knight with gold, level points and promotion stones, a few trainings, a promotion step and abilities,
// and page buttons that open the knight's growth window and change the language. The page answers the
// growth requests itself, as the game server would: each level asked for is granted.

#include <filesystem>
#include <map>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/font.h"

namespace Varnholt::Drive {

class GrowthPage : public engine::Component {
public:
    static bool Build(engine::Application& app, const std::filesystem::path& contentRoot, engine::Language language);

private:
    engine::Routine Enter();
    void FillKnight();
    void AnswerRequests();
    void OnOpen();
    void OnLanguage();
    /// Wears a rarer sword, as an equip reply would: the panel hero takes it up.
    void OnSword();

    /// The levels the page has granted, by training and by enhance id.
    std::map<int, int> m_trainingLevels;
    std::map<int, int> m_enhanceLevels;
    int m_language = 0;
};

}  // namespace Varnholt::Drive
