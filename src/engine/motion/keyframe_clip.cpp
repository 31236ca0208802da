// Keyframe clips and their JSON description (see docs/architecture.md for the format).

#include "engine/motion/keyframe_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/json_value.h"

namespace engine {

// Turns JSON text into a KeyframeClip and keeps a clip's events sorted by time. FromJson parses
// the text, then Read walks the root object and hands each track's keys to ReadCurveTrack or
// ReadStepTrack, chosen by the track's property. The helpers check types and ranges as they read,
// and at the first mistake Fail throws a ClipError that unwinds to FromJson, so a half-built clip
// is dropped and the caller gets null with a message. AddEvent inserts after events of equal time,
// so the JSON may list events in any order.
void KeyframeClip::AddEvent(float time, std::string_view eventName) {
    auto place = std::upper_bound(m_events.begin(), m_events.end(), time,
                                  [](float t, const ClipEvent& e) { return t < e.time; });
    m_events.insert(place, ClipEvent{time, std::string(eventName)});
}

namespace {

using Json = base::JsonReader;

// Carries a description of the mistake without the source name, which FromJson puts in front.
struct ClipError {
    std::string message;
};

// Being noreturn lets PropertyOf end on this call without a return value, and lets callers go on
// as if the checked condition held.
[[noreturn]] void Fail(std::string message) { throw ClipError{std::move(message)}; }

// The object test comes first, so an entry of another type simply has no members. A key written as
// a plain 3 is then reported as lacking a time and a value.
bool Has(const Json& object, std::string_view key) { return object.IsObject() && object.Member(key).has_value(); }

/// A member that the caller has checked is there.
Json Get(const Json& object, std::string_view key) { return object.Member(key).value_or(Json()); }

// The result of Read is not looked at, so callers test IsString first to tell wrong types from
// empty text.
std::string Text(const Json& value) {
    std::string text;
    value.Read(text);
    return text;
}

bool Flag(const Json& value) {
    bool flag = false;
    value.Read(flag);
    return flag;
}

// The finite test follows the narrowing to float on purpose: 1e39 is finite as a double but beyond
// the range of a float.
float Number(const Json& value, const std::string& where) {
    double read = 0.0;
    if (!value.IsNumber() || !value.Read(read)) Fail(fmt::format("{} must be a number", where));
    float number = static_cast<float>(read);
    if (!std::isfinite(number)) Fail(fmt::format("{} is not finite", where));
    return number;
}

// Names must match exactly, case included. Fail does not return, so an unknown name ends the whole
// read.
ClipProperty PropertyOf(const std::string& name, const std::string& where) {
    if (name == "position") return ClipProperty::Position;
    if (name == "rotation") return ClipProperty::Rotation;
    if (name == "scale") return ClipProperty::Scale;
    if (name == "colour" || name == "color") return ClipProperty::Colour;
    if (name == "sprite") return ClipProperty::Sprite;
    if (name == "active") return ClipProperty::Active;
    Fail(fmt::format("{} has the unknown property \"{}\"", where, name));
}

// Accepts a lone number as a list of one, and never returns an empty list. With 3 components, 5
// gives {5}, [1, 2] gives {1, 2}, and [] or four numbers fail.
std::vector<float> Numbers(const Json& value, std::size_t components, const std::string& where) {
    std::vector<float> numbers;
    if (value.IsNumber()) {
        numbers.push_back(Number(value, where));
    } else if (value.IsArray() && value.Size() > 0 && value.Size() <= components) {
        for (std::size_t i = 0; i < value.Size(); ++i)
            numbers.push_back(Number(value.At(i), fmt::format("{}[{}]", where, i)));
    } else {
        Fail(fmt::format("{} must be a number or a list of 1 to {} numbers", where, components));
    }
    return numbers;
}

// Slopes left out of the description follow straight lines to the neighbouring keys.
void FillTangents(std::vector<CurveKey>& keys, const std::vector<bool>& givenIn, const std::vector<bool>& givenOut) {
    // For keys (0, 0), (2, 4) and (3, 4) the lines have slopes 2 and 0. The middle key gets 2 in
    // and 0 out, the first gets 2 on both sides, and the last gets 0 on both.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            float span = keys[b].time - keys[a].time;
            return span > 0.0f ? (keys[b].value - keys[a].value) / span : 0.0f;
        };
        // The first key has no line before it and borrows the one after; a single key gets slope
        // 0.
        float before = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
        float after = i + 1 < keys.size() ? slope(i, i + 1) : before;
        // The flags are needed because 0 is a valid slope, so the stored value cannot show whether
        // it was given.
        if (!givenIn[i]) keys[i].inTangent = before;
        if (!givenOut[i]) keys[i].outTangent = after;
    }
}

