/*
 * Holds the layout and running state of one dialog that shows and equips skills and trades copies
 * for rarer ones. On the rarity-up side, choosing a rarity filters the cards and empties the
 * selection; adding or removing a copy then changes the count of its skill, the running total and
 * a pooled entry together. The promote press hands the selected copies to the skill manager, and
 * the outcome comes back later as a message that starts a routine showing the new skills in the
 * preview's place. Layout fields are public and described for reflection, while the running state
 * is private and left out of the description.
 */
#pragma once
// The skill screen: every skill of the hero in a grid of cards, the selected skill's details with its equip
// and enhance buttons, the current skill deck page as a row of slots with its page tabs, and a second tab
// on which copies of one rarity are turned into skills of the next (skill_dialog_rarity_up.cpp). It holds
// no rules: presses go to the skill collection and the skill deck, and the screen redraws from their
// messages.

#include <vector>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/deck_messages.h"
#include "base/ordered_map.h"
#include "data/charts/skill_rows.h"
#include "engine/core/routine.h"
#include "engine/templates/object_template.h"
#include "engine/ui/ui_rect.h"
#include "player/decks/deck_slot_messages.h"
#include "player/skill/skill_data_container.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/decks/deck_dialog_tabs.h"
#include "ui/growth/slots/slot_page_tab_btn.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class UISkillElement;
class UISkillSlotElement;
class UISkillRaritySelectBtn;
class UISkillRarityUpElement;

/// The rarity-up tab's layout, kept apart only because a described class takes at most 52 fields.
class SkillDialogRarityUpParts : public IDialog {
public:
    engine::Ref<engine::GameObject> m_skillRarityBtnRoot;
    engine::ObjectTemplate m_uISkillRaritySelectBtn;
    engine::ObjectTemplate m_uISkillRarityUpElement;
    // Parent of the question-mark preview and, after a rarity-up, of the result entries. Without
    // it TakeEntry returns null, no preview appears, and the promote button stays painted as
    // disabled.
    engine::Ref<engine::GameObject> m_skillRarityUp_PreviewRoot;
    engine::Ref<engine::Label> m_skillRarityUp_Preview_GradeText;
    // Hint shown while nothing is selected. Its position is also copied to the completion text
    // when results appear, so moving the hint in the layout moves both.
    engine::Ref<engine::Label> m_skillIngredientStateText;
    engine::Ref<engine::Label> m_skillIngredientCompleteText;
    // Parent of the selected ingredients, one entry per skill with its amount, not one per copy.
    engine::Ref<engine::GameObject> m_skillIngredientRoot;
    engine::Ref<engine::Button> m_autoIngredientSelectBtn;
    // The _Disable and _Enable colours below go in pairs with the button or label named before
    // them. CheckReadyPromo and SetSkillElement_SelectRarity pass one of the two to
    // DeckPanel::Paint.
    glm::vec4 m_autoIngredientSelectBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_autoIngredientSelectBtn_Enable{1.0f};
    engine::Ref<engine::Label> m_autoIngredientSelectText;
    glm::vec4 m_autoIngredientSelectText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_autoIngredientSelectText_Enable{1.0f};
    engine::Ref<engine::Button> m_skillPromoBtn;
    glm::vec4 m_skillPromoBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_skillPromoBtn_Enable{1.0f};
    engine::Ref<engine::Label> m_skillPromoText;
    glm::vec4 m_skillPromoText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_skillPromoText_Enable{1.0f};
    // Shown only while a result is on display; SetReleasePromoIngredient hides it again.
    engine::Ref<engine::Button> m_skillPromoCompleteBtn;

    // Reflection sees only the fields named here, so a new layout field has to be added to this
    // list as well as to the class. The last two lists are for protected and private members.
    BOOST_DESCRIBE_CLASS(SkillDialogRarityUpParts, (IDialog),
                         (m_skillRarityBtnRoot, m_uISkillRaritySelectBtn, m_uISkillRarityUpElement,
                          m_skillRarityUp_PreviewRoot, m_skillRarityUp_Preview_GradeText, m_skillIngredientStateText,
                          m_skillIngredientCompleteText, m_skillIngredientRoot, m_autoIngredientSelectBtn,
                          m_autoIngredientSelectBtn_Disable, m_autoIngredientSelectBtn_Enable,
                          m_autoIngredientSelectText, m_autoIngredientSelectText_Disable,
                          m_autoIngredientSelectText_Enable, m_skillPromoBtn, m_skillPromoBtn_Disable,
                          m_skillPromoBtn_Enable, m_skillPromoText, m_skillPromoText_Disable, m_skillPromoText_Enable,
                          m_skillPromoCompleteBtn),
                         (), ())
};

