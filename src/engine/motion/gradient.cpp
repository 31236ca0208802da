// Gradient evaluation: colour and alpha are looked up separately and combined.

#include "engine/motion/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/field_parser.h"

namespace engine {

// Holds colour keys and alpha keys as two independent lists, which may differ in count and times.
// SetKeys puts both in time order, and Lookup relies on that when Evaluate searches each list and
// joins the results. The template parser feeds both lists from the same stops and replaces the
// whole gradient, mode included.
Gradient::Gradient(std::vector<GradientColourKey> colours, std::vector<GradientAlphaKey> alphas, GradientMode m)
    : mode(m) {
    SetKeys(std::move(colours), std::move(alphas));
}

// Red opaque to blue transparent gives (0.75, 0, 0.25, 0.75) at time 0.25.
Gradient Gradient::Between(glm::vec4 start, glm::vec4 end) {
    return Gradient({{0.0f, glm::vec3(start)}, {1.0f, glm::vec3(end)}}, {{0.0f, start.a}, {1.0f, end.a}});
}

void Gradient::SetKeys(std::vector<GradientColourKey> colours, std::vector<GradientAlphaKey> alphas) {
    m_colours = std::move(colours);
    m_alphas = std::move(alphas);
    // Stable, so keys at the same time keep their given order. Two such keys make a hard edge: the
    // blend runs up to the first and goes on from the second.
    std::stable_sort(m_colours.begin(), m_colours.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(m_alphas.begin(), m_alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {

// Keys in time order; `get` reads a key's value. Before the first and after the last key the end
// values hold.
template <class Key, class Get>
auto Lookup(const std::vector<Key>& keys, float time, GradientMode mode, Get get) -> decltype(get(keys.front())) {
    using Value = decltype(get(keys.front()));
    // No keys means 1 in every channel, so an empty gradient is opaque white.
    if (keys.empty()) return Value(1.0f);
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // The end checks above leave the time strictly between the first and last key, so `next` is
    // neither the first key nor past the end, and the key before it exists.
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    // In fixed mode a key's value fills the stretch that leads up to it: with keys at 0, 0.5 and
    // 1, time 0.3 takes the one at 0.5.
    if (mode == GradientMode::Fixed || next->time == time) return get(*next);
    const Key& a = *(next - 1);
    // The key before is strictly earlier than the time and `next` strictly later, so the divisor
    // is above 0. Keys at 0.2 and 0.6 give 0.25 at time 0.3.
    float s = (time - a.time) / (next->time - a.time);
    return get(a) + (get(*next) - get(a)) * s;
}

}  // namespace

glm::vec4 Gradient::Evaluate(float time) const {
    // Clamping would let NaN through, so non-finite times, infinities included, count as 0.
    if (!std::isfinite(time)) time = 0.0f;
    time = std::clamp(time, 0.0f, 1.0f);
    glm::vec3 colour = Lookup(m_colours, time, mode, [](const GradientColourKey& k) { return k.colour; });
    float alpha = Lookup(m_alphas, time, mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return {colour, alpha};
}

// Reads stops written as colour@time, optionally after the word "fixed". They may come in any
// order, since SetKeys sorts them. On an error the gradient keeps its old keys and mode.
bool Gradient::ParseTemplateField(std::string_view text, FieldContext&, std::string& error) {
    std::vector<std::string_view> stops;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // Spaces and commas separate stops, so a colour cannot contain them. The loop runs one
        // past the end to close the last stop.
        if (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t' && text[i] != '\n') continue;
        if (i > from) stops.push_back(text.substr(from, i - from));
        from = i + 1;
    }
    GradientMode parsedMode = GradientMode::Blend;
    if (!stops.empty() && stops.front() == "fixed") {
        parsedMode = GradientMode::Fixed;
        stops.erase(stops.begin());
    }
    std::vector<GradientColourKey> colours;
    std::vector<GradientAlphaKey> alphas;
    for (std::string_view stop : stops) {
        std::size_t at = stop.find('@');
        glm::vec4 colour{1.0f};
        // Without an '@', `at` is npos and the whole stop is read as the colour.
        if (!field::ParseColour(stop.substr(0, at), colour, error)) return false;
        float time = 0.0f;
        if (at != std::string_view::npos) {
            if (!field::ParseFloats(stop.substr(at + 1), &time, 1, error)) return false;
            if (time < 0.0f || time > 1.0f) {
                error = fmt::format("gradient stop '{}' is outside 0..1", stop);
                return false;
            }
        } else if (stops.size() > 1) {
            // A lone stop may leave out its time: it stays at 0 and its colour holds everywhere.
            // With several stops, a missing time would be ambiguous.
            error = fmt::format("gradient stop '{}' needs its time, as '@0.5'", stop);
            return false;
        }
        colours.push_back({time, glm::vec3(colour)});
        alphas.push_back({time, colour.a});
    }
    *this = Gradient(std::move(colours), std::move(alphas), parsedMode);
    return true;
}

}  // namespace engine
