#pragma once
// A request body as the log may show it: the values of its credentials masked, the rest as it is.

#include <string>
#include <string_view>

namespace Varnholt {

/// The body with the values of `token`, `battle_token` and `purchase_transation_token` replaced by
/// "***" wherever they stand, inside nested objects and lists too; a body that is not JSON is not shown
/// at all, only its length.
std::string RequestLogText(std::string_view json);

/// Why a reply did not read, as the log may show it: the text that the reader quotes from the reply is
/// left out where it could hold a credential (a malformed body, or a wrong-typed token member).
std::string ReplyFaultText(std::string_view fault);

}  // namespace Varnholt
