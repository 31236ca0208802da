// Random draws for the per-particle start values, and their template forms.

#include "engine/particles/particle_settings.h"

#include "engine/templates/field_parser.h"

namespace engine {

// Draws per-particle start values and reads them from template text. Equal bounds return at once
// without touching the random source, so a constant setting does not shift the sequence that later
// draws see. The parsers try the shorter form before the longer one and assign the value only
// after a complete parse, so a failed text leaves the old value in place.
float RandomRange::Draw(base::Random& random) const { return min == max ? min : random.Range(min, max); }

glm::vec4 RandomColour::Draw(base::Random& random) const {
    if (min == max) return min;
    // One draw mixes all four channels, so the result lies on the line between the two colours:
    // red to blue at 0.25 gives (0.75, 0, 0.25, 1).
    return min + (max - min) * random.Range(0.0f, 1.0f);
}

bool RandomRange::ParseTemplateField(std::string_view text, FieldContext&, std::string& error) {
    float bounds[2] = {0.0f, 0.0f};
    std::string ignored;
    // The message of this first attempt is dropped, because two numbers are still a valid range.
    if (field::ParseFloats(text, bounds, 1, ignored)) {
        *this = RandomRange(bounds[0]);
        return true;
    }
    if (!field::ParseFloats(text, bounds, 2, error)) {
        error = fmt::format("'{}' should be a number or two (low high)", text);
        return false;
    }
    *this = RandomRange(bounds[0], bounds[1]);
    return true;
}

bool RandomColour::ParseTemplateField(std::string_view text, FieldContext&, std::string& error) {
    std::vector<std::string_view> parts = field::SplitList(text);
    if (!text.empty() && text.front() == '#' && (parts.size() == 1 || parts.size() == 2)) {
        glm::vec4 low{1.0f};
        if (!field::ParseColour(parts[0], low, error)) return false;
        // A single colour serves as both bounds, which makes it a constant.
        glm::vec4 high = low;
        if (parts.size() == 2 && !field::ParseColour(parts[1], high, error)) return false;
        *this = RandomColour(low, high);
        return true;
    }
    float channels[8];
    std::string ignored;
    if (field::ParseFloats(text, channels, 4, ignored)) {
        *this = RandomColour(glm::vec4(channels[0], channels[1], channels[2], channels[3]));
        return true;
    }
    if (field::ParseFloats(text, channels, 8, ignored)) {
        *this = RandomColour(glm::vec4(channels[0], channels[1], channels[2], channels[3]),
                             glm::vec4(channels[4], channels[5], channels[6], channels[7]));
        return true;
    }
    error = fmt::format("'{}' should be one or two colours", text);
    return false;
}

}  // namespace engine
