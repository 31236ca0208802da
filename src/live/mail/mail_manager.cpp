// The player's mailbox.

#include "live/mail/mail_manager.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/analytics/third_party_log.h"
#include "live/guide/guide_manager.h"
#include "live/red_dot/red_dot_manager.h"
#include "live/shop/shop_manager.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Keeps two lists of waiting mail and one map by mail_uid that covers both, so an entry leaving a
// list must leave the map too. A one-second loop drops expired mail and polls the server when due,
// and the replies are merged by RefreshMailBox. Both kinds of receive share one busy flag; their
// replies go through ApplyReceive, which updates the wallet and the item managers, after which the
// lists, the analytics event and the refresh message are settled. Wallet amounts are read on both
// sides of that update, so its place in the order matters.
VARNHOLT_COMPONENT(MailManager);

namespace {

constexpr int kFreeGem = 201;
constexpr int kPaidGem = 211;
/// The analytics event's box numbers.
constexpr int kNormalBoxEvent = 1;
constexpr int kShopBoxEvent = 2;

// A timestamp of 0 or below means the mail has no expiry. The comparison is strict: with an expiry
// of 1000, the mail still counts at 1000 and is dropped just after it.
bool Expired(const MailBoxInfo_ServerData& mail, double now) {
    return mail.expired_timestamp > 0 && mail.expired_timestamp < now;
}

double WalletAmount(int itemId) {
    return PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetGoodsAmount(itemId) : 0;
}

}  // namespace

void MailManager::Init() { StartRoutine(RefreshLoop()); }

// Server time, which the expiry stamps are compared with. Without a server client it is 0, and
// then no mail counts as expired and no refresh falls due.
double MailManager::Now() const {
    return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0;
}

engine::Routine MailManager::RefreshLoop() {
    while (true) {
        // The wait comes first, so the first pass runs a second after Init and not inside it.
        co_await engine::Seconds(m_waitForSeconds);
        // The due time starts at 0, so the first pass with a server time above 0 already asks for
        // mail. The flag stays up until CheckNeedRefreshMailList has sent the request.
        if (!m_needRefreshMail && m_nextRefreshTime < Now()) m_needRefreshMail = true;
        // Both boxes are swept into locals first; joining the calls with || would skip the shop
        // box whenever the normal box had lost a mail.
        const bool normal = DeleteExpiredMail(m_showNormalMailBox);
        const bool shop = DeleteExpiredMail(m_showShopMailBox);
        m_refreshMailUIMsg.m_refreshNormalMailBox = normal;
        m_refreshMailUIMsg.m_refreshShopMailBox = shop;
        if (normal || shop) SendRefresh();
        CheckNeedRefreshMailList();
    }
}

void MailManager::SendRefresh() { App().GetBus().Send(m_refreshMailUIMsg); }

void MailManager::RefreshMailBox(const std::vector<MailBoxInfo_ServerData>& list) {
    const double now = Now();
    m_refreshMailUIMsg.m_refreshNormalMailBox = false;
    m_refreshMailUIMsg.m_refreshShopMailBox = false;
    for (const MailBoxInfo_ServerData& mail : list) {
        // The map is the test for known mail, so a list that repeats mail already held adds
        // nothing. This merge only adds: mail absent from the list stays in its box.
        if (Expired(mail, now) || m_dontRecvMail.contains(mail.mail_uid)) continue;
        if (IsShopMail(mail.mailbox_type)) {
            m_showShopMailBox.push_back(mail);
            m_refreshMailUIMsg.m_refreshShopMailBox = true;
        } else {
            m_showNormalMailBox.push_back(mail);
            m_refreshMailUIMsg.m_refreshNormalMailBox = true;
        }
        // Entered inside the loop, so a second entry with the same uid later in this list is
        // skipped as well.
        m_dontRecvMail.emplace(mail.mail_uid, mail);
    }
    engine::Ref<RedDotManager> badges = RedDotManager::Instance();
    if (m_refreshMailUIMsg.m_refreshNormalMailBox && badges) badges->ShowRedDot(ContentDetailList::PostNormal);
    if (m_refreshMailUIMsg.m_refreshShopMailBox && badges) badges->ShowRedDot(ContentDetailList::PostShop);
    if (m_refreshMailUIMsg.m_refreshNormalMailBox || m_refreshMailUIMsg.m_refreshShopMailBox) SendRefresh();
}

