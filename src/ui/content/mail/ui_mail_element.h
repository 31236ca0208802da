#pragma once
// One mail row of the mailbox: its title, text, expiry, the reward icons it holds and its receive button.
// Rows and their icons are pooled by the mailbox and filled again for whatever mail they show next.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "net/records/server_data.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"

namespace Varnholt {

struct AllyData;
struct ItemData;
struct SkillData;

class UIMailElement : public engine::Component {
public:
    engine::Ref<engine::Label> m_mailTitle;
    engine::Ref<engine::Label> m_mailBody;
    engine::Ref<engine::Label> m_mailDeleteTime;
    engine::Ref<engine::UIRect> m_mailItemRoot;
    engine::ObjectTemplate m_mailItem;
    engine::Ref<engine::Button> m_recvMailBtn;
    // The layout's own parts: what holds the expiry (hidden for mail that never expires), and the
    // picture at the head of the row with one sprite for each box.
    engine::Ref<engine::GameObject> m_mailDeleteTimeGroup;
    engine::Ref<engine::Image> m_mailKindImage;
    engine::Sprite m_normalMailSprite;
    engine::Sprite m_shopMailSprite;

    /// Hooks the receive button, once.
    void Init();
    /// Shows the mail: expiry, then title, text and icons by its kind.
    void SetMailElement(const MailBoxInfo_ServerData& mail);
    void OnClick_RecvMail();

    /// Put one reward into icon slot `selectidx`, making the slot when the pool ends there; nothing for a
    /// missing row.
    void SetPackageRewardIcon(const ItemData* item, double amount, int selectidx);
    void SetSkillRewardIcon(const SkillData* skill, int amount, int selectidx);
    void SetAllyRewardIcon(const AllyData* ally, int amount, int selectidx);

    const MailBoxInfo_ServerData& MailData() const { return m_myMailData; }
    /// The pooled icons shown now.
    std::size_t ShownIcons() const;

private:
    UIFarmChapterListPopupRewardIcon* IconSlot(int selectidx);
    /// Hides every pooled icon from `first` on.
    void HideIconsFrom(std::size_t first);
    void SetTexts(const std::string& title, const std::string& body);

    std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_mailItemPool;
    MailBoxInfo_ServerData m_myMailData;
    double m_mailExpired_Timestamp = 0;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIMailElement, (),
                         (m_mailTitle, m_mailBody, m_mailDeleteTime, m_mailItemRoot, m_mailItem, m_recvMailBtn,
                          m_mailDeleteTimeGroup, m_mailKindImage, m_normalMailSprite, m_shopMailSprite),
                         (), ())
};

}  // namespace Varnholt
