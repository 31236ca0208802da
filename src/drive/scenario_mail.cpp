// The scenario's mail: a mail posted to the signed-in player on the scenario's server, as the server's own
// systems post it, which the game's mailbox then finds on its next refresh.

#include <fmt/format.h>

#include <cmath>

#include "base/parse_number.h"
#include "drive/drive_hooks.h"
#include "drive/scenario_runner.h"
#include "engine/platform/manual_clock.h"
#include "net/orv_server_manager.h"

namespace Varnholt::Drive {

ScenarioRunner::Outcome ScenarioRunner::DoMail(const Args& args) {
    std::optional<int> kind = base::ParseInt(args[0]);
    // Product mail names its product ("2004"), or its product and the one item it holds ("2004/203"); the
    // other kinds name an item, skill or ally.
    const std::size_t slash = args[1].find('/');
    std::optional<int> id = base::ParseInt(args[1].substr(0, slash));
    std::optional<int> item =
        slash == std::string::npos ? std::optional<int>(0) : base::ParseInt(args[1].substr(slash + 1));
    std::optional<int> count = base::ParseInt(args[2]);
    std::optional<double> expiresIn = args.size() > 3 ? base::ParseDouble(args[3]) : std::optional<double>(0.0);
    if (!kind || !id || !item || !count || !expiresIn || !std::isfinite(*expiresIn) || *expiresIn < 0)
        return "KIND, ID (or PRODUCT/ITEM), COUNT and EXPIRES_IN must be numbers, EXPIRES_IN 0 or more seconds";
    if (!Hooks().postMail) return "no server to post mail on";
    if (!OrvServerManager::isAlive() || OrvServerManager::Instance()->GetPlayerUid() == 0)
        return "the game has no player yet";
    MailBoxInfo_ServerData mail;
    mail.mailbox_type = *kind;
    if (*kind == 1 || *kind == 5) {
        mail.shop_product_id = *id;
        mail.reward_group_id = *item;
    } else {
        mail.reward_group_id = *id;
    }
    mail.reward_count = *count;
    mail.expired_timestamp = *expiresIn > 0 ? m_clock->Now() + *expiresIn : 0;
    mail.sender_id = "scenario";
    if (args.size() > 4) mail.title = args[4];
    if (args.size() > 5) mail.content = args[5];
    if (std::string fault = Hooks().postMail(OrvServerManager::Instance()->GetPlayerUid(), mail); !fault.empty())
        return fault;
    return OneFrame();
}

}  // namespace Varnholt::Drive
