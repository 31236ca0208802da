/*
 * Turns a flat series of calls into a JSON tree. Each value goes through Place, which puts it at
 * the root, at the end of an array or under the pending key, depending on the innermost open node.
 * Begin calls push the new node and End pops it, so the tree is whole at any moment and Text needs
 * no closing step.
 */
#include "base/json_writer.h"

#include "base/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace base {

using Json = nlohmann::ordered_json;

struct JsonWriter::State {
    Json root;
    bool hasRoot = false;
    // A container may move its elements as it grows, but only the innermost open one receives
    // values, so the pointers to the outer ones hold.
    std::vector<Json*> open;  // not owned: nodes inside root
    std::string key;
};

namespace {

// Puts a value where the writer stands, and returns it.
Json& Place(JsonWriter::State& state, Json value) {
    // With nothing open, a further value replaces the earlier root.
    if (state.open.empty()) {
        state.root = std::move(value);
        state.hasRoot = true;
        return state.root;
    }
    Json& parent = *state.open.back();
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return parent.back();
    }
    // A repeated key overwrites the earlier value and keeps its position.
    Json& slot = parent[state.key];
    slot = std::move(value);
    state.key.clear();
    return slot;
}

}  // namespace

JsonWriter::JsonWriter() : m_state(std::make_unique<State>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::Key(std::string_view key) { m_state->key = key; }

void JsonWriter::BeginObject() { m_state->open.push_back(&Place(*m_state, Json::object())); }
void JsonWriter::BeginArray() { m_state->open.push_back(&Place(*m_state, Json::array())); }

void JsonWriter::End() {
    if (!m_state->open.empty()) m_state->open.pop_back();
}

void JsonWriter::Null() { Place(*m_state, Json()); }
void JsonWriter::Bool(bool value) { Place(*m_state, value); }
void JsonWriter::Int(std::int64_t value) { Place(*m_state, value); }
void JsonWriter::Unsigned(std::uint64_t value) { Place(*m_state, value); }
void JsonWriter::String(std::string_view value) { Place(*m_state, std::string(value)); }

void JsonWriter::Double(double value) {
    // JSON has no infinities or NaN.
    if (std::isfinite(value))
        Place(*m_state, value);
    else
        Null();
}

// Widened to double, 0.1f would print as 0.10000000149011612; going through the text "0.1" avoids
// that.
void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) return Null();
    // The shortest text that reads back as the same float, kept as that number.
    Place(*m_state, Json::parse(fmt::format("{}", value)));
}

void JsonWriter::Raw(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which must not enter the tree.
    Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded()) {
        Error("malformed JSON value written as null: {}", json.substr(0, 80));
        value = Json();
    }
    Place(*m_state, std::move(value));
}

std::string JsonWriter::Text() const {
    if (!m_state->hasRoot) return "null";
    return m_state->root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace base
