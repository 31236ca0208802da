#pragma once
// What the shop asks of the services around it: the mailbox that holds bought goods, the pass whose
// second track a pass product opens, and the tutorial guide's purchase missions. Each is a plain
// function that its owner sets; one left unset is skipped, so the shop works on its own in tests.

#include <functional>
#include <vector>

namespace Varnholt {

struct MailBoxInfo_ServerData;
struct ShopProductInfo;

struct ShopLinks {
    /// New mail that a purchase reply carries.
    std::function<void(const std::vector<MailBoxInfo_ServerData>&)> RefreshMailBox;
    /// Fetches the whole mailbox again: a store purchase's goods arrived by mail.
    std::function<void()> RefreshAllMail;
    /// A pass product whose purchase state changed.
    std::function<void(const ShopProductInfo*)> RefreshPassProduct;
    /// The guide's missions: a package was bought; the ad buffs came with the ad-free package.
    std::function<void()> CheckBuyPackage;
    std::function<void()> CheckGetAdBuff;
};

}  // namespace Varnholt
