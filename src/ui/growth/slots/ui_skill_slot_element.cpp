// One slot of the skill deck.

#include "ui/growth/slots/ui_skill_slot_element.h"

#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/skill_rows.h"
#include "data/local_string_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Shows one skill slot: its state, its skill and a cooldown counted in seconds or in whole steps.
// The general look comes from SlotElementParts, while this class adds the rarity colours, the
// level and the full-stack marker. SetSkill resets the cooldown look, so a cooldown still running
// has to be set again after it. SetState leaves the skill's icon and texts alone, as state and
// content are set separately.
VARNHOLT_COMPONENT(UISkillSlotElement);

using SlotElementParts::Show;

// Takes time elapsed, not time left: 2.5 of 6 gives " 3.5". UIAllySlotElement uses it too, so both
// decks count down alike.
std::string SlotRemainText(float current, float total) { return base::FormatPattern("{0: 0.0}", total - current); }

SlotElementParts::Faces UISkillSlotElement::Faces() const {
    return {m_skillViewGroup,          m_skillSlotState_Add, m_skillSlotState_Lock, m_skillRemainCoolTimeFilled,
            m_skillRemainCoolTimeText, m_skillAlReadyGroup,  m_unLockParticle};
}

void UISkillSlotElement::Init(std::function<void(int)> callback) {
    if (!m_bound) {
        m_bound = true;
        SlotElementParts::BindButton(m_slotBtn, *this, [this] { OnClick_SlotBtn(); });
    }
    // Replaced on every call, while the button is bound only once; a slot can thus get a new
    // receiver without reporting a press twice.
    m_callBack = std::move(callback);
}

void UISkillSlotElement::OnClick_SlotBtn() {
    if (m_callBack) m_callBack(m_slotID);
}

void UISkillSlotElement::SetSkill(const SkillData* skill) {
    SlotElementParts::Clear(Faces());
    if (!skill) return;
    Show(m_skillViewGroup, true);
    Show(m_skillAccumMax, false);
    // Stays null when the layout asks for no details, the manager is gone or it has no record of
    // the skill; the icon below is set in each case.
    const PlayerSkillInfo* owned = m_setSkillDetailInfo && SkillDataManager::isAlive()
                                       ? SkillDataManager::Instance()->GetPlayerSkillInfo(skill)
                                       : nullptr;
    if (owned) {
        // One colour serves both the background and the rarity text, so the two match.
        glm::vec4 colour = GlobalContent::GetGradeColor(skill->SkillRarityEnum);
        if (engine::Image* bg = m_colorChangeBG.GetIfAlive()) {
            bg->Owner().SetActive(true);
            bg->SetColour(colour);
        }
        if (engine::Label* rarity = m_skillRarity.GetIfAlive()) {
            rarity->Owner().SetActive(true);
            rarity->SetText(base::EnumName(skill->SkillRarityEnum));
            rarity->SetColour(colour);
        }
        if (engine::Label* level = m_skillLv.GetIfAlive()) {
            level->Owner().SetActive(true);
            if (LocalStringManager::isAlive())
                LocalStringManager::Instance()->SetLocalizeFormat(*level, "Common_UI_Lv", std::to_string(owned->Level));
            else
                level->SetText(base::FormatPattern("Lv.{0}", owned->Level));
        }
    }
    if (engine::Image* icon = m_skillIcon.GetIfAlive()) {
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(skill->SkillSprite);
        icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    }
}

void UISkillSlotElement::SetState(SlotState state) {
    // Must come before m_mySlotState is overwritten, or the change from AddSlot to OpenSlot would
    // go unseen and the unlock effect would not play.
    SlotElementParts::ApplyState(Faces(), m_mySlotState, state);
    // Every value, known or not, takes the marks down.
    Show(m_skillAlReadyGroup, false);
    Show(m_skillAccumMax, false);
    m_mySlotState = state;
}

void UISkillSlotElement::SetCoolTime(double current, double total) {
    float now = static_cast<float>(current);
    float length = static_cast<float>(total);
    SlotElementParts::CoolTime(Faces(), SlotRemainText(now, length), length, length > 0 ? 1 - now / length : 0);
}

void UISkillSlotElement::SetCoolTimeCount(int current, int total) {
    // For cooldowns counted in steps: 2 of 5 gives the text "3" and a fill of 0.6. The cast keeps
    // the division from being done in integers.
    float fill = total > 0 ? 1 - static_cast<float>(current) / static_cast<float>(total) : 0;
    // Widened before subtracting, so extreme counts cannot overflow an int.
    SlotElementParts::CoolTime(Faces(), std::to_string(static_cast<long long>(total) - current),
                               static_cast<float>(total), fill);
}

void UISkillSlotElement::EndCoolTime() { SlotElementParts::EndCoolTime(Faces()); }

// Independent of the cooldown calls; SetState and setting a new skill both hide the marker again.
void UISkillSlotElement::ShowAccumMax(bool visible) { Show(m_skillAccumMax, visible); }

}  // namespace Varnholt