// Adds 42 described fields of its own to the 21 of its base. The 63 together would go over the
// limit of 52 for one class, so a new field must go where there is still room, and into that
// class's describe list.
class SkillDialog : public SkillDialogRarityUpParts {
public:
    engine::Ref<engine::Button> m_exitBtn;
    std::vector<PlayerSkillPageBtn> m_changeTabBtn_List;
    engine::Ref<engine::GameObject> m_uISkillSlotElementRoot;
    engine::ObjectTemplate m_uISkillSlotElement;
    engine::Ref<engine::Button> m_uiSkillSlotChange_BGLock;
    std::vector<SlotPageTabBtn> m_skillSlotPageChangeBtn;
    glm::vec4 m_activeSlotPageChangeBtnImageColor{1.0f};
    glm::vec4 m_inActiveSlotPageChangeBtnImageColor{0.55f, 0.62f, 0.78f, 1.0f};
    glm::vec4 m_activeSlotPageChangeBtnTextColor{1.0f};
    glm::vec4 m_inActiveSlotPageChangeBtnTextColor{0.7f, 0.74f, 0.85f, 1.0f};
    engine::Ref<engine::GameObject> m_detailSkillGroup;
    engine::Ref<engine::GameObject> m_detailSelectSkillGroup;
    engine::Ref<engine::Label> m_detailSkillName;
    engine::Ref<engine::Label> m_detailSkillCoolTime;
    engine::Ref<engine::Label> m_detailSkillDesc;
    engine::Ref<UISkillElement> m_detailSkillElement;
    engine::Ref<engine::Label> m_detailSkillCount;
    glm::vec4 m_detailSkillCount_LackColor{1.0f, 0.6f, 0.54f, 1.0f};
    engine::Ref<engine::Button> m_detailSkillEquipBtn;
    glm::vec4 m_detailSkillEquipBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_detailSkillEquipBtn_Enable{1.0f};
    glm::vec4 m_detailSkillEquipBtn_Already{0.62f, 0.9f, 0.62f, 1.0f};
    engine::Ref<engine::Label> m_detailSkillEquipText;
    glm::vec4 m_detailSkillEquipText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_detailSkillEquipText_Enable{1.0f};
    glm::vec4 m_detailSkillEquipText_Already{1.0f};
    engine::Ref<engine::Button> m_detailSkillEnhanceBtn;
    glm::vec4 m_detailSkillEnhanceBtn_Disable{0.5f, 0.55f, 0.65f, 1.0f};
    glm::vec4 m_detailSkillEnhanceBtn_Enable{1.0f};
    engine::Ref<engine::Label> m_detailSkillEnhanceTitleText;
    glm::vec4 m_detailSkillEnhanceTitleText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_detailSkillEnhanceTitleText_Enable{1.0f};
    engine::Ref<engine::Image> m_detailSkillEnhancePriceIcon;
    engine::Ref<engine::Label> m_detailSkillEnhancePriceText;
    glm::vec4 m_detailSkillEnhancePriceText_Disable{0.7f, 0.74f, 0.85f, 1.0f};
    glm::vec4 m_detailSkillEnhancePriceText_Enable{1.0f};
    glm::vec4 m_detailSkillEnhancePriceText_Lack{1.0f, 0.6f, 0.54f, 1.0f};
    engine::Ref<engine::UIRect> m_skillElementGroupRect;
    engine::Ref<engine::GameObject> m_skillElementRoot;
    engine::ObjectTemplate m_uISkillElement;
    float m_detailViewHeight = 0;
    float m_rarityUpHeight = 0;

    // The bus.
    void InitializeSkillSlot(const Event::InitializeSkillSlotMsg& msg);
    void ChangeSlotState(const Event::ChangeSkillSlotStateMsg& msg);
    void RefreshSkillInfoList(const Event::RefreshSkillInfoListMsg& msg);
    void ChangeEquipSkill(const Event::ChangeEquipSkillMsg& msg);
    void ChangeSkillSlotPage(const Event::ChangeSkillSlotPageMsg& msg);
    // Starts the result display. The selection sent by OnClick_SkillPromoBtn stays on screen until
    // this message arrives.
    void ResultSkillPromo(const Event::ResultSkillPromoMsg& msg);

