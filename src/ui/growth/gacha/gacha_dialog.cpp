// The draw dialog: building it, pages and types, the draw buttons, draws and the result view's reveal.

#include "ui/growth/gacha/gacha_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/define.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "data/charts/gacha_rows.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"

namespace Varnholt {

// Runs the draw dialog: the player picks a page, then a type, then a draw button, and the result
// view reveals the cards. OnLoad makes the buttons and cards once and reuses them, while bus
// listeners are added at each load and removed at each unload. Page and type choices lead to
// SetGachaUI, which fills the draw buttons from the current type's cost rows. A draw goes to
// GachaDataManager, and GachaResultDirection then plays the reveal as a routine. When the
// automatic toggle is on, that routine starts the next draw itself, and closing the result view
// breaks the chain.
VARNHOLT_COMPONENT(GachaDialog);

namespace {

// The guide's quest kinds of the three draw missions.
constexpr int kGuideGachaEquip = 9;
constexpr int kGuideGachaSkill = 10;
constexpr int kGuideGachaAlly = 11;
constexpr int kGuideDrawStep = 3;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.GetIfAlive()) live->SetActive(shown);
}
// For references to a component: it switches the object the component sits on, where Show above
// takes the object itself.
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.GetIfAlive()) live->Owner().SetActive(shown);
}
// A lost object counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.GetIfAlive();
    return live && live->ActiveSelf();
}
// Changes only x and keeps the layout's y and z.
void MoveX(const engine::Ref<engine::GameObject>& object, float x) {
    if (engine::GameObject* live = object.GetIfAlive()) {
        glm::vec3 position = live->GetTransform().LocalPosition();
        position.x = x;
        live->GetTransform().SetLocalPosition(position);
    }
}
// Gives 0 without player data, so a draw with a price above zero is refused.
double Owned(int itemId) {
    return PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetGoodsAmount(itemId) : 0;
}

}  // namespace

GachaDialog::GachaDialog() : m_serverMinDelay(Define::ServerDelayShotTime) {}

