// A buff's icon in the battle screen's row.

#include "ui/content/ad_buff/ui_ad_buff_back_ground_icon.h"

#include "app/define.h"
#include "data/chart_atlas_sprite_source.h"
#include "engine/templates/component_registry.h"
#include "live/ads/ad_buff_manager.h"
#include "net/orv_server_manager.h"
#include "player/player_data_manager.h"
#include "ui/framework/widgets/remain_time_text.h"

namespace Varnholt {

// Paints one buff's icon from a state object that it points to but doesn't own. Init stores the
// colours first, then SetBuffIcon repaints the whole look from the state at each call.
// ChangeAdBuffFree is a one-way switch to the lit look, and nothing in this class undoes it. Parts
// whose reference is dead are skipped, so a layout may leave some out.
VARNHOLT_COMPONENT(UIAdBuffBackGroundIcon);

namespace {

void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* shown = image.GetIfAlive()) shown->Owner().SetActive(on);
}
void Tint(const engine::Ref<engine::Image>& image, glm::vec4 colour) {
    if (engine::Image* shown = image.GetIfAlive()) shown->SetColour(colour);
}
// A chart sprite that can't be found leaves the image with the sprite it has.
void SmallSprite(const engine::Ref<engine::Image>& image, const AdBuffData& row) {
    const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(row.ResSprite_s);
    if (engine::Image* shown = image.GetIfAlive(); shown && sprite) shown->SetSprite(*sprite);
}

}  // namespace

// Leaves m_buffIconBG alone, because its colour depends on whether the buff runs; SetBuffIcon
// chooses it.
void UIAdBuffBackGroundIcon::Init(glm::vec4 colour, glm::vec4 light) {
    m_buffEnableColor = colour;
    Tint(m_buffIconBG_Additive, colour);
    Tint(m_buffIcon_Additive, colour);
    Tint(m_buffEnableParticle, light);
}

void UIAdBuffBackGroundIcon::SetBuffIcon(const AdBuffStateData* state) {
    if (!state || !state->CurrentData) return;
    // Stored before the ad-free branch, because ChangeAdBuffFree returns early when there is no
    // state.
    m_adbuffstatedata = state;
    if (Define::IsAdFree) {
        ChangeAdBuffFree();
        return;
    }
    // The badge is set up on the first call only; the later calls, which merely refresh the look,
    // must not register its type again.
    if (!m_isInitReddot) {
        m_isInitReddot = true;
        if (UIRedDotElement* badge = m_uiRedDotElement.GetIfAlive()) {
            const CharStatData* stat =
                PlayerDataManager::isAlive()
                    ? PlayerDataManager::Instance()->GetPlayerStatData(state->CurrentData->StatID)
                    : nullptr;
            // A kind of 0 means that the stat has no badge type: none is added then, but the badge
            // is still initialised.
            const int kind = stat ? AdBuffManager::BadgeOf(stat->StatType) : 0;
            if (kind != 0) badge->AddRecvRedDotType(static_cast<ContentDetailList>(kind));
            badge->Init();
        }
    }
    const bool on = state->IsEnableBuff;
    Tint(m_buffIconBG, on ? m_buffEnableColor : m_buffDisableColor);
    Tint(m_buffIcon, on ? glm::vec4{1.0f} : m_buffDisableColor);
    SmallSprite(m_buffIcon, *state->CurrentData);
    SmallSprite(m_buffIcon_Additive, *state->CurrentData);
    Show(m_buffEnableParticle, on);
    Show(m_buffIconBG_Additive, on);
    Show(m_buffIcon_Additive, on);
    if (engine::Label* remain = m_buffRemainTime.GetIfAlive()) {
        remain->Owner().SetActive(on);
        if (on) {
            const double now = OrvServerManager::isAlive() ? OrvServerManager::Instance()->Server_TimeStamp() : 0;
            // The text is computed per call, so the countdown moves only as often as SetBuffIcon
            // is called.
            remain->SetText(RemainTimeText(state->BuffEndTime, now));
        }
    }
}

void UIAdBuffBackGroundIcon::ChangeAdBuffFree() {
    // The flag makes repeated calls free, which matters because SetBuffIcon comes here at every
    // refresh once the player is ad-free.
    if (!m_adbuffstatedata || m_isAdBuffFreeState) return;
    m_isAdBuffFreeState = true;
    Tint(m_buffIconBG, m_buffEnableColor);
    Tint(m_buffIcon, glm::vec4{1.0f});
    Show(m_buffIconBGLight, true);
    Show(m_buffIconBG_Additive, true);
    Show(m_buffIcon_Additive, true);
    Show(m_buffEnableParticle, true);
    SmallSprite(m_buffIcon, *m_adbuffstatedata->CurrentData);
    SmallSprite(m_buffIcon_Additive, *m_adbuffstatedata->CurrentData);
    if (engine::Label* remain = m_buffRemainTime.GetIfAlive()) remain->Owner().SetActive(false);
    // An ad-free player has no ad to watch, so the badge goes too.
    if (UIRedDotElement* badge = m_uiRedDotElement.GetIfAlive()) badge->VisibleRedDot(false);
}

}  // namespace Varnholt
