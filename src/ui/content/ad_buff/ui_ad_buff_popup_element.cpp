// A buff's row in the ad-buff popup.

#include "ui/content/ad_buff/ui_ad_buff_popup_element.h"

#include <algorithm>

#include "app/define.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/ads/ad_buff_manager.h"
#include "live/ads/app_lovin_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/widgets/remain_time_text.h"

namespace Varnholt {

// Shows one buff's row and starts its rewarded ad. InitBuffElement must run first: it stores the
// state pointer, the colours, the texts and the click handler, and then paints. After that
// SetRefreshBuffState repaints through ApplyState, until ChangeAdBuffFree sets a flag that fixes
// the always-on look and makes ApplyState return at once. A click only asks for the ad; the buff
// is started by AdBuffManager when the reward comes, and the row changes when the next refresh
// arrives.
VARNHOLT_COMPONENT(UIAdBuffPopupElement);

namespace {

// Switches the whole game object that carries the part, not just the component, so its children go
// with it.
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (T* shown = part.GetIfAlive()) shown->Owner().SetActive(on);
}
void Tint(const engine::Ref<engine::Image>& image, glm::vec4 colour) {
    if (engine::Image* shown = image.GetIfAlive()) shown->SetColour(colour);
}
void Text(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.GetIfAlive()) shown->SetText(text);
}
double ServerNow() { return OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0; }

}  // namespace

// White is the neutral tint, used when the dialog had no colours for the stat.
glm::vec4 UIAdBuffPopupElement::ValueColour() const {
    return m_hasColours ? m_colorResurce.PopupElementValueBGColor : glm::vec4{1.0f};
}

void UIAdBuffPopupElement::InitBuffElement(const AdBuffStateData* state, const AdBuffElementResource* colours) {
    if (!state || !state->CurrentData) return;
    m_adBuffStateData = state;
    m_hasColours = colours != nullptr;
    if (colours) {
        // Copied, because the pointer leads into the dialog's own list and ValueColour needs the
        // colours at later refreshes.
        m_colorResurce = *colours;
        for (const engine::Ref<engine::Image>* glow :
             {&m_buffEnableParticle1, &m_buffEnableParticle2, &m_buffEnableParticle3})
            Tint(*glow, colours->PopupElementEnableParticleColor);
        Tint(m_buffBG_Additive, colours->PopupElementValueBGColor_Additive);
        Tint(m_buffLightBG, colours->PopupElementValueBGLightColor);
        Tint(m_buffIcon_Additive, colours->PopupElementColor_Additive);
    }
    const AdBuffData& row = *state->CurrentData;
    // One lookup serves both layers, so the icon and its additive overlay show the same sprite.
    if (const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(row.ResSprite)) {
        if (engine::Image* icon = m_buffIcon.GetIfAlive()) icon->SetSprite(*sprite);
        if (engine::Image* icon = m_buffIcon_Additive.GetIfAlive()) icon->SetSprite(*sprite);
    }
    const CharStatData* stat =
        PlayerDataManager::isAlive() ? PlayerDataManager::Instance()->GetPlayerStatData(row.StatID) : nullptr;
    // The buff's own name ("Attack Up"), else the stat's.
    const std::string name = !row.StatName.empty() ? row.StatName : stat ? stat->StatName : std::string();
    // With no name or no string manager the label keeps the text of its layout.
    if (engine::Label* desc = m_buffStatDesc.GetIfAlive(); desc && !name.empty() && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*desc, name);
    // A stat that can't be found counts as a plain number: a value of 20 reads "20%" for a percent
    // stat and "20" otherwise.
    const bool percent = stat && stat->StatDataSortType == StatDataSortType::Percent;
    Text(m_buffStatValue,
         percent ? base::FormatPattern("{0}%", row.StatValue) : base::FormatPattern("{0}", row.StatValue));
    // Guards against a second InitBuffElement adding the handler again, which would run each click
    // twice.
    if (!m_bound) {
        m_bound = true;
        if (engine::Button* button = m_buffActiveBtn.GetIfAlive())
            button->onClick.Add(this, &UIAdBuffPopupElement::OnClick_BuffActiveBtn);
    }
    // Paints the ordinary look first; for an ad-free player ChangeAdBuffFree then covers it, and
    // from there on ApplyState does nothing.
    ApplyState();
    if (Define::IsAdFree) ChangeAdBuffFree();
}