void GachaDialog::OnLoad() {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    if (!m_bound) {
        // A dialog loaded again keeps the widgets and handlers it made.
        m_bound = true;
        if (engine::Button* exit = m_gachaDialogExit.GetIfAlive())
            exit->onClick.Add(*this, [this] {
                RequestDialogExit<GachaDialog>(false);
                if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
                    AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
            });
        for (PlayerGachaPageBtn& tab : m_pageTransform)
            tab.SetCallBack([this](PlayerGachaPageID page) { OnClick_ChangePage(page); });
        for (const GachaBigBtnResource& resource : m_gachaBigBtnResource)
            m_gachaBigBtnResource_Dic.emplace(resource.gachaTypeName, resource);

        GachaDialogLinks* links = GachaDialogLinks::Of(App());
        // Without a loader or a template no buttons are made, and the code that fills them simply
        // finds an empty list.
        for (int i = 0; i < kPlayButtonCount && loader && m_uIGachaPlayElement; ++i) {
            auto* button =
                loader->InstantiateAs<UIGachaPlayElement>(m_uIGachaPlayElement, m_uiGachaPlayBtnRoot.GetIfAlive());
            if (!button) break;
            button->Init([this](const GachaCostData& row) { OnClick_GachaPlayBtn(row); });
            // Buttons start hidden; SetGachaPlayBtn shows as many as the chosen type has cost
            // rows.
            button->Owner().SetActive(false);
            // Numbered, so that the guide and a played test can tell the three apart.
            button->Owner().SetName(fmt::format("GachaPlayButton_{}", i + 1));
            m_uIGachaPlayElement_List.emplace_back(button);
            if (!links || !links->ConnectGuideStep) continue;
            // The draw of ten is the one the three draw missions ask for, and the one a new player can pay.
            if (i == 1) {
                links->ConnectGuideStep(button->Owner(), kGuideGachaEquip, kGuideDrawStep);
                links->ConnectGuideStep(button->Owner(), kGuideGachaSkill, kGuideDrawStep);
                links->ConnectGuideStep(button->Owner(), kGuideGachaAlly, kGuideDrawStep);
            }
        }
        // The cards are made up front and hidden, so a reveal only has to switch them on. Their
        // number is the upper limit of what a reveal can show.
        for (int i = 0; i < kResultCardCount && loader && m_uIGachaPlayResultElement; ++i) {
            auto* card = loader->InstantiateAs<UIGachaPlayResultElement>(m_uIGachaPlayResultElement,
                                                                         m_gachaResultRoot.GetIfAlive());
            if (!card) break;
            card->Owner().SetActive(false);
            card->Owner().SetName(fmt::format("GachaResultCard_{}", i + 1));
            m_uIGachaPlayResultElements.emplace_back(card);
        }
        auto bind = [this](const engine::Ref<engine::Button>& button, void (GachaDialog::*click)()) {
            if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(this, click);
        };
        bind(m_closeGachaResultPopupBtn, &GachaDialog::OnClick_CloseGachaResultPopup);
        bind(m_skipGachaDirectionBtn, &GachaDialog::OnClick_SkipGachaDirectionBtn);
        // Opens the first page. It has to come after the play buttons and the big-button resources
        // are in place, because the page change fills the former and builds its type buttons from
        // the latter.
        OnClick_ChangePage(PlayerGachaPageID::Equip);
        bind(m_gachaLvRewardBtn, &GachaDialog::OnClick_GachaLvRewardBtn);
        bind(m_showGachaRewardPopupBtn, &GachaDialog::OnClick_ShowGachaRewardPopup);
        bind(m_closeGachaLvRewardPopupGroup, &GachaDialog::CloseGachaLvRewardPopupGroup);
        bind(m_closeGachaRewardPopupListGroup, &GachaDialog::CloseGachaRewardPopupGroup);
        bind(m_gachaRewardPopupPrevGachaLevel_Btn, &GachaDialog::OnClick_ShowGachaRewardPopup_PrevLv);
        bind(m_gachaRewardPopupNextGachaLevel_Btn, &GachaDialog::OnClick_ShowGachaRewardPopup_NextLv);
        if (engine::Toggle* toggle = m_autoGachaToggle.GetIfAlive()) {
            toggle->SetIsOnWithoutNotify(false);
            toggle->onValueChanged.Add(this, &GachaDialog::OnClick_AutoGachaCheckBtn);
        }
    }
    // Outside the m_bound block on purpose of pairing: OnUnload removes these listeners, so each
    // load has to add them again.
    engine::Bus& bus = App().GetBus();
    bus.AddListener<Event::GachaResultList_EquipMsg>(this, &GachaDialog::GachaResultList_Equip);
    bus.AddListener<Event::GachaResultList_SkillMsg>(this, &GachaDialog::GachaResultList_Skill);
    bus.AddListener<Event::GachaResultList_AllyMsg>(this, &GachaDialog::GachaResultList_Ally);
    bus.AddListener<Event::GachaRewardLevelUpMsg>(this, &GachaDialog::GachaRewardLevelUp);
    bus.AddListener<Event::ShowGachaPageMsg>(this, &GachaDialog::ShowGachaPageMsg);
    bus.AddListener<Event::RefreshPlayerGachaAdInfoMsg>(this, &GachaDialog::RefreshPlayerGachaAdInfo);
}

void GachaDialog::OnUnload() {
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::GachaResultList_EquipMsg>(this, &GachaDialog::GachaResultList_Equip);
    bus.RemoveListener<Event::GachaResultList_SkillMsg>(this, &GachaDialog::GachaResultList_Skill);
    bus.RemoveListener<Event::GachaResultList_AllyMsg>(this, &GachaDialog::GachaResultList_Ally);
    bus.RemoveListener<Event::GachaRewardLevelUpMsg>(this, &GachaDialog::GachaRewardLevelUp);
    bus.RemoveListener<Event::ShowGachaPageMsg>(this, &GachaDialog::ShowGachaPageMsg);
    bus.RemoveListener<Event::RefreshPlayerGachaAdInfoMsg>(this, &GachaDialog::RefreshPlayerGachaAdInfo);
}

