/*
 * Declares a dialog that is driven by server reply messages and by one piece of shared state, the
 * current gacha type. CurrentGroup turns that type into its chart group, and the level gauge, the
 * level-reward list and the reward button work from that group and do nothing when there is none.
 * A draw comes back as one of three result messages: its handler dresses the cards in pick order,
 * hides the rest and passes the pick count to StartReveal if the dialog is still entered. The
 * drop-rate list has a level of its own, m_currentViewLv, which has to be set before the arrows
 * and the rows are refreshed.
 */
#pragma once
// The draw screen: three pages (equipment, skill, ally) of gacha type buttons; the chosen type's draw
// buttons, level gauge with its next reward, level-reward list and drop-rate list; and the result view,
// which reveals the drawn cards one by one and can draw again by itself. The main menu and the equipment
// dialog open it:
//
//   IDialog::RequestDialogEnter<GachaDialog>(false);   // after pushing its back-key close
//   bus.Send(Event::ShowGachaPageMsg{GachaTypeName::Helmet});

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "app/messages/collection_messages.h"
#include "app/messages/server_reply_messages.h"
#include "engine/core/routine.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "player/gacha/gacha_messages.h"
#include "ui/framework/back_key_hold.h"
#include "ui/framework/i_dialog.h"
#include "ui/growth/gacha/gacha_dialog_records.h"
#include "ui/growth/gacha/ui_gacha_big_button_element.h"
#include "ui/growth/gacha/ui_gacha_list_elements.h"
#include "ui/growth/gacha/ui_gacha_play_element.h"
#include "ui/growth/gacha/ui_gacha_play_result_element.h"

namespace Varnholt {

struct GachaTypeDataGroup;
struct GachaLvData;

// Parts are held as engine::Ref and looked up with GetIfAlive at the point of use, because a
// template may leave one out and an object may be gone by the time a message arrives. New code
// should look them up the same way and not keep the raw pointer.
class GachaDialog : public IDialog {
public:
    static constexpr int kPlayButtonCount = 3;
    // Upper limit on the picks that the result handlers dress, and for equipment also on the ones
    // they announce in chat.
    static constexpr int kResultCardCount = 30;