void UIAdBuffPopupElement::SetRefreshBuffState(const AdBuffStateData* state) {
    // Checked before the state, since the ad-free look uses the one stored by InitBuffElement and
    // needs none from the message.
    if (Define::IsAdFree) {
        ChangeAdBuffFree();
        return;
    }
    if (!state || !state->CurrentData) return;
    m_adBuffStateData = state;
    ApplyState();
    // ApplyState doesn't touch the glows, so they are switched here.
    Show(m_buffEnableParticle, state->IsEnableBuff);
    Show(m_buffEnableParticle3, state->IsEnableBuff);
}

void UIAdBuffPopupElement::ApplyState() {
    if (m_isAdBuffFreeState || !m_adBuffStateData) return;
    const AdBuffStateData& state = *m_adBuffStateData;
    const bool on = state.IsEnableBuff;
    const double now = ServerNow();
    Tint(m_buffBG, on ? ValueColour() : m_buffBGDisableColor);
    for (const engine::Ref<engine::Image>* part : {&m_buffLightBG, &m_buffBG_Additive, &m_buffIcon_Additive})
        Show(*part, on);
    Show(m_buffRemainTime_BG, on);
    Tint(m_buffValueLightBG, on ? ValueColour() : m_buffValueLightBGDisableColor);
    Tint(m_buffIcon, on ? m_buffIconEnableColor : m_buffIconDisableColor);
    Text(m_buffRemainTime, on ? RemainTimeText(state.BuffEndTime, now) : std::string("-"));
    Show(m_buffRemainTime, on);

    if (engine::Button* button = m_buffActiveBtn.GetIfAlive()) {
        // Also undoes the lock that a click puts on the button, provided that an ad is ready
        // again.
        button->SetInteractable(state.AlReadyAd);
        if (auto* image = button->Owner().GetComponent<engine::Image>())
            image->SetColour(state.AlReadyAd ? m_adEnableColor : m_adDisableColor);
    }
    Tint(m_adIcon, state.AlReadyAd ? glm::vec4{1.0f} : m_adDisableColor);
    const int limit = state.CurrentData->LimitBuyCount;
    // The wait shows only while another ad is still to come today. With a limit of 3, one view and
    // no ad ready, the row shows the time until AdEndTime; with an ad ready it shows "2/3", and
    // after three views "0/3". The max below keeps a count above the limit from turning negative.
    const bool waiting = !state.AlReadyAd && state.ViewCount < limit;
    Show(m_adRemainTime, waiting);
    Show(m_buffRemainCounts, !waiting);
    if (waiting)
        Text(m_adRemainTime, RemainTimeText(state.AdEndTime, now));
    else
        Text(m_buffRemainCounts, base::FormatPattern("{0}/{1}", std::max(0, limit - state.ViewCount), limit));
}

void UIAdBuffPopupElement::ChangeAdBuffFree() {
    // Needs a stored state, and runs its body once.
    if (m_isAdBuffFreeState || !m_adBuffStateData) return;
    m_isAdBuffFreeState = true;
    Tint(m_buffBG, ValueColour());
    for (const engine::Ref<engine::Image>* part :
         {&m_buffLightBG, &m_buffBG_Additive, &m_buffIcon_Additive, &m_buffEnableParticle, &m_buffEnableParticle3,
          &m_buffInfinityImage, &m_adBuffInfinity_Btn})
        Show(*part, true);
    Tint(m_buffValueLightBG, ValueColour());
    Tint(m_buffIcon, m_buffIconEnableColor);
    Show(m_buffRemainTime_BG, false);
    Show(m_buffRemainTime, false);
    Show(m_buffRemainCounts, false);
    Show(m_adRemainTime, false);
    if (engine::Button* button = m_buffActiveBtn.GetIfAlive()) {
        // The button can't be pressed any more, yet it keeps the enabled colour so that the row
        // doesn't look switched off.
        button->SetInteractable(false);
        if (auto* image = button->Owner().GetComponent<engine::Image>()) image->SetColour(m_adEnableColor);
    }
}

void UIAdBuffPopupElement::OnClick_BuffActiveBtn() {
    // Define::IsAdFree is tested as well as the row's own flag, as it may already be set before
    // this row has switched its look.
    if (m_isAdBuffFreeState || Define::IsAdFree || !m_adBuffStateData) return;
    // Locked at once, so that a second click can't ask for another ad while this one is pending.
    if (engine::Button* button = m_buffActiveBtn.GetIfAlive()) button->SetInteractable(false);
    // The reward callback captures the id and not the row, so it still works if the row is gone by
    // then, and it looks the manager up again for the same reason.
    const int buffId = m_adBuffStateData->CurrentData->BuffID;
    AppLovinManager::Instance()->ShowRewardedAd([buffId] {
        if (AdBuffManager::isAlive()) AdBuffManager::Instance()->ActiveAdBuff(buffId);
    });
}

}  // namespace Varnholt
