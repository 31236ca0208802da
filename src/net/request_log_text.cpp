// A request body as the log may show it: the values of its credentials masked, the rest as it is.

#include "net/request_log_text.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/json_value.h"

namespace Varnholt {

namespace {

constexpr std::array<std::string_view, 3> kCredentials = {"token", "battle_token", "purchase_transation_token"};
constexpr std::string_view kMask = "***";

bool IsCredential(std::string_view key) {
    for (std::string_view credential : kCredentials)
        if (key == credential) return true;
    return false;
}

void Mask(base::JsonValue& object) {
    std::vector<std::string> credentials;
    std::vector<std::pair<std::string, base::JsonValue>> inner;
    object.Reader().ForEachMember([&](std::string_view key, base::JsonReader value) {
        if (IsCredential(key)) {
            credentials.emplace_back(key);
        } else if (value.IsObject()) {
            std::string error;
            if (std::optional<base::JsonValue> nested = base::JsonValue::Parse(value.Dump(), "request", &error)) {
                Mask(*nested);
                inner.emplace_back(std::string(key), std::move(*nested));
            }
        }
    });
    for (const std::string& key : credentials) object.Set(key, kMask);
    for (const auto& [key, nested] : inner) object.Set(key, nested);
}

}  // namespace

std::string RequestLogText(std::string_view json) {
    std::string error;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(json, "request", &error);
    if (!document) return fmt::format("(a body of {} bytes that is not JSON)", json.size());
    if (!document->Reader().IsObject()) return document->Dump();
    Mask(*document);
    return document->Dump();
}

}  // namespace Varnholt
