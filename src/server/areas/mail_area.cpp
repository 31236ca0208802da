// Mail: the waiting mail, and receiving one mail or every mail of some kinds. A receive pays once; the
// same mail received again gets the first answer.

#include <fmt/format.h>

#include <algorithm>

#include "net/records/endpoint_paths.h"
#include "net/records/live_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/mail_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// The kinds a receive-all may name: product mail to ally mail, and product item mail.
constexpr int kFirstKind = static_cast<int>(MailKind::Product);
constexpr int kLastKind = static_cast<int>(MailKind::ProductItem);

// Works on its own copy of the mail, so the caller's entry keeps its old flag, and writes the
// whole row back.
void MarkReceived(RequestContext& context, int playerUid, MailBoxInfo_ServerData mail) {
    mail.is_received = true;
    PlayerStore::Tables().mails.Put(context.db, playerUid, mail);
}

MailGetAllResponse GetAll(const MailGetAllRequest& request, RequestContext& context) {
    MailGetAllResponse reply;
    reply.mailbox_list = WaitingMail(context, request.player_uid);
    return reply;
}

MailGetReceiveResponse Receive(const MailGetReceiveRequest& request, RequestContext& context) {
    // The search covers only this player's waiting mail. An unknown mail and one already received
    // are therefore refused in the same way.
    std::vector<MailBoxInfo_ServerData> waiting = WaitingMail(context, request.player_uid);
    auto mail = std::find_if(waiting.begin(), waiting.end(),
                             [&](const MailBoxInfo_ServerData& m) { return m.mail_uid == request.mail_uid; });
    if (mail == waiting.end())
        throw Refusal(ErrorCode::NothingToClaim,
                      fmt::format("mail {} is not waiting to be received", request.mail_uid));
    MailPayout payout;
    // This refusal comes before the mail is marked, so a mail that cannot be paid stays in the
    // box.
    if (!payout.Add(context, *mail))
        throw Refusal(ErrorCode::BadValue, fmt::format("mail {} holds nothing that can be paid", request.mail_uid));
    MarkReceived(context, request.player_uid, *mail);
    MailGetReceiveResponse reply;
    payout.Pay(context, request.player_uid, reply);
    return reply;
}

MailGetReceiveAllResponse ReceiveAll(const MailGetReceiveAllRequest& request, RequestContext& context) {
    if (request.mailbox_type_list.empty()) throw Refusal(ErrorCode::BadValue, "no mail kinds were named");
    // Every kind is checked before any mail is touched, so one bad kind refuses the whole request.
    // Both ends of the range are accepted.
    for (int kind : request.mailbox_type_list)
        if (kind < kFirstKind || kind > kLastKind)
            throw Refusal(ErrorCode::BadValue, fmt::format("there is no mail kind {}", kind));
    const std::vector<int>& kinds = request.mailbox_type_list;
    MailPayout payout;
    for (const MailBoxInfo_ServerData& mail : WaitingMail(context, request.player_uid)) {
        // This only asks whether the kind was named, so naming a kind twice does not pay its mail
        // twice.
        if (std::find(kinds.begin(), kinds.end(), mail.mailbox_type) == kinds.end()) continue;
        // Unlike Receive, a mail that cannot be paid is passed over without a refusal and stays
        // unmarked. Only mail that was added to the payout may be marked, or its contents would be
        // lost.
        if (payout.Add(context, mail)) MarkReceived(context, request.player_uid, mail);
    }
    MailGetReceiveAllResponse reply;
    // All collected mail is paid in one go. When nothing matched, the request still succeeds with
    // an empty payout.
    payout.Pay(context, request.player_uid, reply);
    // Read again after the marking, so the reply shows what is left, including mail of kinds that
    // were not named.
    reply.mailbox_list = WaitingMail(context, request.player_uid);
    return reply;
}

}  // namespace

void AddMailArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Mail_Get_All),
               TypedRoute<MailGetAllRequest, MailGetAllResponse>(Access::Bearer, GetAll));
    // The extra function turns the mail uid into the key that identifies a repeat: mail 42 gives
    // "42". Without it, a repeated request would reach Receive and be refused, since the mail no
    // longer waits.
    routes.Add(std::string(EndpointPaths::API_Mail_Receive),
               TypedRoute<MailGetReceiveRequest, MailGetReceiveResponse>(
                   Access::Bearer, Receive,
                   [](const MailGetReceiveRequest& request) { return fmt::format("{}", request.mail_uid); }));
    routes.Add(std::string(EndpointPaths::API_Mail_Receive_All),
               TypedRoute<MailGetReceiveAllRequest, MailGetReceiveAllResponse>(Access::Bearer, ReceiveAll));
}

}  // namespace server
