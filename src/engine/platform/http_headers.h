#pragma once
// The header lines of an HTTP request or response, looked up by name without regard to case.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries) : m_entries(entries) {}

    /// Adds a line, keeping any others of the same name (as Set-Cookie needs).
    void Add(std::string name, std::string value) { m_entries.emplace_back(std::move(name), std::move(value)); }
    /// Replaces every line of that name with one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);

    /// The first value of that name.
    std::optional<std::string_view> Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    const std::vector<Entry>& All() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

    static bool SameName(std::string_view a, std::string_view b);

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
