// The pooled effects: particles reused once they stop and followed by the figure that started them,
// one-shot sprite effects placed and timed from their animation, floating numbers by kind and
// setting, drop icons that bounce away from the hero and fly into him, and the HP bar's width.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/effects/dungeon_item_drop_manager.h"
#include "battle/effects/hpmp_variance_manager.h"
#include "battle/effects/particle_manager.h"
#include "battle/effects/sprite_effect_manager.h"
#include "battle/effects/ui_character_state.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/package_folder.h"
#include "engine/templates/template_loader.h"
#include "figure_fixture.h"

namespace Varnholt {
namespace {

using testing::Anim;
using testing::Figure;

// Emits for 0.1 seconds and each particle lives 0.1 more, so without looping it stops by itself
// after about 0.2 seconds. The tests rely on that to see it return to the pool.
constexpr std::string_view kDust = R"(<Object name="FX_Dust">
  <ParticleSystem settings.looping="false" settings.duration="0.1" settings.startLifetime="0.1" settings.rateOverTime="40"/>
</Object>)";
// The part is tied to the effect by its object name and answers to the id Effect1, so an animation
// has to address that id to move it.
constexpr std::string_view kEffect = R"(<Object name="Effect">
  <SpriteEffectPoolElement m_charAniPart="Part"/>
  <Object name="Part"><SpriteRenderer/><SpriteAniPart PartID="Effect1" Renderer="."/></Object>
</Object>)";
constexpr std::string_view kNumber = R"(<Object name="Number">
  <UIHpMpVarianceText m_varianceText="Label"/>
  <Text name="Label"/>
</Object>)";
constexpr std::string_view kDrop = R"(<Object name="Drop">
  <DungeonDropIconElement m_itemImage="Icon"/>
  <Object name="Icon"><SpriteRenderer/></Object>
</Object>)";

// Runs a whole engine application on small templates written to a folder, so that pools, timers
// and transforms work through real frames.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        using engine::test::PackageFolder;
        folder.Write("fx", {{"FX_Dust.xml", PackageFolder::Bytes(kDust)},
                            {"Effect.xml", PackageFolder::Bytes(kEffect)},
                            {"Number.xml", PackageFolder::Bytes(kNumber)},
                            {"Drop.xml", PackageFolder::Bytes(kDrop)}});
        engine::TemplateLoader::Install(app, store);
    }
    // Makes a template from a file of the "fx" package. The name leaves out the .xml that the file
    // was written with, and a package that fails to open is reported with the store's own message.
    engine::ObjectTemplate Template(std::string_view name) {
        std::string error;
        engine::AssetPackage* package = store.Open("fx", error);
        EXPECT_TRUE(package) << error;
        return engine::ObjectTemplate("fx", std::string(name), false, package->Xml(name, error));
    }
    // Advances in fixed frames until at least the given time has passed; the last frame may
    // overshoot by up to one step, so checks keep some distance from the exact moment.
    void Run(double seconds, double step = 1.0 / 60.0) {
        for (double t = 0; t < seconds; t += step) app.Frame(step);
    }

    engine::Application app;
    engine::test::PackageFolder folder;
    // Built from the folder's root, so it has to be declared after the folder, as members are
    // constructed in order of declaration.
    engine::AssetStore store{folder.root};
};