// Splits each key's list of values into one curve per component. All the curves of a track share
// the same key times.
void ReadCurveTrack(const Json& keys, ClipTrack& track, const std::string& where) {
    std::size_t components = track.property == ClipProperty::Colour ? 4 : 3;
    std::array<std::vector<CurveKey>, 4> perComponent;
    std::array<std::vector<bool>, 4> givenIn, givenOut;
    std::size_t used = 0;
    for (std::size_t k = 0; k < keys.Size(); ++k) {
        const Json key = keys.At(k);
        std::string at = fmt::format("{} key {}", where, k);
        if (!Has(key, "time") || !Has(key, "value")) Fail(fmt::format("{} needs a time and a value", at));
        float time = Number(Get(key, "time"), at + " time");
        std::vector<float> values = Numbers(Get(key, "value"), components, at + " value");
        // The first key fixes how many components the track drives, and the later keys must match
        // it. Otherwise the curves would have differing sets of keys.
        if (k == 0) used = values.size();
        if (values.size() != used)
            Fail(fmt::format("{} has {} values where the first key has {}", at, values.size(), used));
        std::vector<float> in, out;
        bool hold = Has(key, "hold") && Flag(Get(key, "hold"));
        if (Has(key, "in")) in = Numbers(Get(key, "in"), components, at + " in");
        if (Has(key, "out")) out = Numbers(Get(key, "out"), components, at + " out");
        // An empty list here means the slope was left out, since Numbers does not return one.
        if ((!in.empty() && in.size() != used) || (!out.empty() && out.size() != used))
            Fail(fmt::format("{} has slopes for a different number of values", at));
        for (std::size_t c = 0; c < used; ++c) {
            CurveKey curveKey{time, values[c], in.empty() ? 0.0f : in[c], out.empty() ? 0.0f : out[c]};
            // A held key is stored as an infinite out slope, set last so that it wins over a given
            // "out".
            if (hold) curveKey.outTangent = std::numeric_limits<float>::infinity();
            // Times must rise strictly, so two keys at one time are refused. This also keeps the
            // spans in FillTangents above zero.
            if (!perComponent[c].empty() && perComponent[c].back().time >= time)
                Fail(fmt::format("{} is not later than the key before it", at));
            perComponent[c].push_back(curveKey);
            givenIn[c].push_back(!in.empty());
            // A hold counts as a given slope; otherwise FillTangents would replace the infinity
            // with a straight line.
            givenOut[c].push_back(!out.empty() || hold);
        }
    }
    // Components past the used ones keep their empty curve and are left alone: a position track
    // with values like [1, 2] drives x and y but not z.
    for (std::size_t c = 0; c < used; ++c) {
        FillTangents(perComponent[c], givenIn[c], givenOut[c]);
        track.curves[c] = Curve(std::move(perComponent[c]));
    }
}

// Fills only the member that suits the property, sprite or active; the other stays at its default.
// As with curves, key times must rise strictly.
void ReadStepTrack(const Json& keys, ClipTrack& track, const std::string& where) {
    for (std::size_t k = 0; k < keys.Size(); ++k) {
        const Json key = keys.At(k);
        std::string at = fmt::format("{} key {}", where, k);
        if (!Has(key, "time") || !Has(key, "value")) Fail(fmt::format("{} needs a time and a value", at));
        ClipStepKey step;
        step.time = Number(Get(key, "time"), at + " time");
        const Json value = Get(key, "value");
        if (track.property == ClipProperty::Sprite) {
            if (!value.IsString()) Fail(fmt::format("{} value must be a sprite name", at));
            step.sprite = Text(value);
        } else {
            if (!value.IsBool()) Fail(fmt::format("{} value must be true or false", at));
            step.active = Flag(value);
        }
        if (!track.steps.empty() && track.steps.back().time >= step.time)
            Fail(fmt::format("{} is not later than the key before it", at));
        track.steps.push_back(std::move(step));
    }
}

