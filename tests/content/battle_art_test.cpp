// The shipped battle art as the player reads it: both animation tables load without a complaint, every
// sprite a frame names is in the library of every variation the charts use, the hero's swings chain from
// either sword direction, every ally strikes from drawn frames, every hero skill has the pose it names and
// every shot its picture in flight, and every farm map has its layers a screen wide.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/json_record.h"
#include "base/log_capture.h"
#include "base/random.h"
#include "base/zip_archive.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "engine/assets/asset_store.h"
#include "engine/core/time.h"
#include "engine/host/program_folder.h"

namespace Varnholt {
namespace {

// The row types hold just the chart columns these tests read. A member's name is the key it is
// read from, so it has to be spelled as in the chart.
struct MonsterRow {
    int MonsterID = 0;
    std::string MonsterResource;
    int MonsterResourceVariNum = 0;
};
// Lists the members for base::FromJson, which can't discover them from the struct alone; a new
// member must be added here as well.
BOOST_DESCRIBE_STRUCT(MonsterRow, (), (MonsterID, MonsterResource, MonsterResourceVariNum))

struct StageRow {
    int FarmStageID = 0;
    std::string ResMapKey;
    std::string ResMapName;
};
BOOST_DESCRIBE_STRUCT(StageRow, (), (FarmStageID, ResMapKey, ResMapName))

struct AllyRow {
    int AllyID = 0;
    std::string AllyAni;
    int AllyResVariNum = 0;
};
BOOST_DESCRIBE_STRUCT(AllyRow, (), (AllyID, AllyAni, AllyResVariNum))

struct EquipRow {
    int EquipID = 0;
    std::string ResName;
};
BOOST_DESCRIBE_STRUCT(EquipRow, (), (EquipID, ResName))

struct SkillRow {
    int SkillID = 0;
    std::string Actor;
    std::string SkillTrigger;
    std::string SkillAni;
    std::string SkillObj;
};
BOOST_DESCRIBE_STRUCT(SkillRow, (), (SkillID, Actor, SkillTrigger, SkillAni, SkillObj))

constexpr std::string_view kHero = "Morvaine";
// The swords lie in one package of their own, apart from the hero's numbered variations, so it is
// opened by this fixed path.
constexpr std::string_view kWeapons = "CharAnimationResources/Morvaine_Weapon";
constexpr std::string_view kPhantomSword = "Morvaine_Weapon_Costume_Phantom_00";

std::filesystem::path ContentRoot() {
    return engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests");
}

// Used on package names before they go to the store. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

template <class Row>
std::vector<Row> ChartRows(std::string_view chart) {
    // Each stage that can go wrong, opening the archive, reading the entry and parsing it, records
    // a failure with its error text and yields no rows. A caller's loop then does nothing, but the
    // test is already marked as failed.
    std::string error;
    auto archive = base::ZipArchive::Open(ContentRoot() / "chart.zip", &error);
    EXPECT_TRUE(archive) << error;
    if (!archive) return {};
    std::optional<std::string> text = archive->ReadText(std::string(chart) + ".json", &error);
    EXPECT_TRUE(text) << error;
    // Without text there is nothing to parse, so the result is an empty optional and value_or
    // below turns it into an empty list.
    auto rows = text ? base::FromJson<std::vector<Row>>(*text, chart, &error) : std::nullopt;
    EXPECT_TRUE(rows) << error;
    return rows.value_or(std::vector<Row>{});
}

// Both codes make a hit take effect; AniStartAndAction does so on the frame that also starts the
// animation. The checks below use this helper so that a one-frame strike counts too.
bool IsAction(AnimationAction code) {
    return code == AnimationAction::AniAction || code == AnimationAction::AniStartAndAction;
}

class BattleArtTest : public ::testing::Test {
protected:
    // Loads both tables anew for each test. A constructor can't use the ASSERT macros, which
    // return from the function, so a failed load is recorded and leaves a null pointer; tests that
    // need a table assert it first.
    BattleArtTest() {
        // Has to exist before the loads, since it gathers what they log.
        LogCapture log;
        animations = Load<AnimationTableAsset>();
        attacks = Load<AttackAnimationTableAsset>();
        // The streamed part is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }

    template <class Table>
    std::shared_ptr<Table> Load() {
        // The package, the asset name and the parser all come from the table type, so both tables
        // share this path. Each stage returns null on failure, with the store's or parser's own
        // error in the report.
        std::string error;
        engine::AssetPackage* package = store.Open(Lower(Table::kPackage), error);
        EXPECT_TRUE(package) << error;
        if (!package) return nullptr;
        engine::AssetBytes bytes = package->Bytes(Table::kAsset, error);
        EXPECT_TRUE(bytes) << error;
        if (!bytes) return nullptr;
        std::shared_ptr<Table> table = Table::Parse(Table::kAsset, *bytes, error);
        EXPECT_TRUE(table) << error;
        return table;
    }

    /// Every sprite name of a package's atlases.
    std::set<std::string> Sprites(std::string_view packageName) {
        // Merges the names of all the atlases, since a frame names a sprite without saying which
        // atlas holds it. A package that won't open gives an empty set, and an atlas that won't
        // load is skipped, both with a failure recorded; the function returns a value, so it can't
        // use ASSERT.
        std::set<std::string> names;
        std::string error;
        engine::AssetPackage* package = store.Open(Lower(packageName), error);
        if (!package) {
            ADD_FAILURE() << error;
            return names;
        }
        for (const std::string& atlasName : package->AtlasNames()) {
            std::shared_ptr<const engine::Atlas> atlas = package->GetAtlas(atlasName, error);
            if (!atlas) {
                ADD_FAILURE() << error;
                continue;
            }
            names.insert(atlas->SpriteNames().begin(), atlas->SpriteNames().end());
        }
        return names;
    }

    /// The variations the charts draw each resource key in: the hero in two, monsters as the chart says.
    std::map<std::string, std::set<int>> Variations() {
        // Several monsters may share a resource key or even a variation; the set folds them, so
        // each package is checked once.
        std::map<std::string, std::set<int>> variations{{std::string(kHero), {1, 2}}};
        for (const MonsterRow& row : ChartRows<MonsterRow>("Monster"))
            variations[row.MonsterResource].insert(row.MonsterResourceVariNum);
        return variations;
    }

    // Declared ahead of the tables and given its initialiser here, so the store is ready when the
    // constructor body calls Load.
    engine::AssetStore store{ContentRoot()};
    std::shared_ptr<AnimationTableAsset> animations;
    std::shared_ptr<AttackAnimationTableAsset> attacks;
};

// Walks key, variation, animation, frame and part, and gathers the misses instead of failing at
// each one, so a missing package gives one line with a count and the first name.
TEST_F(BattleArtTest, EveryFrameNamesASpriteOfEveryVariation) {
    ASSERT_TRUE(animations);
    // Loaded once, outside the loops, because the swords don't depend on key or variation.
    std::set<std::string> weapons = Sprites(kWeapons);
    std::vector<std::string> missing;
    for (const auto& [key, variations] : Variations()) {
        // A key the charts use but the table lacks counts as one miss, and its variations are
        // skipped.
        const SpriteAniGroupData* group = animations->GetGroup(key);
        if (!group) {
            missing.push_back(key + ": no animations");
            continue;
        }
        for (int variation : variations) {
            // Each variation has a package of its own, numbered in its path. A part's name may
            // hold {0}, which is filled with the same number before the lookup; fmt::runtime is
            // needed because the pattern comes from data. Weapon names are looked up as they
            // stand.
            std::set<std::string> sprites = Sprites(fmt::format("CharAnimationResources/{}/{}", key, variation));
            for (const SpriteAnimation& animation : group->SpriteAnimation_List)
                for (const AnimationActionData& frame : animation.ActionDatas)
                    for (const AnimationFrameData& part : frame.FrameDatas) {
                        // The player shows the equipped sword, not the name; the name is the default sword.
                        bool found = part.PartID == AnimationPart::Weapon
                                         ? weapons.contains(part.SpriteName)
                                         : sprites.contains(fmt::format(fmt::runtime(part.SpriteName), variation));
                        if (!found)
                            missing.push_back(
                                fmt::format("{}/{} {}: {}", key, variation, animation.AnimationID, part.SpriteName));
                    }
        }
    }
    // As in the constructor, front() runs just when there is something missing.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

// Checks the link between an animation's group and its frames: figures must have the four basic
// states, effects must sit in the None group, and what is meant to strike needs an action frame.
TEST_F(BattleArtTest, EveryFigureHasItsStatesAndEveryAttackItsActionFrame) {
    ASSERT_TRUE(animations);
    base::SeededRandom random(7);
    for (const auto& [key, variations] : Variations()) {
        for (CharacterState state :
             {CharacterState::Idle, CharacterState::Run, CharacterState::Hit, CharacterState::Dead})
            EXPECT_TRUE(animations->GetRandomStateAniData(key, state, random)) << key << " " << static_cast<int>(state);
        const SpriteAniGroupData* group = animations->GetGroup(key);
        // The group pointer is dereferenced below, so a missing one ends the test here.
        ASSERT_TRUE(group) << key;
        bool hasEffect = false;
        for (const SpriteAnimation& animation : group->SpriteAnimation_List) {
            // One action frame anywhere in the animation is enough.
            bool strikes = std::any_of(animation.ActionDatas.begin(), animation.ActionDatas.end(),
                                       [](const AnimationActionData& f) { return IsAction(f.ActionID); });
            // Relies on the effect parts standing at the end of the AnimationPart order, from
            // Effect1 upwards. An animation without frames or parts also counts as effect only,
            // since all_of is true for an empty range; in a state group it therefore fails the
            // comparison below.
            bool effectOnly =
                std::all_of(animation.ActionDatas.begin(), animation.ActionDatas.end(), [](const auto& f) {
                    return std::all_of(f.FrameDatas.begin(), f.FrameDatas.end(),
                                       [](const AnimationFrameData& p) { return p.PartID >= AnimationPart::Effect1; });
                });
            hasEffect = hasEffect || animation.AnimationGroup == CharacterState::None;
            // Effects play in no state, and figures never play a frame of effects alone.
            EXPECT_EQ(effectOnly, animation.AnimationGroup == CharacterState::None)
                << key << " " << animation.AnimationID;
            // A swing, a skill and a monster's attack take effect on an action frame; ready poses do not.
            bool swing = key == kHero && attacks && attacks->GetAttackAniData(animation.AnimationID) &&
                         attacks->GetAttackAniData(animation.AnimationID)->AniType == AttackAniType::Attack;
            // The hero's attack poses are told apart by the attack table, as his Attack group
            // holds ready poses as well as swings. Monsters have no such table, so each animation
            // of their Attack group has to strike.
            if (swing || (key != kHero && animation.AnimationGroup == CharacterState::Attack) ||
                (key == kHero && animation.AnimationGroup == CharacterState::Skill)) {
                EXPECT_TRUE(strikes) << key << " " << animation.AnimationID;
            }
        }
        // Monsters may do without effects; the requirement is the hero's.
        if (key == kHero) {
            EXPECT_TRUE(hasEffect) << "the hero has no effect animation";
        }
    }
}

// Two things make a chain: a pose exists for each kind from each sword direction, and each swing
// leaves the sword on the other side. A swing from Up ends at Down, where the lookup from Down
// must find the next one.
TEST_F(BattleArtTest, SwingsChainFromEitherSwordDirection) {
    ASSERT_TRUE(animations && attacks);
    base::SeededRandom random(3);
    for (AttackAniType kind : {AttackAniType::Rready, AttackAniType::AttackTurnReady, AttackAniType::Attack})
        for (AniDirectionPoint from : {AniDirectionPoint::Up, AniDirectionPoint::Down}) {
            // The lookup picks at random among the fitting entries, so one drawn entry per pair is
            // tested, the same on each run thanks to the seed.
            const AttackAniData* entry = attacks->GetAttackAniData(kind, from, random);
            ASSERT_TRUE(entry) << static_cast<int>(kind) << " from " << static_cast<int>(from);
            EXPECT_TRUE(animations->GetAniData(kHero, entry->AnimationID)) << entry->AnimationID;
        }
    // Looks at the full list, not just the entries drawn above. Ready poses are left out, since
    // they may keep the sword where it is.
    for (const AttackAniData& swing : attacks->AttackAniData_List)
        if (swing.AniType == AttackAniType::Attack) {
            EXPECT_NE(swing.StartDirection, swing.EndDirection) << swing.AnimationID << " ends where it started";
        }
}

// The box placed at the start of the skill needs one step to collect and one to answer. If the
// ready frame came sooner, the rush would begin without targets.
TEST_F(BattleArtTest, ADashGivesItsTargetsTwoPhysicsStepsBeforeItRushes) {
    ASSERT_TRUE(animations);
    const SpriteAnimation* dash = animations->GetAniData(kHero, "Skill_Dash");
    ASSERT_TRUE(dash);
    auto ready = std::find_if(dash->ActionDatas.begin(), dash->ActionDatas.end(), [](const AnimationActionData& f) {
        return f.ActionID == AnimationAction::AniActionReady;
    });
    // The iterator is used for the timing and as the start of the next search, so the test stops
    // if there is no ready frame.
    ASSERT_NE(ready, dash->ActionDatas.end());
    // Frames share the duration evenly, so the ready frame begins after its index times this. In a
    // dash of 0.7 s with seven frames, a ready frame at index 2 would begin at 0.2 s.
    double frameTime = dash->Duration / static_cast<double>(dash->ActionDatas.size());
    EXPECT_GE(static_cast<double>(ready - dash->ActionDatas.begin()) * frameTime, 2 * engine::Time::kFixedDeltaTime);
    // Searches from the ready frame on, so an action frame before it would not count.
    auto hit =
        std::find_if(ready, dash->ActionDatas.end(), [](const AnimationActionData& f) { return IsAction(f.ActionID); });
    EXPECT_NE(hit, dash->ActionDatas.end()) << "the dash never hits";
}

// Every ally of the chart stands, runs and strikes from drawn frames, and its library holds what its actor
// plays on its own: the shots of Falconry and Melz, LionLight's and Naiad's effects. Melz marks her targets
// on a ready frame, which needs two physics steps before her action frame to be answered.
TEST_F(BattleArtTest, EveryAllyStrikesFromDrawnFramesWithWhatItsActorPlays) {
    ASSERT_TRUE(animations);
    base::SeededRandom random(7);
    // The animations an actor asks for by name, outside the states checked below. An ally missing
    // from this map simply has no extra demand.
    const std::map<std::string, std::vector<std::string>> own = {{"Falconry", {"Projectile", "ProjectileHit"}},
                                                                 {"Melz", {"Projectile", "ProjectileHit"}},
                                                                 {"LionLight", {"Fx_Roar", "Fx_Afterimage"}},
                                                                 {"Naiad", {"Fx_WaveStart", "Fx_WaveEnd"}}};
    std::vector<AllyRow> allies = ChartRows<AllyRow>("Ally");
    // Pins the size of the chart; an empty list would otherwise pass the loop without a single
    // check.
    EXPECT_EQ(allies.size(), 10u);
    for (const AllyRow& ally : allies) {
        // Adds the ally's name to each failure reported within this turn of the loop.
        SCOPED_TRACE(ally.AllyAni);
        const SpriteAniGroupData* group = animations->GetGroup(ally.AllyAni);
        ASSERT_TRUE(group);
        for (CharacterState state : {CharacterState::Idle, CharacterState::Run, CharacterState::Attack})
            EXPECT_TRUE(animations->GetRandomStateAniData(ally.AllyAni, state, random)) << static_cast<int>(state);
        // An ally is drawn in one variation, so a single package covers all of its frames.
        std::set<std::string> sprites =
            Sprites(fmt::format("CharAnimationResources/{}/{}", ally.AllyAni, ally.AllyResVariNum));
        for (const SpriteAnimation& animation : group->SpriteAnimation_List) {
            for (const AnimationActionData& frame : animation.ActionDatas)
                for (const AnimationFrameData& part : frame.FrameDatas)
                    EXPECT_TRUE(sprites.contains(fmt::format(fmt::runtime(part.SpriteName), ally.AllyResVariNum)))
                        << animation.AnimationID << ": " << part.SpriteName;
            // Frames are checked for each animation, the action frame just for attacks.
            if (animation.AnimationGroup != CharacterState::Attack) continue;
            auto action = std::find_if(animation.ActionDatas.begin(), animation.ActionDatas.end(),
                                       [](const AnimationActionData& f) { return IsAction(f.ActionID); });
            EXPECT_NE(action, animation.ActionDatas.end()) << "the gate opens only at an action frame";
            // The search stops at the action frame, so getting action back means that no ready
            // frame comes before it.
            auto ready = std::find_if(animation.ActionDatas.begin(), action, [](const AnimationActionData& f) {
                return f.ActionID == AnimationAction::AniActionReady;
            });
            // These two are held to a ready frame, and the frames from it to the action frame must
            // last at least two fixed steps, or the hit would come before the marked targets are
            // known.
            if (ally.AllyAni == "Melz" || ally.AllyAni == "Aleck") {
                ASSERT_NE(ready, action) << "no ready frame before the action frame";
                const double frameTime = animation.Duration / static_cast<double>(animation.ActionDatas.size());
                EXPECT_GE(static_cast<double>(action - ready) * frameTime, 2 * engine::Time::kFixedDeltaTime);
            }
        }
        if (auto wanted = own.find(ally.AllyAni); wanted != own.end()) {
            for (const std::string& id : wanted->second) EXPECT_TRUE(animations->GetAniData(ally.AllyAni, id)) << id;
        }
    }
}

// The Equip chart also lists pieces that are not swords; the prefix of the resource name picks out
// those whose picture must be in the weapon package. The phantom sword is checked by its fixed
// name.
TEST_F(BattleArtTest, EverySwordAndThePhantomsHaveAPicture) {
    std::set<std::string> weapons = Sprites(kWeapons);
    EXPECT_TRUE(weapons.contains(std::string(kPhantomSword)));
    for (const EquipRow& row : ChartRows<EquipRow>("Equip"))
        if (row.ResName.starts_with("Morvaine_Weapon_")) {
            EXPECT_TRUE(weapons.contains(row.ResName)) << row.EquipID;
        }
}

TEST_F(BattleArtTest, EveryFarmAndDungeonMapHasFourLayersAScreenWide) {
    // The farm's maps by the stage chart, then the four the dungeon modes ask for.
    std::vector<std::pair<std::string, std::string>> maps;
    // Stages share maps, so a key is taken at its first stage and later rows with the same key are
    // skipped.
    std::set<std::string> seen;
    for (const StageRow& row : ChartRows<StageRow>("FarmStage"))
        if (seen.insert(row.ResMapKey).second) maps.emplace_back(row.ResMapKey, row.ResMapName);
    // Counted before the dungeon maps join, so the five are the farm's own; a chart that failed to
    // load would show up here too.
    EXPECT_EQ(maps.size(), 5u);
    maps.insert(maps.end(), {{"Map_Forest", "Map_Forest_Dark_1"},
                             {"Map_Coast", "Map_Coast_Cloudy_1"},
                             {"Map_Dungeon", "Map_Dungeon_RedKnight"},
                             {"Map_Dungeon", "Map_Dungeon_Well"}});
    // Map_Dungeon comes up twice with different map names: one package can hold several maps, told
    // apart by the names of their sprites.
    for (const auto& [key, mapName] : maps) {
        std::string error;
        engine::AssetPackage* package = store.Open(Lower("MapResources/" + key), error);
        ASSERT_TRUE(package) << error;
        // Counted over all atlases of the package, as a map's layers need not share one.
        int layers = 0;
        for (const std::string& atlasName : package->AtlasNames()) {
            std::shared_ptr<const engine::Atlas> atlas = package->GetAtlas(atlasName, error);
            ASSERT_TRUE(atlas) << error;
            for (const std::string& name : atlas->SpriteNames()) {
                // The added underscore ends the map's name, so Map_Coast_Cloudy_1 does not pick up
                // sprites of a Map_Coast_Cloudy_10.
                if (!name.starts_with(mapName + "_")) continue;
                const engine::Sprite* sprite = atlas->Find(name);
                ASSERT_TRUE(sprite);
                // One repeat of a layer is the battle view's width, 8.533 world units.
                EXPECT_NEAR(sprite->WorldSize().x, 8.5333f, 0.001f) << name;
                ++layers;
            }
        }
        // A prefix that matched nothing would skip the width check unnoticed; the count prevents
        // that.
        EXPECT_GE(layers, 4) << mapName;
    }
}

}  // namespace
}  // namespace Varnholt

namespace Varnholt {
namespace {

// The kinds are looked up as animation names of a shared group, so a kind without an icon fails by
// name.
TEST_F(BattleArtTest, EveryCrowdControlKindHasALoopingIconOfDrawnFrames) {
    ASSERT_TRUE(animations);
    const std::set<std::string> sprites = Sprites("CharAnimationResources/Status Effects/1");
    for (const char* kind :
         {"Invincible", "Cleansing", "Stun", "Silence", "Blind", "Snare", "Slow", "Knockback", "Fling", "DOT", "HOT"}) {
        const SpriteAnimation* icon = animations->GetAniData("Status Effects", kind);
        ASSERT_TRUE(icon) << kind;
        EXPECT_TRUE(icon->Loop) << kind;
        // A loop of a single frame would stand still.
        EXPECT_GE(icon->ActionDatas.size(), 2u) << kind;
        for (const AnimationActionData& frame : icon->ActionDatas) {
            // Asserted because front() on an empty list is undefined.
            ASSERT_FALSE(frame.FrameDatas.empty()) << kind;
            const AnimationFrameData& body = frame.FrameDatas.front();
            EXPECT_EQ(body.PartID, AnimationPart::Body) << kind;
            std::string name = body.SpriteName;
            // Fills the placeholder with 1, the variation of the package loaded above. A name
            // without {0} makes find return npos, and replace then throws, which fails the test.
            name.replace(name.find("{0}"), 3, "1");
            EXPECT_TRUE(sprites.contains(name)) << name;
        }
    }
    EXPECT_FALSE(animations->GetAniData("Status Effects", "None")) << "no crowd control, no icon";
}

// Follows each cast skill of the hero from its chart row to its pose, and from there to its
// projectile if the row names one. The pose has to be in the Skill group, while the projectile is
// an effect and belongs to None.
TEST_F(BattleArtTest, EveryHeroSkillPlaysThePoseItNamesAndEveryShotFliesAsADrawnLoop) {
    ASSERT_TRUE(animations);
    int skills = 0, shots = 0;
    for (const SkillRow& row : ChartRows<SkillRow>("Skill")) {
        // The basic swing picks its poses from the attack table, and a passive skill is never cast.
        if (row.Actor != "Knight" || row.SkillAni == "Attack" || row.SkillTrigger == "Passive") continue;
        ++skills;
        // A skill with no pose of its own would leave the knight swinging while its effect came unseen.
        const SpriteAnimation* pose = animations->GetAniData(kHero, row.SkillAni);
        // Stops the test on a missing pose, because the next line reads through the pointer.
        ASSERT_TRUE(pose) << row.SkillID << " " << row.SkillAni;
        EXPECT_EQ(pose->AnimationGroup, CharacterState::Skill) << row.SkillID;
        // An empty cell and the word None both mean that the skill throws nothing.
        if (row.SkillObj.empty() || row.SkillObj == "None") continue;
        ++shots;
        // Without its animation a projectile flew and struck unseen.
        const SpriteAnimation* flight = animations->GetAniData(kHero, row.SkillObj);
        ASSERT_TRUE(flight) << row.SkillID << " " << row.SkillObj;
        EXPECT_EQ(flight->AnimationGroup, CharacterState::None) << row.SkillObj;
        // A flight lasts as long as range and targets allow, not as long as the animation, so the
        // picture has to repeat.
        EXPECT_TRUE(flight->Loop) << row.SkillObj;
        EXPECT_FALSE(flight->ActionDatas.empty()) << row.SkillObj;
        // The x offset must be positive, which puts the picture in front of the hero; with y at 0
        // it is neither above nor below the box that does the hitting.
        EXPECT_GT(flight->ReTouchWorldPos.x, 0) << row.SkillObj << " starts ahead of the hero";
        EXPECT_EQ(flight->ReTouchWorldPos.y, 0) << row.SkillObj << " flies level with its hit box";
    }
    // Fixed totals guard the filter above: a renamed actor or trigger in the chart would drop rows
    // from the loop without failing any check inside it.
    EXPECT_EQ(skills, 23) << "every hero skill but the passive one";
    EXPECT_EQ(shots, 2);
}

}  // namespace
}  // namespace Varnholt