    // Presses.
    void OnClick_Exit();
    void OnClick_ChangeTabBtn(ChangeTabBtnType tab);
    void OnClick_SkillPageChangeBtn(int page);
    void OnClick_SkillElement(const SkillData* skill, const PlayerSkillInfo* record);
    void OnClick_SlotBtn(int slotid);
    void OnClick_DetailSkillEquipBtn();
    void OnClick_DetailSkillEnhanceBtn();
    void OnClick_UiSkillSlotChange_BGLock();
    void SetSkillDetailGroup(const SkillData* skill, const PlayerSkillInfo* record);

    // The rarity-up tab.
    void OnClick_SkillRaritySelectBtn(RarityType rarity);
    // Adds one copy per call, up to the number owned; calls beyond that change nothing. The skill
    // is expected to be of the current rarity, since the whole selection is later sent under that
    // one rarity.
    void AddPromoIngredient(const SkillData* skill, const PlayerSkillInfo* record);
    // Takes back one copy, and does nothing for a skill that is not selected. It also serves as
    // the tap callback of the ingredient entries.
    void RemovePromoIngredient(const SkillData* skill);
    void OnClick_AutoIngredientSelectBtn();
    void OnClick_SkillPromoBtn();
    void OnClick_SkillPromoCompleteBtn();

