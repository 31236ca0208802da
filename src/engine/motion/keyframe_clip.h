#pragma once
// An animation clip: tracks that drive properties of objects below the player's object, a length,
// a loop flag and named events. Clips are data, read from a small JSON description.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/curve.h"

namespace engine {

/// The property a track drives. Position, rotation (Euler degrees) and scale are local.
enum class ClipProperty : std::uint8_t { Position, Rotation, Scale, Colour, Sprite, Active };

/// A key of a stepped track: sprite names and the active flag change at key times, never blend.
struct ClipStepKey {
    float time = 0.0f;
    std::string sprite;
    bool active = true;
};

struct ClipTrack {
    std::string path;  ///< object path below the player's object; empty for the object itself
    ClipProperty property = ClipProperty::Position;
    /// One curve a component (x, y, z or r, g, b, a); an empty curve leaves that component alone.
    std::array<Curve, 4> curves;
    std::vector<ClipStepKey> steps;  ///< Sprite and Active tracks, in time order
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

class KeyframeClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipTrack> tracks;

    /// Adds an event, keeping events in time order (equal times in the order added).
    void AddEvent(float time, std::string_view eventName);
    const std::vector<ClipEvent>& Events() const { return m_events; }

    /// Reads a clip; on failure returns null and sets `error` to a line that names `source`.
    static std::shared_ptr<KeyframeClip> FromJson(std::string_view text, std::string_view source, std::string& error);

private:
    std::vector<ClipEvent> m_events;
};

}  // namespace engine