    // Layout (template data); every part is optional.
    engine::Ref<engine::Button> m_gachaDialogExit;
    std::vector<PlayerGachaPageBtn> m_pageTransform;
    std::vector<GachaBigBtnResource> m_gachaBigBtnResource;
    engine::Ref<engine::GameObject> m_uiGachaBigButtonRoot;
    engine::ObjectTemplate m_uIGachaBigButtonElement;
    engine::Ref<engine::GameObject> m_gachaPlayGroup;
    float m_gachaPlayOriginPos = 0;
    float m_gachaPlayResultPosPos = 0;
    engine::Ref<engine::GameObject> m_uiGachaPlayBtnRoot;
    engine::ObjectTemplate m_uIGachaPlayElement;
    engine::Ref<engine::GameObject> m_gachaResultGroup;
    engine::Ref<engine::GameObject> m_gachaResultRoot;
    engine::Ref<engine::Button> m_closeGachaResultPopupBtn;
    engine::ObjectTemplate m_uIGachaPlayResultElement;
    engine::Ref<engine::Button> m_skipGachaDirectionBtn;
    engine::Ref<engine::GameObject> m_gachaExpGroup;
    engine::Ref<engine::UIRect> m_gachaExpGauge;
    // Only the x of these two is read by the gauge refresh: min.x is the width at which the bar
    // starts, max.x the width of a full bar. The height comes from the gauge object itself.
    glm::vec2 m_gachaExpGaugeMin{0.0f};
    glm::vec2 m_gachaExpGaugeMax{0.0f};
    engine::Ref<engine::Label> m_gachaLvText;
    engine::Ref<engine::Image> m_gachaLvRewardFrame;
    engine::Ref<engine::Image> m_gachaLvRewardItemIcon;
    engine::Ref<engine::Label> m_gachaLvRewardItemAmount;
    engine::Ref<engine::Label> m_gachaLvRewardItemGrade;
    engine::Ref<engine::Button> m_gachaLvRewardBtn;
    engine::Ref<engine::Image> m_gachaLvRewardInteractionImage;
    engine::Ref<engine::Button> m_showGachaRewardPopupBtn;
    engine::Ref<engine::GameObject> m_gachaLvRewardPopupGroup;
    engine::Ref<engine::GameObject> m_uIGachaLvRewardListElementRoot;
    engine::ObjectTemplate m_uIGachaLvRewardListElement;
    engine::Ref<engine::Button> m_closeGachaLvRewardPopupGroup;
    engine::Ref<engine::GameObject> m_gachaRewardPopupListGroup;
    engine::Ref<engine::Image> m_gachaRewardPopupCurrentGachaIcon;
    engine::Ref<engine::GameObject> m_gachaRewardPopupCurrentGachaLevelGroup;
    engine::Ref<engine::Label> m_gachaRewardPopupCurrentGachaLevel;
    engine::Ref<engine::Button> m_gachaRewardPopupPrevGachaLevel_Btn;
    engine::Ref<engine::Button> m_gachaRewardPopupNextGachaLevel_Btn;
    engine::Ref<engine::GameObject> m_uIGachaRewardPopupListRoot;
    engine::Ref<engine::GridLayout> m_uIGachaRewardPopupLayoutGroup;
    // Columns and horizontal spacing of the drop-rate grid, one pair for each kind of draw. They
    // are copied into the one shared grid whenever the list is filled, so a change here shows at
    // the next fill.
    int m_equipConstraintCount = 4;
    float m_equipXSpacing = 55;
    int m_skillConstraintCount = 5;
    float m_skillXSpacing = -2;
    int m_allyConstraintCount = 5;
    float m_allyXSpacing = -2;
    engine::ObjectTemplate m_uIGachaRewardListElement;
    engine::Ref<engine::Button> m_closeGachaRewardPopupListGroup;
    engine::Ref<engine::GameObject> m_autoGachaGroup;
    engine::Ref<engine::Toggle> m_autoGachaToggle;
    float m_autoGachaTurm = 1;
    float m_gachaShowElementTurm = 0.05f;

    // Handlers of the controls.
    void OnClick_ChangePage(PlayerGachaPageID page);
    void OnClick_GachaBigBtn(GachaTypeName gachaTypeName);
    void OnClick_GachaPlayBtn(const GachaCostData& gachaCostData);
    void OnClick_CloseGachaResultPopup();
    void isBackBtnOnClick_CloseGachaResultPopup();
    void OnClick_SkipGachaDirectionBtn();
    void OnClick_GachaLvRewardBtn();
    void OnClick_ShowGachaRewardPopup();
    // Hides the level-reward list and releases its back-key hold, and the release is made whether
    // or not a hold was taken on opening.
    void CloseGachaLvRewardPopupGroup();
    void CloseGachaRewardPopupGroup();
    // Moves the viewed level down by one without checking the chart. The arrow is made
    // non-interactable when the chart has no such level, and that is what keeps the view on
    // existing levels.
    void OnClick_ShowGachaRewardPopup_PrevLv();
    void OnClick_ShowGachaRewardPopup_NextLv();
    void OnClick_AutoGachaCheckBtn(bool on);

    // Message handlers.
    void GachaResultList_Equip(const Event::GachaResultList_EquipMsg& message);
    void GachaResultList_Skill(const Event::GachaResultList_SkillMsg& message);
    void GachaResultList_Ally(const Event::GachaResultList_AllyMsg& message);
    void GachaRewardLevelUp(const Event::GachaRewardLevelUpMsg& message);
    void ShowGachaPageMsg(const Event::ShowGachaPageMsg& message);
    void RefreshPlayerGachaAdInfo(const Event::RefreshPlayerGachaAdInfoMsg& message);

