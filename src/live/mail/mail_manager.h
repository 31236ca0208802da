#pragma once
// The player's unreceived mail in two boxes, the shop box (product mail) and the normal box (items,
// skills, allies), refreshed from the server about once a minute, with expired mail dropped each second.
// Receiving one mail or a whole box goes through the server and applies the rewards.
//
//   MailManager::Instance()->RefreshMailBox(snapshot.mailbox_list);   // login hand-over, purchase replies
//   MailManager::Instance()->RecvAllMail(true);                        // the shop tab's receive-all
//   MailManager::Instance()->RecvMail(mail);                           // a mail row's receive button

#include <map>
#include <optional>
#include <vector>

#include "app/messages/live_messages.h"
#include "app/singletons/mono_singleton.h"
#include "engine/core/routine.h"
#include "net/records/live_records.h"
#include "net/records/server_data.h"

namespace Varnholt {

class MailManager : public MonoSingleton<MailManager> {
public:
    /// Mail kinds of the shop box; every other kind belongs to the normal box.
    static bool IsShopMail(int mailboxType) { return mailboxType == 1 || mailboxType == 5; }

    /// Sorts mail not yet known and not expired into its box; raises the box's badge and tells the
    /// mailbox when any was added.
    void RefreshMailBox(const std::vector<MailBoxInfo_ServerData>& list);
    /// Sends a refresh when one is due and schedules the next.
    void CheckNeedRefreshMailList();
    /// Asks the server for the waiting mail.
    void RefreshAllMail();
    /// Receives the whole shop box (true) or normal box (false); nothing while a receive is out, or when
    /// that box is empty.
    void RecvAllMail(bool shopBox);
    /// Receives one mail; nothing while a receive is out.
    void RecvMail(const MailBoxInfo_ServerData& mail);
    /// True when any unreceived mail is known.
    bool NeedRecvMail() const { return !m_dontRecvMail.empty(); }
    const std::vector<MailBoxInfo_ServerData>& GetNormalMailBox() const { return m_showNormalMailBox; }
    const std::vector<MailBoxInfo_ServerData>& GetShopMailBox() const { return m_showShopMailBox; }
    /// Drops the box's mail whose expiry has passed; true when any was dropped.
    bool DeleteExpiredMail(std::vector<MailBoxInfo_ServerData>& box);
    /// True while a receive waits for its reply.
    bool IsReceiving() const { return m_benRecvMail; }

    void API_Mail_Get_AllResponse(const MailGetAllResponse& reply);
    void API_Mail_Receive_AllResponse(const MailGetReceiveAllResponse& reply);
    void API_Mail_ReceiveResponse(const MailGetReceiveResponse& reply);

protected:
    void Init() override;

private:
    /// The wallet amounts of the received rewards, for the mail analytics event.
    struct Amounts {
        std::vector<int> ids;
        std::vector<double> before;
    };
    engine::Routine RefreshLoop();
    double Now() const;
    /// Shared by both receives: reads the amounts before, applies the reply's state, shows the rewards.
    Amounts ApplyReceive(const MailGetReceiveResponse& reply);
    void SendMailEvent(bool shopBox, const std::vector<std::string>& texts, const Amounts& amounts) const;
    void SendRefresh();

    std::vector<MailBoxInfo_ServerData> m_showNormalMailBox;
    std::vector<MailBoxInfo_ServerData> m_showShopMailBox;
    std::map<int, MailBoxInfo_ServerData> m_dontRecvMail;
    Event::RefreshMailUIMsg m_refreshMailUIMsg;
    double m_waitForSeconds = 1;
    bool m_needRefreshMail = false;
    double m_nextRefreshTime = 0;
    double m_addRefreshTime = 60;
    bool m_benRecvMail = false;
    /// The box of the outstanding receive-all: 1 the shop box, 0 the normal box. Kept with the request, so
    /// that what the reply empties is the box that was asked for.
    int m_mailbox_type = 0;
    std::vector<int> m_allRecvList;
    std::optional<MailBoxInfo_ServerData> m_recvSelectMailBoxInfo;
};

}  // namespace Varnholt
