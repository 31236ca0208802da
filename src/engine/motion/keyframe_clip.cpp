// Keyframe clips and their JSON description (see docs/architecture.md for the format).

#include "engine/motion/keyframe_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void KeyframeClip::AddEvent(float time, std::string_view eventName) {
    auto place = std::upper_bound(m_events.begin(), m_events.end(), time,
                                  [](float t, const ClipEvent& e) { return t < e.time; });
    m_events.insert(place, ClipEvent{time, std::string(eventName)});
}

namespace {

using Json = nlohmann::json;

struct ClipError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw ClipError{std::move(message)}; }

float Number(const Json& value, const std::string& where) {
    if (!value.is_number()) Fail(fmt::format("{} must be a number", where));
    float number = value.get<float>();
    if (!std::isfinite(number)) Fail(fmt::format("{} is not finite", where));
    return number;
}

ClipProperty PropertyOf(const std::string& name, const std::string& where) {
    if (name == "position") return ClipProperty::Position;
    if (name == "rotation") return ClipProperty::Rotation;
    if (name == "scale") return ClipProperty::Scale;
    if (name == "colour" || name == "color") return ClipProperty::Colour;
    if (name == "sprite") return ClipProperty::Sprite;
    if (name == "active") return ClipProperty::Active;
    Fail(fmt::format("{} has the unknown property \"{}\"", where, name));
}

std::vector<float> Numbers(const Json& value, std::size_t components, const std::string& where) {
    std::vector<float> numbers;
    if (value.is_number()) {
        numbers.push_back(Number(value, where));
    } else if (value.is_array() && !value.empty() && value.size() <= components) {
        for (std::size_t i = 0; i < value.size(); ++i)
            numbers.push_back(Number(value[i], fmt::format("{}[{}]", where, i)));
    } else {
        Fail(fmt::format("{} must be a number or a list of 1 to {} numbers", where, components));
    }
    return numbers;
}

// Slopes left out of the description follow straight lines to the neighbouring keys.
void FillTangents(std::vector<CurveKey>& keys, const std::vector<bool>& givenIn, const std::vector<bool>& givenOut) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            float span = keys[b].time - keys[a].time;
            return span > 0.0f ? (keys[b].value - keys[a].value) / span : 0.0f;
        };
        float before = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0.0f);
        float after = i + 1 < keys.size() ? slope(i, i + 1) : before;
        if (!givenIn[i]) keys[i].inTangent = before;
        if (!givenOut[i]) keys[i].outTangent = after;
    }
}

void ReadCurveTrack(const Json& keys, ClipTrack& track, const std::string& where) {
    std::size_t components = track.property == ClipProperty::Colour ? 4 : 3;
    std::array<std::vector<CurveKey>, 4> perComponent;
    std::array<std::vector<bool>, 4> givenIn, givenOut;
    std::size_t used = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Json& key = keys[k];
        std::string at = fmt::format("{} key {}", where, k);
        if (!key.is_object() || !key.contains("time") || !key.contains("value"))
            Fail(fmt::format("{} needs a time and a value", at));
        float time = Number(key["time"], at + " time");
        std::vector<float> values = Numbers(key["value"], components, at + " value");
        if (k == 0) used = values.size();
        if (values.size() != used)
            Fail(fmt::format("{} has {} values where the first key has {}", at, values.size(), used));
        std::vector<float> in, out;
        bool hold = key.value("hold", false);
        if (key.contains("in")) in = Numbers(key["in"], components, at + " in");
        if (key.contains("out")) out = Numbers(key["out"], components, at + " out");
        if ((!in.empty() && in.size() != used) || (!out.empty() && out.size() != used))
            Fail(fmt::format("{} has slopes for a different number of values", at));
        for (std::size_t c = 0; c < used; ++c) {
            CurveKey curveKey{time, values[c], in.empty() ? 0.0f : in[c], out.empty() ? 0.0f : out[c]};
            if (hold) curveKey.outTangent = std::numeric_limits<float>::infinity();
            if (!perComponent[c].empty() && perComponent[c].back().time >= time)
                Fail(fmt::format("{} is not later than the key before it", at));
            perComponent[c].push_back(curveKey);
            givenIn[c].push_back(!in.empty());
            givenOut[c].push_back(!out.empty() || hold);
        }
    }
    for (std::size_t c = 0; c < used; ++c) {
        FillTangents(perComponent[c], givenIn[c], givenOut[c]);
        track.curves[c] = Curve(std::move(perComponent[c]));
    }
}