    ChangeTabBtnType CurrentTab() const { return m_currentChangeTabBtnType; }
    RarityType CurrentRarity() const { return m_currentSkillRarityType; }
    const SkillData* SelectedSkill() const { return m_currentDetailSkillDatga; }
    // Counts copies, not skills: 3 of one and 2 of another give 5. While a result is on show it
    // still holds the total that was sent, and it returns to 0 on release.
    int IngredientTotal() const { return m_skillIngredient_TotalCount; }
    int IngredientCount(const SkillData* skill) const;
    /// The preview entry and the result entries, in order.
    const std::vector<engine::Ref<UISkillRarityUpElement>>& RarityUpEntries() const {
        // Holds at most one entry while copies are being picked, and one per resulting skill once
        // the result routine has run through. Entries are reused, so a reference kept from here
        // may later show another skill.
        return m_skillRarityLvUp_Element;
    }
    UISkillElement* CardOf(const SkillData* skill) const;
    bool ShowingResult() const { return m_showingResult; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void Listen(bool on);
    void Build();
    void BuildRarityUp();
    void HideTabBadge(ChangeTabBtnType tab) const;
    /// The guide's skill missions: their marks on a card, and the marker on from the tab it needs.
    void GuideOnEnter();
    void SetSkillPageChangeBtn_Direction(int page);
    void PaintEmptyDetail();
    void PaintOwnedButtons(const SkillData& skill, const PlayerSkillInfo* record);

    // The rarity-up tab.
    void SetSkillElement_SelectRarity(RarityType rarity);
    // Returns the tab to an empty selection: stops the result routine, pools the entries in use
    // and resets counts and texts. The chosen rarity and the filtered cards stay as they are.
    void SetReleasePromoIngredient();
    void CheckReadyPromo();
    // Trims the selection down to a multiple of PromoCount(), or empties it when there is not even
    // one full batch.
    void SetFitPromoIngredientCount();
    // Gives an entry from the pool or a new one, placed last under the parent, or null if there is
    // no parent or template. The caller must activate it and set its callback, amount and look,
    // because a pooled entry keeps those of its last use.
    UISkillRarityUpElement* TakeEntry(const engine::Ref<engine::GameObject>& parent);
    // Hides an entry and keeps it for TakeEntry. The caller must also drop it from the list or map
    // it came from, or the same entry would be in use twice.
    void PutBack(const engine::Ref<UISkillRarityUpElement>& entry);
    // Takes the result by value because a coroutine outlives the call that starts it; a reference
    // into the message could dangle after the first wait.
    engine::Routine ResultSkillPromoDirection(base::OrderedMap<const SkillData*, int> result);
    static int PromoCount();

    ChangeTabBtnType m_currentChangeTabBtnType = ChangeTabBtnType::None;
    /// The guide's marks on a card, placed once a dialog life.
    bool addCompleteSkillInstallGuide = false;
    bool addCompleteSkillEnhanceGuide = false;
    std::map<int, engine::Ref<UISkillSlotElement>> m_spawnSkillSlotElement_Dic;
    std::string m_detailSkillCount_LackColor_Text;
    // Starts as null, so callers of SelectedSkill() must be ready for no skill.
    const SkillData* m_currentDetailSkillDatga = nullptr;
    // Skills of the chosen rarity, in the order of the card map. Auto-select fills from the front
    // and trimming gives back from the end. Empty while the rarity is None.
    std::vector<const SkillData*> m_currentRaritySkillData;
    // One card per skill. The rarity tab only shows or hides these cards and does not create any.
    base::OrderedMap<const SkillData*, engine::Ref<UISkillElement>> m_spawnSkillElement_Dic;
    std::vector<engine::Ref<UISkillRaritySelectBtn>> m_spawnSkillRaritySelectBtn_List;
    RarityType m_currentSkillRarityType = RarityType::None;
    // Copies owned over the whole chosen rarity, used only to decide whether auto-select is
    // painted as enabled. Not to be confused with the number selected.
    int m_alreadySkillIngredient_Count = 0;
    // Equals the sum of m_skillIngredient_Count while copies are being picked, so both must change
    // together.
    int m_skillIngredient_TotalCount = 0;
    // Selected copies per skill. A skill is present only with a count of at least 1;
    // RemovePromoIngredient erases it at 0.
    base::OrderedMap<const SkillData*, int> m_skillIngredient_Count;
    // Has the same keys as the counts, except that a skill is absent here when no entry could be
    // made for it. That is why the code looks entries up with find and checks the outcome.
    base::OrderedMap<const SkillData*, engine::Ref<UISkillRarityUpElement>> m_skillIngredients_Element;
    // Empty means there is no full batch yet, and CheckReadyPromo reads exactly that. During
    // picking the only entry is the preview at index 0, which becomes the first result entry.
    std::vector<engine::Ref<UISkillRarityUpElement>> m_skillRarityLvUp_Element;
    // Hidden entries parented to the dialog itself, shared by ingredients, preview and results.
    std::vector<engine::Ref<UISkillRarityUpElement>> m_poolSkillRarityUpElements;
    engine::RoutineHandle m_resultSkillPromoCoroutine;
    // Waits per result entry: the first before its new-skill effect comes on, the second before
    // the next entry. Five results take about 5 * (0.1 + 0.2) = 1.5 seconds.
    double m_resultSkillPromo_ShowBG = 0.1;
    double m_resultSkillPromo_NextSkillTurm = 0.2;
    /// True from a rarity-up result until the selection is released.
    bool m_showingResult = false;
    bool m_listening = false;
    bool m_built = false;

    // The lists for protected and private members are empty, so the counts, pools and flags above
    // stay out of reflection.
    BOOST_DESCRIBE_CLASS(
        SkillDialog, (SkillDialogRarityUpParts),
        (m_exitBtn, m_changeTabBtn_List, m_uISkillSlotElementRoot, m_uISkillSlotElement, m_uiSkillSlotChange_BGLock,
         m_skillSlotPageChangeBtn, m_activeSlotPageChangeBtnImageColor, m_inActiveSlotPageChangeBtnImageColor,
         m_activeSlotPageChangeBtnTextColor, m_inActiveSlotPageChangeBtnTextColor, m_detailSkillGroup,
         m_detailSelectSkillGroup, m_detailSkillName, m_detailSkillCoolTime, m_detailSkillDesc, m_detailSkillElement,
         m_detailSkillCount, m_detailSkillCount_LackColor, m_detailSkillEquipBtn, m_detailSkillEquipBtn_Disable,
         m_detailSkillEquipBtn_Enable, m_detailSkillEquipBtn_Already, m_detailSkillEquipText,
         m_detailSkillEquipText_Disable, m_detailSkillEquipText_Enable, m_detailSkillEquipText_Already,
         m_detailSkillEnhanceBtn, m_detailSkillEnhanceBtn_Disable, m_detailSkillEnhanceBtn_Enable,
         m_detailSkillEnhanceTitleText, m_detailSkillEnhanceTitleText_Disable, m_detailSkillEnhanceTitleText_Enable,
         m_detailSkillEnhancePriceIcon, m_detailSkillEnhancePriceText, m_detailSkillEnhancePriceText_Disable,
         m_detailSkillEnhancePriceText_Enable, m_detailSkillEnhancePriceText_Lack, m_skillElementGroupRect,
         m_skillElementRoot, m_uISkillElement, m_detailViewHeight, m_rarityUpHeight),
        (), ())
};

}  // namespace Varnholt