TEST_F(EffectsTest, ParticlesAreMadeOnAMissAndReusedOnceTheyStop) {
    ParticleManager& particles = *ParticleManager::Instance();
    const std::string key = ParticleManager::PoolKey("FX_Resources", "FX_Dust");
    EXPECT_EQ(key, "FX_Resources,FX_Dust");
    // The template is registered under the same joined key that GetParticle works out from its two
    // names.
    particles.ProvideTemplate(key, Template("FX_Dust"));

    engine::GameObject& actor = app.CreateObject("Actor");
    Figure& figure = actor.AddComponent<Figure>();
    // Half speed, unlike the usual 1, so that the check below can tell that the figure passed its
    // speed on.
    figure.SetSpeed(0.5f);
    ParticlePoolElement* first = particles.GetParticle("FX_Resources", "FX_Dust");
    ParticlePoolElement* second = particles.GetParticle("FX_Resources", "FX_Dust");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "two requests with none idle make two copies";
    for (ParticlePoolElement* particle : {first, second}) {
        EXPECT_FALSE(particle->Owner().ActiveSelf()) << "handed out inactive; the caller starts it";
        particle->Owner().SetActive(true);
        particle->PlayParticle();
        figure.AddPlayParticle(particle);
    }
    figure.AddPlayParticle(first);
    EXPECT_EQ(figure.AliveParticleCount(), 2u) << "the same particle is adopted once";
    EXPECT_FLOAT_EQ(first->LastSimulationSpeed(), 0.5f) << "it plays at the figure's animation speed";

    // Even at half speed the dust needs only about 0.4 seconds, so both copies have long stopped.
    Run(1.5);
    EXPECT_EQ(particles.IdleCount(key), 2u);
    EXPECT_EQ(figure.AliveParticleCount(), 0u) << "a particle that stops by itself leaves the figure";
    ParticlePoolElement* again = particles.GetParticle("FX_Resources", "FX_Dust");
    ParticlePoolElement* again2 = particles.GetParticle("FX_Resources", "FX_Dust");
    // Either order is accepted, since only the reuse of the same two copies matters and not which
    // one is handed out first.
    EXPECT_TRUE((again == first && again2 == second) || (again == second && again2 == first));

    // Released with the figure: stopped and home at once.
    again->Owner().SetActive(true);
    again->PlayParticle();
    figure.AddPlayParticle(again);
    figure.ReleaseParticle();
    EXPECT_EQ(figure.AliveParticleCount(), 0u);
    EXPECT_FALSE(again->Owner().ActiveSelf());
    // One and not two, because the second copy was taken from the pool and never released.
    EXPECT_EQ(particles.IdleCount(key), 1u);
}

TEST_F(EffectsTest, TheBossAuraIsNamedByElementAndTheToolsCopyIsNotPooled) {
    ParticleManager& particles = *ParticleManager::Instance();
    // The dust serves as the aura's content, as the test is about the name: asking for Water has
    // to lead to this key.
    particles.ProvideTemplate("FX_Resources,FX_BossAura_Water", Template("FX_Dust"));
    EXPECT_TRUE(particles.GetBossElementParticle(ElementType::Water));

    engine::GameObject& source = app.CreateObject("Preview");
    source.AddComponent<engine::ParticleSystem>().settings = engine::ParticleSettings{};
    // Looping is off and both times are short, so the copy stops well within the one second run
    // below.
    source.GetComponent<engine::ParticleSystem>()->settings.looping = false;
    source.GetComponent<engine::ParticleSystem>()->settings.duration = 0.1f;
    source.GetComponent<engine::ParticleSystem>()->settings.startLifetime = 0.1f;
    ParticlePoolElement* copy = particles.PlayParticle_JustPlayAniTool(source);
    ASSERT_TRUE(copy);
    // The reference turns false when its object is destroyed, so it can be tested after the run,
    // when the plain pointer must no longer be used.
    engine::Ref<ParticlePoolElement> held = *copy;
    Run(1.0);
    EXPECT_FALSE(held) << "the tool's copy is destroyed when it stops";
}

