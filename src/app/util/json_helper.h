#pragma once
// Arrays as JSON objects of one member, `data`, since the readers of whole records want an object at
// the top: {"data": [1, 2, 3]}.
//
//   std::optional<std::vector<SkillData>> rows = JsonHelper::FromJson<SkillData>(text, "skills");
//   std::string text = JsonHelper::ToJson(rows);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_record.h"

namespace Varnholt::JsonHelper {

/// The array under `data`; nothing when the text is malformed, has no `data` array or an element of the
/// wrong shape. The error names `what` and goes to `error`, or to the log when that is null.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view text, std::string_view what = "JSON array",
                                       std::string* error = nullptr) {
    std::vector<T> array;
    std::string message;
    bool ok = base::json_detail::ReadDocument(text, what, message, [&](base::JsonReader root, std::string& fault) {
        std::optional<base::JsonReader> data = root.IsObject() ? root.Member("data") : std::nullopt;
        if (!data) {
            fault = std::string(what) + ": there is no \"data\" array";
            return false;
        }
        return base::ReadJson(*data, array, fault, std::string(what) + ".data");
    });
    if (!ok) {
        base::json_detail::Report(message, error);
        return std::nullopt;
    }
    return array;
}

/// The array written under `data`.
template <class T>
std::string ToJson(const std::vector<T>& array) {
    return "{\"data\":" + base::ToJson(array) + "}";
}

}  // namespace Varnholt::JsonHelper