// Moves the guide on when the open page is already the one its draw mission asks for, for example
// kind 10 with the skill page open. Any link that is not set ends the check quietly.
void GachaDialog::OnEnter() {
    GachaDialogLinks* links = GachaDialogLinks::Of(App());
    if (!links || !links->DoingGuide || !links->DoingGuide() || !links->GetGuideQuestSubTypeNameEnum) return;
    const int kind = links->GetGuideQuestSubTypeNameEnum();
    const bool matches = (kind == kGuideGachaEquip && m_currentPlayerGachaPageID == PlayerGachaPageID::Equip) ||
                         (kind == kGuideGachaSkill && m_currentPlayerGachaPageID == PlayerGachaPageID::Skill) ||
                         (kind == kGuideGachaAlly && m_currentPlayerGachaPageID == PlayerGachaPageID::Ally);
    if (matches && links->SetNextGuideInterator) links->SetNextGuideInterator();
}

// Leaving during a reveal stops the routine and drops the saved draw, so no automatic draw follows
// after the exit. Closing the result view then restores the normal layout and gives up its
// back-key entry.
void GachaDialog::OnExit() {
    StopReveal();
    m_saveAutoGachaData.reset();
    Show(m_uiGachaPlayBtnRoot, true);
    OnClick_CloseGachaResultPopup();
}

// ---- Pages and types --------------------------------------------------------------------------------

void GachaDialog::OnClick_ChangePage(PlayerGachaPageID page) {
    // Pressing the tab that is already open keeps the type chosen on it instead of jumping back to
    // the page's first.
    if (page == m_currentPlayerGachaPageID) return;
    m_currentPlayerGachaPageID = page;
    TabGroup::Select(m_pageTransform, page);
    // The type is chosen before SetGachaBigPage runs, so that the page's buttons come up with the
    // right one marked.
    switch (page) {
        case PlayerGachaPageID::Ally: OnClick_GachaBigBtn(GachaTypeName::Ally); break;
        case PlayerGachaPageID::Skill: OnClick_GachaBigBtn(GachaTypeName::Skill); break;
        default: OnClick_GachaBigBtn(GachaTypeName::Sword); break;
    }
    SetGachaBigPage(page);
}

// Hides the buttons of the former page and shows those of the new one. Each page's buttons are
// made at its first visit and kept in m_bicBtnLists.
void GachaDialog::SetGachaBigPage(PlayerGachaPageID page) {
    for (const engine::Ref<UIGachaBigButtonElement>& button : m_showGachaBigBtnList) ShowOwner(button, false);
    m_showGachaBigBtnList.clear();
    auto found = m_bicBtnLists.find(page);
    if (found == m_bicBtnLists.end()) {
        found = m_bicBtnLists.emplace(page, std::vector<engine::Ref<UIGachaBigButtonElement>>{}).first;
        std::vector<GachaTypeName> types;
        if (page == PlayerGachaPageID::Skill)
            types = {GachaTypeName::Skill};
        else if (page == PlayerGachaPageID::Ally)
            types = {GachaTypeName::Ally};
        else
            types = {GachaTypeName::Sword,  GachaTypeName::Armor, GachaTypeName::Helmet,
                     GachaTypeName::Gloves, GachaTypeName::Shoes, GachaTypeName::Ring};
        engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
        for (GachaTypeName type : types) {
            auto resource = m_gachaBigBtnResource_Dic.find(type);
            // A type without a resource is left out. The page's entry already exists by now, so it
            // is not tried again at the next visit.
            if (resource == m_gachaBigBtnResource_Dic.end() || !loader || !m_uIGachaBigButtonElement) continue;
            auto* button = loader->InstantiateAs<UIGachaBigButtonElement>(m_uIGachaBigButtonElement,
                                                                          m_uiGachaBigButtonRoot.GetIfAlive());
            if (!button) continue;
            button->Init([this](GachaTypeName picked) { OnClick_GachaBigBtn(picked); });
            button->SetButton(resource->second.BtnSprite, resource->second.BtnTitle, type);
            button->SetActive(type == m_currentGachaTypeName);
            button->Owner().SetActive(false);
            button->Owner().SetName(fmt::format("GachaBigButton_{}", base::EnumName(type)));
            found->second.emplace_back(button);
        }
    }
    for (const engine::Ref<UIGachaBigButtonElement>& button : found->second) {
        UIGachaBigButtonElement* live = button.GetIfAlive();
        if (!live) continue;
        live->Owner().SetActive(true);
        // The mark is set anew on each visit, because a kept button still carries the state from
        // when its page was last open.
        live->SetActive(live->Type() == m_currentGachaTypeName);
        m_showGachaBigBtnList.push_back(button);
    }
}

