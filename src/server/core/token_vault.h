#pragma once
// Random secrets and their one-way hashes: what the server hands out is never what it stores.

#include <string>
#include <string_view>

namespace server {

class TokenVault {
public:
    /// 32 random bytes from the system's source, as 64 hex digits.
    static std::string NewToken();
    /// A keyed hash of the token, as hex; `purpose` keeps a sign-in token from passing as a bearer.
    static std::string Hash(std::string_view purpose, std::string_view token);
    /// The hex hash of bytes, for the chart version.
    static std::string Digest(std::string_view bytes, std::size_t length = 16);
};

}  // namespace server