void ReadStepTrack(const Json& keys, ClipTrack& track, const std::string& where) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Json& key = keys[k];
        std::string at = fmt::format("{} key {}", where, k);
        if (!key.is_object() || !key.contains("time") || !key.contains("value"))
            Fail(fmt::format("{} needs a time and a value", at));
        ClipStepKey step;
        step.time = Number(key["time"], at + " time");
        const Json& value = key["value"];
        if (track.property == ClipProperty::Sprite) {
            if (!value.is_string()) Fail(fmt::format("{} value must be a sprite name", at));
            step.sprite = value.get<std::string>();
        } else {
            if (!value.is_boolean()) Fail(fmt::format("{} value must be true or false", at));
            step.active = value.get<bool>();
        }
        if (!track.steps.empty() && track.steps.back().time >= step.time)
            Fail(fmt::format("{} is not later than the key before it", at));
        track.steps.push_back(std::move(step));
    }
}

std::shared_ptr<KeyframeClip> Read(const Json& root) {
    if (!root.is_object()) Fail("a clip must be a JSON object");
    auto clip = std::make_shared<KeyframeClip>();
    if (root.contains("name")) {
        if (!root["name"].is_string()) Fail("name must be text");
        clip->name = root["name"].get<std::string>();
    }
    if (!root.contains("length")) Fail("length is missing");
    clip->length = Number(root["length"], "length");
    if (clip->length < 0.0f) Fail("length must not be negative");
    if (root.contains("loop")) {
        if (!root["loop"].is_boolean()) Fail("loop must be true or false");
        clip->loop = root["loop"].get<bool>();
    }
    if (root.contains("tracks")) {
        const Json& tracks = root["tracks"];
        if (!tracks.is_array()) Fail("tracks must be a list");
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const Json& entry = tracks[i];
            std::string where = fmt::format("track {}", i);
            if (!entry.is_object()) Fail(where + " must be an object");
            ClipTrack track;
            if (entry.contains("path")) {
                if (!entry["path"].is_string()) Fail(where + " path must be text");
                track.path = entry["path"].get<std::string>();
            }
            if (!entry.contains("property") || !entry["property"].is_string()) Fail(where + " needs a property");
            track.property = PropertyOf(entry["property"].get<std::string>(), where);
            if (!entry.contains("keys") || !entry["keys"].is_array() || entry["keys"].empty())
                Fail(where + " needs a list of keys");
            if (track.property == ClipProperty::Sprite || track.property == ClipProperty::Active)
                ReadStepTrack(entry["keys"], track, where);
            else
                ReadCurveTrack(entry["keys"], track, where);
            clip->tracks.push_back(std::move(track));
        }
    }
    if (root.contains("events")) {
        const Json& events = root["events"];
        if (!events.is_array()) Fail("events must be a list");
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string where = fmt::format("event {}", i);
            const Json& event = events[i];
            if (!event.is_object() || !event.contains("name") || !event["name"].is_string() || !event.contains("time"))
                Fail(where + " needs a time and a name");
            clip->AddEvent(Number(event["time"], where + " time"), event["name"].get<std::string>());
        }
    }
    return clip;
}

}  // namespace

std::shared_ptr<KeyframeClip> KeyframeClip::FromJson(std::string_view text, std::string_view source,
                                                     std::string& error) {
    try {
        return Read(Json::parse(text.begin(), text.end()));
    } catch (const ClipError& failure) {
        error = fmt::format("{}: {}", source, failure.message);
    } catch (const Json::exception& failure) {
        error = fmt::format("{}: not valid JSON ({})", source, failure.what());
    }
    return nullptr;
}

}  // namespace engine
