// The stand-in chat service: a player connects with the bearer of the game, sends to the chat and system
// channels and polls all four. The server stamps every line with the sender's uid and name itself, so no
// client can speak for another or for the operator, who writes the notice and admin channels from the
// server's command line.

#include <boost/describe/class.hpp>

#include <algorithm>

#include "net/records/chat_records.h"
#include "player/rules/chat_lines.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/storage/chat_store.h"
#include "server/storage/player_store.h"

namespace server {

using namespace Varnholt;

namespace {

/// The most lines one poll returns; a client that is further behind catches up over several polls.
constexpr int kMostLines = 100;

PlayerInfo_ServerData Speaker(RequestContext& context) {
    std::optional<PlayerInfo_ServerData> player = context.players.Player(context.caller.playerUid);
    if (!player || player->status == PlayerStore::kLeftStatus) throw Refusal(ErrorCode::NoAccount, "no such player");
    return *player;
}

ChatConnectResponse Connect(const ChatConnectRequest&, RequestContext& context) {
    PlayerInfo_ServerData player = Speaker(context);
    ChatConnectResponse reply;
    reply.member_id = std::to_string(player.player_uid);
    reply.name = player.player_name;
    reply.latest_id = ChatStore::Latest(context.db);
    return reply;
}

ChatSendResponse Send(const ChatSendRequest& request, RequestContext& context) {
    if (!ChatStore::PlayersWrite(request.channel))
        throw Refusal(ErrorCode::BadValue, "only the operator writes to that channel");
    if (std::string fault = ChatLines::Fault(request.channel, request.content); !fault.empty())
        throw Refusal(ErrorCode::BadValue, fault);
    PlayerInfo_ServerData player = Speaker(context);
    if (player.player_name.empty()) throw Refusal(ErrorCode::BadValue, "a player without a name can't chat");
    ChatSendResponse reply;
    reply.id = ChatStore::Append(
        context.db, {0, request.channel, std::to_string(player.player_uid), player.player_name, request.content});
    return reply;
}

ChatMessagesResponse Messages(const ChatMessagesRequest& request, RequestContext& context) {
    for (const std::string& channel : request.channels)
        if (!ChatLines::IsChannel(channel)) throw Refusal(ErrorCode::BadValue, "there is no such channel");
    Speaker(context);
    ChatMessagesResponse reply;
    reply.messages = ChatStore::Read(context.db, request.channels, std::max<std::int64_t>(request.after, 0),
                                     request.up_to, std::clamp(request.limit, 0, kMostLines), request.newest_first);
    return reply;
}

}  // namespace

void AddChatArea(RouteTable& routes) {
    routes.Add("sdk/v1/chat-connect", TypedRoute<ChatConnectRequest, ChatConnectResponse>(Access::Bearer, Connect));
    routes.Add("sdk/v1/chat-send", TypedRoute<ChatSendRequest, ChatSendResponse>(Access::Bearer, Send));
    routes.Add("sdk/v1/chat-messages", TypedRoute<ChatMessagesRequest, ChatMessagesResponse>(Access::Bearer, Messages));
}

}  // namespace server
