#pragma once
// Another player's profile over the game: the name, attack and health, the worn equipment and the skills
// and allies of the first decks as cards, and the buttons that report and block that player. It opens when
// the global content has a profile to show.

#include <vector>

#include <boost/describe.hpp>

#include "app/messages/live_messages.h"
#include "app/messages/profile_messages.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "ui/framework/back_key_hold.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class UIAllyElement;
class UIEquipmentElement;
class UISkillElement;

/// Sits on an object that stays active, so that it hears a profile arrive while the panel is hidden.
class UIOtherPlayerInfo : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_userInfoGroup;
    engine::Ref<engine::Button> m_userInfoCloseBtn;
    /// Shown literally: a name is never markup.
    engine::Ref<engine::Label> m_userNameText;
    engine::Ref<engine::Label> m_userATKText;
    engine::Ref<engine::Label> m_userHPText;
    engine::Ref<engine::GameObject> m_equipRoot;
    engine::Ref<engine::GameObject> m_skillRoot;
    engine::Ref<engine::GameObject> m_allyRoot;
    engine::ObjectTemplate m_equipElement;
    engine::ObjectTemplate m_skillElement;
    engine::ObjectTemplate m_allyElement;
    /// Shown in place of a row that has no card.
    engine::Ref<engine::GameObject> m_noEquipNote;
    engine::Ref<engine::GameObject> m_noSkillNote;
    engine::Ref<engine::GameObject> m_noAllyNote;
    engine::Ref<engine::Button> m_reportBtn;
    /// Greyed while the player on show is blocked, or is this player.
    engine::Ref<engine::Button> m_blockBtn;

    void ShowOtherPlayerInfo(const Event::ShowOtherPlayerInfoMsg& msg);
    void OnClick_Close();
    void OnClick_Report();
    void OnClick_Block();
    bool IsShown() const;
    /// The profile on show; Uid 0 before the first.
    const OtherUserInfo& Shown() const { return m_shown; }

    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshBlockUser(const Event::RefreshBlockUserMsg& msg);
    void RefreshUnBlockUser(const Event::RefreshUnBlockUserMsg& msg);
    void RefreshBlockButton();
    void FillCards();
    void Show(bool visible);

    OtherUserInfo m_shown;
    bool m_hasShown = false;
    std::vector<engine::Ref<UIEquipmentElement>> m_equipCards;
    std::vector<engine::Ref<UISkillElement>> m_skillCards;
    std::vector<engine::Ref<UIAllyElement>> m_allyCards;
    BackKeyHold m_backKey;

    BOOST_DESCRIBE_CLASS(UIOtherPlayerInfo, (),
                         (m_userInfoGroup, m_userInfoCloseBtn, m_userNameText, m_userATKText, m_userHPText, m_equipRoot,
                          m_skillRoot, m_allyRoot, m_equipElement, m_skillElement, m_allyElement, m_noEquipNote,
                          m_noSkillNote, m_noAllyNote, m_reportBtn, m_blockBtn),
                         (), ())
};

}  // namespace Varnholt