void GachaDialog::OnClick_GachaBigBtn(GachaTypeName gachaTypeName) {
    if (gachaTypeName == m_currentGachaTypeName) return;
    m_currentGachaTypeName = gachaTypeName;
    for (const engine::Ref<UIGachaBigButtonElement>& button : m_showGachaBigBtnList)
        if (UIGachaBigButtonElement* live = button.GetIfAlive()) live->SetActive(live->Type() == gachaTypeName);
    SetGachaUI();
}

// Offers all cost rows of the type, whatever they are paid with; the result view narrows them to
// item rows.
void GachaDialog::SetGachaUI() {
    SetGachaPlayBtn(CostRows(false));
    RefreshGachaExpGroup();
}

const GachaTypeDataGroup* GachaDialog::CurrentGroup() const {
    // Asked by instance: the dialog may load before anything else has asked for the gacha state.
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    return gacha ? gacha->GetGachaTypeDataGroup(m_currentGachaTypeName) : nullptr;
}

// The pointers refer to rows owned by the type's group. Their order is kept, since SetGachaPlayBtn
// gives row i to button i. An unknown type yields an empty list, which hides every draw button.
std::vector<const GachaCostData*> GachaDialog::CostRows(bool itemsOnly) const {
    std::vector<const GachaCostData*> rows;
    if (const GachaTypeDataGroup* group = CurrentGroup())
        for (const GachaCostData* row : group->GachaCostDatas)
            if (row && (!itemsOnly || row->CostTypeNameEnum == CostTypeName::Item)) rows.push_back(row);
    return rows;
}

void GachaDialog::SetGachaPlayBtn(const std::vector<const GachaCostData*>& rows) {
    // Cleared first because the new rows may hold no ad draw; otherwise a later ad message would
    // write to a button that now offers something else.
    m_uIGachaPlay_AdElement = {};
    const std::size_t buttons = m_uIGachaPlayElement_List.size();
    for (std::size_t i = 0; i < buttons; ++i) {
        UIGachaPlayElement* button = m_uIGachaPlayElement_List[i].GetIfAlive();
        if (!button) continue;
        // With two rows and three buttons, the third is emptied and hidden.
        if (i >= rows.size()) {
            button->SetGachaPlayBtn(nullptr);
            button->Owner().SetActive(false);
            continue;
        }
        button->SetGachaPlayBtn(rows[i]);
        button->Owner().SetActive(true);
        if (rows[i]->CostTypeNameEnum != CostTypeName::Ad) continue;
        m_uIGachaPlay_AdElement = engine::Ref<UIGachaPlayElement>(button);
        const PlayerGachaAdInfo* info =
            GachaDataManager::isAlive()
                ? GachaDataManager::Instance()->GetPlayerGachaAdInfo(static_cast<int>(m_currentGachaTypeName))
                : nullptr;
        button->SetGaChaAdInfo(info);
    }
}

