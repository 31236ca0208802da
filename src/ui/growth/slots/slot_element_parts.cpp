// The steps both deck slot widgets share.

#include "ui/growth/slots/slot_element_parts.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::SlotElementParts {

// Turns slot states and cooldown values into visibility, text and fill on the parts a Faces refers
// to. Nothing is remembered here, which is why ApplyState needs the previous state from its
// caller. Opening a slot does not show the view group: Clear hides it, and the widget shows it
// again once it has content. CoolTime reactivates the text and fill that EndCoolTime or the Add
// and Lock states switched off.
void Clear(const Faces& faces) {
    Show(faces.viewGroup, false);
    if (engine::Image* fill = faces.coolFill.GetIfAlive()) fill->fillAmount = 0;
    if (engine::Label* text = faces.coolText.GetIfAlive()) text->SetText("");
    Show(faces.readyMark, false);
}

void ApplyState(const Faces& faces, SlotState previous, SlotState state) {
    switch (state) {
        case SlotState::OpenSlot:
            Show(faces.addFace, false);
            Show(faces.lockFace, false);
            // A slot that goes from LockSlot straight to OpenSlot opens without the effect.
            if (previous == SlotState::AddSlot)
                if (engine::ParticleSystem* particle = faces.particle.GetIfAlive()) {
                    particle->Owner().SetActive(true);
                    // Clearing first makes a repeated unlock start from an empty effect.
                    particle->Stop(engine::StopBehaviour::StopEmittingAndClear);
                    particle->Play();
                }
            Show(faces.readyMark, false);
            break;
        case SlotState::AddSlot:
        case SlotState::LockSlot:
            // The two comparisons show exactly one face: AddSlot gives add on and lock off,
            // LockSlot the reverse.
            Show(faces.addFace, state == SlotState::AddSlot);
            Show(faces.lockFace, state == SlotState::LockSlot);
            Show(faces.viewGroup, false);
            Show(faces.coolFill, false);
            Show(faces.coolText, false);
            Show(faces.readyMark, false);
            break;
        default: break;
    }
}

void CoolTime(const Faces& faces, const std::string& remaining, float total, float fill) {
    if (engine::Label* text = faces.coolText.GetIfAlive()) {
        text->Owner().SetActive(true);
        text->SetText(remaining);
    }
    // The text above is updated even for a total of 0; only the fill is left as it was.
    if (total > 0)
        if (engine::Image* image = faces.coolFill.GetIfAlive()) {
            image->Owner().SetActive(true);
            image->fillAmount = fill;
        }
    Show(faces.readyMark, false);
}

void EndCoolTime(const Faces& faces) {
    if (engine::Label* text = faces.coolText.GetIfAlive()) {
        text->Owner().SetActive(false);
        text->SetText("");
    }
    if (engine::Image* image = faces.coolFill.GetIfAlive()) {
        image->Owner().SetActive(false);
        image->fillAmount = 0;
    }
    Show(faces.readyMark, true);
}

void BindButton(const engine::Ref<engine::Button>& button, engine::Component& owner, std::function<void()> onClick) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(owner, std::move(onClick));
}

}  // namespace Varnholt::SlotElementParts
