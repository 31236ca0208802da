#pragma once
// A battle figure with one body part and an animation player over tables made in code, stepped in
// frames of 1/64 s so that frame times are exact. Each frame of an animation puts the body part at
// x = the frame's index, so the frame on show can be read back.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/actor/character_controller_base.h"
#include "battle/animation/animation_sprite_manager.h"
#include "battle/animation/character_ani_controller.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"

namespace Varnholt::testing {

constexpr double kStep = 1.0 / 64.0;

class Figure : public CharacterControllerBase {
public:
    void Setup(ActorType type, std::string key) {
        m_myActorType = type;
        m_aniResourceKey = std::move(key);
        m_aniVariationNum = 1;
    }
    void SetSpeed(float speed) { m_aniControllerSpeed = speed; }
    void Wire(CharacterAniController& player) { m_charAnicontroller = player; }
    void SetBar(UICharacterState& bar) { m_uiCharacterState = bar; }
};

/// An animation of `frames` frames, each reporting the given code (AniStart aside, which the player
/// adds).
inline SpriteAnimation Anim(CharacterState group, std::string id, int frames, float duration, bool loop = false,
                            std::vector<AnimationAction> codes = {}) {
    SpriteAnimation animation;
    animation.AnimationGroup = group;
    animation.AnimationID = id;
    animation.Duration = duration;
    animation.Loop = loop;
    for (int i = 0; i < frames; ++i) {
        AnimationActionData frame;
        frame.ActionID =
            i < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(i)] : AnimationAction::None;
        AnimationFrameData body;
        body.SpriteName = id + "_{0}";
        body.LocalPosition.x = static_cast<float>(i);
        frame.FrameDatas.push_back(body);
        animation.ActionDatas.push_back(frame);
    }
    return animation;
}

class FigureRig {
public:
    using Atlases = std::vector<std::shared_ptr<const engine::Atlas>>;

    FigureRig(ActorType type, std::string key, std::vector<SpriteAnimation> animations,
              std::vector<AttackAniData> attacks = {}) {
        table = std::make_shared<AnimationTableAsset>();
        SpriteAniGroupData group;
        group.AniResourceKey = key;
        group.SpriteAnimation_List = std::move(animations);
        table->SpriteAniGroupData_List.push_back(std::move(group));
        table->Index();
        attack = std::make_shared<AttackAnimationTableAsset>();
        attack->AttackAniData_List = std::move(attacks);
        attack->Index();

        // An empty library stands for the art, so no package is looked for.
        AnimationSpriteManager::Instance()->Provide(AnimationSpriteManager::GetBundlePath(key, 1),
                                                    std::make_shared<AnimationSpriteLibraryAsset>(key, 1, Atlases{}));
        engine::GameObject& object = app.CreateObject("Figure");
        figure = &object.AddComponent<Figure>();
        figure->Setup(type, key);
        engine::GameObject& bodyObject = object.CreateChild("Body");
        auto& renderer = bodyObject.AddComponent<engine::SpriteRenderer>();
        auto& part = bodyObject.AddComponent<SpriteAniPart>();
        part.PartID = AnimationPart::Body;
        part.Renderer = renderer;
        body = &bodyObject;
        player = &object.AddComponent<CharacterAniController>();
        figure->Wire(*player);
        player->SetOwner(*figure);
        player->SetParts({engine::Ref<SpriteAniPart>(part)});
        player->Init(object.GetTransform());
        player->FrameSeleter()->Init(*player, table, attack);
        player->FrameSeleter()->SetRandom(&random);
        player->ConnectAniActionState([this](AnimationAction code) {
            codes.push_back(code);
            if (onCode) onCode(code);
        });
        // Starts the components, so that the player steps with every frame from here on.
        app.Frame(kStep);
    }

    /// One frame; what the player reported in it.
    std::vector<AnimationAction> Step() {
        codes.clear();
        app.Frame(kStep);
        return codes;
    }
    std::vector<AnimationAction> Play(CharacterState state, std::string_view id = {}) {
        codes.clear();
        player->PlayAnimation(state, id);
        return codes;
    }
    int ShownFrame() const { return static_cast<int>(body->GetTransform().LocalPosition().x); }
    std::string Playing() const {
        const SpriteAnimation* animation = player->FrameSeleter()->SelectAnidata();
        return animation ? animation->AnimationID : std::string();
    }

    engine::Application app;
    base::SeededRandom random{7};
    std::shared_ptr<AnimationTableAsset> table;
    std::shared_ptr<AttackAnimationTableAsset> attack;
    Figure* figure = nullptr;
    CharacterAniController* player = nullptr;
    engine::GameObject* body = nullptr;
    std::vector<AnimationAction> codes;
    std::function<void(AnimationAction)> onCode;
};

}  // namespace Varnholt::testing
