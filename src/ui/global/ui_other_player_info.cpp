// Another player's profile.

#include "ui/global/ui_other_player_info.h"

#include "app/util/number_text.h"
#include "base/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "live/chat/chat_data_manager.h"
#include "live/game_pot_manager.h"
#include "net/orv_server_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/growth/cards/ui_ally_element.h"
#include "ui/growth/cards/ui_skill_element.h"
#include "ui/growth/equipment/ui_equipment_element.h"

namespace Varnholt {

VARNHOLT_COMPONENT(UIOtherPlayerInfo);

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.GetIfAlive()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.GetIfAlive()) l->SetText(text);
}

/// Shows `count` cards of a row, made from the template as needed and filled by `fill`; hides the rest.
/// Returns how many were filled.
template <class Card, class Fill>
std::size_t FillRow(engine::Application& app, std::vector<engine::Ref<Card>>& pool,
                    const engine::Ref<engine::GameObject>& root, const engine::ObjectTemplate& description,
                    std::size_t count, Fill fill) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(app);
    engine::GameObject* parent = root.GetIfAlive();
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A new card is made only when every pooled one is taken, so showing a shorter profile and
        // then a longer one reuses the cards already there.
        if (used == pool.size()) {
            Card* made =
                templates && parent && description ? templates->InstantiateAs<Card>(description, parent) : nullptr;
            if (!made) {
                base::Warn("a card of the profile can't be made");
                break;
            }
            pool.emplace_back(made);
        }
        Card* card = pool[used].GetIfAlive();
        // `used` advances only for a filled card, so an entry that `fill` refuses leaves no gap.
        // With three entries of which the second has no chart row, the first goes to card 0, the
        // third to card 1, and the result is 2.
        if (!card || !fill(*card, i)) continue;
        card->Owner().SetActive(true);
        ++used;
    }
    // This also hides a card that was offered to a refused entry and not taken by a later one.
    for (std::size_t k = used; k < pool.size(); ++k)
        if (Card* card = pool[k].GetIfAlive()) card->Owner().SetActive(false);
    return used;
}

}  // namespace

// Binds the messages and buttons, then hides the panel's group. The component goes on listening
// while the group is hidden, which is how ShowOtherPlayerInfo can open it.
void UIOtherPlayerInfo::Awake() {
    engine::Bus& bus = App().GetBus();
    bus.AddListener<Event::ShowOtherPlayerInfoMsg>(this, &UIOtherPlayerInfo::ShowOtherPlayerInfo);
    bus.AddListener<Event::RefreshBlockUserMsg>(this, &UIOtherPlayerInfo::RefreshBlockUser);
    bus.AddListener<Event::RefreshUnBlockUserMsg>(this, &UIOtherPlayerInfo::RefreshUnBlockUser);
    if (engine::Button* button = m_userInfoCloseBtn.GetIfAlive())
        button->onClick.Add(this, &UIOtherPlayerInfo::OnClick_Close);
    if (engine::Button* button = m_reportBtn.GetIfAlive())
        button->onClick.Add(this, &UIOtherPlayerInfo::OnClick_Report);
    if (engine::Button* button = m_blockBtn.GetIfAlive()) button->onClick.Add(this, &UIOtherPlayerInfo::OnClick_Block);
    // Player names are shown as typed, never as markup. Set once here, it holds for each name that
    // is written later.
    if (engine::Label* name = m_userNameText.GetIfAlive()) name->SetLiteral(true);
    Show(false);
}

// Mirrors the listeners of Awake and gives up the back key, in case the panel is destroyed while
// open.
void UIOtherPlayerInfo::OnDestroy() {
    engine::Bus& bus = App().GetBus();
    bus.RemoveListener<Event::ShowOtherPlayerInfoMsg>(this, &UIOtherPlayerInfo::ShowOtherPlayerInfo);
    bus.RemoveListener<Event::RefreshBlockUserMsg>(this, &UIOtherPlayerInfo::RefreshBlockUser);
    bus.RemoveListener<Event::RefreshUnBlockUserMsg>(this, &UIOtherPlayerInfo::RefreshUnBlockUser);
    m_backKey.Release();
}

void UIOtherPlayerInfo::ShowOtherPlayerInfo(const Event::ShowOtherPlayerInfoMsg& msg) {
    Show(true);
    // The back key's callback tests this reference before it hides the panel, so it does nothing
    // after the component is destroyed.
    engine::Ref<UIOtherPlayerInfo> self(this);
    m_backKey.Hold([self] {
        if (self) self->Show(false);
    });
    // A copy: the cards keep pointers into it until the next profile.
    m_shown = msg.userInfo;
    // Until this is set, `m_shown` is only a default profile, so the block button stays off and
    // OnClick_Block sends nothing.
    m_hasShown = true;
    SetText(m_userNameText, m_shown.Name);
    SetText(m_userATKText, Util::GetAlphabetNumber(m_shown.ATK));
    SetText(m_userHPText, Util::GetAlphabetNumber(m_shown.HP));
    // Has to follow each assignment to `m_shown`: the assignment may move or replace the list
    // entries, and this hands the cards pointers to the new ones.
    FillCards();
    RefreshBlockButton();
}