// Uses only the entry of the type on screen. Other types need no update here, since their info is
// read from the manager when they are chosen.
void GachaDialog::RefreshPlayerGachaAdInfo(const Event::RefreshPlayerGachaAdInfoMsg& message) {
    UIGachaPlayElement* button = m_uIGachaPlay_AdElement.GetIfAlive();
    if (!button) return;
    for (const PlayerGachaAdInfo& info : message.playerGachaAdInfos)
        if (info.GachaType == static_cast<int>(m_currentGachaTypeName)) {
            button->SetGaChaAdInfo(&info);
            return;
        }
}

void GachaDialog::ShowGachaPageMsg(const Event::ShowGachaPageMsg& message) {
    switch (message.ShowGachaPageType) {
        case GachaTypeName::Ally: OnClick_ChangePage(PlayerGachaPageID::Ally); break;
        case GachaTypeName::Skill: OnClick_ChangePage(PlayerGachaPageID::Skill); break;
        default:
            // Coming from another page, this first picks the sword type, and the next call
            // corrects it: a message for Ring ends on Ring. With the equipment page already open,
            // only the next call has an effect.
            OnClick_ChangePage(PlayerGachaPageID::Equip);
            OnClick_GachaBigBtn(message.ShowGachaPageType);
            break;
    }
}

// ---- Draws and the result view ---------------------------------------------------------------------

void GachaDialog::OnClick_GachaPlayBtn(const GachaCostData& gachaCostData) {
    const GachaCostData row = gachaCostData;  // the caller's row may be the saved one that is cleared below
    engine::Toggle* toggle = m_autoGachaToggle.GetIfAlive();
    if (row.CostTypeNameEnum == CostTypeName::Item) {
        // Owning exactly the price is enough: 300 against a cost of 300 goes through, 299 does
        // not.
        if (Owned(row.CostItemSortTypeEnum) < row.CostItemCount) {
            // Running out of the item ends an automatic chain. The close button, hidden during the
            // reveal, is brought back so that the player can leave the result view.
            if (toggle) toggle->SetIsOn(false);
            ShowOwner(m_closeGachaResultPopupBtn, true);
            Show(m_autoGachaGroup, false);
            return;
        }
        if (toggle && toggle->IsOn()) {
            // Remembers the row so that the reveal can repeat this draw at its end. The close
            // button stays hidden while the chain runs.
            m_saveAutoGachaData = row;
            ShowOwner(m_closeGachaResultPopupBtn, false);
        }
    }
    // Ends a reveal still playing before the next draw is asked for.
    StopReveal();
    if (GachaDataManager::isAlive()) GachaDataManager::Instance()->PlayGacha(row);
}

void GachaDialog::StopReveal() {
    if (m_gachaResultDirectionCoroutine.Running()) m_gachaResultDirectionCoroutine.Stop();
    m_gachaResultDirectionCoroutine = {};
}

// Stops the old routine first, so two reveals never switch the same cards and buttons at once.
void GachaDialog::StartReveal(int count) {
    StopReveal();
    m_gachaResultDirectionCoroutine = StartRoutine(GachaResultDirection(count));
}

// Only sets a flag that the reveal reads between cards. A wait already begun runs out, then the
// remaining cards appear without pauses.
void GachaDialog::OnClick_SkipGachaDirectionBtn() {
    m_skipGachaDirection = true;
    ShowOwner(m_skipGachaDirectionBtn, false);
}

void GachaDialog::OnClick_AutoGachaCheckBtn(bool) {}

