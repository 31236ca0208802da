/*
 * Chooses at compile time how a field's C++ type is read from text. ParseFieldValue trims the
 * text, then tries the type's own hooks, then the built-in kinds, and calls itself for the
 * contents of optionals and vectors and for the number behind an enum. Sprites and references are
 * looked up through the FieldContext; plain values go to the readers in `field`. IsLate follows
 * the same nesting of vectors and optionals, so a type that holds references anywhere inside them
 * is marked for filling later.
 */
#pragma once
// Reads one template field from its attribute text, by the field's C++ type. A type can read itself
// with a member `bool ParseTemplateField(std::string_view, FieldContext&, std::string& error)`, or
// through a specialisation of `FieldParser<T>` with `static bool Parse(std::string_view, T&,
// FieldContext&, std::string& error)`. An optional is unset by empty text.

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/templates/field_context.h"
#include "engine/templates/text_key.h"

namespace engine {

// Left without a definition on purpose of detection: for a type with no specialisation the
// `requires` test in ParseFieldValue fails quietly and the next branch is tried.
template <class T>
struct FieldParser;

namespace field {

// Accepts exactly "true", "1", "false" and "0"; case matters, so "True" is an error.
bool ParseBool(std::string_view text, bool& out, std::string& error);
// Both bounds are inclusive. `out` is written on success only, as in ParseUnsigned and
// ParseDouble.
bool ParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out, std::string& error);
bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out, std::string& error);
bool ParseDouble(std::string_view text, double& out, std::string& error);
/// Exactly `count` numbers separated by spaces or commas.
bool ParseFloats(std::string_view text, float* out, int count, std::string& error);
/// `#RRGGBB` or `#RRGGBBAA`, to 0..1 channels.
bool ParseColour(std::string_view text, glm::vec4& out, std::string& error);
/// List items: split on commas when there is one, otherwise on spaces. Items are trimmed.
std::vector<std::string_view> SplitList(std::string_view text);
std::string_view Trim(std::string_view text);

// These flags are false for a type in general and true for the matching template. They match the
// exact type, so callers pass it without const or reference.
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsEvent = false;
template <class... Args>
inline constexpr bool kIsEvent<Event<Args...>> = true;

/// References need the whole tree, so they are filled after it is built.
template <class T>
constexpr bool IsLate() {
    // The recursion unwraps containers: for std::vector<std::optional<Ref<T>>> it goes through the
    // vector and the optional and ends at the reference, giving true.
    if constexpr (kIsRef<T>)
        return true;
    else if constexpr (kIsVector<T> || kIsOptional<T>)
        return IsLate<typename T::value_type>();
    else
        return false;
}

}  // namespace field

/// Fills `out` from `text`; false with `error` set when the text does not fit the type.
template <class T>
bool ParseFieldValue(std::string_view text, T& out, FieldContext& context, std::string& error) {
    // Trimming here covers all the branches below, so a string field loses its outer spaces too,
    // and text of spaces alone counts as empty.
    text = field::Trim(text);
    // The hooks come before the built-in kinds, so a specialisation for an enum or a struct
    // replaces the default reading of that type.
    if constexpr (requires { FieldParser<T>::Parse(text, out, context, error); }) {
        return FieldParser<T>::Parse(text, out, context, error);
    } else if constexpr (requires {
                             { out.ParseTemplateField(text, context, error) } -> std::same_as<bool>;
                         }) {
        return out.ParseTemplateField(text, context, error);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is itself an integral type, so it has to be caught before the integer branches;
        // there "true" would be refused as a number.
        return field::ParseBool(text, out, error);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t value = 0;
        // The value is read at 64 bits and held to the limits of T, which keeps the cast below
        // from changing it: an std::int8_t takes -128 to 127 and refuses 128.
        if (!field::ParseSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value, error))
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t value = 0;
        if (!field::ParseUnsigned(text, std::numeric_limits<T>::max(), value, error)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0;
        if (!field::ParseDouble(text, value, error)) return false;
        if constexpr (std::is_same_v<T, float>) {
            if (std::abs(value) > std::numeric_limits<float>::max()) {
                error = fmt::format("'{}' is out of range", text);
                return false;
            }
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Names are tried first, for enums described to Boost. The number that follows is checked
        // against the underlying type alone, so a value without an enumerator is accepted.
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (boost::describe::enum_from_string(std::string(text).c_str(), out)) return true;
        }
        using Under = std::underlying_type_t<T>;
        Under value{};
        // The number reader's message is kept apart and dropped, since the failure concerns a name
        // as much as a number.
        std::string numberError;
        if (ParseFieldValue(text, value, context, numberError)) {
            out = static_cast<T>(value);
            return true;
        }
        error = fmt::format("'{}' is not a name or number of this enum", text);
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, TextKey>) {
        out = TextKey(std::string(text));
        // An unknown key is still stored and the field counts as set; the context just receives a
        // note.
        if (!text.empty() && !IsKnownTextKey(text)) context.Note(fmt::format("unknown string key '{}'", text));
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        // The address of the first component serves as an array, relying on the vector's floats
        // lying side by side.
        return field::ParseFloats(text, &out.x, 2, error);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return field::ParseFloats(text, &out.x, 3, error);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        // Four-channel vectors are colours.
        if (!text.empty() && text.front() == '#') return field::ParseColour(text, out, error);
        return field::ParseFloats(text, &out.x, 4, error);
    } else if constexpr (std::is_same_v<T, Sprite>) {
        if (text.empty()) {
            out = Sprite{};
            return true;
        }
        std::optional<Sprite> sprite = context.FindSprite(text, error);
        if (!sprite) return false;
        out = std::move(*sprite);
        return true;
    } else if constexpr (field::kIsRef<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(out.GetIfAlive())>>;
        if (text.empty()) {
            out = T{};
            return true;
        }
        GameObject* object = context.FindObject(text, error);
        if (!object) return false;
        // A reference to a GameObject takes the object itself. Any other target has to be a
        // component on that object, so a path that resolves can still fail below.
        if constexpr (std::is_same_v<Target, GameObject>) {
            out = T(object);
        } else {
            static_assert(std::is_base_of_v<Component, Target>, "a reference field names an object or a component");
            Target* component = object->GetComponent<Target>();
            if (!component) {
                error = fmt::format("object '{}' has no component of the field's type", text);
                return false;
            }
            out = T(component);
        }
        return true;
    } else if constexpr (field::kIsOptional<T>) {
        // Empty text leaves it unset.
        if (text.empty()) {
            out.reset();
            return true;
        }
        // The inner value is parsed apart and moved in on success, so a failure leaves the
        // optional as it was. Since empty text unsets, an std::optional<std::string> cannot
        // receive an empty string this way.
        typename T::value_type value{};
        if (!ParseFieldValue(text, value, context, error)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (field::kIsVector<T>) {
        // Items gather in a local vector that replaces the old contents once all have parsed; one
        // bad item fails the list and leaves `out` alone. For integers "1,,2" fails on its empty
        // middle item.
        T items;
        for (std::string_view item : field::SplitList(text)) {
            typename T::value_type value{};
            if (!ParseFieldValue(item, value, context, error)) return false;
            items.push_back(std::move(value));
        }
        out = std::move(items);
        return true;
    } else {
        // The condition depends on T so that it fires when an unsupported type reaches this
        // branch, not whenever the header is read.
        static_assert(sizeof(T) == 0, "this field type cannot be read from a template; give it a parse hook");
        return false;
    }
}

}  // namespace engine