void UIOtherPlayerInfo::FillCards() {
    engine::Application& app = App();
    // The managers are fetched once per fill and tested inside each callback. If one is missing,
    // each of its entries is refused, the row stays empty and its note appears.
    engine::Ref<EquipDataManager> equips = EquipDataManager::Instance();
    std::size_t equipShown = FillRow(app, m_equipCards, m_equipRoot, m_equipElement, m_shown.EquipInfo.size(),
                                     [&](UIEquipmentElement& card, std::size_t i) {
                                         const EquipData* row =
                                             equips ? equips->GetEquipmentData(m_shown.EquipInfo[i].Id) : nullptr;
                                         // Refused before the card is touched. The chart row is
                                         // looked up again here because the profile carries ids
                                         // and levels, not rows.
                                         if (!row) return false;
                                         card.Init({});
                                         // The card gets the address of an entry in `m_shown`, not
                                         // in the message, which need not outlive the call.
                                         card.SetEquipmentElement(row, &m_shown.EquipInfo[i]);
                                         card.VisibleEquipSetLevel(false);
                                         card.VisibleDisableEquipment(false);
                                         return true;
                                     });
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    std::size_t skillShown = FillRow(app, m_skillCards, m_skillRoot, m_skillElement, m_shown.SkillInfo.size(),
                                     [&](UISkillElement& card, std::size_t i) {
                                         const SkillData* row =
                                             skills ? skills->GetSkillData(m_shown.SkillInfo[i].Id) : nullptr;
                                         if (!row) return false;
                                         card.SetSkillElement(row, &m_shown.SkillInfo[i]);
                                         // Pooled cards are reused, so these display states are
                                         // set again on every fill instead of being trusted from
                                         // the last one.
                                         card.SetEquipElement(false);
                                         card.SetSelect(false);
                                         card.VisibleAmountGaugeGroup(false);
                                         return true;
                                     });
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    std::size_t allyShown = FillRow(
        app, m_allyCards, m_allyRoot, m_allyElement, m_shown.AllyInfo.size(), [&](UIAllyElement& card, std::size_t i) {
            const AllyData* row = allies ? allies->GetAllyData(m_shown.AllyInfo[i].AllyID) : nullptr;
            if (!row) return false;
            card.SetAllyElement(row, &m_shown.AllyInfo[i]);
            card.SetEquipElement(false);
            card.SetSelect(false);
            card.VisibleAmountGaugeGroup(false);
            card.VisibleAllyPartyLevel(false);
            card.ForceVisibleFriendly(false);
            return true;
        });
    // The notes follow the cards really shown, not the list sizes: two entries without chart rows
    // still count as none.
    SetActive(m_noEquipNote, equipShown == 0);
    SetActive(m_noSkillNote, skillShown == 0);
    SetActive(m_noAllyNote, allyShown == 0);
}

// Works the button's state out afresh from the shown profile and the chat manager, so it can be
// called at any time and in any order with the refresh messages.
void UIOtherPlayerInfo::RefreshBlockButton() {
    engine::Button* button = m_blockBtn.GetIfAlive();
    if (!button) return;
    // Uid 0 stands in when there is no server manager, which also keeps the button off for a
    // profile whose uid is 0.
    int self = OrvServerManager::isAlive() ? OrvServerManager::Instance()->GetPlayerUid() : 0;
    bool blocked = ChatDataManager::isAlive() && ChatDataManager::Instance()->IsBlockUser(m_shown.Uid);
    // With own uid 7, the button is off for profile 7 and on for profile 9, until 9 is on the
    // block list.
    button->SetInteractable(m_hasShown && m_shown.Uid != self && !blocked);
}

// The message's content isn't needed: the button reads the block list again, so news about some
// other player changes nothing.
void UIOtherPlayerInfo::RefreshBlockUser(const Event::RefreshBlockUserMsg&) { RefreshBlockButton(); }
void UIOtherPlayerInfo::RefreshUnBlockUser(const Event::RefreshUnBlockUserMsg&) { RefreshBlockButton(); }

// Show doesn't touch the back key, so closing by the button has to release it as well.
void UIOtherPlayerInfo::OnClick_Close() {
    Show(false);
    m_backKey.Release();
}

void UIOtherPlayerInfo::OnClick_Report() {
    if (GamePotManager::isAlive()) GamePotManager::Instance()->ShowVarnholtCSWebView();
}

void UIOtherPlayerInfo::OnClick_Block() {
    // Only sends the request; the button changes when a refresh message arrives. Whether the
    // player is oneself or already blocked isn't tested here, as RefreshBlockButton turns the
    // button off in those cases.
    if (!m_hasShown || !ChatDataManager::isAlive()) return;
    ChatDataManager::Instance()->API_Player_Chat_BlockRequest(m_shown.Uid);
}

void UIOtherPlayerInfo::Show(bool visible) { SetActive(m_userInfoGroup, visible); }

bool UIOtherPlayerInfo::IsShown() const {
    const engine::GameObject* group = m_userInfoGroup.GetIfAlive();
    // True only when the group and all objects above it are active.
    return group && group->ActiveInHierarchy();
}

}  // namespace Varnholt
