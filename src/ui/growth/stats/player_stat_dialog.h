/*
 * Declares the growth dialog as two classes in a line, the base carrying the ability page's parts
 * and the derived class the rest of the parts and all the behaviour. OnLoad subscribes to the
 * refresh messages, builds the rows once and hooks the buttons; OnEnter selects the remembered
 * page at each opening; OnUnload ends the subscriptions. A press goes from a button through an
 * OnClick method to a manager, and the result comes back as a message whose Refresh method redraws
 * the elements held here. Widgets are held by references that are tested before use, so a layout
 * may lack some of them.
 */
#pragma once
// The hero's growth dialog: a header with the name, level, grade, worn equipment, attack and HP and the
// full stat list, and five pages chosen by tabs (training, enhance, promotion, promotion abilities and
// runes). It holds no growth rules: buttons call the growth managers and the pages redraw from their
// refresh messages.

#include <map>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/growth_messages.h"
#include "app/messages/wallet_messages.h"
#include "engine/core/event.h"
#include "engine/templates/object_template.h"
#include "ui/framework/back_key_hold.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/equipment/equip_dialog_records.h"
#include "ui/growth/slots/slot_page_tab_btn.h"
#include "ui/growth/stats/player_stat_records.h"

namespace engine {
class Image;
class UIRect;
}  // namespace engine

namespace Varnholt {

// Named only, not included: the references below need no more than the names, and the source files
// include the full headers where they call into these types.
class GuideManager;
class UIItemIconAndAmount;
class UIPushBtn;
class UITrainingElement;
class UIEnhanceElement;
class UIPlayerPromoElement;
class UIPlayerPromoAbilityElement;
class UIStatDetailElement;
class UIStatDetailViewr;

/// The ability page's parts, kept in a base so that the dialog's fields fit the description macros.
class PlayerStatDialogAbilityParts : public IDialog {
public:
    // One entry per deck tab. Its ButtonID is compared with the current deck page to choose
    // between the active and inactive colours below.
    std::vector<SlotPageTabBtn> m_playerPromoAbilitySlotPageChangeBtn;
    // A single 1 in the braces fills all four channels, so a colour that is not set in the layout
    // is opaque white.
    glm::vec4 m_activeSlotPageChangeBtnImageColor{1};
    glm::vec4 m_inActiveSlotPageChangeBtnImageColor{1};
    glm::vec4 m_activeSlotPageChangeBtnTextColor{1};
    glm::vec4 m_inActiveSlotPageChangeBtnTextColor{1};
    engine::Ref<engine::GameObject> m_playerPromoAbilityRoot;
    // Template for one slot of the deck. The elements made from it go under
    // m_playerPromoAbilityRoot and are shared by all decks.
    engine::ObjectTemplate m_uIPlayerPromoAbilityElement;
    // Enabled only while the price can be paid. Its click and push callbacks both lead to
    // OnClick_PlayPromoAbilityGacha.
    engine::Ref<UIPushBtn> m_playPromoAbilityGachaBtn;
    engine::Ref<engine::Image> m_playPromoAbilityGachaPriceIcon;
    engine::Ref<engine::Label> m_playPromoAbilityGachaPrice;
    glm::vec4 m_playPromoAbilityGachaPrice_EnableColor{1};
    glm::vec4 m_playPromoAbilityGachaPrice_DisableColor{1};
    // Shown exactly when the reroll cannot be paid or has no price data, the reverse of the
    // button's enabled state.
    engine::Ref<engine::GameObject> m_lockPlayPromoAbilityGachaBtn;
    // Warning shown before a reroll that would touch a slot of the highest rarity. If it is not
    // set, the reroll goes ahead without asking.
    engine::Ref<engine::GameObject> m_promoAbilityGachaHighestAlram;
    engine::Ref<engine::Button> m_promoAbilityGachahighestAlram_OKBtn;
    engine::Ref<engine::Button> m_promoAbilityGachahighestAlram_CancelBtn;
    engine::Ref<engine::Button> m_showPromoAbilityGachaStatViewrBtn;
    engine::Ref<engine::GameObject> m_promoAbilityGachaStatViewr;
    // Label pairs for rarity and rate, filled by position from the first stat's rows; pairs beyond
    // those rows are left as they are.
    std::vector<PromoAbilityGachaTotalAcquiredRate> promoAbilityGachaTotalAcquiredRates;
    engine::Ref<engine::GameObject> m_uIPromoAbilityGachaViewElementRoot;
    engine::ObjectTemplate m_uIPromoAbilityGachaViewElement;
    engine::Ref<engine::Button> m_hidePromoAbilityGachaStatViewrBtn;

