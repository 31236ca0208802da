/*
 * Keeps one ordered_json document behind a pointer, so that the header needs no JSON library.
 * Parsing turns the library's exceptions into a message, edits go through Slot, and reading is
 * left to JsonReader views into the same document. ReadDocument builds on Parse to serve FromJson.
 */
#include "base/json_value.h"

#include "base/json_record.h"
#include "base/log.h"

#include <nlohmann/json.hpp>

namespace base {

using Json = nlohmann::ordered_json;

struct JsonValue::Impl {
    Json value = Json::object();
};

JsonValue::JsonValue() : m_impl(std::make_unique<Impl>()) {}
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *m_impl = *other.m_impl;
    return *this;
}
// Swapping with a fresh Impl leaves the source an empty object, not a null pointer; the other
// methods use m_impl without a check.
JsonValue::JsonValue(JsonValue&& other) noexcept : m_impl(std::make_unique<Impl>()) { std::swap(m_impl, other.m_impl); }
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    // The source receives this object's former document, which lives on until the source is
    // changed or destroyed.
    std::swap(m_impl, other.m_impl);
    return *this;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string_view what, std::string* error) {
    JsonValue value;
    try {
        value.m_impl->value = Json::parse(text);
    } catch (const Json::exception& fault) {
        std::string message = fmt::format("malformed {}: {}", what, fault.what());
        if (error)
            *error = std::move(message);
        else
            Error("{}", message);
        return std::nullopt;
    }
    return value;
}

// The view points into Impl, so it ends with the document, but follows it when a move hands the
// Impl to another JsonValue.
JsonReader JsonValue::Reader() const { return JsonReader(&m_impl->value); }

namespace {

Json& Slot(Json& value, std::string_view key) {
    // Whatever was there is dropped: setting "a" to 1 on [1,2] leaves {"a":1}.
    if (!value.is_object()) value = Json::object();
    return value[std::string(key)];
}

}  // namespace

void JsonValue::Set(std::string_view key, std::string_view value) { Slot(m_impl->value, key) = std::string(value); }
void JsonValue::Set(std::string_view key, std::int64_t value) { Slot(m_impl->value, key) = value; }
void JsonValue::Set(std::string_view key, double value) { Slot(m_impl->value, key) = value; }
void JsonValue::Set(std::string_view key, bool value) { Slot(m_impl->value, key) = value; }
void JsonValue::Set(std::string_view key, const JsonValue& value) { Slot(m_impl->value, key) = value.m_impl->value; }

bool JsonValue::Erase(std::string_view key) {
    // The library throws when asked to erase a key from anything but an object.
    if (!m_impl->value.is_object()) return false;
    return m_impl->value.erase(std::string(key)) > 0;
}

std::string JsonValue::Dump() const { return m_impl->value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace base

// The document reading behind FromJson lives here, beside the JSON library.
namespace base::json_detail {

bool ReadDocument(std::string_view text, std::string_view what, std::string& error,
                  const std::function<bool(JsonReader, std::string&)>& read) {
    // Passing &error keeps Parse from logging; FromJson decides through Report where the message
    // goes.
    std::optional<JsonValue> document = JsonValue::Parse(text, what, &error);
    // The document dies on return, so `read` must copy out what it needs and keep no view. It is
    // not called when parsing failed.
    return document && read(document->Reader(), error);
}

void Report(std::string_view message, std::string* error) {
    if (error)
        *error = message;
    else
        Error("{}", message);
}

}  // namespace base::json_detail
