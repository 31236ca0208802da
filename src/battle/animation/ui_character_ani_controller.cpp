/*
 * Loads the panel hero and plays its idle, attack and skill animations. The manager instantiates
 * the template under itself, then calls Init and asks for Idle. MoveToStand runs after the load as
 * well as after ShowOn, so the two may come in either order. A tap goes from PlayAttackAni through
 * PlaySkillAni to ChangeState, and the AniEnd event that comes back through AniActionCallBack
 * returns the figure to idle.
 */
#include "battle/animation/ui_character_ani_controller.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/define.h"
#include "app/util/list_extension.h"
#include "battle/animation/character_ani_controller.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_rows.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "player/equipment/equip_data_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UICharacterAniController);

void UICharacterAniController::Init() {
    m_aniResourceKey = Define::PlayerSpriteResourceName;
    m_aniVariationNum = Define::PlayerSpriteVariationNumber;
    m_skillAniList.clear();
    const SkillLocalChart* skills = TableManager::isAlive() && TableManager::Instance()->HasTable<SkillLocalChart>()
                                        ? TableManager::Instance()->GetTableClass<SkillLocalChart>()
                                        : nullptr;
    // Ids without a chart row are left out, as is every id when the table is not there, so
    // PlaySkillAni has to look up what it picks.
    for (std::int32_t id : m_showSkillAniList)
        if (const SkillData* row = skills ? skills->GetSkillData(id) : nullptr) m_skillAniList[id] = row;
    // Kept in its parent's space: the figure may move to a screen's stand after it is set up.
    m_pos = GetTransform().LocalPosition();
    if (CharacterAniController* player = m_charAnicontroller.GetIfAlive()) {
        player->SetOwner(*this);
        player->Init(GetTransform());
        player->ConnectAniActionState([this](AnimationAction action) { AniActionCallBack(action); });
    }
    if (EquipDataManager::isAlive()) {
        EquipDataManager& equipment = *EquipDataManager::Instance();
        // Removing first keeps a single subscription when Init runs more than once; otherwise one
        // weapon change would be handled twice.
        equipment.ChangeWeapon.Remove(this, &UICharacterAniController::OnWeaponChanged);
        equipment.ChangeWeapon.Add(this, &UICharacterAniController::OnWeaponChanged);
        if (const EquipData* sword = equipment.GetCurrentEquipData(EquipTypeName::Sword)) ChangeWeaponParticle(*sword);
    }
}

void UICharacterAniController::OnWeaponChanged(const EquipData& equipData) { ChangeWeaponParticle(equipData); }

void UICharacterAniController::ChangeState(CharacterState characterState) {
    // A repeated state is ignored, so a second request for Attack lets the running swing finish
    // instead of restarting it.
    if (characterState == m_characterState) return;
    m_characterState = characterState;
    m_aniControllerSpeed = 1;
    CharacterAniController* player = m_charAnicontroller.GetIfAlive();
    if (!player) return;
    if (characterState == CharacterState::Skill)
        player->PlayAnimation(characterState, m_selectSkillData ? m_selectSkillData->SkillAni : std::string());
    else
        player->PlayAnimation(characterState);
}

void UICharacterAniController::PlaySkillAni(bool playskill) {
    if (playskill && !m_showSkillAniList.empty()) {
        base::Random& random = m_random ? *m_random : ListExtension::SharedRandom();
        // The pick is an index into the listed ids, 0 to 2 for three of them, so the list must not
        // be empty here.
        const int pick = random.Range(0, static_cast<int>(m_showSkillAniList.size()));
        if (auto found = m_skillAniList.find(m_showSkillAniList[static_cast<std::size_t>(pick)]);
            found != m_skillAniList.end()) {
            m_selectSkillData = found->second;
            ChangeState(CharacterState::Skill);
            return;
        }
    }
    // Reached when no skill was asked for, when the list is empty, or when the picked id had no
    // row.
    ChangeState(CharacterState::Attack);
}

void UICharacterAniController::AniActionCallBack(AnimationAction aniaction) {
    if (aniaction != AnimationAction::AniEnd) return;
    // Put back before idling, so a shift made during the swing does not add up over several taps.
    GetTransform().SetLocalPosition(m_pos);
    ChangeState(CharacterState::Idle);
}

void UICharacterAniManager::SetResource() {
    AssetBundleLoader::Instance()->Load<engine::ObjectTemplate>(
        kPackage, kTemplate, [this](const engine::ObjectTemplate& description) {
            engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
            engine::GameObject* made = loader ? loader->Instantiate(description, &Owner()) : nullptr;
            UICharacterAniController* figure =
                made ? made->GetComponentInChildren<UICharacterAniController>(true) : nullptr;
            if (!figure) {
                // An instance without the controller is dropped at once, and the figure shown
                // before stays.
                if (made) made->Destroy();
                return;
            }
            // A second load replaces the figure instead of leaving two.
            if (engine::GameObject* old = m_figureRoot.GetIfAlive()) old->Destroy();
            m_figureRoot = *made;
            m_uICharacterAniController = *figure;
            figure->Init();
            figure->ChangeState(CharacterState::Idle);
            MoveToStand();
        });
}

void UICharacterAniManager::ShowOn(engine::GameObject& stand) {
    m_stand = stand;
    MoveToStand();
}

void UICharacterAniManager::MoveToStand() {
    engine::GameObject* root = m_figureRoot.GetIfAlive();
    engine::GameObject* stand = m_stand.GetIfAlive();
    // Waits until both the figure and the stand are alive; a figure already under its stand is
    // left alone.
    if (root && stand && root->Parent() != stand) root->SetParent(stand);
}

void UICharacterAniManager::PlayAttackAni() {
    UICharacterAniController* figure = m_uICharacterAniController.GetIfAlive();
    if (!figure) return;
    // The roll is 0 or 1: 0 asks for a skill, 1 for the plain swing.
    figure->PlaySkillAni(ListExtension::SharedRandom().Range(0, 2) == 0);
}

}  // namespace Varnholt