    // Lists the members by name for reflection. A field that is added above but not here stays
    // unknown to code that walks the description, and a renamed one must be renamed here as well
    // or it will not compile.
    BOOST_DESCRIBE_CLASS(PlayerStatDialogAbilityParts, (IDialog),
                         (m_playerPromoAbilitySlotPageChangeBtn, m_activeSlotPageChangeBtnImageColor,
                          m_inActiveSlotPageChangeBtnImageColor, m_activeSlotPageChangeBtnTextColor,
                          m_inActiveSlotPageChangeBtnTextColor, m_playerPromoAbilityRoot, m_uIPlayerPromoAbilityElement,
                          m_playPromoAbilityGachaBtn, m_playPromoAbilityGachaPriceIcon, m_playPromoAbilityGachaPrice,
                          m_playPromoAbilityGachaPrice_EnableColor, m_playPromoAbilityGachaPrice_DisableColor,
                          m_lockPlayPromoAbilityGachaBtn, m_promoAbilityGachaHighestAlram,
                          m_promoAbilityGachahighestAlram_OKBtn, m_promoAbilityGachahighestAlram_CancelBtn,
                          m_showPromoAbilityGachaStatViewrBtn, m_promoAbilityGachaStatViewr,
                          promoAbilityGachaTotalAcquiredRates, m_uIPromoAbilityGachaViewElementRoot,
                          m_uIPromoAbilityGachaViewElement, m_hidePromoAbilityGachaStatViewrBtn),
                         (), ())
};

class PlayerStatDialog : public PlayerStatDialogAbilityParts {
public:
    std::vector<PlayerStatUpgradePageBtn> m_pageTransform;
    engine::Ref<UIItemIconAndAmount> m_trainingPrice;
    engine::Ref<engine::GameObject> m_playerTrainingContent;
    engine::Ref<engine::GameObject> m_playerTrainingRoot;
    engine::ObjectTemplate m_uITrainingElement;
    // Rows in chart order, for refreshes that touch every row. The map beside it finds the same
    // rows by CharTrainingID.
    std::vector<engine::Ref<UITrainingElement>> m_spawnTrainingElement;
    std::map<int, engine::Ref<UITrainingElement>> m_spawnTrainingElement_Dic;
    engine::Ref<UIItemIconAndAmount> m_intenstionPrice;
    engine::Ref<engine::GameObject> m_playerIntenstionContent;
    engine::Ref<engine::GameObject> m_playerIntenstionRoot;
    engine::ObjectTemplate m_uIIntensionElement;
    std::vector<engine::Ref<UIEnhanceElement>> m_spawnIntensionElement;
    // Keyed by CharEnhanceID, to find the rows that RefreshEnhance names.
    std::map<int, engine::Ref<UIEnhanceElement>> m_spawnIntensionElement_Dic;
    engine::Ref<engine::Button> m_intenstionInitBtn;
    engine::Ref<UIItemIconAndAmount> m_promoPrice;
    engine::Ref<engine::GameObject> m_playerPromoContent;
    engine::Ref<engine::GameObject> m_playerPromoRoot;
    engine::ObjectTemplate m_uIPlayerPromoElement;
    std::vector<engine::Ref<UIPlayerPromoElement>> m_spawnUIPlayerPromoElement;
    // Keyed by slot id, which is also the id of the promotion row that belongs to the slot. One
    // element per slot serves every deck: changing decks gives it new data, not a new element.
    std::map<int, engine::Ref<UIPlayerPromoAbilityElement>> m_spawnUIPlayerPromoAbilityElement_Dic;
    engine::Ref<engine::Label> m_playerLevel;
    engine::Ref<engine::Label> m_playerName;
    engine::Ref<engine::Label> m_playerPromoName;
    engine::Ref<engine::GameObject> m_equipGroup;
    std::vector<EquipShowSlot> m_equipShowSlot_List;
    engine::Ref<UIStatDetailElement> m_statPreView_Attack;
    engine::Ref<UIStatDetailElement> m_statPreView_HP;
    engine::Ref<engine::Button> m_showStatDetailViewr;
    engine::Ref<UIStatDetailViewr> m_uIStatDetailViewr;
    engine::Ref<engine::Button> m_exitPlayerStatPopup;
    // Survives a closing, so the dialog opens again on the page last used. The first opening shows
    // training.
    PlayerStatUpgradePageID m_currentPlayerStatUpgradePageID = PlayerStatUpgradePageID::Training;