// Only the length is required at the top level; name, loop, tracks and events keep their defaults
// when left out. The place of an entry is built up as text on the way down, so messages can say
// which one is wrong.
std::shared_ptr<KeyframeClip> Read(const Json& root) {
    if (!root.IsObject()) Fail("a clip must be a JSON object");
    auto clip = std::make_shared<KeyframeClip>();
    if (Has(root, "name")) {
        if (!Get(root, "name").IsString()) Fail("name must be text");
        clip->name = Text(Get(root, "name"));
    }
    if (!Has(root, "length")) Fail("length is missing");
    clip->length = Number(Get(root, "length"), "length");
    if (clip->length < 0.0f) Fail("length must not be negative");
    if (Has(root, "loop")) {
        if (!Get(root, "loop").IsBool()) Fail("loop must be true or false");
        clip->loop = Flag(Get(root, "loop"));
    }
    if (Has(root, "tracks")) {
        const Json tracks = Get(root, "tracks");
        if (!tracks.IsArray()) Fail("tracks must be a list");
        for (std::size_t i = 0; i < tracks.Size(); ++i) {
            const Json entry = tracks.At(i);
            std::string where = fmt::format("track {}", i);
            if (!entry.IsObject()) Fail(where + " must be an object");
            ClipTrack track;
            if (Has(entry, "path")) {
                if (!Get(entry, "path").IsString()) Fail(where + " path must be text");
                track.path = Text(Get(entry, "path"));
            }
            if (!Has(entry, "property") || !Get(entry, "property").IsString()) Fail(where + " needs a property");
            track.property = PropertyOf(Text(Get(entry, "property")), where);
            // The order of the tests matters: the member must be there and be a list before its
            // size means anything. An empty list is refused, so each track read here has at least
            // one key.
            if (!Has(entry, "keys") || !Get(entry, "keys").IsArray() || Get(entry, "keys").Size() == 0)
                Fail(where + " needs a list of keys");
            if (track.property == ClipProperty::Sprite || track.property == ClipProperty::Active)
                ReadStepTrack(Get(entry, "keys"), track, where);
            else
                ReadCurveTrack(Get(entry, "keys"), track, where);
            clip->tracks.push_back(std::move(track));
        }
    }
    if (Has(root, "events")) {
        const Json events = Get(root, "events");
        if (!events.IsArray()) Fail("events must be a list");
        for (std::size_t i = 0; i < events.Size(); ++i) {
            std::string where = fmt::format("event {}", i);
            const Json event = events.At(i);
            if (!Has(event, "name") || !Get(event, "name").IsString() || !Has(event, "time"))
                Fail(where + " needs a time and a name");
            clip->AddEvent(Number(Get(event, "time"), where + " time"), Text(Get(event, "name")));
        }
    }
    return clip;
}

}  // namespace

// There are two ways to fail. Parse fills in the error itself for text that is not valid JSON,
// while mistakes in the clip's content arrive as a ClipError. Exceptions of other types are not
// caught here.
std::shared_ptr<KeyframeClip> KeyframeClip::FromJson(std::string_view text, std::string_view source,
                                                     std::string& error) {
    std::optional<base::JsonValue> document = base::JsonValue::Parse(text, source, &error);
    if (!document) return nullptr;
    try {
        return Read(document->Reader());
    } catch (const ClipError& failure) {
        // A second key with the same time as the first, in the first track of "walk", gives "walk:
        // track 0 key 1 is not later than the key before it".
        error = fmt::format("{}: {}", source, failure.message);
    }
    return nullptr;
}

}  // namespace engine
