// One slot of the ally deck.

#include "ui/growth/slots/ui_ally_slot_element.h"

#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_rows.h"
#include "data/local_string_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/ally/ally_data_manager.h"
#include "ui/growth/slots/ui_skill_slot_element.h"

namespace Varnholt {

// Shows one ally slot by passing its own parts to the shared SlotElementParts steps. Init stores
// the tap callback, SetState picks the face, SetAlly fills in the content, and the cooldown calls
// run over it. The last state is kept in m_mySlotState, because the unlock effect depends on where
// the slot came from.
VARNHOLT_COMPONENT(UIAllySlotElement);

using SlotElementParts::Show;

SlotElementParts::Faces UIAllySlotElement::Faces() const {
    // The order must match the fields of the Faces struct. Several share a type, so swapping two
    // images would still compile and show the wrong part. The struct holds references, so it must
    // not outlive the widget.
    return {m_allyViewGroup,          m_allySlotState_Add, m_allySlotState_Lock, m_allyRemainCoolTimeFilled,
            m_allyRemainCoolTimeText, m_allyAlReadyGroup,  m_unLockParticle};
}

void UIAllySlotElement::Init(std::function<void(int)> callback) {
    if (!m_bound) {
        m_bound = true;
        // The handler reads m_callBack and m_slotID at press time, so Init may run before the id
        // is set, as SlotBarParts::Bind does.
        SlotElementParts::BindButton(m_slotBtn, *this, [this] { OnClick_SlotBtn(); });
    }
    m_callBack = std::move(callback);
}

void UIAllySlotElement::OnClick_SlotBtn() {
    if (m_callBack) m_callBack(m_slotID);
}

void UIAllySlotElement::SetAlly(const AllyData* ally) {
    SlotElementParts::Clear(Faces());
    // Null ends here, with the slot already cleared: this is how a slot is emptied.
    if (!ally) return;
    Show(m_allyViewGroup, true);
    const PlayerAllyInfo* owned = m_setAllyDetailInfo && AllyDataManager::isAlive()
                                      ? AllyDataManager::Instance()->GetPlayerAllyInfo(ally)
                                      : nullptr;
    if (owned)
        if (engine::Label* level = m_allyLv.GetIfAlive()) {
            level->Owner().SetActive(true);
            if (LocalStringManager::isAlive())
                LocalStringManager::Instance()->SetLocalizeFormat(*level, "Common_UI_Lv",
                                                                  std::to_string(owned->AllyLv));
            else
                level->SetText(base::FormatPattern("Lv.{0}", owned->AllyLv));
        }
    if (engine::Image* icon = m_allyIcon.GetIfAlive()) {
        const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(ally->AllyIconSprite);
        // A missing sprite sets an empty one, so the previous ally's icon does not linger.
        icon->SetSprite(sprite ? *sprite : engine::Sprite{});
    }
}

void UIAllySlotElement::SetState(SlotState state) {
    // The ally widget leaves an unknown value alone.
    if (state == SlotState::OpenSlot || state == SlotState::AddSlot || state == SlotState::LockSlot) {
        SlotElementParts::ApplyState(Faces(), m_mySlotState, state);
        Show(m_allyAlReadyGroup, false);
    }
    // Stored last, since ApplyState above still needs the old value to notice the step from
    // AddSlot.
    m_mySlotState = state;
}

void UIAllySlotElement::SetCoolTime(double current, double total) {
    float now = static_cast<float>(current);
    float length = static_cast<float>(total);
    // The current value is time elapsed: 1.5 of 6 seconds shows 4.5 left and a fill of 0.75. The
    // length check avoids dividing by zero.
    SlotElementParts::CoolTime(Faces(), SlotRemainText(now, length), length, length > 0 ? 1 - now / length : 0);
}

void UIAllySlotElement::EndCoolTime() { SlotElementParts::EndCoolTime(Faces()); }

}  // namespace Varnholt
