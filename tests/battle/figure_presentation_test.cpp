// The presentation around the frame player: the panel hero's taps, the sword effect shown only with
// the sword, and the HP bar turned back when its figure faces left.

#include <gtest/gtest.h>

#include "battle/actor/weapon_particle_sorting_order.h"
#include "battle/animation/ui_character_ani_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/host/program_folder.h"
#include "engine/render/atlas.h"
#include "figure_fixture.h"

namespace Varnholt {
namespace {

using namespace testing;
using S = CharacterState;

// Opens the protected fields that a panel hero needs, so the test can set the actor type and the
// player without a template.
class PanelHero : public UICharacterAniController {
public:
    void Prepare(CharacterAniController& player) {
        m_myActorType = ActorType::Knight;
        m_charAnicontroller = player;
    }
};

TEST(UICharacterAniController, ATapRestartsNothingTheSameAndTheEndReturnsHome) {
    // A swing is two animations in a row: the Rready row shows "Ready" first, and the Attack row
    // follows it with "Swing". That is why the test meets "Ready" right after the tap.
    std::vector<AttackAniData> swings = {
        {AttackAniType::Rready, AniDirectionPoint::Up, AniDirectionPoint::Up, "Ready"},
        {AttackAniType::Attack, AniDirectionPoint::Up, AniDirectionPoint::Up, "Swing"}};
    SpriteAnimation swing = Anim(S::Attack, "Swing", 2, 0.25f);
    // Only the second frame of the swing moves the figure, by 0.4 to the right, so the position
    // check at the end proves something only if the swing has been played through to that frame.
    swing.ActionDatas[1].CharWorldPosition = {0.4f, 0.0f, 0.0f};  // a lunge that must not stay
    FigureRig rig(ActorType::Knight, "Morvaine",
                  {Anim(S::Idle, "Idle", 2, 0.25f, true), Anim(S::Attack, "Ready", 2, 0.25f), swing}, swings);
    engine::GameObject& object = rig.app.CreateObject("Panel");
    object.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    auto& hero = object.AddComponent<PanelHero>();
    // The rig made its own Figure the player's owner. The panel hero takes that place before Init,
    // so the states played from here on are his.
    rig.player->SetOwner(hero);
    hero.Prepare(*rig.player);
    hero.Init();  // binds the player to the panel figure, with no tables registered here
    // Has to follow hero.Init(), so that the selector ends up with the rig's tables, in which
    // "Idle", "Ready" and "Swing" are found.
    rig.player->FrameSeleter()->Init(*rig.player, rig.table, rig.attack);
    hero.PlayIdleAni();
    EXPECT_EQ(rig.Playing(), "Idle");

    hero.PlaySkillAni(false);
    EXPECT_EQ(rig.Playing(), "Ready");
    // "Ready" shows 2 frames in 0.25 s, which is 8 steps of 1/64 s for each. Nine steps reach into
    // its second frame and stay short of its end at step 16, so a restart by the next tap would
    // show in NextFrame.
    for (int i = 0; i < 9; ++i) rig.Step();
    hero.PlaySkillAni(true);  // no skills listed: an attack, which is playing already
    EXPECT_EQ(rig.Playing(), "Ready");
    EXPECT_EQ(rig.player->FrameSeleter()->NextFrame(), 2) << "the same state restarts nothing";
    // About 7 steps of "Ready" and 16 of "Swing" remain, 23 in all. The bound of 30 leaves some
    // room and lets the test fail instead of hanging if the hero never gets back to Idle.
    for (int i = 0; i < 30 && hero.State() != S::Idle; ++i) rig.Step();
    EXPECT_EQ(hero.State(), S::Idle);
    EXPECT_EQ(hero.WorldPosition(), glm::vec3(3.0f, 1.0f, 0.0f)) << "back where it stood";
}

TEST(CharacterAniController, TheSwordEffectShowsOnlyOnFramesWithTheSword) {
    SpriteAnimation swing = Anim(S::Run, "Run", 2, 0.25f);
    AnimationFrameData sword;
    sword.PartID = AnimationPart::Weapon;
    sword.OrderInLayer = 20;
    // Frame 0 alone gets the sword. Frame 1 keeps just the body part that Anim() put there, and
    // the checks below rest on this difference.
    swing.ActionDatas[0].FrameDatas.push_back(sword);
    FigureRig rig(ActorType::Knight, "Morvaine", {swing});
    AnimationSpriteManager::Instance()->Provide(
        std::string(AnimationSpriteManager::LibraryPlayerWeaponPath),
        std::make_shared<AnimationSpriteLibraryAsset>("Morvaine_Weapon", 0, FigureRig::Atlases{}));
    engine::GameObject& weaponObject = rig.player->Owner().CreateChild("Weapon");
    auto& renderer = weaponObject.AddComponent<engine::SpriteRenderer>();
    auto& part = weaponObject.AddComponent<SpriteAniPart>();
    part.PartID = AnimationPart::Weapon;
    part.Renderer = renderer;
    // The rig set the player up with the body as its only part. The list is given anew with the
    // sword in it, and the player and its selector are then initialised again so that they work on
    // both parts.
    rig.player->SetParts({rig.body->GetComponent<SpriteAniPart>(), &part});
    rig.player->Init(rig.player->GetTransform());
    rig.player->FrameSeleter()->Init(*rig.player, rig.table, rig.attack);
    engine::GameObject& glow = weaponObject.CreateChild("Glow");
    auto& system = glow.AddComponent<engine::ParticleSystem>();
    auto& effect = glow.AddComponent<WeaponParticleSortingOrder>();
    // The effect follows the sword's own renderer: the frame gives the sword order 20, and the
    // particles are then expected at 21.
    effect.Init(renderer);
    rig.player->SetWeaponEffect(effect);
    rig.figure->Setup(ActorType::Knight, "Morvaine");

    rig.Play(S::Run);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_EQ(system.settings.sortingOrder, 21) << "one above the sword";
    // Eight steps of 1/64 s are 0.125 s, just the length of the first of two frames in a 0.25 s
    // animation.
    for (int i = 0; i < 8; ++i) rig.Step();
    EXPECT_FALSE(glow.ActiveSelf()) << "the second frame has no sword";

    // A frame that meets a part whose object is gone is left there, and the sword effect with it.
    rig.Play(S::Run);
    ASSERT_TRUE(glow.ActiveSelf());
    // The frame due after 8 steps lists just the body. Shown in full it would switch the glow off,
    // as it did above, so a glow that is still on proves that the frame was given up at the
    // missing part.
    rig.body->Destroy();
    for (int i = 0; i < 8; ++i) rig.Step();
    EXPECT_TRUE(glow.ActiveSelf()) << "the half-shown frame does not touch the sword effect";
}

TEST(CharacterControllerBase, TheHPBarTurnsBackWhenTheFigureFacesLeft) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("Actor");
    auto& figure = object.AddComponent<Figure>();
    engine::GameObject& barObject = object.CreateChild("Bar");
    auto& bar = barObject.AddComponent<UICharacterState>();
    figure.SetBar(bar);
    figure.ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    // The sign is dropped because 180 and -180 degrees are the same half turn.
    EXPECT_NEAR(std::abs(barObject.GetTransform().LocalEulerAngles().y), 180.0f, 1e-3f);
    // The bar is a child of the figure and inherits its half turn. Its own half turn on top brings
    // it back to a full one, so it reads the right way round.
    EXPECT_FALSE(barObject.GetTransform().IsMirrored()) << "the two half turns cancel";
    figure.ChangeCharacterLookAtDirection(StageGenerateDirections::Right);
    EXPECT_NEAR(barObject.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

TEST(AnimationSpriteLibraryAsset, ReadsNeutralNamesInItsVariationAndTheShootersImages) {
    engine::AssetStore store(engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"));
    std::string error;
    engine::AssetPackage* imp = store.Open("charanimationresources/imp/1", error);
    ASSERT_TRUE(imp) << error;
    std::vector<std::shared_ptr<const engine::Atlas>> atlases;
    // The library searches the atlases it is given, so all those of the package are passed in.
    for (const std::string& name : imp->AtlasNames()) atlases.push_back(imp->GetAtlas(name, error));
    AnimationSpriteLibraryAsset library("Imp", 1, atlases);
    // The {0} stands for the variation, here 1, so this asks for the same image as the full name
    // in the next check.
    EXPECT_TRUE(library.GetSprite("Imp_{0}_Idle_00"));
    EXPECT_TRUE(library.GetSprite("Imp_1_Idle_00")) << "a full name reads as it stands";
    EXPECT_FALSE(library.GetSprite("Imp_{0}_Nothing_00"));
    // The prefix is given with the variation already filled in, and three images of the test
    // package begin with it.
    EXPECT_EQ(library.SpritesStartingWith("Imp_1_BulletHit_").size(), 3u);
    // Both places are filled, not just the first, and a variation of two digits goes in whole.
    EXPECT_EQ(AnimationSpriteLibraryAsset::WithVariation("A_{0}_B_{0}", 12), "A_12_B_12");
}

}  // namespace
}  // namespace Varnholt