    // Message handlers, which are also called directly with an empty message to draw the current
    // state. RefreshTraining and RefreshEnhance are the ones that depend on content, as they take
    // row ids from the message.
    void RefreshNickName(const Event::RefreshNickNameMsg& msg);
    void RefreshLevel(const Event::RefreshLevelMsg& msg);
    void RefreshGold(const Event::RefreshGoldMsg& msg);
    void RefreshLP(const Event::RefreshLPMsg& msg);
    void RefreshPromoSton(const Event::RefreshPromoStonMsg& msg);
    void RefreshTraining(const Event::RefreshTrainingMsg& msg);
    void RefreshEnhance(const Event::RefreshEnhanceMsg& msg);
    void RefreshPromoUI(const Event::RefreshPromoUIMsg& msg);
    void RefreshPromoAbilityUI(const Event::RefreshPromoAbilityUIMsg& msg);
    void RefreshPromoAbilityGachaPrice(const Event::RefreshPromoAbilityGachaPriceMsg& msg);
    void ChangeEquipElement(const Event::ChangeEquipElementMsg& msg);

    void OnClick_ChangePage(PlayerStatUpgradePageID page);
    // Only asks for the other deck. The tab colours change when RefreshPromoAbilityUI reads the
    // current page back.
    void OnClick_AblilityPageChangeBtn(int slotpage);
    void OnClick_PlayPromoAbilityGacha();
    void OnClick_PromoAbilityGachahighestAlram_OKBtn();
    void OnClick_PromoAbilityGachahighestAlram_CancelBtn();
    void OnClick_ShowPromoAbilityGachaStatViewrBtn();
    void OnClick_HidePromoAbilityGachaStatViewrBtn();
    void SetAblilityPageChangeBtn_Direction(int selectpage);

    // The spawned rows, their maps and the current page are left out of this list because they are
    // made or changed at run time and are not set from a layout.
    BOOST_DESCRIBE_CLASS(PlayerStatDialog, (PlayerStatDialogAbilityParts),
                         (m_pageTransform, m_trainingPrice, m_playerTrainingContent, m_playerTrainingRoot,
                          m_uITrainingElement, m_intenstionPrice, m_playerIntenstionContent, m_playerIntenstionRoot,
                          m_uIIntensionElement, m_intenstionInitBtn, m_promoPrice, m_playerPromoContent,
                          m_playerPromoRoot, m_uIPlayerPromoElement, m_playerLevel, m_playerName, m_playerPromoName,
                          m_equipGroup, m_equipShowSlot_List, m_statPreView_Attack, m_statPreView_HP,
                          m_showStatDetailViewr, m_uIStatDetailViewr, m_exitPlayerStatPopup),
                         (), ())

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    /// The guide's stat missions: on the page a mission needs, the marker moves on from the page's tab.
    void GuideOnEnter();
    /// The page the guide's ability draw needs now.
    static PlayerStatUpgradePageID GuideAbilityPage(GuideManager& guide);

private:
    // Both loaders run once per dialog, whereas MakeAbilityElements may be called at any time,
    // since it makes only what is still lacking.
    void LoadRows();
    void LoadAbilityPage();
    void MakeAbilityElements();
    void HookButtons();
    void ShowStatList();
    void ShowEquipGroup();
    void FillEquipSlots();
    void Close();
    void WritePromoName();
    void RefreshSton_Char(double amount);
    void RefreshUpgradeCost(double value);

    // True between OnLoad and OnUnload, so subscriptions are neither doubled nor removed twice.
    bool m_listening = false;
    // Set once and never cleared, as the rows and button hooks outlast an unload.
    bool m_built = false;
    // Ids of the two callbacks registered with the player manager, kept only so that OnUnload can
    // hand them back.
    engine::ListenerId m_stoneListener = 0;
    engine::ListenerId m_upgradeCostListener = 0;
    /// The rate viewer's one back-key action while it is shown.
    BackKeyHold m_rateViewerBackKey;
};

}  // namespace Varnholt
