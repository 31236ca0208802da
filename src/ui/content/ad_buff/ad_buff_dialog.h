#pragma once
// The battle screen's ad-buff panel: a row of small icons that shows which buffs run and for how long,
// and a popup with one row per buff from which the player watches an ad to start it. It also offers the
// ad-free product and, once that is owned, shows every buff as always on. The in-game content opens it
// on each entry and nothing closes it; the popup opens and closes by its own buttons.

#include <map>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/live_messages.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "live/ads/ad_buff_messages.h"
#include "ui/content/ad_buff/ad_buff_element_resource.h"
#include "ui/content/ad_buff/ui_ad_buff_back_ground_icon.h"
#include "ui/content/ad_buff/ui_ad_buff_popup_element.h"
#include "ui/framework/back_key_hold.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

class AdBuffDialog : public IDialog {
public:
    std::vector<AdBuffElementResource> m_adBuffElementResourcesList;
    engine::ObjectTemplate m_uIAdBuffBackGroundIcon;
    engine::Ref<engine::UIRect> m_uIAdBuffBackGroundIcon_Root;
    engine::ObjectTemplate m_uIAdBuffPopupElement;
    engine::Ref<engine::UIRect> m_uIAdBuffPopupElement_Root;
    engine::Ref<engine::GameObject> m_uIAdBuffPopupGroup;
    engine::Ref<engine::Button> m_showAdBuffPopup;
    engine::Ref<engine::Button> m_exitAdBuffPopup;
    engine::Ref<engine::GameObject> m_adRemoveGroup;
    engine::Ref<engine::Button> m_adRemoveBtn;
    engine::Ref<engine::GameObject> m_adFreeGroup;

    void ChangeAdBuffState(const Event::ChangeAdBuffStateMsg& msg);
    void RefreshAdBuffState(const Event::RefreshAdBuffStateMsg& msg);
    void ChangeAdFreeStateUI(const Event::ChangeAdFreeStateUIMsg& msg);
    void OnClick_ShowAdBuffPopup();
    void OnClick_ExitAdBuffPopup();
    void OnClick_AdRemove();

    UIAdBuffBackGroundIcon* Icon(int buffId) const;
    UIAdBuffPopupElement* Row(int buffId) const;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    const AdBuffElementResource* ColoursOf(const AdBuffData& row) const;
    void ShowAdFreeGroups(bool adFree);

    std::map<int, engine::Ref<UIAdBuffBackGroundIcon>> m_uIAdBuffBackGroundIcon_Dic;
    std::map<int, engine::Ref<UIAdBuffPopupElement>> m_uIAdBuffPopupElement_Dic;
    BackKeyHold m_backKey;
    bool m_built = false;

    BOOST_DESCRIBE_CLASS(AdBuffDialog, (IDialog),
                         (m_adBuffElementResourcesList, m_uIAdBuffBackGroundIcon, m_uIAdBuffBackGroundIcon_Root,
                          m_uIAdBuffPopupElement, m_uIAdBuffPopupElement_Root, m_uIAdBuffPopupGroup, m_showAdBuffPopup,
                          m_exitAdBuffPopup, m_adRemoveGroup, m_adRemoveBtn, m_adFreeGroup),
                         (), ())
};

}  // namespace Varnholt
