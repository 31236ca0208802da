// The header lines of an HTTP request or response, looked up by name without regard to case.

#include "engine/platform/http_headers.h"

#include <algorithm>

namespace engine {

// Keeps headers as a plain list in the order they were added and searches it from the front, so
// the first of several equal names wins. Names match by length, then letter by letter with only A
// to Z folded, whatever the locale: "ETag" equals "etag".
bool HttpHeaders::SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

void HttpHeaders::Set(std::string name, std::string value) {
    // Removing comes first: afterwards the new line would be erased too, and `name` is moved from.
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(m_entries, [&](const Entry& entry) { return SameName(entry.first, name); });
}

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
    for (const Entry& entry : m_entries) {
        if (SameName(entry.first, name)) return entry.second;
    }
    return std::nullopt;
}

std::string HttpHeaders::Get(std::string_view name, std::string_view fallback) const {
    return std::string(Find(name).value_or(fallback));
}

}  // namespace engine
