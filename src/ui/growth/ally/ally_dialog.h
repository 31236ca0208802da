/*
 * Declares a dialog in two layers: public references, templates and colours that are described for
 * reflection, and private state that the dialog builds and changes as it runs. The protected hooks
 * drive its life, with loading preparing the objects and entering resetting the selection. Bus
 * handlers and press handlers then meet in SetAllyDetailGroup, which keeps the selected card, the
 * detail panel and its buttons in step. Cards, slots and party rows are held in maps, so a message
 * can be matched to the object it concerns.
 */
#pragma once
// The ally screen, built on the skill screen's plan: every ally in a grid of cards, the selected ally's
// details with its equip and enhance buttons, the current ally deck page as a row of slots with its page
// tabs, an explanation panel, and a second tab with the ally parties, whose levels rise for rewards and
// whose bonus counts while all their members sit in the current page. It holds no rules: presses go to
// the ally collection and the ally deck, and the screen redraws from their messages.

#include <map>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/deck_messages.h"
#include "app/messages/growth_messages.h"
#include "base/ordered_map.h"
#include "data/charts/ally_rows.h"
#include "engine/templates/object_template.h"
#include "engine/ui/ui_rect.h"
#include "player/ally/ally_data_container.h"
#include "player/decks/deck_slot_messages.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/decks/deck_dialog_tabs.h"
#include "ui/growth/slots/slot_page_tab_btn.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class UIAllyElement;
class UIAllySlotElement;
class UIAllyPartySlotElement;

class AllyDialog : public IDialog {
public:
    engine::Ref<engine::Button> m_exitBtn;
    // Each entry carries its tab in TabBtnType, which is how a press and the selected look are
    // matched to a ChangeAllyTabBtnType.
    std::vector<PlayerAllyPageBtn> m_changeTabBtn_List;
    engine::Ref<engine::GameObject> m_uIAllySlotElementRoot;
    engine::ObjectTemplate m_uIAllySlotElement;
    // Raised by the equip button while a slot is being chosen. Its visibility is the record of
    // that step, as no separate flag is kept; a press on it calls the placing off.
    engine::Ref<engine::Button> m_uiAllySlotChange_BGLock;
    std::vector<SlotPageTabBtn> m_allySlotPageChangeBtn;
    // A single value fills all four components, so this is opaque white. The four colours go
    // together to DeckPanel::ColourPages, images first and then texts, active before inactive.
    glm::vec4 m_activeSlotPageChangeBtnImageColor{1.0f};
    glm::vec4 m_inActiveSlotPageChangeBtnImageColor{0.55f, 0.62f, 0.78f, 1.0f};
    glm::vec4 m_activeSlotPageChangeBtnTextColor{1.0f};
    glm::vec4 m_inActiveSlotPageChangeBtnTextColor{0.7f, 0.74f, 0.85f, 1.0f};
    engine::Ref<engine::GameObject> m_detailAllyGroup;
    // The opposite of m_detailAllyGroup: SetAllyDetailGroup shows one of the two and hides the
    // other.
    engine::Ref<engine::GameObject> m_detailSelectAllyGroup;
    engine::Ref<engine::Label> m_detailAllyName;
    engine::Ref<engine::Label> m_detailAllyCoolTime;
    engine::Ref<engine::Label> m_detailAllyDesc;
    // A separate card inside the detail panel. It is not in m_spawnAllyElement_Dic, so CardOf
    // never returns it and the selection mark goes to the grid's card.
    engine::Ref<UIAllyElement> m_detailAllyElement;
    engine::Ref<engine::Label> m_detailAllyCount;
    glm::vec4 m_detailAllyCount_LackColor{1.0f, 0.6f, 0.54f, 1.0f};
    engine::Ref<engine::Button> m_detailAllyEquipBtn;
    // Used for an ally that is not owned; the other two tell an owned ally outside the deck from
    // one already in it. The text colours below follow the same three cases.
    glm::vec4 m_detailAllyEquipBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_detailAllyEquipBtn_Enable{1.0f};
    glm::vec4 m_detailAllyEquipBtn_Already{0.62f, 0.9f, 0.62f, 1.0f};
    engine::Ref<engine::Label> m_detailAllyEquipText;
    glm::vec4 m_detailAllyEquipText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_detailAllyEquipText_Enable{1.0f};
    glm::vec4 m_detailAllyEquipText_Already{1.0f};
    engine::Ref<engine::Button> m_detailAllyEnhanceBtn;
    glm::vec4 m_detailAllyEnhanceBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_detailAllyEnhanceBtn_Enable{1.0f};
    engine::Ref<engine::Label> m_detailAllyEnhanceTitleText;
    glm::vec4 m_detailAllyEnhanceTitleText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_detailAllyEnhanceTitleText_Enable{1.0f};
    engine::Ref<engine::UIRect> m_allyElementGroupRect;
    engine::Ref<engine::GameObject> m_allyElementRoot;
    engine::ObjectTemplate m_uIAllyElement;
    engine::Ref<engine::Button> m_allyGuideBtn;
    engine::Ref<engine::GameObject> m_allyGuide;
    engine::Ref<engine::Button> m_allyGuide_ExitBtn;
    engine::Ref<engine::GameObject> m_allySetRoot;
    // Party rows are made from this under m_allySetRoot; without the template or the root the
    // second tab has no rows.
    engine::ObjectTemplate m_uIAllyPartySlotElement;

