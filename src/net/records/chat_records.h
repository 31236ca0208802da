#pragma once
// What the stand-in chat service and the server say to each other under `sdk/v1/`: the server stamps
// each line's sender itself, so a request carries only what the player asks for.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/server_data.h"

namespace Varnholt {

/// One line as the server keeps and serves it.
struct ChatLine {
    std::int64_t id = 0;  ///< rises with every line of every channel
    std::string channel;  ///< "chat", "system", "notice" or "admin"
    std::string sender_id;
    std::string sender_name;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(ChatLine, (), (id, channel, sender_id, sender_name, content))

struct ChatConnectRequest {
    int player_uid = 0;
};
BOOST_DESCRIBE_STRUCT(ChatConnectRequest, (), (player_uid))

struct ChatConnectResponse : ResponseEnvelope {
    std::string member_id;
    std::string name;
    std::int64_t latest_id = 0;  ///< lines up to this one are history
};
BOOST_DESCRIBE_STRUCT(ChatConnectResponse, (ResponseEnvelope), (member_id, name, latest_id))

struct ChatSendRequest {
    int player_uid = 0;
    std::string channel;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(ChatSendRequest, (), (player_uid, channel, content))

struct ChatSendResponse : ResponseEnvelope {
    std::int64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(ChatSendResponse, (ResponseEnvelope), (id))

struct ChatMessagesRequest {
    int player_uid = 0;
    std::vector<std::string> channels;
    std::int64_t after = 0;
    std::int64_t up_to = 0;  ///< 0: up to the newest
    int limit = 0;
    bool newest_first = false;
};
BOOST_DESCRIBE_STRUCT(ChatMessagesRequest, (), (player_uid, channels, after, up_to, limit, newest_first))

struct ChatMessagesResponse : ResponseEnvelope {
    std::vector<ChatLine> messages;
};
BOOST_DESCRIBE_STRUCT(ChatMessagesResponse, (ResponseEnvelope), (messages))

}  // namespace Varnholt
