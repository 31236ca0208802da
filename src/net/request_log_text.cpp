// A request body as the log may show it: the values of its credentials masked, the rest as it is.

#include "net/request_log_text.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "base/json_reader.h"
#include "base/json_value.h"
#include "base/json_writer.h"

namespace Varnholt {

namespace {

constexpr std::array<std::string_view, 3> kCredentials = {"token", "battle_token", "purchase_transation_token"};
constexpr std::string_view kMask = "***";
// A reply's own credential: the session token that becomes the bearer header.
constexpr std::string_view kSessionToken = "session_token";

bool IsCredential(std::string_view key) {
    for (std::string_view credential : kCredentials)
        if (key == credential) return true;
    return false;
}

/// Copies the value, with every credential member's value masked, at any depth, arrays included.
void WriteMasked(base::JsonWriter& out, const base::JsonReader& value) {
    if (value.IsObject()) {
        out.BeginObject();
        value.ForEachMember([&](std::string_view key, base::JsonReader member) {
            out.Key(key);
            if (IsCredential(key))
                out.String(kMask);
            else
                WriteMasked(out, member);
        });
        out.End();
    } else if (value.IsArray()) {
        out.BeginArray();
        for (std::size_t i = 0; i < value.Size(); ++i) WriteMasked(out, value.At(i));
        out.End();
    } else {
        out.Raw(value.Dump());
    }
}

/// The member that a reader's fault names ("LoginResponse.session_token: expected ..."), without an index.
std::string_view FaultMember(std::string_view fault) {
    const std::size_t colon = fault.find(": expected ");
    if (colon == std::string_view::npos) return {};
    std::string_view path = fault.substr(0, colon);
    if (std::size_t bracket = path.find('['); bracket != std::string_view::npos) path = path.substr(0, bracket);
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

}  // namespace

std::string RequestLogText(std::string_view json) {
    std::string error;
    std::optional<base::JsonValue> document = base::JsonValue::Parse(json, "request", &error);
    if (!document) return fmt::format("(a body of {} bytes that is not JSON)", json.size());
    base::JsonWriter out;
    WriteMasked(out, document->Reader());
    return out.Text();
}

std::string ReplyFaultText(std::string_view fault) {
    std::string text(fault);
    // The parser quotes the last text it read, which may be the start of a token.
    if (std::size_t quoted = text.find("; last read: "); quoted != std::string::npos) text.resize(quoted);
    const std::string_view member = FaultMember(text);
    if (IsCredential(member) || member == kSessionToken) {
        if (std::size_t found = text.find(", found "); found != std::string::npos) text.resize(found);
    }
    return text;
}

}  // namespace Varnholt
