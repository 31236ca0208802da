#pragma once
// The host of the global popups: it hears the popup records that the facade sends and shows each on a
// popup of its own, taken from a pool, so that several can stand on screen at once. It also holds the
// reward panel, a window with one row of reward icons (items, skills, allies) that scrolls once it holds
// more than fit, and the purchase confirmation of a shop product.

#include <deque>
#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "app/messages/global_ui_messages.h"
#include "app/messages/live_messages.h"
#include "app/messages/server_reply_messages.h"
#include "app/pools/queue_object_pool.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "live/shop/shop_messages.h"
#include "ui/framework/back_key_hold.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/reward_icon_pool.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"
#include "ui/global/popup_input.h"
#include "ui/global/popup_ok_cancel.h"

namespace Varnholt {

class GlobalPopupDialog : public IDialog {
public:
    static constexpr std::string_view kPackage = "ContentResources/GlobalContent";
    /// From this many icons on, the reward row is laid out from the left and scrolls.
    static constexpr std::size_t kScrollingRewardCount = 12;

    // The reward panel (template data).
    engine::Ref<engine::GameObject> m_sweepRewardGroup;
    /// Shown literally: a title may carry a player's name.
    engine::Ref<engine::Label> m_popupTitle;
    /// The icon row, inside the scroll view's viewport.
    engine::Ref<engine::UIRect> m_sweepRewardRoot;
    engine::Ref<engine::ContentSizeFitter> m_sweepRewardRootSizeFitter;
    engine::Ref<engine::GridLayout> m_sweepRewardRootLayoutGroup;
    engine::Ref<engine::Button> m_sweepRewardGroupCloseBtn;
    /// What takes drags only while the row scrolls.
    std::vector<engine::Ref<engine::Image>> m_setRaycastTarget;
    engine::ObjectTemplate m_farmStageRewardIcon;
    /// The window, narrowed to a short row; and its confirm button, which closes it too.
    engine::Ref<engine::UIRect> m_sweepRewardWindow;
    engine::Ref<engine::Button> m_sweepRewardGroupConfirmBtn;
    /// The row's scroll view and its bar, moving and shown only while the row scrolls.
    engine::Ref<engine::ScrollView> m_sweepRewardScroll;
    engine::Ref<engine::GameObject> m_sweepRewardScrollBar;

    // The purchase confirmation (template data).
    engine::Ref<engine::GameObject> m_purchaseConfirm_Group;
    engine::Ref<engine::Image> m_purchaseConfirm_Icon;
    engine::Ref<engine::Label> m_purchaseConfirm_ProductName;
    engine::Ref<engine::GameObject> m_purchaseConfirm_MileageGroup;
    engine::Ref<engine::Label> m_purchaseConfirm_MileageAmount;
    engine::Ref<engine::GameObject> m_purchaseConfirm_WarringTextGrou;
    glm::vec4 m_purchaseConfirm_BonusRewardColor{1.0f, 0.8f, 0.25f, 1.0f};
    engine::Ref<engine::Button> m_purchaseConfirm_Cancel;
    /// The window's corner button, which cancels too.
    engine::Ref<engine::Button> m_purchaseConfirm_Close;
    engine::Ref<engine::Button> m_purchaseConfirm_BuyMileage;
    engine::Ref<engine::Label> m_purchaseConfirm_BuyMileage_Text;
    engine::Ref<engine::Button> m_purchaseConfirm_BuyPay;
    engine::Ref<engine::Label> m_purchaseConfirm_BuyPay_Text;
    /// The product on show; none while the confirmation is closed.
    std::shared_ptr<ShopProductInfo> m_purchaseConfirm_SelectData;

    /// Popups that are on screen or in their motions.
    std::size_t ShownCount() const { return m_shown; }
    /// The reward icons placed by the last reward, in row order.
    const std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>>& RewardIcons() const {
        return m_rewardIcons.Used();
    }
    bool IsRewardShown() const;
    bool IsPurchaseConfirmShown() const;
    /// The reward panel's close button: hides it and takes its back-key action back.
    void OnClick_RewardClose();

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void OnShowOk(const Event::ShowPopup_OkMsg& message);
    void OnShowOkCancel(const Event::ShowPopup_OkCancelMsg& message);
    void OnShowInput(const Event::ShowPopup_InputMsg& message);
    void OnGlobalReward(const Event::GlobalRewardPopupMsg& message);

    void BindRewardPanel();
    void BindPurchaseConfirm();
    void GlobalPurchaseConfirmPopup(const Event::GlobalPurchaseConfirmPopupMsg& message);
    void HidePurchaseConfirmPopup(const Event::HidePurchaseConfirmPopupMsg& message);
    void OnClick_PurchaseBuy();
    void OnClick_PurchaseCancel();
    void HidePurchaseConfirm();
    void HideRewardGroup();
    /// Places one icon and returns it, or null when no icon could be made.
    UIFarmChapterListPopupRewardIcon* PlaceRewardIcon(const engine::Sprite* sprite, const std::string& amount);
    void LayoutRewardRow(std::size_t count);

    template <class T>
    T* MakePopup(const std::optional<engine::ObjectTemplate>& description, Common::QueueObjectPool<T>& pool);
    template <class T>
    T* TakePopup(const std::optional<engine::ObjectTemplate>& description, Common::QueueObjectPool<T>& pool);
    template <class T>
    GlobalPopupBase::EndHideAction ReturnTo(Common::QueueObjectPool<T>& pool);

    Common::QueueObjectPool<Popup_OkCancel> m_okCancelPool;
    Common::QueueObjectPool<Popup_Input> m_inputPool;
    std::optional<engine::ObjectTemplate> m_okCancelObj;
    std::optional<engine::ObjectTemplate> m_inputObj;
    std::size_t m_shown = 0;
    bool m_listening = false;

    RewardIconPool m_rewardIcons;
    BackKeyHold m_rewardBackKey;
    /// The window's width as the template gives it, and what it adds around the row.
    float m_rewardWindowWidth = 0;
    float m_rewardWindowChrome = 0;
    bool m_rewardBound = false;
    BackKeyHold m_purchaseBackKey;
    bool m_purchaseBound = false;

    BOOST_DESCRIBE_CLASS(GlobalPopupDialog, (IDialog),
                         (m_sweepRewardGroup, m_popupTitle, m_sweepRewardRoot, m_sweepRewardRootSizeFitter,
                          m_sweepRewardRootLayoutGroup, m_sweepRewardGroupCloseBtn, m_setRaycastTarget,
                          m_farmStageRewardIcon, m_sweepRewardWindow, m_sweepRewardGroupConfirmBtn, m_sweepRewardScroll,
                          m_sweepRewardScrollBar, m_purchaseConfirm_Group, m_purchaseConfirm_Icon,
                          m_purchaseConfirm_ProductName, m_purchaseConfirm_MileageGroup,
                          m_purchaseConfirm_MileageAmount, m_purchaseConfirm_WarringTextGrou,
                          m_purchaseConfirm_BonusRewardColor, m_purchaseConfirm_Cancel, m_purchaseConfirm_Close,
                          m_purchaseConfirm_BuyMileage, m_purchaseConfirm_BuyMileage_Text, m_purchaseConfirm_BuyPay,
                          m_purchaseConfirm_BuyPay_Text),
                         (), ())
};

}  // namespace Varnholt
