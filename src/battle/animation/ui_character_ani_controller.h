#pragma once
// The hero figure of the growth screens: idles, and on a tap swings or plays one of the skills its
// template lists, then jumps back to where it stood.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "app/singletons/mono_singleton.h"
#include "battle/actor/character_controller_base.h"
#include "engine/core/ref.h"

namespace Varnholt {

struct SkillData;
struct EquipData;

class UICharacterAniController : public CharacterControllerBase {
public:
    void Init() override;
    void ChangeState(CharacterState characterState);
    void PlayIdleAni() { ChangeState(CharacterState::Idle); }
    void PlaySkillAni(bool playskill);
    void AniActionCallBack(AnimationAction aniaction);

    const SkillData* SelectSkillData() const { return m_selectSkillData; }
    void SetRandom(base::Random* random) { m_random = random; }

private:
    void OnWeaponChanged(const EquipData& equipData);

    const SkillData* m_selectSkillData = nullptr;
    glm::vec3 m_pos{0.0f};
    std::vector<std::int32_t> m_showSkillAniList;
    std::map<std::int32_t, const SkillData*> m_skillAniList;
    base::Random* m_random = nullptr;

    BOOST_DESCRIBE_CLASS(UICharacterAniController, (CharacterControllerBase), (), (), (m_showSkillAniList))
};

class UICharacterAniManager : public MonoSingleton<UICharacterAniManager> {
public:
    static constexpr std::string_view kPackage = "ContentResources/InGameContent";
    static constexpr std::string_view kTemplate = "UICharacterAni";

    void SetResource();
    void PlayAttackAni();
    engine::Ref<UICharacterAniController> Figure() const { return m_uICharacterAniController; }

    /// Where the panel hero is shown: the newest stand that asked (a screen's `UICharacterAniStand`).
    /// The figure moves there now, or as soon as it has loaded; until then it waits, undrawn, under the
    /// manager.
    void ShowOn(engine::GameObject& stand);

private:
    void MoveToStand();

    engine::Ref<UICharacterAniController> m_uICharacterAniController;
    engine::Ref<engine::GameObject> m_figureRoot;  ///< the instance of the template
    engine::Ref<engine::GameObject> m_stand;
};

}  // namespace Varnholt
