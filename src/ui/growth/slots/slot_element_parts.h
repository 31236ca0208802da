#pragma once
// What the skill and ally slot widgets share: the faces of a deck slot (view group, Add and Lock faces,
// cooldown fill and text, ready mark, unlock particle) and the steps that show a state and a cooldown.
// Each widget hands its own fields in; a part missing from the layout is skipped.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "player/decks/slot_state.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Varnholt::SlotElementParts {

struct Faces {
    const engine::Ref<engine::GameObject>& viewGroup;
    const engine::Ref<engine::Image>& addFace;
    const engine::Ref<engine::Image>& lockFace;
    const engine::Ref<engine::Image>& coolFill;
    const engine::Ref<engine::Label>& coolText;
    const engine::Ref<engine::GameObject>& readyMark;
    const engine::Ref<engine::ParticleSystem>& particle;
};

void Show(const engine::GameObject* object, bool shown);
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.GetIfAlive()) found->Owner().SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(shown);
}

/// Empties the slot's look: view group hidden, no cooldown, no ready mark.
void Clear(const Faces& faces);
/// Applies a state; the unlock particle plays only for the step from AddSlot to OpenSlot.
void ApplyState(const Faces& faces, SlotState previous, SlotState state);
/// The remaining time as text and the fill shrinking from full; a cooldown of no length leaves the fill.
void CoolTime(const Faces& faces, const std::string& remaining, float total, float fill);
void EndCoolTime(const Faces& faces);
/// Binds the slot button to `onClick` once.
void BindButton(const engine::Ref<engine::Button>& button, engine::Component& owner, std::function<void()> onClick);

}  // namespace Varnholt::SlotElementParts
