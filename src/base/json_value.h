#pragma once
// A small JSON document for code that edits or inspects JSON without a record type.

#include "base/json_reader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class JsonValue {
public:
    /// An empty object.
    JsonValue();
    ~JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;

    /// The document in the text; a malformed one gives nothing and an error naming `what` and the fault,
    /// written to `error` or, when that is null, to the error log.
    static std::optional<JsonValue> Parse(std::string_view text, std::string_view what = "JSON text",
                                          std::string* error = nullptr);

    JsonReader Reader() const;
    std::optional<JsonReader> Member(std::string_view key) const { return Reader().Member(key); }

    /// Sets one member, making this an object first when it is not one.
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, std::int64_t value);
    void Set(std::string_view key, int value) { Set(key, static_cast<std::int64_t>(value)); }
    void Set(std::string_view key, double value);
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, const JsonValue& value);
    /// Removes a member; false when there was none.
    bool Erase(std::string_view key);

    /// Compact text.
    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace base
