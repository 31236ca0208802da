// The battle screen's content.

#include "battle/in_game_content.h"

#include "app/define.h"
#include "app/messages/content_messages.h"
#include "battle/animation/ui_character_ani_controller.h"
#include "battle/effects/dialog_bubble_manager.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/monster/monster_manager.h"
#include "engine/templates/component_registry.h"
#include "live/ads/app_lovin_manager.h"
#include "live/guide/guide_manager.h"
#include "live/shop/shop_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"

namespace Varnholt {

VARNHOLT_COMPONENT(InGameContent);

namespace {
constexpr std::string_view kLoadingBackdrop = "LoginDialog";
// The HUD dialogs that stay open for the whole run; opened by name, since battle code knows no dialog type.
// In the order the battle opens them: the hero summary, the ad buffs, the main menu and the quest panel, then
// the drop feed and the banners.
constexpr std::string_view kRunDialogs[] = {"PlayerInfoDialog",  "AdBuffDialog",          "InGamePlayMenuDialog",
                                            "InGameQuestDialog", "DungeonPharmingDialog", "DungeonNoticeDialog"};
}  // namespace

void InGameContent::OnLoadComplete() {
    PlayerManager::Instance();
    // The panel hero of the growth screens; it waits under its manager until a screen's stand shows.
    UICharacterAniManager::Instance()->SetResource();
    engine::Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->SetMonsterKnockBackCurve(MonsterKnockBack);
    monsters->SetMonsterColorGradients(MonsterHitColorGradient, MonsterDeadColorGradient);
    SkillSlotManager::Instance()->InitializeSkillSlot();
    AllySlotManager::Instance()->InitializeAllySlot();
    HPMPVarianceManager::Instance()->InitVariance(m_varianceColor_List.empty() ? StandardVarianceColors()
                                                                               : m_varianceColor_List);
    DialogBubbleManager::Instance()->InitDialogBubble();
    AppLovinManager::Instance()->InitializeRewardedAds();
}

void InGameContent::OnEnter() {
    // The loading backdrop of the main scene gives way to the game; sent by name, since the dialog
    // belongs to the main scene's content.
    App().GetBus().Send(std::string(kLoadingBackdrop), UI::Event::HideDialogMsg(false));
    for (std::string_view dialog : kRunDialogs)
        App().GetBus().Send(std::string(dialog), UI::Event::ShowDialogMsg(false));
    // The shop's once-a-second tick: ad cooldowns end, periods renew and the store badge follows them.
    ShopManager::Instance()->SetShopInfo();
    Define::EnableBackBtn = true;
    // Last, once the menu is on show: a first step whose control is hidden is passed over, and the folded
    // menu's button, every mission's first step, is hidden until its dialog has entered.
    if (GuideManager::isAlive()) GuideManager::Instance()->PlayGuide();
}

}  // namespace Varnholt
