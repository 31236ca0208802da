#pragma once
// The animation player of a battle figure: owns its sprite parts, plays the frame animations of the
// tables on them through its frame selector, moves the figure by each frame's displacement, starts the
// particles a frame names and hands every frame's code to the figure.
//
//   controller.Init(GetTransform());
//   controller.ConnectAniActionState([this](AnimationAction code) { OnAniAction(code); });
//   controller.PlayAnimation(CharacterState::Run, "");

#include <boost/describe/class.hpp>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/animation/animation_sprite_library_asset.h"
#include "battle/animation/character_ani_frame_selector.h"
#include "battle/animation/sprite_ani_part.h"
#include "data/animation/animation_records.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {

class CharacterControllerBase;
class WeaponParticleSortingOrder;

class CharacterAniController : public engine::Component {
public:
    /// Steps after the figures chose their states this frame.
    static constexpr int kStepOrder = 100;

    void Init(engine::Transform& charroottrans);
    void SetAnimationSpriteLibrary();
    void PlayAnimation(CharacterState aniplaytype, std::string_view aniId = {});
    void AniActionCallBack(AnimationAction aniaction);
    void ConnectAniActionState(std::function<void(AnimationAction)> action);
    void CapyCharacterAniController(const CharacterAniController& other);

    /// Shows one frame: moves the root, sets the parts and starts their particles.
    void SetAnimationActionData(const AnimationActionData& actiondata);
    /// Puts the worn sword's picture on a hero's weapon part that shows one now, so that a sword changed
    /// while the figure holds a pose (a fallen hero lies in his last frame) shows at once.
    void ShowWornWeapon();

    const std::map<AnimationPart, engine::Ref<SpriteAniPart>>& CharAniPart_Dic() const { return m_charAniPart_Dic; }
    CharacterAniFrameSelector* FrameSeleter() const { return m_frameSeleter.get(); }
    const std::vector<engine::Ref<SpriteAniPart>>& GetSpriteAniParts() const { return m_charAniPart; }
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_myMaterial; }
    engine::Ref<engine::SpriteRenderer> GetBodySpriteRenderer() const { return m_bodyRenderer; }
    engine::Ref<CharacterControllerBase> Owner_() const { return m_characterControllerBase; }

    void SetOwner(CharacterControllerBase& owner);
    void SetParts(std::vector<engine::Ref<SpriteAniPart>> parts) { m_charAniPart = std::move(parts); }
    engine::Ref<WeaponParticleSortingOrder> WeaponEffect() const { return m_weaponEffect; }
    void SetWeaponEffect(engine::Ref<WeaponParticleSortingOrder> effect) { m_weaponEffect = effect; }
    void SetAnimationSpriteLibraryAsset(std::shared_ptr<AnimationSpriteLibraryAsset> library) {
        m_animationSpriteLibraryAsset = std::move(library);
    }

    void Update() override;

private:
    void MoveToCharRoot(const AnimationActionData& actiondata);
    /// Sets the frame's parts; whether the frame showed the weapon, or nothing when a part's object was
    /// gone and the frame was left half applied.
    std::optional<bool> SetAniFrameData(const AnimationActionData& actiondata);
    void StartParticle(const AnimationFrameData& entry, SpriteAniPart& part);
    engine::Sprite PartSprite(const CharacterControllerBase& owner, const AnimationFrameData& entry) const;

    engine::Ref<CharacterControllerBase> m_characterControllerBase;
    std::vector<engine::Ref<SpriteAniPart>> m_charAniPart;
    std::map<AnimationPart, engine::Ref<SpriteAniPart>> m_charAniPart_Dic;
    std::list<engine::Ref<SpriteAniPart>> m_changedAniPart_List;
    std::shared_ptr<engine::Material> m_myMaterial;
    engine::Ref<engine::SpriteRenderer> m_bodyRenderer;
    engine::Ref<engine::GameObject> m_charTransform;
    std::unique_ptr<CharacterAniFrameSelector> m_frameSeleter;
    std::function<void(AnimationAction)> m_aniAction;
    std::shared_ptr<AnimationSpriteLibraryAsset> m_animationSpriteLibraryAsset;
    engine::Ref<WeaponParticleSortingOrder> m_weaponEffect;

    BOOST_DESCRIBE_CLASS(CharacterAniController, (), (), (), (m_characterControllerBase, m_charAniPart))
};

}  // namespace Varnholt
