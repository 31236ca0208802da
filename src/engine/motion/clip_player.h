#pragma once
// Plays keyframe clips on the objects below its own object, on scaled game time, and reports the
// clip's named events in time order: each exactly once per pass, whatever the frame boundaries.

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/motion/keyframe_clip.h"

namespace engine {

class AnimatedLook;

class ClipPlayer : public Component {
public:
    /// Makes a clip playable by its name.
    void AddClip(std::shared_ptr<const KeyframeClip> clip);
    const KeyframeClip* FindClip(std::string_view name) const;
    /// The first clip it was given, which a cutscene plays when it starts; null when it has none.
    const KeyframeClip* DefaultClip() const { return m_clips.empty() ? nullptr : m_clips.front().get(); }

    /// Starts a clip from its beginning; an event at time 0 is raised on the next step. `loop` plays
    /// it once (false) or over and over (true) whatever the clip says. False (and logged) when no clip
    /// has that name.
    bool Play(std::string_view name, std::optional<bool> loop = {});
    /// Plays `name` once the current clip ends (a looping clip never does); a new Play forgets it.
    void Queue(std::string_view name);
    /// Stops where it is; the pose stays.
    void Stop();
    /// Jumps to a time of the current clip and shows it; no event between is raised.
    void Seek(float time);
    /// Puts every object a clip has touched back as it was when first touched.
    void ResetToSetupPose();

    /// Playback rate; 0 holds, negative values are taken as 0.
    void SetSpeed(float speed);
    float Speed() const { return m_speed; }
    bool IsPlaying() const { return m_playing; }
    /// Whether the current clip wraps at its end: its own flag unless Play said otherwise.
    bool IsLooping() const { return m_looping; }
    float Time() const { return m_time; }
    const KeyframeClip* Current() const { return m_current.get(); }

    /// Advances by `seconds` of clip time before the speed is applied; the frame step calls it.
    void Advance(double seconds);

    /// The clip's events, with their names.
    Event<std::string_view> onEvent;
    /// Raised when a clip that does not loop reaches its end.
    Event<> onFinished;

    void Update() override;

private:
    struct Binding {
        Ref<GameObject> object;
        AnimatedLook* look = nullptr;  ///< a component of `object`, looked up when bound
    };
    struct SetupPose {
        Ref<GameObject> object;
        glm::vec3 position, rotation, scale;
        bool active;
    };
    void Bind();
    void Apply(float time);
    void RaiseEvents(float from, float to, bool inclusiveFrom);
    void Remember(GameObject& object);

    std::vector<std::shared_ptr<const KeyframeClip>> m_clips;
    std::shared_ptr<const KeyframeClip> m_current;
    std::string m_queued;
    std::vector<Binding> m_bindings;  ///< one a track of the current clip
    std::vector<SetupPose> m_setup;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    bool m_playing = false;
    bool m_looping = false;
    bool m_fresh = false;  ///< the next step also raises events at the current time
    BOOST_DESCRIBE_CLASS(ClipPlayer, (), (), (), (m_clips, m_speed))
};

}  // namespace engine
