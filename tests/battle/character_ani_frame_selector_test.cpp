// The frame player's rules: one frame at most a step on scaled time at the figure's speed, frame 0
// within the request, the end reported on every later step, loops drawn afresh, the hero's ready
// pose and swing chained by sword direction, the fallbacks, and a callback's new request winning.

#include <gtest/gtest.h>

#include "figure_fixture.h"

namespace Varnholt {
namespace {

using namespace testing;
using A = AnimationAction;
using S = CharacterState;
using Codes = std::vector<AnimationAction>;

TEST(CharacterAniFrameSelector, StepsOneFrameADueTimeAtTheFiguresSpeed) {
    // 4 frames in 0.5 s: 0.125 s, exactly 8 steps of 1/64 s, a frame at speed 1.
    struct Case {
        // The figure's speed divides the frame time: 8 steps at full speed become 16 at half
        // speed, and speed 0 stops the animation after its first frame.
        float speed;
        int stepsPerFrame;  // 0: frozen after frame 0
    };
    for (const Case c : {Case{1.0f, 8}, Case{0.5f, 16}, Case{0.0f, 0}}) {
        // The last list gives one code per frame: frame 0 has none of its own and frame 1 carries
        // AniAction. AniStart and AniEnd are not listed; the player adds them itself.
        FigureRig rig(ActorType::Monster, "Slime", {Anim(S::Run, "Run", 4, 0.5f, false, {A::None, A::AniAction})});
        rig.figure->SetSpeed(c.speed);
        EXPECT_EQ(rig.Play(S::Run), (Codes{A::AniStart})) << "frame 0 and its code within the request";
        EXPECT_EQ(rig.ShownFrame(), 0);
        std::vector<std::pair<int, Codes>> seen;  // step, codes
        std::vector<int> frameAt;
        int last = 0;
        // 80 steps are enough for the slowest moving case, which ends at step 4 x 16 = 64, and
        // leave room to see the end repeated.
        for (int step = 1; step <= 80; ++step) {
            Codes codes = rig.Step();
            if (rig.ShownFrame() != last) frameAt.push_back(step), last = rig.ShownFrame();
            if (!codes.empty()) seen.emplace_back(step, codes);
        }
        SCOPED_TRACE(c.speed);
        if (c.stepsPerFrame == 0) {
            // At speed 0 no frame change, no code and no end may appear, and the checks below
            // would have nothing to index.
            EXPECT_TRUE(frameAt.empty());
            EXPECT_TRUE(seen.empty());
            continue;
        }
        const int n = c.stepsPerFrame;
        // Three changes for four frames, because frame 0 was already shown by the request.
        EXPECT_EQ(frameAt, (std::vector<int>{n, 2 * n, 3 * n}));
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0], (std::pair<int, Codes>{n, {A::AniAction}}));
        // From the end on, every step reports it again.
        ASSERT_EQ(seen[1].first, 4 * n);
        // Entry 0 is the action code. Entry 1 is the end at step 4n, once the last frame has had
        // its full time, and each later entry must come exactly one step after the one before: 32,
        // 33, 34 and so on at speed 1.
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].first, 4 * n + static_cast<int>(i) - 1);
            EXPECT_EQ(seen[i].second, (Codes{A::AniEnd}));
        }
    }
}

TEST(CharacterAniFrameSelector, ASlowFrameDropsTheTimePastItsDueMoment) {
    FigureRig rig(ActorType::Monster, "Slime", {Anim(S::Run, "Run", 4, 0.5f)});
    rig.Play(S::Run);
    // A third of a second holds more than two frame times of 0.125 s, yet the picture moves on by
    // one. The rest is dropped, so frame 1 then gets its whole 8 steps: after 7 it still stands,
    // and the eighth brings frame 2.
    rig.app.Frame(1.0 / 3.0);  // a long frame: one frame advances, not three
    EXPECT_EQ(rig.ShownFrame(), 1);
    for (int i = 0; i < 7; ++i) rig.Step();
    EXPECT_EQ(rig.ShownFrame(), 1);
    rig.Step();
    EXPECT_EQ(rig.ShownFrame(), 2);
}

