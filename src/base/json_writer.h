#pragma once
// Builds a JSON document value by value, for code (and headers) that should not see the JSON library.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace base {

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    /// Inside an object, the key of the next value; elsewhere it is ignored.
    void Key(std::string_view key);
    void BeginObject();
    void BeginArray();
    /// Ends the innermost open object or array.
    void End();

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Double(double value);
    /// A float written with the digits a float needs, so 0.1f comes out as 0.1.
    void Float(float value);
    void String(std::string_view value);
    /// A value already in JSON text; a malformed one becomes null and is logged.
    void Raw(std::string_view json);

    /// The document as compact text (open objects and arrays are closed).
    std::string Text() const;

    struct State;  // defined with the JSON library

private:
    std::unique_ptr<State> m_state;
};

}  // namespace base