TEST_F(EffectsTest, ASpriteEffectIsPlacedByItsFacingShowsEachFrameAndGoesHome) {
    SpriteEffectManager& effects = *SpriteEffectManager::Instance();
    effects.Provide(Template("Effect"), nullptr);
    SpriteAnimation flash = Anim(CharacterState::None, "Flash", 4, 0.4f);
    // The frames must address the same part id as the template's child, or nothing in the effect
    // would move.
    for (AnimationActionData& frame : flash.ActionDatas) frame.FrameDatas[0].PartID = AnimationPart::Effect1;
    // The offset is mirrored by facing: from x = 1, Left gives 1 - 0.3 = 0.7 and Right gives 1 +
    // 0.3 = 1.3, while y stays 0.2.
    flash.ReTouchWorldPos = {0.3f, 0.2f, 0.0f};

    effects.PlaySpriteEffect(flash, nullptr, {1, 0, 0}, StageGenerateDirections::Left);
    EXPECT_EQ(effects.IdleCount(), 4u) << "the pool grew by five and one is playing";
    engine::GameObject* effect = nullptr;
    // Pooled copies are children of the manager and idle ones are inactive, so the one active
    // child is the effect being played.
    for (const auto& child : effects.Owner().Children())
        if (child->ActiveSelf()) effect = child.get();
    ASSERT_TRUE(effect);
    glm::vec3 at = effect->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.7f, 1e-5f);
    EXPECT_NEAR(at.y, 0.2f, 1e-5f);
    // A half turn may be reported as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(effect->GetTransform().EulerAngles().y), 180.0f, 1e-3f);
    engine::GameObject* part = effect->Find("Part");
    // The part's local x equals the frame's number in this animation, which makes the frame on
    // show readable from outside.
    std::vector<int> shown{static_cast<int>(part->GetTransform().LocalPosition().x)};
    for (int i = 0; i < 60 && effect->ActiveSelf(); ++i) {
        app.Frame(1.0 / 60.0);
        int frame = static_cast<int>(part->GetTransform().LocalPosition().x);
        // Only changes are noted, so a frame that lasts several steps counts once, while a skipped
        // or repeated one would break the expected 0, 1, 2, 3. The loop's limit of 60 steps keeps
        // an effect that never ends from hanging the test.
        if (frame != shown.back()) shown.push_back(frame);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effects.IdleCount(), 5u);

    effects.PlaySpriteEffect(flash, nullptr, {1, 0, 0}, StageGenerateDirections::Right);
    for (const auto& child : effects.Owner().Children())
        if (child->ActiveSelf()) {
            EXPECT_NEAR(child->GetTransform().Position().x, 1.3f, 1e-5f);
        }
    // The Right effect above is still playing, so four of these use up the pool of five and the
    // last finds it empty: five more make ten.
    for (int i = 0; i < 5; ++i) effects.PlaySpriteEffect(flash, nullptr, {0, 0, 0}, StageGenerateDirections::Right);
    EXPECT_EQ(effects.Owner().ChildCount(), 10u) << "the sixth at once makes five more";
}

TEST_F(EffectsTest, NumbersShowByKindFollowTheSettingAndComeBackAfterASecond) {
    HPMPVarianceManager& numbers = *HPMPVarianceManager::Instance();
    numbers.SetTemplate(Template("Number"));
    numbers.SetWorldToCanvas([](glm::vec3 world) { return glm::vec2(world.x * 150, world.y * 150); });
    const glm::vec4 heal{0.3f, 1.0f, 0.4f, 1.0f};
    // Healing alone gets a colour, which leaves the other kinds to show the white default. Ten
    // numbers are ready afterwards.
    numbers.InitVariance({{HpMpVarianceType::RecoveryHP, heal}});
    EXPECT_EQ(numbers.IdleCount(), 10u);

    EXPECT_EQ(HPMPVarianceManager::VarianceText(HpMpVarianceType::Miss, 99), "Miss");
    EXPECT_EQ(HPMPVarianceManager::VarianceText(HpMpVarianceType::Block, 99), "Block");
    // 1234567 divided by a million is 1.234567, rounded to three decimals and marked with B. The
    // kinds above ignore their 99 and show a word.
    EXPECT_EQ(HPMPVarianceManager::VarianceText(HpMpVarianceType::NomalDamage, 1234567), "1.235B");
    EXPECT_EQ(numbers.ColorOf(HpMpVarianceType::CriticalRate), glm::vec4(1.0f)) << "white without a colour";

    // A number of kind None takes nothing from the pool, even while damage numbers are on.
    numbers.ShowVarianceText(HpMpVarianceType::None, 5, {});
    EXPECT_EQ(numbers.IdleCount(), 10u);
    numbers.m_visibleDamageFont = false;
    for (auto type : {HpMpVarianceType::NomalDamage, HpMpVarianceType::CriticalRate8, HpMpVarianceType::Miss,
                      HpMpVarianceType::Block})
        numbers.ShowVarianceText(type, 5, {});
    EXPECT_EQ(numbers.IdleCount(), 10u) << "damage numbers are off";
    numbers.ShowVarianceText(HpMpVarianceType::RecoveryHP, 5, {1, 0.5f, 0});
    EXPECT_EQ(numbers.IdleCount(), 9u) << "healing always shows";
    numbers.m_visibleDamageFont = true;
    // The healing number is still up, so nine of these come from the pool and the tenth has to be
    // made, for eleven in all.
    for (int i = 0; i < 10; ++i) numbers.ShowVarianceText(HpMpVarianceType::NomalDamage, 5, {});
    EXPECT_EQ(numbers.IdleCount(), 0u) << "the eleventh at once makes one more";

    // The two runs stand on either side of one second: after 0.9 nothing has come back, after 1.1
    // the ten and the extra one have.
    Run(0.9);
    EXPECT_EQ(numbers.IdleCount(), 0u);
    Run(0.2);
    EXPECT_EQ(numbers.IdleCount(), 11u);
}