TEST(CharacterAniFrameSelector, ALoopEndsAndStartsAFreshPickInTheSameStep) {
    FigureRig rig(ActorType::Monster, "Slime",
                  {Anim(S::Idle, "IdleA", 2, 0.25f, true), Anim(S::Idle, "IdleB", 2, 0.25f, true)});
    rig.Play(S::Idle);
    std::set<std::string> picks{rig.Playing()};
    for (int loop = 0; loop < 12; ++loop) {
        // Two frames of 8 steps make a loop of 16. The first 15 are silent, and the sixteenth
        // reports the end and the new start together, so no step passes without an animation.
        for (int i = 0; i < 15; ++i) EXPECT_TRUE(rig.Step().empty());
        EXPECT_EQ(rig.Step(), (Codes{A::AniEnd, A::AniStart}));
        EXPECT_EQ(rig.ShownFrame(), 0);
        picks.insert(rig.Playing());
    }
    // The first request and twelve loops make thirteen draws, among which both idles must turn up.
    EXPECT_EQ(picks.size(), 2u) << "each loop draws among the state's animations";
}

// Each row holds the kind, the sword's direction at the start, its direction at the end, and the
// animation's id. Ready poses keep the direction and swings reverse it, which is what makes
// successive attacks alternate.
std::vector<AttackAniData> Swings() {
    using T = AttackAniType;
    using D = AniDirectionPoint;
    return {{T::Rready, D::Up, D::Up, "Ready_Up"},         {T::Rready, D::Down, D::Down, "Ready_Down"},
            {T::AttackTurnReady, D::Up, D::Up, "Turn_Up"}, {T::AttackTurnReady, D::Down, D::Down, "Turn_Down"},
            {T::Attack, D::Up, D::Down, "Attack_UpDown"},  {T::Attack, D::Down, D::Up, "Attack_DownUp"}};
}

// Every animation has two frames of 8 steps, so a ready pose or a swing takes 16. The ready poses
// carry no codes; a swing strikes on frame 1, while the skill has its action on frame 0.
std::vector<SpriteAnimation> HeroAnimations() {
    std::vector<SpriteAnimation> list;
    for (const char* id : {"Ready_Up", "Ready_Down", "Turn_Up", "Turn_Down"})
        list.push_back(Anim(S::Attack, id, 2, 0.25f));
    list.push_back(Anim(S::Attack, "Attack_UpDown", 2, 0.25f, false, {A::None, A::AniAction}));
    list.push_back(Anim(S::Attack, "Attack_DownUp", 2, 0.25f, false, {A::None, A::AniAction}));
    list.push_back(Anim(S::Skill, "Skill_Slash", 2, 0.25f, false, {A::AniAction}));
    list.push_back(Anim(S::Idle, "Idle", 2, 0.25f, true));
    return list;
}

/// Steps until the player reports an end; the codes of every step on the way, joined.
Codes RunToEnd(FigureRig& rig) {
    Codes all;
    // The limit keeps a player that reports no end from hanging the test.
    for (int i = 0; i < 200; ++i) {
        Codes step = rig.Step();
        all.insert(all.end(), step.begin(), step.end());
        // Looks at the last code of the step. A looping animation would not stop this, since its
        // end is followed by a new start in the same step.
        if (!step.empty() && step.back() == A::AniEnd) break;
    }
    return all;
}

