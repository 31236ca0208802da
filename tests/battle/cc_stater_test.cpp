// Crowd control: one record per type with its icon, expiry, damage and healing over time at most once a
// second, cleansing, knockback and fling, and the developer keys of the icon painter.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/scenes/scene_manager.h"
#include "battle/cc/cc_paint_manager.h"
#include "battle/cc/cc_state_paint_icon.h"
#include "battle/cc/cc_state_painter.h"
#include "combat_fixture.h"
#include "data/animation/animation_table_asset.h"
#include "engine/input/input.h"

namespace Varnholt::Testing {
namespace {

/// An icon animation for every type but Silence.
AnimationTableAsset IconTable() {
    AnimationTableAsset table;
    SpriteAniGroupData group;
    group.AniResourceKey = "Status Effects";
    // Nine names, each spelled like its CCType. Silence is left out on purpose so that the tests
    // can tell a record without an icon from one with it; the counts of shown icons below depend
    // on this list.
    for (const char* name : {"Invincible", "Stun", "Blind", "Snare", "Slow", "Knockback", "Fling", "DOT", "HOT"}) {
        SpriteAnimation icon;
        icon.AnimationID = name;
        // Two frames share 0.2 s, so an icon moves to its second frame after 0.1 s. The waits of
        // 0.15 s and 0.12 s in the tests below are chosen to pass that point.
        icon.Duration = 0.2f;
        icon.Loop = true;
        for (int i = 0; i < 2; ++i) {
            AnimationActionData frame;
            AnimationFrameData body;
            // The {0} is filled with the variation number when the sprite is asked for: "Status
            // Effects_{0}_Stun_01" is requested as "Status Effects_1_Stun_01".
            body.SpriteName = std::string("Status Effects_{0}_") + name + "_0" + std::to_string(i);
            frame.FrameDatas.push_back(body);
            icon.ActionDatas.push_back(frame);
        }
        group.SpriteAnimation_List.push_back(icon);
    }
    table.SpriteAniGroupData_List.push_back(group);
    table.Index();
    return table;
}

// Puts one knight with 1000 health on the field, with a painter wired to its CCStater. Tests apply
// effects through Apply, let game time pass with battle.Run, then compare three views: the
// stater's records, the painter's icons, and the calls the actor kept in ended, dots and hots.
class CCStaterTest : public ::testing::Test {
protected:
    CCStaterTest() {
        // The manager is given the address of the table member. That member is already filled
        // here, although it is declared further down, because members are initialised before the
        // constructor body runs.
        CCPaintManager::Instance()->LoadAnimations(&table);
        actor = &battle.Spawn(ActorType::Knight, 0, 1000, 10, true);
        engine::GameObject& painterObject = actor->Owner().CreateChild("CCState_Painter");
        painter = &painterObject.AddComponent<CCState_Painter>();
        // Two anchors are needed because the Stun icon stands on its own, while the other icons
        // share a centred row.
        painter->SetAnchors(&painterObject.CreateChild("Stun"), &painterObject.CreateChild("Other"));
        cc = actor->CCState().GetIfAlive();
        cc->SetPainter(painter);
    }

    void Apply(CCType type, float time, double value = 0, glm::vec3 from = {}) {
        cc->PlayApplyCC({.CCTypeEnum = type, .CCTime = time, .CCValue = value, .AttackerPos = from});
    }
    // Counts how often the actor was told that this type ended, which catches an end that is
    // missing as well as one reported twice.
    int Ended(CCType type) const {
        return static_cast<int>(std::count(actor->ended.begin(), actor->ended.end(), type));
    }

