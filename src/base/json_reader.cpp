/*
 * Answers questions about one JSON node held as an untyped pointer, which Node turns back into a
 * library node for each call. Lookups return further views into the same document and copy
 * nothing, so a chain of them stays cheap. The Read overloads write to their output only when they
 * return true, which lets a caller keep a default in it.
 */
#include "base/json_reader.h"

#include "base/parse_number.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace base {
namespace {

using Json = nlohmann::ordered_json;

// One shared null for the whole program, so that Node can return a reference even when the view
// holds no pointer.
const Json& Null() {
    static const Json null;
    return null;
}

// The cast is unchecked: the pointer must come from an ordered_json, since a plain nlohmann::json
// is a different type.
const Json& Node(const void* node) { return node ? *static_cast<const Json*>(node) : Null(); }

// A number node, or a string holding a number, as a double.
std::optional<double> NumberOf(const Json& node) {
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return ParseDouble(node.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

bool JsonReader::IsNull() const { return Node(m_node).is_null(); }
bool JsonReader::IsObject() const { return Node(m_node).is_object(); }
bool JsonReader::IsArray() const { return Node(m_node).is_array(); }
bool JsonReader::IsString() const { return Node(m_node).is_string(); }
bool JsonReader::IsNumber() const { return Node(m_node).is_number(); }
bool JsonReader::IsBool() const { return Node(m_node).is_boolean(); }

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    const Json& node = Node(m_node);
    if (!node.is_object()) return std::nullopt;
    auto found = node.find(key);
    if (found == node.end()) return std::nullopt;
    // ordered_json keeps its members in a vector, so adding a key to this object later can move
    // them and leave the view dangling.
    return JsonReader(&*found);
}

void JsonReader::ForEachMember(const std::function<void(std::string_view, JsonReader)>& visit) const {
    const Json& node = Node(m_node);
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) visit(it.key(), JsonReader(&it.value()));
}

std::size_t JsonReader::Size() const {
    const Json& node = Node(m_node);
    // The library's size() also counts an object's members and gives 1 for a scalar, hence the
    // explicit 0.
    return node.is_array() ? node.size() : 0;
}

JsonReader JsonReader::At(std::size_t index) const {
    const Json& node = Node(m_node);
    if (!node.is_array() || index >= node.size()) return JsonReader();
    return JsonReader(&node[index]);
}

bool JsonReader::Read(std::int64_t& value) const {
    const Json& node = Node(m_node);
    // is_number_integer() is true for unsigned numbers too. The parser stores whole numbers
    // without a minus sign as unsigned, so this branch mostly serves negative ones.
    if (node.is_number_integer() && !node.is_number_unsigned()) {
        value = node.get<std::int64_t>();
        return true;
    }
    if (node.is_number_unsigned()) {
        auto number = node.get<std::uint64_t>();
        // 9223372036854775807 is the last value that passes; one more would turn negative in the
        // cast.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        value = static_cast<std::int64_t>(number);
        return true;
    }
    if (node.is_string()) {
        // Tried before the double path, because a double is exact only up to 2^53 and would round
        // longer whole numbers.
        if (auto parsed = ParseLong(node.get_ref<const std::string&>())) {
            value = *parsed;
            return true;
        }
    }
    // A whole number written with a fraction or exponent (3.0, 1e3), within range.
    std::optional<double> number = NumberOf(node);
    // The bounds are -2^63, which fits, and 2^63, which does not, hence < and >=. NaN fails the
    // trunc comparison as it never equals itself, and infinities fail the bounds, so the cast
    // below is always defined.
    if (!number || *number != std::trunc(*number) || *number < -9.2233720368547758e18 ||
        *number >= 9.2233720368547758e18)
        return false;
    value = static_cast<std::int64_t>(*number);
    return true;
}

bool JsonReader::Read(std::uint64_t& value) const {
    const Json& node = Node(m_node);
    // Covers the upper half of the range, which the signed read refuses; the rest goes through
    // that read, and a negative result such as -1 is turned down.
    if (node.is_number_unsigned()) {
        value = node.get<std::uint64_t>();
        return true;
    }
    std::int64_t signedValue = 0;
    if (Read(signedValue)) {
        if (signedValue < 0) return false;
        value = static_cast<std::uint64_t>(signedValue);
        return true;
    }
    return false;
}

bool JsonReader::Read(double& value) const {
    std::optional<double> number = NumberOf(Node(m_node));
    if (!number) return false;
    value = *number;
    return true;
}

bool JsonReader::Read(bool& value) const {
    const Json& node = Node(m_node);
    if (node.is_boolean()) {
        value = node.get<bool>();
        return true;
    }
    // Any whole number but 0 is true. A number stored as floating point, such as 1.0, is refused,
    // and so is a string other than the four spellings below.
    if (node.is_number_integer()) {
        value = node.get<std::int64_t>() != 0;
        return true;
    }
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (text == "true" || text == "True")
            value = true;
        else if (text == "false" || text == "False")
            value = false;
        else
            return false;
        return true;
    }
    return false;
}

bool JsonReader::Read(std::string& value) const {
    const Json& node = Node(m_node);
    if (!node.is_string()) return false;
    value = node.get<std::string>();
    return true;
}

std::string JsonReader::CellText() const {
    const Json& node = Node(m_node);
    if (node.is_string()) return node.get<std::string>();
    if (node.is_null()) return {};
    return node.dump();
}

std::optional<double> JsonReader::CellNumber() const { return NumberOf(Node(m_node)); }

// The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default one
// would throw.
std::string JsonReader::Dump() const { return Node(m_node).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace base