    // Rebuilds the gauge, the level text and the reward from the current player data, keeping
    // nothing from the last call, so it may be repeated at will. Without a current group it leaves
    // the display as it was.
    void RefreshGachaExpGroup();
    void ReleaseGachaResultPopup();

    // What the dialog shows, for the driver and tests.
    PlayerGachaPageID CurrentPage() const { return m_currentPlayerGachaPageID; }
    GachaTypeName CurrentType() const { return m_currentGachaTypeName; }
    // The level whose drop rates are listed, which can differ from the level the player has
    // reached.
    int CurrentViewLv() const { return m_currentViewLv; }
    bool IsRevealing() const { return m_gachaResultDirectionCoroutine.Running(); }
    const std::optional<GachaCostData>& SavedAutoCost() const { return m_saveAutoGachaData; }
    const std::vector<engine::Ref<UIGachaPlayElement>>& PlayButtons() const { return m_uIGachaPlayElement_List; }
    // The whole pool of cards, including the ones hidden because the last draw had fewer picks.
    const std::vector<engine::Ref<UIGachaPlayResultElement>>& Cards() const { return m_uIGachaPlayResultElements; }
    const std::vector<engine::Ref<UIGachaBigButtonElement>>& ShownTypeButtons() const { return m_showGachaBigBtnList; }
    // Pool of level rows in which entry j belongs to entry j of the group's level list. Rows
    // beyond the current type's levels stay in the pool, inactive.
    const std::vector<engine::Ref<UIGachaLvRewardListElement>>& LevelRows() const {
        return m_uIGachaLvRewardListElement_List;
    }
    // Pool of drop-rate rows. It keeps the size of the longest list shown so far, so its length is
    // not the number of visible rows.
    const std::vector<engine::Ref<UIGachaRewardListElement>>& RateRows() const {
        return m_uIGachaRewardListElement_List;
    }
    // Null when there is no such button or its object is gone, so callers have to check.
    UIGachaPlayElement* AdButton() const { return m_uIGachaPlay_AdElement.GetIfAlive(); }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Routine GachaResultDirection(int resultshowcount);
    void SetGachaBigPage(PlayerGachaPageID page);
    void SetGachaUI();
    void SetGachaPlayBtn(const std::vector<const GachaCostData*>& rows);
    void StopReveal();
    void StartReveal(int count);
    // The row is the one to display, which is either the level with an unclaimed reward or the
    // next level, and the caller decides which. The group is needed because the same item id is
    // looked up differently for each gacha type.
    void ShowLevelReward(const GachaTypeDataGroup& group, const GachaLvData& row);
    void HideLevelReward();
    // Also activates the gauge, which a refresh without progress switches off.
    void SetGaugeWidth(float width);
    void ShowGachaLvRewardPopupGroup();
    // Has to run after each change of m_currentViewLv, since it tests the levels directly below
    // and above that value.
    void SetGachaRewardPopupArrow();
    void ShowGaChaDataList();
    // Sends a chat message for equipment of rarity R or U and stays silent for the others.
    void AnnounceRare(int equipId);
    // May return null, for which callers have to return early or fall back to defaults.
    const GachaTypeDataGroup* CurrentGroup() const;
    std::vector<const GachaCostData*> CostRows(bool itemsOnly) const;
    /// Card k, readied for a new draw: last among its siblings and hidden until the reveal.
    UIGachaPlayResultElement* PrepareCard(std::size_t index);

