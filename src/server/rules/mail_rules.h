#pragma once
// The player's mail: posting it, which of it the mailbox lists, and paying out what it holds. Product
// mail pays its shop row's rewards; item, skill and ally mail name one entry and a count.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "net/records/live_records.h"
#include "net/records/server_data.h"
#include "server/core/request_context.h"

namespace server {

class PlayerStore;

/// The kinds of mail by `mailbox_type`.
enum class MailKind { Product = 1, Item = 2, Skill = 3, Ally = 4, ProductItem = 5 };

/// Stores `mail` for the player under a fresh uid, unreceived, and returns it as stored.
Varnholt::MailBoxInfo_ServerData PostMail(PlayerStore& store, int playerUid, Varnholt::MailBoxInfo_ServerData mail);

/// Posts mail to a player of the server whose state is kept in `dataDir`, from outside the server while
/// it runs (tests, played scenarios): "" on success, else the fault.
std::string PostMailInFolder(const std::filesystem::path& dataDir, int playerUid,
                             Varnholt::MailBoxInfo_ServerData mail);

/// True when the mail has an expiry and it has passed; 0 or less never expires.
bool MailExpired(const Varnholt::MailBoxInfo_ServerData& mail, double now);

/// The player's mail that is still to be received and has not expired, by uid.
std::vector<Varnholt::MailBoxInfo_ServerData> WaitingMail(RequestContext& context, int playerUid);

/// Gathers what received mail holds and pays it once into a receive reply.
class MailPayout {
public:
    /// Adds the mail's contents; false (and nothing added) when its kind or its rows are unknown, so that
    /// a mail the charts can't pay stays in the box rather than being emptied for nothing.
    bool Add(RequestContext& context, const Varnholt::MailBoxInfo_ServerData& mail);
    /// Pays everything into the wallet, the collections and the knight, and fills the reply's lists.
    void Pay(RequestContext& context, int playerUid, Varnholt::MailGetReceiveResponse& reply);

private:
    struct Picks {
        std::vector<Varnholt::ItemResponseInfo_ServerData> wallet;  // wallet items, equipment and experience
        std::map<int, int> skills;                                  // skill id to copies
        std::map<int, int> allies;                                  // ally id to copies
        std::vector<Varnholt::ItemResponseInfo_ServerData> shown;   // what the reward popup shows
    };
    bool AddItem(RequestContext& context, int itemId, double count, Picks& picks);
    bool AddSkill(RequestContext& context, int skillId, int count, Picks& picks);
    bool AddAlly(RequestContext& context, int allyId, int count, Picks& picks);
    void Merge(const Picks& picks);

    Picks m_picks;
    std::vector<int> m_products;
};

}  // namespace server
