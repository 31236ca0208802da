#pragma once
// The equipment screen: the hero's name, level and promotion grade, the six worn pieces, the stone
// balance, six kind tabs over a grid with one card per piece of the kind, the buttons that put on the
// best piece of every kind, combine every kind's spare copies and jump to the kind's draw page; and a
// second page with every equipment set. It holds no rules: presses go to the equipment manager, and
// the screen redraws from the messages the managers send after their replies.

#include <map>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/growth_messages.h"
#include "app/messages/wallet_messages.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/equip_set_local_chart.h"
#include "engine/templates/object_template.h"
#include "player/chart_handle.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/equipment/equip_dialog_records.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class UIEquipmentViewSlotElement;
class UIEquipmentSetSlotElement;
class UIStatDetailElement;
class UIStatDetailViewr;

class EquipDialog : public IDialog {
public:
    engine::Ref<engine::Button> m_equipDialogExitBtn;
    engine::Ref<engine::Label> m_playerLevel;
    engine::Ref<engine::Label> m_playerName;
    engine::Ref<engine::Label> m_playerPromoName;
    std::vector<EquipmentPageContent> m_equipmentPageContentList;
    std::vector<EquipmentChangeTabBtn> m_changeBtnList;
    engine::Ref<engine::Label> m_equipmentStonText;
    engine::Ref<engine::GameObject> m_equipmentRoot;
    /// The grid card, made on demand under the root and reused across kinds.
    engine::ObjectTemplate m_equipmentElement;
    engine::Ref<engine::GameObject> m_equipGroup;
    std::vector<EquipShowSlot> m_equipShowSlot_List;
    engine::Ref<engine::Button> m_showEquipGacha;
    engine::Ref<engine::Button> m_setBestEquip;
    engine::Ref<engine::Button> m_promotionAllBtn;
    engine::Ref<engine::GameObject> m_equipmentSetRoot;
    /// The set row, made once per set of the chart.
    engine::ObjectTemplate m_uIEquipmentSetSlotElement;
    engine::Ref<UIStatDetailElement> m_statPreView_Attack;
    engine::Ref<UIStatDetailElement> m_statPreView_HP;
    engine::Ref<engine::Button> m_showStatDetailViewr;
    /// The full stat list; while it shows, the equipment group steps aside for it.
    engine::Ref<UIStatDetailViewr> m_uIStatDetailViewr;
    glm::vec4 m_EquipmentViewTabDisableColor{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_EquipmentViewTabEnableColor{1.0f};

    void RefreshNickName(const Event::RefreshNickNameMsg& msg);
    void RefreshLevel(const Event::RefreshLevelMsg& msg);
    void RefreshPromoUI(const Event::RefreshPromoUIMsg& msg);
    void ChangeEquipElement(const Event::ChangeEquipElementMsg& msg);
    void RefreshEquipmentSton(const Event::RefreshEquipmentStonMsg& msg);
    void RefreshEquipmentInfoList(const Event::RefreshEquipmentInfoListMsg& msg);
    void RefreshEquipmentSetInfoList(const Event::RefreshEquipmentSetInfoListMsg& msg);

    void OnClick_ChangeEquipmentPagewBtn(EquipmentPageType type);
    void OnClick_ChangeEquipmentViewBtn(EquipTypeName type);
    void OnClick_ShowEquipGachaBtn();
    void OnClick_SetBestEquip();
    void OnClick_CombineAllBtn();
    void OnClick_Exit();
    void ShowStatDetail();
    void ShowEquipGroup();

    EquipmentPageType CurrentPage() const { return m_currentEquipmentPageType; }
    EquipTypeName CurrentKind() const { return m_currentEquipmentType; }
    const std::vector<engine::Ref<UIEquipmentViewSlotElement>>& Cards() const { return m_equipmentElement_List; }
    UIEquipmentViewSlotElement* CardOf(int equipId) const;
    UIEquipmentSetSlotElement* SetRowOf(int setId) const;

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void Listen(bool on);
    void BindControls();
    void BindStats();
    void FillSlots();
    void MakeSetRows();
    void ChangeEquipmentType(EquipTypeName type);
    void SetEquipmentViewElements(EquipTypeName type);
    UIEquipmentViewSlotElement* CreateEquipmentElement();
    void RefillSet(int setId);
    void PlaceEnhanceGuide();

    std::vector<engine::Ref<UIEquipmentViewSlotElement>> m_equipmentElement_List;
    std::map<int, engine::Ref<UIEquipmentViewSlotElement>> m_equipmentElement_Dic;
    std::map<const EquipData*, EquipShowSlot*> m_currentEquipSlotData;
    std::map<int, engine::Ref<UIEquipmentSetSlotElement>> m_equipmentSetSlotElement_Dic;
    std::vector<int> refrashSetList;
    ChartHandle<EquipLocalChart> m_equipmentLocalChart;
    ChartHandle<EquipSetLocalChart> m_equipmentSetLocalChart;
    EquipmentPageType m_currentEquipmentPageType = EquipmentPageType::Max;
    EquipTypeName m_currentEquipmentType = EquipTypeName::Sword;
    Event::ShowGachaPageMsg m_showGachaPageMsg;
    /// The enhance guide's step has been placed on a sword card; it is placed once per dialog life.
    bool addCompleteEquipEnhanceGuide = false;
    bool m_listening = false;
    bool m_bound = false;
    bool m_built = false;

    BOOST_DESCRIBE_CLASS(EquipDialog, (IDialog),
                         (m_equipDialogExitBtn, m_playerLevel, m_playerName, m_playerPromoName,
                          m_equipmentPageContentList, m_changeBtnList, m_equipmentStonText, m_equipmentRoot,
                          m_equipmentElement, m_equipGroup, m_equipShowSlot_List, m_showEquipGacha, m_setBestEquip,
                          m_promotionAllBtn, m_equipmentSetRoot, m_uIEquipmentSetSlotElement, m_statPreView_Attack,
                          m_statPreView_HP, m_showStatDetailViewr, m_uIStatDetailViewr, m_EquipmentViewTabDisableColor,
                          m_EquipmentViewTabEnableColor),
                         (), ())
};

}  // namespace Varnholt