    // Looked up by gacha type for the icon at the top of the drop-rate list. A type without an
    // entry leaves the previous icon in place.
    std::map<GachaTypeName, GachaBigBtnResource> m_gachaBigBtnResource_Dic;
    std::vector<engine::Ref<UIGachaBigButtonElement>> m_showGachaBigBtnList;
    std::map<PlayerGachaPageID, std::vector<engine::Ref<UIGachaBigButtonElement>>> m_bicBtnLists;
    std::vector<engine::Ref<UIGachaPlayElement>> m_uIGachaPlayElement_List;
    engine::Ref<UIGachaPlayElement> m_uIGachaPlay_AdElement;
    std::vector<engine::Ref<UIGachaPlayResultElement>> m_uIGachaPlayResultElements;
    // This list and the next one grow when a chart needs more rows than were made before. Surplus
    // rows are hidden and used again, not destroyed.
    std::vector<engine::Ref<UIGachaLvRewardListElement>> m_uIGachaLvRewardListElement_List;
    std::vector<engine::Ref<UIGachaRewardListElement>> m_uIGachaRewardListElement_List;
    bool m_skipGachaDirection = false;
    // Set to the player's level each time the drop-rate list opens, or to 1 when there is no
    // player data for the type.
    int m_currentViewLv = 1;
    /// The three waits, fixed at construction: later changes of the float fields leave them.
    double m_serverMinDelay;
    double m_gachaTurmWaitforsec = 1;
    double m_gachaShowElementTurmWaitforsec = 0.05;
    // Holds its own copy of the cost row, and is empty when there is none.
    std::optional<GachaCostData> m_saveAutoGachaData;
    engine::RoutineHandle m_gachaResultDirectionCoroutine;
    PlayerGachaPageID m_currentPlayerGachaPageID = PlayerGachaPageID::None;
    GachaTypeName m_currentGachaTypeName = GachaTypeName::None;
    // One hold for each popup, so that closing one does not give up the back key of another that
    // is still open.
    BackKeyHold m_resultBackKey;
    BackKeyHold m_lvRewardBackKey;
    BackKeyHold m_rateBackKey;
    bool m_bound = false;

public:
    GachaDialog();

    // The first list names the public layout fields, and the protected and private lists are
    // empty. A new layout field has to be added here as well, or code that walks the description
    // will not see it.
    BOOST_DESCRIBE_CLASS(GachaDialog, (IDialog),
                         (m_gachaDialogExit, m_pageTransform, m_gachaBigBtnResource, m_uiGachaBigButtonRoot,
                          m_uIGachaBigButtonElement, m_gachaPlayGroup, m_gachaPlayOriginPos, m_gachaPlayResultPosPos,
                          m_uiGachaPlayBtnRoot, m_uIGachaPlayElement, m_gachaResultGroup, m_gachaResultRoot,
                          m_closeGachaResultPopupBtn, m_uIGachaPlayResultElement, m_skipGachaDirectionBtn,
                          m_gachaExpGroup, m_gachaExpGauge, m_gachaExpGaugeMin, m_gachaExpGaugeMax, m_gachaLvText,
                          m_gachaLvRewardFrame, m_gachaLvRewardItemIcon, m_gachaLvRewardItemAmount,
                          m_gachaLvRewardItemGrade, m_gachaLvRewardBtn, m_gachaLvRewardInteractionImage,
                          m_showGachaRewardPopupBtn, m_gachaLvRewardPopupGroup, m_uIGachaLvRewardListElementRoot,
                          m_uIGachaLvRewardListElement, m_closeGachaLvRewardPopupGroup, m_gachaRewardPopupListGroup,
                          m_gachaRewardPopupCurrentGachaIcon, m_gachaRewardPopupCurrentGachaLevelGroup,
                          m_gachaRewardPopupCurrentGachaLevel, m_gachaRewardPopupPrevGachaLevel_Btn,
                          m_gachaRewardPopupNextGachaLevel_Btn, m_uIGachaRewardPopupListRoot,
                          m_uIGachaRewardPopupLayoutGroup, m_equipConstraintCount, m_equipXSpacing,
                          m_skillConstraintCount, m_skillXSpacing, m_allyConstraintCount, m_allyXSpacing,
                          m_uIGachaRewardListElement, m_closeGachaRewardPopupListGroup, m_autoGachaGroup,
                          m_autoGachaToggle, m_autoGachaTurm, m_gachaShowElementTurm),
                         (), ())
};

}  // namespace Varnholt
