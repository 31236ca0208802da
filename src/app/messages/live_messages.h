#pragma once
// Records of the live services that carry no live-service objects: ad-free state, quest panels, mail,
// purchase confirmation, chat and blocking.

#include <string>
#include <vector>

namespace Varnholt::Event {

struct ChangeAdFreeStateUIMsg {};

struct RefreshQuestQuickUIMsg {};
struct ShowQuestListMsg {};

struct RefreshMailUIMsg {
    bool m_refreshNormalMailBox = false;
    bool m_refreshShopMailBox = false;
};

struct HidePurchaseConfirmPopupMsg {};

struct ShowChatMessageMsg {
    /// The sender's player uid, -1 when the chat id is not a number.
    int UID = -1;
    bool IsMyMessage = false;
    std::string NickName;
    std::string ChatMessage;
};

struct ShowSystemMessageMsg {
    std::string NickName;
    std::string ChatMessage;
};

/// Player uids newly blocked.
struct RefreshBlockUserMsg {
    std::vector<int> RefreshBlockUser;
};

struct VisibleBlockUserUIMsg {
    bool Visible = false;
};

/// The uid just unblocked.
struct RefreshUnBlockUserMsg {
    int RefreshUnBlockUser = 0;
};

}  // namespace Varnholt::Event
