// Clip playback: the pose at a time, and events raised over each stretch of time exactly once.

#include "engine/motion/clip_player.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/motion/animated_look.h"
#include "engine/motion/keyframe_clip_field.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Steps a clip through time, poses the objects it drives and raises its events. Play picks a clip,
// Bind ties its tracks to objects, and Apply shows time 0; after that Update feeds Advance, which
// moves m_time, applies the pose and calls RaiseEvents for the stretch just crossed. m_bindings
// runs parallel to the clip's tracks, so Bind has to come before Apply. m_fresh tells whether the
// next stretch includes its own start. Event handlers may play, stop or destroy during a step, so
// Advance checks for that after raising events and leaves the new state alone.
VARNHOLT_COMPONENT(ClipPlayer);

namespace {

// More passes than this in one step means a tiny clip on a huge step; the rest are skipped.
constexpr int kMaxPassesPerStep = 1000;

// The last step at or before `time`, or null before the first one, in which case Apply leaves the
// property as it is. The early break relies on steps being in time order.
const ClipStepKey* StepAt(const std::vector<ClipStepKey>& steps, float time) {
    const ClipStepKey* found = nullptr;
    for (const ClipStepKey& step : steps) {
        if (step.time > time) break;
        found = &step;
    }
    return found;
}

}  // namespace

void ClipPlayer::AddClip(std::shared_ptr<const KeyframeClip> clip) {
    if (!clip) return;
    for (auto& existing : m_clips)
        if (existing->name == clip->name) {
            // Replacing in place keeps the clip's position, so DefaultClip still gives the same
            // name. If the old clip is playing, m_current keeps it alive and it plays on until the
            // next Play.
            existing = std::move(clip);
            return;
        }
    m_clips.push_back(std::move(clip));
}

const KeyframeClip* ClipPlayer::FindClip(std::string_view name) const {
    for (const auto& clip : m_clips)
        if (clip->name == name) return clip.get();
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name, std::optional<bool> loop) {
    std::shared_ptr<const KeyframeClip> found;
    for (const auto& clip : m_clips)
        if (clip->name == name) found = clip;
    // Nothing has been changed yet, so an unknown name leaves the current clip playing and the
    // queue intact.
    if (!found) {
        base::Error("{} has no clip named \"{}\"", Owner().Path(), name);
        return false;
    }
    m_looping = loop.value_or(found->loop);
    m_current = std::move(found);
    m_queued.clear();
    // Must run before Apply: it fills the bindings Apply uses and records setup poses while the
    // objects are still untouched by this clip.
    Bind();
    m_time = 0.0f;
    m_playing = true;
    m_fresh = true;
    Apply(0.0f);
    return true;
}

void ClipPlayer::Queue(std::string_view name) {
    if (m_playing)
        m_queued = name;
    else
        Play(name);
}

void ClipPlayer::Stop() {
    m_playing = false;
    m_queued.clear();
}

void ClipPlayer::Seek(float time) {
    if (!m_current) return;
    m_time = std::clamp(time, 0.0f, m_current->length);
    // The next step then covers only times after m_time, so an event exactly at the sought time is
    // not raised.
    m_fresh = false;
    Apply(m_time);
}

// Written so that NaN fails the comparison and becomes 0 too.
void ClipPlayer::SetSpeed(float speed) { m_speed = speed > 0.0f ? speed : 0.0f; }

void ClipPlayer::Remember(GameObject& object) {
    // Only the first pose is kept. A later clip on the same object must not overwrite it with a
    // pose that an earlier clip left behind.
    for (const SetupPose& pose : m_setup)
        if (pose.object.Address() == &object) return;
    const Transform& t = object.GetTransform();
    m_setup.push_back(
        {Ref<GameObject>(object), t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale(), object.ActiveSelf()});
}

void ClipPlayer::ResetToSetupPose() {
    // Drops destroyed objects before they are dereferenced. Living ones stay recorded, so later
    // resets return to the same pose.
    std::erase_if(m_setup, [](const SetupPose& pose) { return !pose.object; });
    for (const SetupPose& pose : m_setup) {
        Transform& t = pose.object->GetTransform();
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.rotation);
        t.SetLocalScale(pose.scale);
        if (pose.object->ActiveSelf() != pose.active) pose.object->SetActive(pose.active);
    }
}

void ClipPlayer::Bind() {
    m_bindings.clear();
    for (const ClipTrack& track : m_current->tracks) {
        GameObject* object = track.path.empty() ? &Owner() : Owner().Find(track.path);
        Binding binding;
        if (!object) {
            base::Warn("clip \"{}\" of {} drives \"{}\", which is not there", m_current->name, Owner().Path(),
                       track.path);
        } else {
            binding.object = Ref<GameObject>(object);
            for (const auto& component : object->Components())
                if (auto* look = dynamic_cast<AnimatedLook*>(component.get())) {
                    binding.look = look;
                    break;
                }
            Remember(*object);
        }
        // Pushed even when the object was not found, so that m_bindings[i] still belongs to
        // tracks[i]; Apply skips the empty one.
        m_bindings.push_back(binding);
    }
}