    CombatFixture battle;
    AnimationTableAsset table = IconTable();
    TestActor* actor = nullptr;
    CCState_Painter* painter = nullptr;
    CCStater* cc = nullptr;
};

TEST_F(CCStaterTest, EveryTypeIsListedWithItsIconUntilItExpires) {
    const CCType types[] = {CCType::Invincible, CCType::Stun, CCType::Silence, CCType::Blind,     CCType::Snare,
                            CCType::Slow,       CCType::DOT,  CCType::HOT,     CCType::Knockback, CCType::Fling};
    for (CCType type : types) Apply(type, 0.5f, 20);
    for (CCType type : types) {
        EXPECT_TRUE(cc->IsAppliedCC(type)) << static_cast<int>(type);
        EXPECT_EQ(painter->IsShown(type), type != CCType::Silence) << "Silence has no icon animation, only a record";
    }
    EXPECT_DOUBLE_EQ(cc->GetCCValue(CCType::Slow), 20);
    // A type without a record reads as 0 instead of failing.
    EXPECT_DOUBLE_EQ(cc->GetCCValue(CCType::Cleansing), 0);
    // Ten types are applied; Silence has no icon and Stun stands apart, which leaves eight.
    EXPECT_EQ(painter->Row().size(), 8u) << "every shown icon but Stun stands in the row";
    battle.Run(0.15);
    const auto& asked = battle.spritesAsked;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Status Effects:Status Effects_1_Stun_01"), asked.end())
        << "the icon plays its frames from the library of variation 1";

    // Now 0.7 s have passed, beyond the 0.5 s each effect was given. Silence must report its end
    // too, though it never had an icon.
    battle.Run(0.55);
    for (CCType type : types) {
        EXPECT_FALSE(cc->IsAppliedCC(type)) << static_cast<int>(type);
        EXPECT_EQ(Ended(type), 1) << static_cast<int>(type);
    }
    EXPECT_EQ(painter->ShownCount(), 0u);
    EXPECT_TRUE(painter->Row().empty());
}

TEST_F(CCStaterTest, AnExpiryAndADueTickHappenInTheSameCheck) {
    battle.Run(1.05);  // the game clock is past a second, so a fresh DOT is due at once
    Apply(CCType::DOT, 5, 10);
    // A time of 0 makes the stun due at the very next check, the same one in which the DOT ticks.
    Apply(CCType::Stun, 0);
    battle.Run(0.15);  // one check or two, whatever the frames' rounding
    // The value 10 is a percentage and reaches the actor as the fraction 0.1. A second check in
    // this span adds no tick, since ticks lie a second apart.
    EXPECT_EQ(actor->dots, std::vector<double>{0.1});
    EXPECT_EQ(Ended(CCType::Stun), 1);
    EXPECT_TRUE(cc->IsAppliedCC(CCType::DOT));
}

TEST_F(CCStaterTest, ApplyingAgainReplacesTheRecordAndRestartsItsTime) {
    Apply(CCType::Stun, 0.5f);
    battle.Run(0.3);
    Apply(CCType::Stun, 0.5f);
    EXPECT_EQ(cc->AppliedCount(), 1u);
    EXPECT_EQ(painter->ShownCount(), 1u);
    // This is 0.7 s after the first application, which would have expired at 0.5 s, but 0.4 s into
    // the second, which lasts until 0.8 s on the same clock.
    battle.Run(0.4);
    EXPECT_TRUE(cc->IsAppliedCC(CCType::Stun)) << "measured from the second application";
    battle.Run(0.3);
    EXPECT_FALSE(cc->IsAppliedCC(CCType::Stun));
    // Replacing a record does not report an end; the single end comes from the expiry.
    EXPECT_EQ(Ended(CCType::Stun), 1);
}

TEST_F(CCStaterTest, DamageAndHealingOverTimeTickAtMostOnceASecond) {
    battle.Run(1.0);
    // The DOT ticks about 0, 1, 2 and 3 s after it is applied and is gone before a fifth tick. The
    // HOT, at 1.5 s, fits in two.
    Apply(CCType::DOT, 3.5f, 10);
    Apply(CCType::HOT, 1.5f, 5);
    battle.Run(4.0);
    EXPECT_EQ(actor->dots.size(), 4u) << "at the first check, then every second while it lasts";
    // Each tick takes a tenth of the full 1000, not of what is left: 1000 - 4 x 100 = 600. The
    // heals are recorded by the test actor but do not show in this number.
    EXPECT_DOUBLE_EQ(actor->CurrentHP(), 600);
    EXPECT_EQ(actor->hots, (std::vector<double>{0.05, 0.05}));

    Apply(CCType::DOT, 3.5f, 10);
    battle.Run(0.3);
    EXPECT_EQ(actor->dots.size(), 5u) << "applied again, it ticks at the next check";
    // Together 0.9 s since the new application, still short of the second that must lie between
    // two ticks.
    battle.Run(0.6);
    EXPECT_EQ(actor->dots.size(), 5u);
}

TEST_F(CCStaterTest, ATickThatKillsStopsTheWalkQuietly) {
    // A tick of 10 percent of 1000 takes 100, so 50 health guarantees that the first one kills.
    // The death clears the records while the stater is still going through them.
    actor->SetHP(50);
    battle.Run(1.0);
    Apply(CCType::DOT, 5, 10);
    Apply(CCType::HOT, 5, 10);  // walked after the DOT
    ErrorCounter errors;
    battle.Run(0.2);
    EXPECT_EQ(actor->dots.size(), 1u);
    EXPECT_TRUE(actor->hots.empty()) << "the walk ended with the list it was walking";
    EXPECT_EQ(cc->AppliedCount(), 0u);
    EXPECT_EQ(painter->ShownCount(), 0u);
    EXPECT_EQ(errors.count, 0);
}

TEST_F(CCStaterTest, CleansingKeepsOnlyInvincibleAndHealing) {
    for (CCType type : {CCType::Stun, CCType::Snare, CCType::Slow, CCType::DOT, CCType::Invincible, CCType::HOT})
        Apply(type, 10, 10);
    // Cleansing acts at once and leaves no record, even when it is given a time of 10 s. Each
    // effect it removes reports its end, just as an expiry does.
    Apply(CCType::Cleansing, 10);
    EXPECT_FALSE(cc->IsAppliedCC(CCType::Cleansing)) << "never stored";
    for (CCType type : {CCType::Stun, CCType::Snare, CCType::Slow, CCType::DOT}) {
        EXPECT_FALSE(cc->IsAppliedCC(type));
        EXPECT_FALSE(painter->IsShown(type));
        EXPECT_EQ(Ended(type), 1);
    }
    EXPECT_TRUE(cc->IsAppliedCC(CCType::Invincible));
    EXPECT_TRUE(cc->IsAppliedCC(CCType::HOT));
    EXPECT_TRUE(painter->IsShown(CCType::HOT));
}

TEST_F(CCStaterTest, KnockbackPushesAwayAndFlingPullsIn) {
    // The attacker stands on the right, so the push goes left, and the value 2 is the distance:
    // from 0 to -2.
    Apply(CCType::Knockback, 0.5f, 2, {3, -0.7f, 0});
    battle.Run(0.1);
    const float early = actor->WorldPosition().x;
    // At an even speed the actor would have covered 2 x 0.1 / 0.5 = 0.4 by now, so being beyond
    // -0.4 shows that the push starts faster and slows down.
    EXPECT_LT(early, -0.4f) << "fast at first";
    battle.Run(0.6);
    EXPECT_NEAR(actor->WorldPosition().x, -2.0f, 0.05f);
    EXPECT_FALSE(cc->KnockbackRunning());
    EXPECT_EQ(battle.dustAsked, (std::vector<std::string>{"FX_CharacterDust", "FX_CharacterDust2"}))
        << "a knight raises dust early in the push and again near its end";
    EXPECT_NEAR(actor->WorldPosition().y, -0.7f, 1e-6f) << "only x moves";

    actor->GetTransform().SetPosition({0, -0.7f, 0});
    // For a fling the value is the percentage of the distance that remains: 30 percent of 4 is
    // 1.2, so the actor stops at 4 - 1.2 = 2.8.
    Apply(CCType::Fling, 0.5f, 30, {4, -0.7f, 0});
    battle.Run(0.7);
    EXPECT_NEAR(actor->WorldPosition().x, 2.8f, 0.05f) << "30 percent of the distance is kept";

    actor->GetTransform().SetPosition({0, -0.7f, 0});
    Apply(CCType::Knockback, 0.5f, 2, {-3, -0.7f, 0});
    battle.Run(0.1);
    Apply(CCType::Cleansing, 0);
    // Read with no step after the cleansing, so the exact comparison below would catch even one
    // more frame of movement.
    const float stopped = actor->WorldPosition().x;
    EXPECT_GT(stopped, 0.4f) << "pushed right, away from an attacker on the left";
    battle.Run(0.3);
    EXPECT_EQ(actor->WorldPosition().x, stopped) << "a cleansing stops it where it stands";
}

TEST_F(CCStaterTest, DisablingReleasesEverythingAndTheIconsTurnWithTheActor) {
    Apply(CCType::Slow, 10, 30);
    Apply(CCType::Stun, 10);
    actor->ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    // The absolute value is taken because 180 and -180 degrees are the same turn.
    EXPECT_NEAR(std::abs(painter->GetTransform().LocalEulerAngles().y), 180.0f, 1e-3f);
    // Disabling works like a release: records and icons go, and the end is reported to the actor.
    cc->SetEnabled(false);
    EXPECT_EQ(cc->AppliedCount(), 0u);
    EXPECT_EQ(painter->ShownCount(), 0u);
    EXPECT_EQ(Ended(CCType::Slow), 1);
    EXPECT_EQ(CCPaintManager::Instance()->IdleCount(), 2u) << "both icons went back to the pool";
}

TEST_F(CCStaterTest, AnIconFrameTheLibraryLacksLeavesTheIconBlank) {
    // The library has the first frame of each icon and not the second.
    CombatLinks::Of(battle.app).GetAnimationSprite = [](std::string_view, int, std::string_view name) {
        // Stays empty for a name the library lacks. The width of 8 marks a found picture, so it
        // can be told from the blank sprite's 0.
        std::optional<engine::Sprite> sprite;
        if (name.ends_with("_00")) {
            sprite.emplace();
            sprite->rect.w = 8;
        }
        return sprite;
    };
    Apply(CCType::Slow, 10, 30);
    ASSERT_EQ(painter->Row().size(), 1u);
    const engine::SpriteRenderer* renderer = painter->Row()[0]->Renderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSprite().rect.w, 8);
    battle.Run(0.12);
    // FrameIndex names the frame to draw next, so 2 means that frames 0 and 1 have both had their
    // turn.
    EXPECT_EQ(painter->Row()[0]->FrameIndex(), 2) << "two frames were drawn";
    EXPECT_EQ(renderer->GetSprite().rect.w, 0) << "the second frame has no picture, so none is shown";
}

TEST(CCState_Painter, TheRowIsCentredOnItsAnchor) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    const Case cases[] = {{1, {0}}, {2, {-0.15f, 0.15f}}, {3, {-0.3f, 0, 0.3f}}, {4, {-0.45f, -0.15f, 0.15f, 0.45f}}};
    for (const Case& c : cases) {
        // Icon i of n stands at (i - (n - 1) / 2) x 0.3. For four icons the first is at -1.5 x 0.3
        // = -0.45 and the last at 0.45; an odd count puts its middle icon on the anchor.
        std::vector<float> xs = CCState_Painter::RowPositions(c.count, 0.3f);
        ASSERT_EQ(xs.size(), c.xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-6f) << c.count << " icons";
    }
}

TEST_F(CCStaterTest, TheDeveloperKeysActInDevelopOnly) {
    engine::Input input;
    painter->SetInput(&input);
    // One full key stroke: the key goes down, the input is taken, and a step lets the painter
    // react to it.
    auto release = [&](engine::Key key) {
        input.PressKey(key);
        input.Take();
        battle.Step();
    };
    // Product is tried first, on a painter with no icons, so a count of 0 means that the key did
    // nothing.
    SceneManager::Instance()->BuildElement = BuildEnvironmentEnum::Product;
    release(engine::Key::M);
    EXPECT_EQ(painter->ShownCount(), 0u);

    SceneManager::Instance()->BuildElement = BuildEnvironmentEnum::Develop;
    release(engine::Key::M);
    // Nine is the number of names in IconTable; Silence gets no icon here either.
    EXPECT_EQ(painter->ShownCount(), 9u) << "every type with an icon animation";
    release(engine::Key::K);
    EXPECT_FALSE(painter->IsShown(CCType::HOT));
    release(engine::Key::N);
    EXPECT_EQ(painter->ShownCount(), 0u);
}

}  // namespace
}  // namespace Varnholt::Testing
