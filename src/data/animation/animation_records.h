#pragma once
// The records of the frame animation tables: the codes a frame reports, the sprite parts a frame places,
// and the frames, animations and groups themselves, as the table assets store them.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

/// What a battle figure is doing; every animation belongs to exactly one state.
enum class CharacterState : std::uint8_t { None = 0, Idle = 1, Run = 2, Attack = 3, Hit = 4, Dead = 5, Skill = 6 };
BOOST_DESCRIBE_ENUM(CharacterState, None, Idle, Run, Attack, Hit, Dead, Skill)

/// The sprite part slots of a figure; `Max` is their count, never a part.
enum class AnimationPart : std::uint8_t {
    Body = 0,
    Hand = 1,
    Weapon = 2,
    Effect1 = 3,
    Effect2 = 4,
    Effect3 = 5,
    LinearDodge1 = 6,
    LinearDodge2 = 7,
    LinearDodge3 = 8,
    Max = 9
};
BOOST_DESCRIBE_ENUM(AnimationPart, Body, Hand, Weapon, Effect1, Effect2, Effect3, LinearDodge1, LinearDodge2,
                    LinearDodge3, Max)

/// The code a frame reports to its figure when it is shown.
enum class AnimationAction : std::uint8_t {
    None = 0,
    AniStart = 1,
    AniStartAndAction = 2,
    AniAction = 3,
    AniEnd = 4,
    AniActionReady = 5
};
BOOST_DESCRIBE_ENUM(AnimationAction, None, AniStart, AniStartAndAction, AniAction, AniEnd, AniActionReady)

/// Three floats, as positions, angles and scales are stored.
struct AniVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(AniVector3, (), (x, y, z))

/// One sprite part in one frame. The direct sprite and particle references of the authoring tools are
/// not stored: the player finds both by name.
struct AnimationFrameData {
    AnimationPart PartID = AnimationPart::Body;
    std::int32_t OrderInLayer = 0;
    AniVector3 LocalPosition;
    /// Euler angles in degrees.
    AniVector3 LocalRotation;
    AniVector3 LocalScale{1, 1, 1};
    /// The sprite's name with its variation number written as "{0}", so one animation serves every
    /// colour variation of a figure.
    std::string SpriteName;
    std::string SpriteBundleTag;
    /// The particle template to start when the frame shows; empty for none.
    std::string ParticleName;
    std::string ParticleBundleTag;
    /// True leaves the particle in the world where it started; false lets it move with the part.
    bool ParticleWorldView = false;
};
BOOST_DESCRIBE_STRUCT(AnimationFrameData, (),
                      (PartID, OrderInLayer, LocalPosition, LocalRotation, LocalScale, SpriteName, SpriteBundleTag,
                       ParticleName, ParticleBundleTag, ParticleWorldView))

/// One frame: the parts it shows, the code it reports and how far it moves the figure.
struct AnimationActionData {
    AnimationAction ActionID = AnimationAction::None;
    std::vector<AnimationFrameData> FrameDatas;
    /// Added to the figure's position each time the frame shows (x mirrored when it faces left).
    AniVector3 CharWorldPosition;
    /// Kept with the frame; playback does not read it.
    AniVector3 CharWorldRotation;
};
BOOST_DESCRIBE_STRUCT(AnimationActionData, (), (ActionID, FrameDatas, CharWorldPosition, CharWorldRotation))

/// One animation: its frames in play order, all of equal length.
struct SpriteAnimation {
    CharacterState AnimationGroup = CharacterState::None;
    /// Unique within its group.
    std::string AnimationID;
    /// Seconds for the whole animation.
    float Duration = 0;
    bool Loop = false;
    /// Offset of an effect or projectile that plays this animation (x mirrored when it faces left).
    AniVector3 ReTouchWorldPos;
    std::vector<AnimationActionData> ActionDatas;
};
BOOST_DESCRIBE_STRUCT(SpriteAnimation, (), (AnimationGroup, AnimationID, Duration, Loop, ReTouchWorldPos, ActionDatas))

/// The lookups built over a list of animations when a table loads: the ids of each state in list order,
/// and each id's position in the list.
struct SpriteAnimationIndex {
    std::map<CharacterState, std::vector<std::string>> SpriteAnimationID_Dic;
    std::map<std::string, std::size_t, std::less<>> SpriteAnimation_Dic;
};

/// The order in which the authoring tools sort animation ids: letters compared regardless of case first,
/// then lower case before upper case, as a reader expects a list of names to read.
bool AnimationIdLess(std::string_view left, std::string_view right);

/// The animations of one resource key: one character or effect family.
struct SpriteAniGroupData {
    /// The same key names the figure's sprite libraries.
    std::string AniResourceKey;
    std::vector<SpriteAnimation> SpriteAnimation_List;
    /// Built on load; not stored.
    SpriteAnimationIndex index;
};
BOOST_DESCRIBE_STRUCT(SpriteAniGroupData, (), (AniResourceKey, SpriteAnimation_List))

}  // namespace Varnholt
