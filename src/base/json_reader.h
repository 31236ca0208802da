#pragma once
// A read-only view of one node of a parsed JSON document, usable from headers without the JSON library.
// It stays valid while the document it came from lives.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class JsonReader {
public:
    /// A view of nothing: IsNull() is true and every lookup fails.
    JsonReader() = default;
    /// Made by the JSON code from one of its nodes; `node` is not owned.
    explicit JsonReader(const void* node) : m_node(node) {}

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    /// A member of an object; nothing when this is no object or has no such key.
    std::optional<JsonReader> Member(std::string_view key) const;
    /// Members of an object, in document order.
    void ForEachMember(const std::function<void(std::string_view key, JsonReader value)>& visit) const;
    /// The count of elements of an array (0 for anything else) and one of them (a null view past the end).
    std::size_t Size() const;
    JsonReader At(std::size_t index) const;

    /// Strict reads for records: a number also comes from a string holding one; false on any other type,
    /// and for integers when the value is fractional or does not fit.
    bool Read(std::int64_t& value) const;
    bool Read(std::uint64_t& value) const;
    bool Read(double& value) const;
    bool Read(bool& value) const;
    bool Read(std::string& value) const;

    /// Loose reads for table cells: a string as it is, a number or bool as its JSON text, null as "".
    std::string CellText() const;
    /// A number, or a string holding one; nothing otherwise.
    std::optional<double> CellNumber() const;

    /// The node as compact JSON text.
    std::string Dump() const;

private:
    const void* m_node = nullptr;
};

}  // namespace base