    // The bus.
    void InitializeAllySlot(const Event::InitializeAllySlotMsg& msg);
    void ChangeEquipAlly(const Event::ChangeEquipAllyMsg& msg);
    void ChangeAllySlotPage(const Event::ChangeAllySlotPageMsg& msg);
    void ChangeAllySlotState(const Event::ChangeAllySlotStateMsg& msg);
    void RefreshAllyInfoList(const Event::RefreshAllyInfoListMsg& msg);
    void RefreshAllyPartyInfoList(const Event::RefreshAllyPartyInfoListMsg& msg);

    // Presses.
    void OnClick_Exit();
    void OnClick_ChangeTabBtn(ChangeAllyTabBtnType tab);
    void OnClick_AllyPageChangeBtn(int page);
    void OnClick_AllyElement(const AllyData* ally, const PlayerAllyInfo* record);
    void OnClick_SlotBtn(int slotid);
    void OnClick_DetailAllyEquipBtn();
    void OnClick_DetailAllyEnhanceBtn();
    void OnClick_UiAllySlotChange_BGLock();
    void OnClick_AllyGuideBtn();
    void OnClick_AllyGuideExitBtn();
    // A null ally clears the panel. An ally with a null record is shown but not selected, so
    // SelectedAlly then returns null.
    void SetAllyDetailGroup(const AllyData* ally, const PlayerAllyInfo* record);

    ChangeAllyTabBtnType CurrentTab() const { return m_currentChangeTabBtnType; }
    // Null also while the panel shows an ally the player does not own, so it does not tell whether
    // the panel is empty.
    const AllyData* SelectedAlly() const { return m_currentDetailAllyData; }
    // Null when the ally has no card or the card is no longer alive, so the result needs a test
    // before use. PartyRowOf follows the same rule.
    UIAllyElement* CardOf(const AllyData* ally) const;
    UIAllyPartySlotElement* PartyRowOf(int partyId) const;

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    // Registers or removes all the bus handlers together, and does nothing if the state asked for
    // is already in force.
    void Listen(bool on);
    void Build();
    void CreateEquipmentSetSlot();
    void HideTabBadge(ChangeAllyTabBtnType tab) const;
    /// The guide's ally mission: its mark on a card, and the marker on from the detail tab.
    void GuideOnEnter();
    void SetAllyPageChangeBtn_Direction(int page);
    // Must be called again after a change of selection, ownership or deck, as the buttons keep no
    // link to that data; SetAllyDetailGroup does so on both of its paths.
    void PaintButtons(const AllyData* ally, const PlayerAllyInfo* record);
    void RefillParty(int partyId);

    // None until Build selects the first tab, which lets that first selection pass the check for a
    // repeated press.
    ChangeAllyTabBtnType m_currentChangeTabBtnType = ChangeAllyTabBtnType::None;
    /// The guide's install mark on a card, placed once a dialog life.
    bool addCompleteAllyInstallGuide = false;
    std::map<int, engine::Ref<UIAllySlotElement>> m_spawnAllySlotElement_Dic;
    std::string m_detailAllyCount_LackColor_Text;
    // Points at a chart row that the dialog does not own, and is set only for an ally that has a
    // player record.
    const AllyData* m_currentDetailAllyData = nullptr;
    // Keyed by the address of the chart row, not by AllyID, while the party rows below are keyed
    // by their id.
    base::OrderedMap<const AllyData*, engine::Ref<UIAllyElement>> m_spawnAllyElement_Dic;
    std::map<int, engine::Ref<UIAllyPartySlotElement>> m_uIAllyPartySlotElement_Dic;
    // Working space for RefreshAllyInfoList, empty before and after each call.
    std::vector<int> refrashPartyList;
    // Kept apart from m_built because the two differ in length: this one goes back to false on
    // each unload, m_built stays true once set.
    bool m_listening = false;
    bool m_built = false;

    // The first member list holds the public fields and the two empty ones the protected and
    // private members, so the running state stays out of the description. A new public field must
    // be added here by hand to be described.
    BOOST_DESCRIBE_CLASS(AllyDialog, (IDialog),
                         (m_exitBtn, m_changeTabBtn_List, m_uIAllySlotElementRoot, m_uIAllySlotElement,
                          m_uiAllySlotChange_BGLock, m_allySlotPageChangeBtn, m_activeSlotPageChangeBtnImageColor,
                          m_inActiveSlotPageChangeBtnImageColor, m_activeSlotPageChangeBtnTextColor,
                          m_inActiveSlotPageChangeBtnTextColor, m_detailAllyGroup, m_detailSelectAllyGroup,
                          m_detailAllyName, m_detailAllyCoolTime, m_detailAllyDesc, m_detailAllyElement,
                          m_detailAllyCount, m_detailAllyCount_LackColor, m_detailAllyEquipBtn,
                          m_detailAllyEquipBtn_Disable, m_detailAllyEquipBtn_Enable, m_detailAllyEquipBtn_Already,
                          m_detailAllyEquipText, m_detailAllyEquipText_Disable, m_detailAllyEquipText_Enable,
                          m_detailAllyEquipText_Already, m_detailAllyEnhanceBtn, m_detailAllyEnhanceBtn_Disable,
                          m_detailAllyEnhanceBtn_Enable, m_detailAllyEnhanceTitleText,
                          m_detailAllyEnhanceTitleText_Disable, m_detailAllyEnhanceTitleText_Enable,
                          m_allyElementGroupRect, m_allyElementRoot, m_uIAllyElement, m_allyGuideBtn, m_allyGuide,
                          m_allyGuide_ExitBtn, m_allySetRoot, m_uIAllyPartySlotElement),
                         (), ())
};

}  // namespace Varnholt