void ClipPlayer::Apply(float time) {
    if (!m_current) return;
    // Holds the clip for the whole loop, even if a setter below leads to m_current being replaced.
    std::shared_ptr<const KeyframeClip> clip = m_current;
    for (std::size_t i = 0; i < clip->tracks.size() && i < m_bindings.size(); ++i) {
        const ClipTrack& track = clip->tracks[i];
        GameObject* object = m_bindings[i].object.GetIfAlive();
        if (!object) continue;
        Transform& transform = object->GetTransform();
        // A channel without a curve keeps the object's present value: a position track with only a
        // y curve leaves x and z alone.
        auto curved = [&](glm::vec3 value) {
            for (int c = 0; c < 3; ++c)
                if (!track.curves[c].Empty()) value[c] = track.curves[c].Evaluate(time);
            return value;
        };
        switch (track.property) {
            case ClipProperty::Position: transform.SetLocalPosition(curved(transform.LocalPosition())); break;
            case ClipProperty::Rotation: transform.SetLocalEulerAngles(curved(transform.LocalEulerAngles())); break;
            case ClipProperty::Scale: transform.SetLocalScale(curved(transform.LocalScale())); break;
            case ClipProperty::Colour:
                if (AnimatedLook* look = m_bindings[i].look) {
                    glm::vec4 colour = look->AnimatedColour();
                    for (int c = 0; c < 4; ++c)
                        if (!track.curves[c].Empty()) colour[c] = track.curves[c].Evaluate(time);
                    look->SetAnimatedColour(colour);
                }
                break;
            case ClipProperty::Sprite:
                if (AnimatedLook* look = m_bindings[i].look)
                    if (const ClipStepKey* step = StepAt(track.steps, time)) look->SetAnimatedSprite(step->sprite);
                break;
            case ClipProperty::Active:
                if (const ClipStepKey* step = StepAt(track.steps, time))
                    if (object->ActiveSelf() != step->active) object->SetActive(step->active);
                break;
        }
    }
}

void ClipPlayer::RaiseEvents(float from, float to, bool inclusiveFrom) {
    // A handler may start another clip; the events of this one then stop.
    std::shared_ptr<const KeyframeClip> clip = m_current;
    // Covers times after `from` up to and including `to`, so adjoining steps never raise an event
    // twice; `inclusiveFrom` adds `from` itself. Relies on Events() being in time order.
    for (const ClipEvent& event : clip->Events()) {
        if (event.time > to) break;
        if (inclusiveFrom ? event.time < from : event.time <= from) continue;
        onEvent.Invoke(event.name);
        if (m_current != clip || !m_playing || !IsAlive()) return;
    }
}

void ClipPlayer::Advance(double seconds) {
    if (!m_playing || !m_current) return;
    std::shared_ptr<const KeyframeClip> clip = m_current;
    float step = static_cast<float>(seconds) * std::max(m_speed, 0.0f);
    // Catches negative seconds and NaN, so time never runs backwards.
    if (!(step >= 0.0f)) step = 0.0f;
    float from = m_time;
    float to = from + step;
    const float length = clip->length;
    auto interrupted = [&] { return m_current != clip || !m_playing || !IsAlive(); };

    // A looping clip of length 0 takes the branch below and finishes on its first step, as
    // subtracting 0 would make no progress.
    if (m_looping && length > 0.0f) {
        // Finishes each pass that the step crosses. With length 2, from 1.5 and a step of 1, `to`
        // is 2.5: events after 1.5 up to 2 are raised, then `to` becomes 0.5 and the code below
        // raises those from 0 to 0.5. Only the final time is posed.
        for (int pass = 0; to >= length && pass < kMaxPassesPerStep; ++pass) {
            RaiseEvents(from, length, m_fresh);
            if (interrupted()) return;
            m_fresh = true;  // the next pass starts at 0, and an event there is due
            from = 0.0f;
            to -= length;
        }
        // Still true only when the pass limit was hit; the remainder keeps the phase right.
        if (to >= length) to = std::fmod(to, length);
        m_time = to;
        Apply(to);
        RaiseEvents(from, to, m_fresh);
        if (interrupted()) return;
        m_fresh = false;
        return;
    }

    if (to >= length) {
        m_time = length;
        Apply(length);
        RaiseEvents(from, length, m_fresh);
        if (interrupted()) return;
        m_fresh = false;
        // Cleared only after the last events, because RaiseEvents stops once m_playing is false.
        // It comes before onFinished so that a Queue call in the handler starts its clip at once.
        m_playing = false;
        // Taken out first because Play clears m_queued, which would empty the name being played.
        std::string next = std::exchange(m_queued, {});
        onFinished.Invoke();
        // A clip started by an onFinished handler wins over the queued one.
        if (!next.empty() && !m_playing && IsAlive()) Play(next);
        return;
    }
    m_time = to;
    Apply(to);
    RaiseEvents(from, to, m_fresh);
    if (!interrupted()) m_fresh = false;
}

void ClipPlayer::Update() { Advance(App().GetTime().deltaTime); }

}  // namespace engine