TEST(CharacterAniFrameSelector, AHeroAttackIsAReadyPoseThenASwingWithOneEnd) {
    FigureRig rig(ActorType::Knight, "Morvaine", HeroAnimations(), Swings());
    // Must be set before the request, which picks the turning ready pose in place of the plain
    // one. A fresh figure holds its sword up, hence Turn_Up.
    rig.figure->SetTurnAttack(true);
    EXPECT_EQ(rig.Play(S::Attack), (Codes{A::AniStart}));
    EXPECT_EQ(rig.Playing(), "Turn_Up");
    EXPECT_EQ(rig.player->FrameSeleter()->CurrAttackAniType(), AttackAniType::AttackTurnReady);

    for (int i = 0; i < 8; ++i) rig.Step();  // frame 1 of the ready pose
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(rig.Step().empty());
    // The sixteenth step ends the ready pose and selects the swing, but draws nothing of it yet.
    // The end is kept back so that whoever waits for AniEnd sees the attack as one animation.
    EXPECT_TRUE(rig.Step().empty()) << "the ready pose's end is not reported";
    EXPECT_EQ(rig.Playing(), "Attack_UpDown");
    EXPECT_EQ(rig.Step(), (Codes{A::AniStart})) << "the swing's frame 0 comes at the next step";
    EXPECT_EQ(RunToEnd(rig), (Codes{A::AniAction, A::AniEnd}));
    // The attack kind is cleared when the swing ends, while the end itself goes on being reported
    // at every step.
    EXPECT_EQ(rig.player->FrameSeleter()->CurrAttackAniType(), AttackAniType::None);
    EXPECT_EQ(rig.Step(), (Codes{A::AniEnd}));
}

TEST(CharacterAniFrameSelector, SwingsStartWhereTheLastEndedAndASkillResetsToUp) {
    FigureRig rig(ActorType::Knight, "Morvaine", HeroAnimations(), Swings());
    std::vector<std::string> swings;
    auto attack = [&] {
        rig.Play(S::Attack);
        std::string ready = rig.Playing();
        // Sixteen steps finish the ready pose and one more draws the swing's frame 0. The ready
        // pose's name has to be read before them, because Playing then names the swing.
        for (int i = 0; i < 17; ++i) rig.Step();
        swings.push_back(ready + ">" + rig.Playing());
        RunToEnd(rig);
    };
    attack();
    attack();
    attack();
    // The third swing ended with the sword down, so without the skill's reset the fourth attack
    // would be Ready_Down>Attack_DownUp.
    rig.Play(S::Skill, "Skill_Slash");
    EXPECT_EQ(rig.player->FrameSeleter()->EndDirectionPoint(), AniDirectionPoint::Up);
    attack();
    EXPECT_EQ(swings, (std::vector<std::string>{"Ready_Up>Attack_UpDown", "Ready_Down>Attack_DownUp",
                                                "Ready_Up>Attack_UpDown", "Ready_Up>Attack_UpDown"}));
}

TEST(CharacterAniFrameSelector, UnknownSkillsFallBackByFigureKind) {
    FigureRig hero(ActorType::Knight, "Morvaine", HeroAnimations(), Swings());
    hero.Play(S::Skill, "Skill_Nothing");
    // The hero's state changes as well: after the fallback he counts as attacking, not as using a
    // skill.
    EXPECT_EQ(hero.player->FrameSeleter()->CurrentAniState(), S::Attack) << "the hero swings instead";
    EXPECT_EQ(hero.Playing(), "Ready_Up");

    FigureRig slime(ActorType::Monster, "Slime", {Anim(S::Skill, "Spit", 2, 0.25f), Anim(S::Idle, "Idle", 2, 0.25f)});
    slime.Play(S::Skill, "Whatever");
    EXPECT_EQ(slime.Playing(), "Spit") << "an ordinary figure draws among its state's animations, id or not";
}

TEST(CharacterAniFrameSelector, NoAnimationReportsNothingAndKeepsTheLastFrame) {
    FigureRig rig(ActorType::Monster, "Slime", {Anim(S::Run, "Run", 4, 0.5f)});
    rig.Play(S::Run);
    for (int i = 0; i < 8; ++i) rig.Step();
    ASSERT_EQ(rig.ShownFrame(), 1);
    EXPECT_TRUE(rig.Play(S::Dead).empty());
    // The run had 24 steps left when Dead was requested. 40 silent steps on the same frame show
    // that the old animation is abandoned, neither carried on nor ended later.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(rig.Step().empty());
    EXPECT_EQ(rig.ShownFrame(), 1);
}

