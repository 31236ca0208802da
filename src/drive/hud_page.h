#pragma once
// The battle HUD's page, for the played tests (`scene battle-hud`): the in-game content's HUD dialogs
// over a plain battle backdrop, filled with sample values through their real entry points (the battle
// modes' bus messages, the deck slots' records and the hero's state), and page buttons that switch the
// progress strip's faces, raise the banners, the failure notice and drops, and change the language.

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/render/font.h"
#include "player/decks/ally_slot_data.h"
#include "player/decks/skill_slot_data.h"

namespace Varnholt::Drive {

class HudPage : public engine::Component {
public:
    static bool Build(engine::Application& app, const std::filesystem::path& contentRoot, engine::Language language);

private:
    engine::Routine Enter();
    void Wire(engine::GameObject& page);
    void FillDecks();
    void FillHero();
    void AttachAuto(std::string_view path, DeckSlot& slot);

    void OnFarm();
    void OnBoss();
    void OnDungeon();
    void OnBanner();
    void OnLevelUp();
    void OnFail();
    void OnDrops();
    void OnResult();
    void OnLanguage();

    std::map<int, SkillSlotData*> m_skillSlots;
    std::map<int, AllySlotData*> m_allySlots;
    std::vector<std::unique_ptr<SkillSlotData>> m_skillRecords;
    std::vector<std::unique_ptr<AllySlotData>> m_allyRecords;
    int m_language = 0;
};

}  // namespace Varnholt::Drive
