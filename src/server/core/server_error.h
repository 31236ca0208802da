#pragma once
// The reasons the rules refuse a request: a non-zero `error_code` with a readable `error_message`.

#include <stdexcept>
#include <string>

namespace server {

enum class ErrorCode {
    None = 0,
    SignInRefused = 1001,   ///< unknown secret or sign-in token
    NoAccount = 1002,       ///< the member or player does not exist, or has left
    NoKnight = 1003,        ///< the player has no knight yet
    NameLength = 1101,      ///< not 2 to 12 UTF-16 units
    NameMarkup = 1102,      ///< holds markup or control characters
    NameProhibited = 1103,  ///< holds a prohibited word
    NameTaken = 1104,       ///< another player has it
    NameChosen = 1105,      ///< the player has a name already: a new one is paid for
    NotEnoughGoods = 1201,  ///< the wallet cannot pay
    BadValue = 1301,        ///< an id, count or option the rules do not accept
    CheatsOff = 1401,       ///< cheat paths need --cheats
    StageLocked = 1501,     ///< the farm stage lies beyond the one after the highest cleared
    StaleReward = 1502,     ///< a farm reward id that no valid table of that stage holds, or one spent
    NothingToClaim = 1701,  ///< an offline reward with no time away waiting to be paid
};

/// Thrown by a rule to refuse the request; the transaction is rolled back and the envelope says why.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    ErrorCode Code() const { return m_code; }

private:
    ErrorCode m_code;
};

}  // namespace server

namespace server {

/// Thrown when the body is not what the path takes: answered with HTTP 400 and nothing changes.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
