// The global content and its static facade.

#include "ui/global/global_content.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/sound/sound_manager.h"
#include "base/log.h"
#include "data/local_string_manager.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "ui/framework/i_dialog.h"
#include "ui/global/global_buffering_dialog.h"
#include "ui/global/global_button_lock_dialog.h"
#include "ui/global/global_content_state.h"
#include "ui/global/global_dungeon_fade_dialog.h"
#include "ui/global/global_fade_dialog.h"
#include "ui/global/global_notice_dialog.h"
#include "ui/global/global_popup_dialog.h"
#include "ui/global/global_profile_lookup.h"

namespace Varnholt {

// Turns static calls into messages on the bus, or into enter and exit requests for the overlay
// dialogs. What the calls share lives in GlobalContentState rather than in the content object, so
// callers need no instance. A load copies the template's rows into that state and puts the profile
// lookup there; before the first load the colour getters answer white and the sprite getter null.
// Popup, notice, reward and fade calls write into a reused record before sending it, so a field
// that a call leaves out goes out with its earlier value.
VARNHOLT_COMPONENT(GlobalContent);

namespace {
// Asks for the current application on each call instead of keeping a reference, so a message goes
// to the bus of the application that is running now.
engine::Bus& Bus() { return engine::Application::Current().GetBus(); }
}  // namespace

GlobalContent::GlobalContent() = default;
GlobalContent::~GlobalContent() = default;

// The state is a service of the application, so it outlives a single content object: maps, records
// and busy flags carry over from one load to the next.
GlobalContentState& GlobalContentState::Current() {
    return engine::Application::Current().Service<GlobalContentState>();
}

void GlobalContent::OnLoadStart() {
    GlobalContentState& state = GlobalContentState::Current();
    // try_emplace leaves an existing key alone, so a second row for an element, in this list or
    // from a later load, changes nothing.
    for (const ElementResource& row : m_elementResource_List)
        state.m_elementResource_Dic.try_emplace(row.elementType, row.elementSprite);
    for (const GradeColorData& row : m_gradleColorList) {
        // One row feeds two maps, and each key is judged alone: after "C 1", a row "C 2" leaves
        // the colour of C as it was but still adds one for 2.
        state.m_skillGradleColor_Dic.try_emplace(row.SkillGradeType, row.GradeColor);
        state.m_playerGradeStatRarity_Dic.try_emplace(row.PlayerGradeStatRarity, row.GradeColor);
    }
    // Unlike the maps, this is a plain assignment: the latest load replaces the tab look, and
    // references handed out earlier see the new values.
    state.m_changeTabBtnColorData_Static = m_changeTabBtnColorData;
    // Opened now so that effects load from it at once later; whether it opened changes nothing here.
    AssetBundleLoader::Instance()->LoadOnlyBundle(kEffectsPackage, {});
    // The function stored in the state can outlive this content, so it holds a checked reference
    // and not a bare pointer; once the content is gone, the call does nothing.
    engine::Ref<GlobalContent> self(this);
    state.m_ShowPlayerInfo = [self](int uid) {
        if (GlobalContent* content = self.GetIfAlive()) content->ShowPlayerInfo(uid);
    };
    // Reported last, when the maps, the tab look and the profile lookup are in place.
    SetLoadComplete();
}

// Enters the dialogs that wait for messages. The busy overlay and the button lock are left out,
// since they enter only when a facade call asks for them.
void GlobalContent::OnEnter() {
    IDialog::RequestDialogEnter<GlobalPopupDialog>(false);
    IDialog::RequestDialogEnter<GlobalDungeonFadeDialog>(false);
    IDialog::RequestDialogEnter<GlobalFadeDialog>(false);
    IDialog::RequestDialogEnter<GlobalNoticeDialog>(false);
    // The dungeon area stays covered until the dungeon flow reveals it.
    DoDungeonFade(false, 0.1f);
}

// Also takes down the busy overlay and the button lock, which OnEnter does not open but a facade
// call may have.
void GlobalContent::OnExit() {
    IDialog::RequestDialogExit<GlobalPopupDialog>(false);
    IDialog::RequestDialogExit<GlobalBufferingDialog>(false);
    IDialog::RequestDialogExit<GlobalButtonLockDialog>(false);
    IDialog::RequestDialogExit<GlobalDungeonFadeDialog>(false);
    IDialog::RequestDialogExit<GlobalFadeDialog>(false);
    IDialog::RequestDialogExit<GlobalNoticeDialog>(false);
}

void GlobalContent::ShowPopup_Ok(const std::string& title, const std::string& content, std::function<void()> okAction) {
    Event::ShowPopup_OkMsg& record = GlobalContentState::Current().m_showPopup_OkMsg;
    record.titletext = title;
    record.contenttext = content;
    // The actions come by value, so they are moved into the record; the texts are copied from the
    // caller's strings.
    record.okAction = std::move(okAction);
    Bus().Send(record);
}

void GlobalContent::ShowPopup_OkCancel(const std::string& title, const std::string& content,
                                       std::function<void()> okAction, std::function<void()> cancelAction) {
    Event::ShowPopup_OkCancelMsg& record = GlobalContentState::Current().m_showPopup_OkCancelMsg;
    record.titletext = title;
    record.contenttext = content;
    // The custom variant fills this same record and sets the flag, so it has to be cleared here:
    // otherwise a plain popup after a custom one would show the custom OK button.
    record.useCustomOKBtn = false;
    record.okAction = std::move(okAction);
    record.cancelAction = std::move(cancelAction);
    Bus().Send(record);
}

void GlobalContent::ShowPopup_CustomOkCancel(const std::string& title, const std::string& content,
                                             const std::string& okBtnTitle, const engine::Sprite& okBtnIcon,
                                             const std::string& okBtnContent, std::function<void()> okAction,
                                             std::function<void()> cancelAction) {
    Event::ShowPopup_OkCancelMsg& record = GlobalContentState::Current().m_showPopup_OkCancelMsg;
    record.titletext = title;
    record.contenttext = content;
    // Switches on the custom OK fields below, which a plain OK/Cancel call leaves untouched in the
    // shared record.
    record.useCustomOKBtn = true;
    record.OKBtnTitle = okBtnTitle;
    record.OKBtnIcon = okBtnIcon;
    record.OKBtnContent = okBtnContent;
    record.okAction = std::move(okAction);
    record.cancelAction = std::move(cancelAction);
    Bus().Send(record);
}

void GlobalContent::ShowPopup_Input(const std::string& title, const std::string& defaultText,
                                    const std::string& placeholder, std::function<void(const std::string&)> okAction,
                                    std::function<void()> cancelAction) {
    Event::ShowPopup_InputMsg& record = GlobalContentState::Current().m_showPopup_InputMsg;
    record.titletext = title;
    record.defaultstr = defaultText;
    record.placeholder = placeholder;
    record.okAction = std::move(okAction);
    record.cancelAction = std::move(cancelAction);
    Bus().Send(record);
}

void GlobalContent::ShowGlobalNotice(const std::string& text) {
    Event::GlobalNoticeMsg& record = GlobalContentState::Current().m_globalNoticeMsg;
    record.NoticeString = text;
    // Set on both paths, because plain and admin notices share one record and the flag of the last
    // notice would otherwise stick.
    record.IsAdmin = false;
    Bus().Send(record);
}

void GlobalContent::ShowGlobalPurchaseConfirm(const std::shared_ptr<ShopProductInfo>& product) {
    Event::GlobalPurchaseConfirmPopupMsg& record = GlobalContentState::Current().m_globalPurchaseConfirmPopupMsg;
    record.shopProductInfo = product;
    Bus().Send(record);
    // A listener that reads the record after this point finds null, so one that needs the product
    // for longer must take its own shared pointer from the message.
    record.shopProductInfo = nullptr;  // the record does not keep the product alive
}

void GlobalContent::ShowAdminNotice(const std::string& text) {
    Event::GlobalNoticeMsg& record = GlobalContentState::Current().m_globalNoticeMsg;
    record.NoticeString = text;
    record.IsAdmin = true;
    Bus().Send(record);
}

// The message reaches GlobalFadeDialog, which passes both values on to GlobalFadeBase::Fade.
void GlobalContent::DoFade(bool visible, float duration) {
    Event::DoFadeMsg& record = GlobalContentState::Current().m_fadeMsg;
    record.visible = visible;
    record.duration = duration;
    Bus().Send(record);
}

// Uses a message and a record of its own, so a dungeon fade never takes over from a whole-screen
// fade or the other way round.
void GlobalContent::DoDungeonFade(bool visible, float duration) {
    Event::DoDungeonFadeMsg& record = GlobalContentState::Current().m_dungeonFadeMsg;
    record.visible = visible;
    record.duration = duration;
    Bus().Send(record);
}

void GlobalContent::ShowGlobalReward(const std::vector<ItemResponseInfo_ServerData>& items, const std::string& title) {
    ShowGlobalReward(items, {}, {}, title);
}

void GlobalContent::ShowGlobalReward(const std::vector<ItemResponseInfo_ServerData>& items,
                                     const std::vector<SkillResponseInfo_ServerData>& skills,
                                     const std::vector<AllyResponseInfo_ServerData>& allies, const std::string& title) {
    Event::GlobalRewardPopupMsg& record = GlobalContentState::Current().m_globalRewardPopupMsg;
    record.rewardtitle = title;
    record.pick_item_list = items;
    record.pick_skill_reward_list = skills;
    record.pick_ally_reward_list = allies;
    Bus().Send(record);
    // The popup message is already sent here, so a sound manager that is gone costs only the
    // sound.
    if (SoundManager::isAlive()) SoundManager::Instance()->PlaySound(kRewardSound, false, false);
}

// Turning this source off takes the overlay down only if the network source is off too. With both
// on, VisibleBufferingUI(false) leaves it up, and a following VisibleNetWorkBufferingUI(false)
// finds showBufferingUI false and requests the exit.
void GlobalContent::VisibleBufferingUI(bool visible) {
    GlobalContentState& state = GlobalContentState::Current();
    if (visible)
        IDialog::RequestDialogEnter<GlobalBufferingDialog>(false);
    else if (!state.showNetWorkBufferingUI)
        IDialog::RequestDialogExit<GlobalBufferingDialog>(false);
    state.showBufferingUI = visible;
}

// The mirror of VisibleBufferingUI: it tests the other source's flag, so both functions must keep
// writing their own flag for the overlay to come down.
void GlobalContent::VisibleNetWorkBufferingUI(bool visible) {
    GlobalContentState& state = GlobalContentState::Current();
    if (visible)
        IDialog::RequestDialogEnter<GlobalBufferingDialog>(false);
    else if (!state.showBufferingUI)
        IDialog::RequestDialogExit<GlobalBufferingDialog>(false);
    state.showNetWorkBufferingUI = visible;
}

// Answers from the flags and not from the dialog, so it is true as soon as either source is
// switched on.
bool GlobalContent::IsBuffering() {
    const GlobalContentState& state = GlobalContentState::Current();
    return state.showBufferingUI || state.showNetWorkBufferingUI;
}

// No flag is kept, so the last call decides: two locks followed by one unlock request the exit.
void GlobalContent::SetButtonLock(bool locked) {
    if (locked)
        IDialog::RequestDialogEnter<GlobalButtonLockDialog>(false);
    else
        IDialog::RequestDialogExit<GlobalButtonLockDialog>(false);
}

void GlobalContent::ShowPlayerInfo(int uid) {
    // Made on the first request and then kept, because the pending wait and the last profile live
    // in the lookup object.
    if (!m_profileLookup) m_profileLookup = std::make_shared<GlobalProfileLookup>(App());
    m_profileLookup->Show(uid);
}

void GlobalContent::ShowOtherPlayerInfo(int uid) {
    if (uid == -1) return;
    // A static call has no content to ask, so it goes through the function that the load stored;
    // an empty one tests false and the call is dropped.
    if (const auto& lookup = GlobalContentState::Current().m_ShowPlayerInfo) lookup(uid);
}

// Returns a reference into the state; before the first load it is the default look, with white
// colours and empty sprites and style names.
const ChangeTabBtnColorData& GlobalContent::GetChangeTabBtnColorData() {
    return GlobalContentState::Current().m_changeTabBtnColorData_Static;
}

glm::vec4 GlobalContent::GetGradeColor(RarityType rarity) {
    const auto& colours = GlobalContentState::Current().m_skillGradleColor_Dic;
    // Looked up with find, not with operator[]: that would insert a row for a missing rarity, and
    // the try_emplace of a later load would then keep it in place of the real colour.
    auto found = colours.find(rarity);
    return found == colours.end() ? glm::vec4(1, 1, 1, 1) : found->second;
}

// Keyed by the player-stat number from the same template rows, in a map apart from the item
// rarities.
glm::vec4 GlobalContent::GetPlayerStatGradeColor(int rarity) {
    const auto& colours = GlobalContentState::Current().m_playerGradeStatRarity_Dic;
    auto found = colours.find(rarity);
    return found == colours.end() ? glm::vec4(1, 1, 1, 1) : found->second;
}

const engine::Sprite* GlobalContent::GetElementTypeSprite(ElementType element) {
    const auto& sprites = GlobalContentState::Current().m_elementResource_Dic;
    auto found = sprites.find(element);
    // Points into the map, which keeps ownership. A std::map does not move its entries on
    // insertion, so the pointer survives later loads that add rows.
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace Varnholt