engine::Routine GachaDialog::GachaResultDirection(int resultshowcount) {
    if (m_gachaResultGroup) {
        // Tested before the group is shown, so the back key is held once per opening and not again
        // for each draw made inside the result view. The action holds a checked reference because
        // it may be called after the dialog is gone.
        if (!Shown(m_gachaResultGroup) && Define::EnableBackBtn) {
            engine::Ref<GachaDialog> me(this);
            m_resultBackKey.Hold([me] {
                if (GachaDialog* self = me.GetIfAlive()) self->ReleaseGachaResultPopup();
            });
        }
        Show(m_gachaResultGroup, true);
    }
    ShowOwner(m_closeGachaResultPopupBtn, false);
    MoveX(m_gachaPlayGroup, m_gachaPlayResultPosPos);
    // Hidden until the reveal is over, so no second draw can be pressed in the middle of it.
    Show(m_gachaPlayGroup, false);
    Show(m_uiGachaPlayBtnRoot, false);
    ShowOwner(m_skipGachaDirectionBtn, true);
    // Reset for each reveal, otherwise one skip would shorten all later ones too.
    m_skipGachaDirection = false;
    // Inside the result view only draws paid with items are offered, so the ad draw has to be
    // started from the normal page.
    SetGachaPlayBtn(CostRows(true));
    RefreshGachaExpGroup();
    Show(m_autoGachaGroup, true);

    // Limited to the cards that exist: a count of 50 with 30 cards would show 30.
    const int shown = std::min(resultshowcount, static_cast<int>(m_uIGachaPlayResultElements.size()));
    for (int i = 0; i < shown; ++i) {
        ShowOwner(m_uIGachaPlayResultElements[static_cast<std::size_t>(i)], true);
        if (!m_skipGachaDirection) co_await engine::Seconds(m_gachaShowElementTurmWaitforsec);
    }
    // This wait is not tied to the skip flag, so even a skipped reveal holds back the draw buttons
    // for this long.
    co_await engine::Seconds(m_serverMinDelay);
    Show(m_gachaPlayGroup, true);
    Show(m_uiGachaPlayBtnRoot, true);
    ShowOwner(m_skipGachaDirectionBtn, false);

    if (m_saveAutoGachaData) {
        if (!m_skipGachaDirection) co_await engine::Seconds(m_gachaTurmWaitforsec);
        engine::Toggle* toggle = m_autoGachaToggle.GetIfAlive();
        // Checked again after the pause, because the player may have switched the toggle off in
        // the meantime. The chain then ends and the close button appears.
        if (toggle && toggle->IsOn() && m_saveAutoGachaData) {
            // The handle is emptied before the next draw, because OnClick_GachaPlayBtn calls
            // StopReveal, which would otherwise stop the very routine that is running this line.
            m_gachaResultDirectionCoroutine = {};
            OnClick_GachaPlayBtn(*m_saveAutoGachaData);
            co_return;
        }
    }
    ShowOwner(m_closeGachaResultPopupBtn, true);
    m_gachaResultDirectionCoroutine = {};
}

void GachaDialog::OnClick_CloseGachaResultPopup() {
    ReleaseGachaResultPopup();
    // Only an open result view has an entry on the stack; a closed one leaves the others alone.
    m_resultBackKey.Release();
}

void GachaDialog::isBackBtnOnClick_CloseGachaResultPopup() { ReleaseGachaResultPopup(); }

// Puts the dialog back to its normal page and is shared by the close button and the back key.
// Dropping the saved row and switching the toggle off both serve to end an automatic chain.
void GachaDialog::ReleaseGachaResultPopup() {
    Show(m_gachaResultGroup, false);
    ShowOwner(m_closeGachaResultPopupBtn, false);
    MoveX(m_gachaPlayGroup, m_gachaPlayOriginPos);
    Show(m_gachaPlayGroup, true);
    Show(m_uiGachaPlayBtnRoot, true);
    m_saveAutoGachaData.reset();
    if (engine::Toggle* toggle = m_autoGachaToggle.GetIfAlive()) toggle->SetIsOn(false);
    Show(m_autoGachaGroup, false);
    StopReveal();
    // Brings back the full choice of draws, including the ad draw left out during the reveal. The
    // test keeps a close at shutdown from asking for the manager by instance once it is gone.
    if (GachaDataManager::isAlive()) SetGachaPlayBtn(CostRows(false));
}

}  // namespace Varnholt