TEST_F(EffectsTest, DropsBounceAwayFromTheHeroThenFlyIntoHim) {
    engine::GameObject& heroObject = app.CreateObject("Hero");
    Figure& hero = heroObject.AddComponent<Figure>();
    DungeonItemDropManager& drops = *DungeonItemDropManager::Instance();
    drops.SetDropItemPool(Template("Drop"));
    EXPECT_EQ(drops.IdleCount(), 20u);

    // Both sides are tried, because the direction of the bounce depends on where the drop lies
    // from the hero, who stands at the origin.
    for (float side : {2.0f, -2.0f}) {
        DungeonDropIconElement* icon = drops.PlayDropIcon({}, {side, 0, 0});
        ASSERT_TRUE(icon);
        icon->SetTarget(hero);
        icon->PlayDirection();  // again, now that it knows the hero
        float lowest = 0, far = side;
        for (int i = 0; i < 60; ++i) {  // the three bounces take under a second
            app.Frame(1.0 / 60.0);
            glm::vec3 at = icon->GetTransform().Position();
            // Multiplying by the side makes one check serve both: for -2, a position of -2.3 gives
            // 4.6, which is at least 4, while -1.9 gives 3.8 and fails.
            EXPECT_GE(at.x * side, side * side - 1e-4f) << "it bounces away from the hero";
            EXPECT_GE(at.y, -1e-4f) << "never below the ground line while bouncing";
            far = at.x;
            lowest = std::min(lowest, at.y);
        }
        // Starting 2 from the hero, the icon must have moved more than 0.3 further out by the end
        // of its bounces.
        EXPECT_GT(std::abs(far), 2.3f);
        // With the second already spent above and up to 1.5 in the loop below, the icon has about
        // three seconds in all to reach the hero.
        Run(0.6);
        for (int i = 0; i < 90 && icon->Owner().ActiveSelf(); ++i) {
            app.Frame(1.0 / 60.0);
            lowest = std::min(lowest, icon->GetTransform().Position().y);
        }
        // The bounces were held above the ground line, so a value this low can only come from the
        // flight.
        EXPECT_LT(lowest, -0.3f) << "the flight dips first";
        EXPECT_FALSE(icon->Owner().ActiveSelf());
        // An exact comparison: the icon has to end on the hero's position, not merely near it,
        // before it returns to the pool.
        EXPECT_EQ(icon->GetTransform().Position(), hero.WorldPosition());
        EXPECT_EQ(drops.IdleCount(), 20u);
    }
}

TEST(UICharacterState, TheBarIsTheFullWidthTimesAPositiveRatio) {
    engine::Application app;
    engine::GameObject& object = app.CreateObject("Bar");
    auto& state = object.AddComponent<UICharacterState>();
    auto& hp = object.CreateChild("HP").AddComponent<engine::SpriteRenderer>();
    // This width is the full bar that the ratios below multiply: 0.25 of 2.0 is 0.5.
    hp.SetSize({2.0f, 0.1f});
    state.m_charHPBer = hp;
    state.Init();
    // Negative and undefined ratios empty the bar. Above 1 there is no cut at the full width, so
    // 1.5 gives 3.0, and a product too large for a float ends at the largest float and not at
    // infinity.
    const std::pair<double, float> cases[] = {{1.0, 2.0f},
                                              {0.25, 0.5f},
                                              {0.0, 0.0f},
                                              {-0.5, 0.0f},
                                              {1.5, 3.0f},
                                              {std::numeric_limits<double>::quiet_NaN(), 0.0f},
                                              {1e300, std::numeric_limits<float>::max()}};
    for (auto [ratio, width] : cases) {
        // One bar goes through all cases in turn. The 3.0 that follows widths of zero shows that
        // the full width is remembered and not read back from the current size.
        state.SetHPBar(ratio);
        EXPECT_FLOAT_EQ(hp.Size().x, width) << ratio;
        EXPECT_FLOAT_EQ(hp.Size().y, 0.1f);
    }
    state.SetMPBar(0.5);  // no mana bar: nothing to do
}

}  // namespace
}  // namespace Varnholt
