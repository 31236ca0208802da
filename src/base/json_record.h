#pragma once
// Reads and writes records described with BOOST_DESCRIBE_STRUCT as JSON, so a record lists its fields once.
//
// Every public field is written under its name in declaration order; fields of described public bases
// come first. Reading ignores unknown keys, leaves missing (or null) ones as they were, and accepts
// numbers written as strings. Fields: bool, integers, float, double, enums (as integers), std::string,
// std::vector, std::optional (null when empty) and nested described records.
//
// A macro describes at most 52 members; a larger record splits its fields into described bases:
//     struct HeroA { ... };  BOOST_DESCRIBE_STRUCT(HeroA, (), (...))
//     struct Hero : HeroA { ... };  BOOST_DESCRIBE_STRUCT(Hero, (HeroA), (...))

#include "base/json_reader.h"
#include "base/json_writer.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Parses the text into a document and hands its root to `read`; false with `error` set when malformed.
bool ReadDocument(std::string_view text, std::string_view what, std::string& error,
                  const std::function<bool(JsonReader, std::string&)>& read);
/// Writes the error of a failed FromJson to `error`, or to the log when that is null.
void Report(std::string_view message, std::string* error);

}  // namespace json_detail

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteJson(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteJson(writer, *value);
        else
            writer.Null();
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) WriteJson(writer, static_cast<const typename T::value_type&>(element));
        writer.End();
    } else {
        static_assert(boost::describe::has_describe_members<T>::value,
                      "describe the record with BOOST_DESCRIBE_STRUCT");
        writer.BeginObject();
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            writer.Key(member.name);
            WriteJson(writer, value.*member.pointer);
        });
        writer.End();
    }
}

/// Reads one value; false with `error` naming the field path when the JSON has the wrong type.
template <class T>
bool ReadJson(JsonReader reader, T& value, std::string& error, const std::string& path) {
    using namespace json_detail;
    auto fail = [&](std::string_view expected) {
        error = path + ": expected " + std::string(expected) + ", found " + reader.Dump().substr(0, 60);
        return false;
    };
    if constexpr (std::is_same_v<T, bool>) {
        return reader.Read(value) || fail("true or false");
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadJson(reader, number, error, path)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        Wide wide = 0;
        if (!reader.Read(wide) || wide < static_cast<Wide>(std::numeric_limits<T>::min()) ||
            wide > static_cast<Wide>(std::numeric_limits<T>::max()))
            return fail("a whole number that fits");
        value = static_cast<T>(wide);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!reader.Read(number)) return fail("a number");
        // A finite double beyond the float range has no float value; converting it is undefined.
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return fail("a number that fits");
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.Read(value) || fail("a string");
    } else if constexpr (IsOptional<T>::value) {
        if (reader.IsNull()) {
            value.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadJson(reader, inner, error, path)) return false;
        value = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!reader.IsArray()) return fail("an array");
        value.clear();
        value.reserve(reader.Size());
        for (std::size_t i = 0; i < reader.Size(); ++i) {
            typename T::value_type element{};
            if (!ReadJson(reader.At(i), element, error, path + "[" + std::to_string(i) + "]")) return false;
            value.push_back(std::move(element));
        }
        return true;
    } else {
        static_assert(boost::describe::has_describe_members<T>::value,
                      "describe the record with BOOST_DESCRIBE_STRUCT");
        if (!reader.IsObject()) return fail("an object");
        bool ok = true;
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            if (!ok) return;
            std::optional<JsonReader> field = reader.Member(member.name);
            if (!field || field->IsNull()) return;
            ok = ReadJson(*field, value.*member.pointer, error, path + "." + member.name);
        });
        return ok;
    }
}

/// The record as compact JSON text.
template <class T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    WriteJson(writer, record);
    return writer.Text();
}

/// The record in the text; nothing when the text is malformed or a field has the wrong type. The error
/// names `what` and the fault, and goes to `error` or, when that is null, to the error log.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string_view what = "JSON record", std::string* error = nullptr) {
    T record{};
    std::string message;
    bool ok = json_detail::ReadDocument(text, what, message, [&](JsonReader root, std::string& fault) {
        return ReadJson(root, record, fault, std::string(what));
    });
    if (!ok) {
        json_detail::Report(message, error);
        return std::nullopt;
    }
    return record;
}

}  // namespace base
