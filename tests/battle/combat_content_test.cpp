// The shipped hit box, projectile and icon templates and the icon sprites, as the battle uses them.

#include <gtest/gtest.h>

#include "app/assets/asset_bundle_manager.h"
#include "base/log_capture.h"
#include "battle/cc/cc_paint_manager.h"
#include "battle/cc/cc_state_paint_icon.h"
#include "battle/skill/combat_links.h"
#include "battle/skill/player_skill_manager.h"
#include "battle/skill/player_skill_projectile.h"
#include "battle/skill/skill_trigger_manager.h"
#include "combat_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"

namespace Varnholt::Testing {
namespace {

class CombatContentTest : public ::testing::Test {
protected:
    // The battle member is fully constructed before this body runs, so its application exists and
    // the fixture's sprite hook is already set. Clearing the hook here therefore takes effect; a
    // hook assigned later would win again.
    CombatContentTest() {
        AssetBundleManager::Install(battle.app,
                                    engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
        // The real sprite libraries, not the fixture's stand-in.
        CombatLinks::Of(battle.app).GetAnimationSprite = nullptr;
    }
    CombatFixture battle;
};

TEST_F(CombatContentTest, TheShippedTemplatesBuildWorkingBoxesProjectilesAndIcons) {
    LogCapture log;
    TestActor& knight = battle.Spawn(ActorType::Knight, 0, 100, 30);
    TestActor& monster = battle.Spawn(ActorType::Monster, 0.8f);
    // The range of 2 comfortably covers the monster standing at 0.8, so a miss would point at the
    // template's box and not at the distance.
    SkillData swing = MakeSkill(1, SkillTarget::None, 2);
    DamageData hit;
    hit.DamageValue = 30;
    SkillTriggerManager::Instance()->RecvDamageDate(swing, hit, knight, ActorType::Knight);
    // The hit is not expected from the call itself; two fixed steps pass before the monster's
    // record is read.
    battle.Step(2);
    EXPECT_EQ(monster.hits, std::vector<double>{30}) << "the template's box reaches a monster in range";

    // The cast proves that the returned skill has the projectile class, which a plain null check
    // would not show.
    PlayerSkill_Base* shot = PlayerSkillManager::Instance()->GetPlayerSkill(SkillType::DamageProjectile);
    ASSERT_NE(dynamic_cast<PlayerSkill_Projectile*>(shot), nullptr);

    CCState_PaintIcon* icon = CCPaintManager::Instance()->GetCCState_Painter();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->Renderer(), nullptr);
    EXPECT_TRUE(CCPaintManager::Instance()->GetCCSprite("Status Effects_{0}_Stun_00")) << "the icon library";
    // The streamed front() is evaluated only when the check fails, which means the list has an
    // entry, so an empty list is never dereferenced.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Varnholt::Testing
