// Reads the short form of anchored rectangles.

#include "engine/ui/rect_spec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/templates/attribute_handlers.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Turns a short text such as "top-stretch -10 40" into anchors, pivot and offsets on a UIRect.
// Words splits the text, the first word names the placement and Number must accept each of the
// others before the placement is looked up. Counts are checked before the rectangle is touched, so
// a failed text changes none of its values and leaves a message in the error string. Templates
// come in through ApplyRectAttribute, which makes sure there is a UIRect to fill.
struct Point {
    std::string_view name;
    glm::vec2 at;
};

// Fractions of the parent from its bottom-left corner, so top is y = 1. Both spellings of centre
// are accepted.
constexpr std::array<Point, 10> kPoints{{
    {"top-left", {0, 1}},
    {"top", {0.5f, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},
    {"centre", {0.5f, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottom-right", {1, 0}},
}};

std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the text, so they must not outlive it. Runs of separators count as
    // one: "fill 1,, 2" gives three words.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::optional<float> Number(std::string_view word) {
    // from_chars does not accept a leading plus sign, so "+5" needs it removed.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0;
    auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, which rejects "12px". from_chars also reads "inf" and "nan",
    // which the finite test turns away.
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool ApplyRectSpec(UIRect& rect, std::string_view text, std::string& error) {
    std::vector<std::string_view> words = Words(text);
    if (words.empty()) {
        error = "an empty rect";
        return false;
    }
    std::string_view kind = words.front();
    std::vector<float> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::optional<float> number = Number(words[i]);
        if (!number) {
            error = fmt::format("rect '{}': '{}' is not a number", text, words[i]);
            return false;
        }
        numbers.push_back(*number);
    }
    // Checks how many numbers were given and writes the error itself, so callers just return
    // false. The message names the first and last allowed counts, which suits lists of one or two.
    auto count = [&](std::initializer_list<std::size_t> allowed) {
        for (std::size_t n : allowed)
            if (numbers.size() == n) return true;
        error = fmt::format("rect '{}': {} numbers where {} takes {}", text, numbers.size(), kind,
                            allowed.size() == 1 ? fmt::format("{}", *allowed.begin())
                                                : fmt::format("{} or {}", *allowed.begin(), *(allowed.end() - 1)));
        return false;
    };

    if (kind == "fill") {
        if (!count({0, 4})) return false;
        // A bare "fill" means no insets on any side.
        if (numbers.empty()) numbers = {0, 0, 0, 0};
        rect.Fill(numbers[0], numbers[1], numbers[2], numbers[3]);
        return true;
    }
    for (const Point& point : kPoints)
        if (kind == point.name) {
            if (!count({4})) return false;
            rect.Place(point.at, point.at, {numbers[0], numbers[1]}, {numbers[2], numbers[3]});
            return true;
        }
    // Strips: the first word names the edge, the numbers give offset, thickness and optional insets.
    struct Strip {
        std::string_view name;
        bool horizontal;  // spans the width
        // Where the strip sits across its thin axis, from 0 at the left or bottom to 1 at the
        // right or top; used for both anchor and pivot.
        float at;
    };
    constexpr std::array<Strip, 7> kStrips{{{"top-stretch", true, 1},
                                            {"middle-stretch", true, 0.5f},
                                            {"bottom-stretch", true, 0},
                                            {"left-stretch", false, 0},
                                            {"centre-stretch", false, 0.5f},
                                            {"center-stretch", false, 0.5f},
                                            {"right-stretch", false, 1}}};
    for (const Strip& strip : kStrips)
        if (kind == strip.name) {
            if (!count({2, 4})) return false;
            // Insets at the two ends of the strip, left and right or bottom and top; zero when
            // left out.
            float low = numbers.size() == 4 ? numbers[2] : 0, high = numbers.size() == 4 ? numbers[3] : 0;
            float offset = numbers[0], thickness = numbers[1];
            if (strip.horizontal) {
                rect.SetAnchors({0, strip.at}, {1, strip.at});
                rect.SetPivot({0.5f, strip.at});
                // The offset places the strip's pivot, so the thickness grows away from the edge.
                // "top-stretch -10 40" runs from -50 to -10, hanging 10 below the top;
                // "middle-stretch 0 40" runs from -20 to 20.
                float bottom = offset - thickness * strip.at;
                // The far end is measured from the far anchor, so an inset of 8 there has to
                // become -8 to point inwards.
                rect.SetOffsets({low, bottom}, {-high, bottom + thickness});
            } else {
                rect.SetAnchors({strip.at, 0}, {strip.at, 1});
                rect.SetPivot({strip.at, 0.5f});
                // The same sum sideways: "left-stretch 5 30" runs from 5 to 35.
                float left = offset - thickness * strip.at;
                rect.SetOffsets({left, low}, {left + thickness, -high});
            }
            return true;
        }
    // Reached only when the other words are valid numbers, so a bad number is reported before an
    // unknown placement.
    error = fmt::format("rect '{}': unknown placement '{}'", text, kind);
    return false;
}

bool ApplyRectAttribute(GameObject& object, std::string_view text, std::string& error) {
    UIRect* rect = object.GetComponent<UIRect>();
    // Added before the text is read, so the object keeps the new UIRect even when the text is
    // rejected.
    if (!rect) rect = &object.AddComponent<UIRect>();
    return ApplyRectSpec(*rect, text, error);
}

// The `rect` attribute of template objects.
const AttributeRegistrar kRectAttribute{"rect", &ApplyRectAttribute};

}  // namespace engine