bool MailManager::DeleteExpiredMail(std::vector<MailBoxInfo_ServerData>& box) {
    const double now = Now();
    const std::size_t before = box.size();
    std::erase_if(box, [&](const MailBoxInfo_ServerData& mail) {
        if (!Expired(mail, now)) return false;
        // Without this the uid would stay known after its mail has gone, and NeedRecvMail would go
        // on reporting mail that neither box shows.
        m_dontRecvMail.erase(mail.mail_uid);
        return true;
    });
    return box.size() != before;
}

void MailManager::CheckNeedRefreshMailList() {
    // The server client belongs to the game; a manager without one (a lone dialog) asks nobody.
    if (!m_needRefreshMail || !OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // Raised before the request goes out; API_Mail_Get_AllResponse lowers it, on an error reply
    // too.
    GlobalContent::VisibleBufferingUI(true);
    RefreshAllMail();
    m_needRefreshMail = false;
    // Counted from the sending, not from the reply. With the default 60 and a rotation value of 7,
    // the next request is due 67 seconds from now.
    m_nextRefreshTime = Now() + m_addRefreshTime + server->Player10RotationAddSecond;
}

void MailManager::RefreshAllMail() {
    if (!OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    engine::Ref<MailManager> self(this);
    server->API_Mail_Get_AllRequest([self](MailGetAllResponse reply) {
        if (self) self->API_Mail_Get_AllResponse(reply);
    });
}

void MailManager::API_Mail_Get_AllResponse(const MailGetAllResponse& reply) {
    GlobalContent::VisibleBufferingUI(false);
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        return;
    }
    RefreshMailBox(reply.mailbox_list);
}

void MailManager::RecvAllMail(bool shopBox) {
    // One flag guards both kinds of receive, because each keeps the details of its request in
    // members that a second request would overwrite.
    if (m_benRecvMail || m_dontRecvMail.empty()) return;
    if ((shopBox ? m_showShopMailBox : m_showNormalMailBox).empty() || !OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // The server is told mail kinds, not uids. The shop list has to agree with IsShopMail, which
    // sorts kinds 1 and 5 into the shop box.
    m_allRecvList = shopBox ? std::vector<int>{1, 5} : std::vector<int>{2, 3, 4};
    m_mailbox_type = shopBox ? 1 : 0;
    m_benRecvMail = true;
    engine::Ref<MailManager> self(this);
    server->API_Mail_Receive_AllRequest(m_allRecvList, [self](MailGetReceiveAllResponse reply) {
        if (self) self->API_Mail_Receive_AllResponse(reply);
    });
}

void MailManager::RecvMail(const MailBoxInfo_ServerData& mail) {
    if (m_benRecvMail || !OrvServerManager::isAlive()) return;
    engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
    // Copied, since the reply needs the mail's uid, kind and title, and the box may have changed
    // by then, for instance through the expiry sweep.
    m_recvSelectMailBoxInfo = mail;
    m_benRecvMail = true;
    engine::Ref<MailManager> self(this);
    server->API_Mail_ReceiveRequest(mail.mail_uid, [self](MailGetReceiveResponse reply) {
        if (self) self->API_Mail_ReceiveResponse(reply);
    });
}

MailManager::Amounts MailManager::ApplyReceive(const MailGetReceiveResponse& reply) {
    // The rewarded ids, each once, with both gem ids reported as the free one.
    Amounts amounts;
    for (const ItemResponseInfo_ServerData& pick : reply.pick_reward_list) {
        // Picks of 211, 201 and 211 leave the single id 201, so the event has one gem entry.
        const int id = pick.item_id == kPaidGem ? kFreeGem : pick.item_id;
        if (std::find(amounts.ids.begin(), amounts.ids.end(), id) == amounts.ids.end()) amounts.ids.push_back(id);
    }
    // Has to run before the currency and item lists are applied below, or the gain worked out
    // later would be 0. The entries run parallel to ids, and SendMailEvent pairs them by index.
    for (int id : amounts.ids) amounts.before.push_back(WalletAmount(id));

    if (engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance()) {
        // The knight part is optional in the reply; without it, level and experience stay as they
        // are.
        if (reply.knight) {
            player->SetLevel(reply.knight->char_level);
            player->SetExp(reply.knight->char_exp);
        }
        player->SetCurrencyDatas(reply.currency_list);
        player->SetItemDatas(reply.item_list);
    }
    // An empty list means the reply brought nothing of that kind, so the manager concerned is not
    // called.
    if (!reply.equip_list.empty()) EquipDataManager::Instance()->RefreshEquipInfo(reply.equip_list);
    if (!reply.skill_list.empty()) SkillDataManager::Instance()->RefreshSkillDataInfo(reply.skill_list);
    if (!reply.ally_list.empty()) AllyDataManager::Instance()->RefreshAllyDataInfo(reply.ally_list);
    if (!reply.shop_product_list.empty()) ShopManager::Instance()->RefreshShopproductList(reply.shop_product_list);
    if (GuideManager::isAlive()) GuideManager::Instance()->DoGuideMission(QuestSubTypeNameEnum::ReceiveMail);
    // Without the string manager the key itself serves as the title.
    const std::string title = LocalStringManager::isAlive()
                                  ? LocalStringManager::Instance()->GetLocalString("Mail_UI_ShopPopup_Title")
                                  : std::string("Mail_UI_ShopPopup_Title");
    GlobalContent::ShowGlobalReward(reply.pick_reward_list, title);
    return amounts;
}

void MailManager::SendMailEvent(bool shopBox, const std::vector<std::string>& texts, const Amounts& amounts) const {
    std::vector<double> gained, after;
    for (std::size_t i = 0; i < amounts.ids.size(); ++i) {
        // Read now, after ApplyReceive has updated the wallet. An amount of 100 before and 150 now
        // is reported as a gain of 50.
        after.push_back(WalletAmount(amounts.ids[i]));
        gained.push_back(after.back() - amounts.before[i]);
    }
    if (ThirdPartyLog::isAlive())
        ThirdPartyLog::Instance()->SendLog_MailEvent(shopBox ? kShopBoxEvent : kNormalBoxEvent, texts, amounts.ids,
                                                     amounts.before, gained, after);
}

void MailManager::API_Mail_Receive_AllResponse(const MailGetReceiveAllResponse& reply) {
    // Cleared before the error check, so a refused receive can be tried again. On an error the box
    // and the known mail stay untouched.
    m_benRecvMail = false;
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        return;
    }
    // Taken from the request's own note, as the reply is not asked which box it was for.
    const bool shopBox = m_mailbox_type == 1;
    Amounts amounts = ApplyReceive(reply);
    std::vector<MailBoxInfo_ServerData>& box = shopBox ? m_showShopMailBox : m_showNormalMailBox;
    std::vector<std::string> texts;
    // Gathers the event's texts and forgets the uids while the entries still exist; the box is
    // cleared right after. Shop mail is reported by product id, other mail by title.
    for (const MailBoxInfo_ServerData& mail : box) {
        m_dontRecvMail.erase(mail.mail_uid);
        texts.push_back(shopBox ? std::to_string(mail.shop_product_id) : mail.title);
    }
    box.clear();
    SendMailEvent(shopBox, texts, amounts);
    m_mailbox_type = 0;
    m_refreshMailUIMsg.m_refreshNormalMailBox = true;
    m_refreshMailUIMsg.m_refreshShopMailBox = true;
    SendRefresh();
}

void MailManager::API_Mail_ReceiveResponse(const MailGetReceiveResponse& reply) {
    m_benRecvMail = false;
    // Takes the remembered mail out at once, so that neither success nor failure leaves it behind
    // for a later reply.
    std::optional<MailBoxInfo_ServerData> mail = std::exchange(m_recvSelectMailBoxInfo, std::nullopt);
    if (reply.error_code != 0) {
        base::Log("{}", reply.error_message);
        return;
    }
    Amounts amounts = ApplyReceive(reply);
    // The rewards are already applied by now; without a remembered mail there is only no row to
    // remove and nothing to report.
    if (!mail) return;
    const bool shopBox = IsShopMail(mail->mailbox_type);
    std::vector<MailBoxInfo_ServerData>& box = shopBox ? m_showShopMailBox : m_showNormalMailBox;
    // Matched by uid rather than position, because the box can shift while the reply is awaited.
    // If the mail has already gone, nothing is removed.
    std::erase_if(box, [&](const MailBoxInfo_ServerData& m) { return m.mail_uid == mail->mail_uid; });
    (shopBox ? m_refreshMailUIMsg.m_refreshShopMailBox : m_refreshMailUIMsg.m_refreshNormalMailBox) = true;
    SendMailEvent(shopBox, {shopBox ? std::to_string(mail->shop_product_id) : mail->title}, amounts);
    m_dontRecvMail.erase(mail->mail_uid);
    SendRefresh();
}

}  // namespace Varnholt