TEST(CharacterAniFrameSelector, ACallbacksNewRequestEndsTheOuterStep) {
    // The figure answers the loop's end by starting to run: the loop must not draw another idle over it.
    FigureRig rig(ActorType::Monster, "Slime", {Anim(S::Idle, "Idle", 2, 0.25f, true), Anim(S::Run, "Run", 4, 0.5f)});
    rig.Play(S::Idle);
    // Set after the first request, so the handler sees nothing until the loop ends. PlayAnimation
    // then runs inside the step that is still reporting that end.
    rig.onCode = [&](AnimationAction code) {
        if (code == A::AniEnd) rig.player->PlayAnimation(S::Run);
    };
    for (int i = 0; i < 15; ++i) rig.Step();
    // The one AniStart belongs to the run. Had the loop gone on after the callback, a second start
    // would follow and Idle would be playing.
    EXPECT_EQ(rig.Step(), (Codes{A::AniEnd, A::AniStart}));
    EXPECT_EQ(rig.Playing(), "Run");
    // Frame 0 was drawn once, by the nested request; a value of 2 would mean that the outer step
    // had advanced it again.
    EXPECT_EQ(rig.player->FrameSeleter()->NextFrame(), 1);

    // A request made from a frame's start code is shown once, and the old frame is not drawn over it.
    FigureRig other(ActorType::Monster, "Slime", {Anim(S::Hit, "Hit", 2, 0.25f), Anim(S::Dead, "Dead", 3, 0.5f)});
    other.onCode = [&](AnimationAction code) {
        // The state check is needed because the start of Dead comes back through this same
        // handler; without it each start would request another.
        if (code == A::AniStart && other.player->FrameSeleter()->CurrentAniState() == S::Hit)
            other.player->PlayAnimation(S::Dead);
    };
    // The first start is that of Hit, the second that of Dead, requested from within it.
    EXPECT_EQ(other.Play(S::Hit), (Codes{A::AniStart, A::AniStart}));
    EXPECT_EQ(other.Playing(), "Dead");
    EXPECT_EQ(other.player->FrameSeleter()->NextFrame(), 1);
    // Three frames in 0.5 s take 10.67 steps each, so frame 1 appears at the eleventh step.
    for (int i = 0; i < 11; ++i) other.Step();
    EXPECT_EQ(other.ShownFrame(), 1) << "the dead animation keeps its own timing";
}

TEST(CharacterAniController, MovesTheRootByTheFrameMirroredWhenFacingLeft) {
    SpriteAnimation dash = Anim(S::Run, "Dash", 2, 0.25f);
    // A frame's shift is added to where the figure stands, with x negated when it faces left.
    // Requesting the animation again draws frame 0 again and adds another -0.5, hence -1.
    dash.ActionDatas[0].CharWorldPosition = {0.5f, 0.0f, 0.0f};
    FigureRig rig(ActorType::Monster, "Slime", {dash});
    rig.figure->ChangeCharacterLookAtDirection(StageGenerateDirections::Left);
    rig.Play(S::Run);
    EXPECT_FLOAT_EQ(rig.figure->WorldPosition().x, -0.5f);
    rig.Play(S::Run);
    EXPECT_FLOAT_EQ(rig.figure->WorldPosition().x, -1.0f);
}

TEST(CharacterAniController, TheSkillDoubleContinuesFromTheSameFrame) {
    FigureRig hero(ActorType::Knight, "Morvaine", HeroAnimations(), Swings());
    hero.Play(S::Attack);
    // Stops just after the swing's frame 0, past the ready pose, so the copy has to carry the
    // attack kind and the next frame as well as the animation.
    for (int i = 0; i < 17; ++i) hero.Step();
    FigureRig twin(ActorType::Knight, "Morvaine", HeroAnimations(), Swings());
    // The twin has played nothing of its own, so whatever it shows from here on came from the
    // hero.
    twin.player->CapyCharacterAniController(*hero.player);
    EXPECT_EQ(twin.Playing(), hero.Playing());
    EXPECT_EQ(twin.player->FrameSeleter()->NextFrame(), hero.player->FrameSeleter()->NextFrame());
    EXPECT_EQ(twin.player->FrameSeleter()->CurrAttackAniType(), AttackAniType::Attack);
}

}  // namespace
}  // namespace Varnholt
