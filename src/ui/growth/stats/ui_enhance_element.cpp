// One enhance row of the hero's growth dialog.

#include "ui/growth/stats/ui_enhance_element.h"

#include "base/format_pattern.h"
#include "base/log.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/player_enhance_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/growth/stats/stat_row_looks.h"

namespace Varnholt {

// Draws one stat's enhance row and passes taps and holds on its button to
// PlayerEnhanceDataManager. Init stores the stat type, and every later query uses it as the key,
// so Init must run before the other methods. Levels, values and prices are read from the manager
// at each redraw and not cached here. The drawing goes through UpgradeRowParts, which receives a
// fresh View of the row's widgets each time.
VARNHOLT_COMPONENT(UIEnhanceElement);

// Resolves the widget references into raw pointers for one drawing call. A reference whose object
// is gone gives null, and the View should not be stored, because nothing in it keeps the widgets
// alive.
UpgradeRowParts::View UIEnhanceElement::View() const {
    UpgradeRowParts::View view;
    view.level = m_intensionCurrentLevel.GetIfAlive();
    view.state = m_intensionState.GetIfAlive();
    view.nextState = m_intensionNextState.GetIfAlive();
    view.price = m_intensionPrice.GetIfAlive();
    view.maxMark = m_maxLevelText.GetIfAlive();
    // The view takes the game object that carries the push button, not the component itself.
    if (UIPushBtn* push = uIPushBtn.GetIfAlive()) view.button = &push->Owner();
    view.buttonImage = m_buttonImage.GetIfAlive();
    view.priceEnable = m_intensionPrice_EnableColor;
    view.priceDisable = m_intensionPrice_DisableColor;
    view.buttonEnable = m_button_EnableColor;
    view.buttonDisable = m_button_DisableColor;
    return view;
}

// Binds the row to one stat and draws it for the first time. A null icon is accepted and leaves
// the image's present sprite.
void UIEnhanceElement::Init(const CharEnhanceData& IntensionData, const engine::Sprite* icon, int maxlevel) {
    // Must come before the three Set calls below, since they look up level, value and price by
    // this type.
    m_isStatintensionType = IntensionData.StatType;
    StatRowLooks::SetSprite(m_intensionIcon, icon);
    // The pattern groups thousands, so a maximum of 1500 reads "1,500".
    if (engine::Label* max = m_intensionMaxLevel.GetIfAlive()) max->SetText(base::FormatPattern("{0:#,0}", maxlevel));
    StatRowLooks::BindStatName(m_intensionTitle, IntensionData.StatID);
    StatRowLooks::SetItemSprite(m_priceImage, IntensionData.CostItemID);
    SetCurrentLevel();
    SetintensionState();
    SetintensionPrice();
    if (UIPushBtn* push = uIPushBtn.GetIfAlive()) {
        // The handlers capture this, so they must not be called once the element is gone.
        push->SetOnClick([this] { Intension_Click(); });
        push->SetOnPush([this] { Intension_Push(); });
        push->SetOnPushEnd([this] { Intension_PushEnd(); });
        // The guide's enhance missions point at the button of their stat.
        if (m_isStatintensionType == StatType::MoveSpeed || m_isStatintensionType == StatType::ATKSpeed)
            UIGuideInteractor::Attach(push->Owner(),
                                      m_isStatintensionType == StatType::MoveSpeed
                                          ? QuestSubTypeNameEnum::CharEnhanceMoveSpeed
                                          : QuestSubTypeNameEnum::CharEnhanceATKSpeed,
                                      3, GuideInteratorActionType::None);
    }
}

void UIEnhanceElement::SetCurrentLevel() {
    if (!PlayerEnhanceDataManager::isAlive()) return;
    UpgradeRowParts::WriteLevel(
        View(), PlayerEnhanceDataManager::Instance()->GetCurrentEnhanceStatLevel(m_isStatintensionType));
}

// Writes the current and the next value together with the maximum flag, so that WriteValues can
// treat the last level differently from one that still has a successor.
void UIEnhanceElement::SetintensionState() {
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    StatType type = m_isStatintensionType;
    UpgradeRowParts::WriteValues(View(), enhance->GetCurrentEnhanceStatValue(type),
                                 enhance->GetNextEnhanceStatValue(type), enhance->IsMaxEnhanceStat(type));
}

// The price is formatted without grouping, so 1500 reads "1500". The maximum flag goes along with
// it, because the text is built even when no further level can be bought.
void UIEnhanceElement::SetintensionPrice() {
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    bool atMax = enhance->IsMaxEnhanceStat(m_isStatintensionType);
    UpgradeRowParts::WritePrice(View(), atMax,
                                base::FormatPattern("{0:0}", enhance->GetEnhanceStatPrice(m_isStatintensionType)));
}

// Redraws the whole row from the manager's present state, for changes made outside this row's own
// hold handler.
void UIEnhanceElement::RefreshTrainingUI() {
    SetCurrentLevel();
    SetintensionState();
    SetintensionPrice();
    // ShowMax runs after the three writes so that they cannot draw over the maximum look.
    if (PlayerEnhanceDataManager::isAlive() &&
        PlayerEnhanceDataManager::Instance()->IsMaxEnhanceStat(m_isStatintensionType))
        UpgradeRowParts::ShowMax(View());
}

// Updates the affordable look for a balance of lp points without rewriting the level or values.
void UIEnhanceElement::CheckUpGradeLP(int lp) {
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    bool atMax = enhance->IsMaxEnhanceStat(m_isStatintensionType);
    // At the maximum the short circuit skips the price query and the row counts as not affordable.
    // Below it an exact balance is enough: with a price of 10, lp 10 passes and lp 9 does not.
    UpgradeRowParts::CheckAfford(View(), atMax, !atMax && lp >= enhance->GetEnhanceStatPrice(m_isStatintensionType));
}

// Handles a single tap. The manager decides whether the level rises, and the particle plays only
// when it reports success; the texts are not redrawn in this method.
void UIEnhanceElement::Intension_Click() {
    base::Warn("enhance tapped for stat {}", static_cast<int>(m_isStatintensionType));
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    if (enhance->IsMaxEnhanceStat(m_isStatintensionType)) {
        base::Log("enhance of stat {} is already at its maximum", static_cast<int>(m_isStatintensionType));
        return;
    }
    if (enhance->InCreaseEnhanceStatLevel_Click(m_isStatintensionType)) UpgradeRowParts::Replay(m_enhanceParticle);
}

// Handles a step of a held button. Unlike the tap, it rewrites level, values and price itself
// after each accepted step, so the row keeps up while the button stays down.
void UIEnhanceElement::Intension_Push() {
    base::Warn("enhance held for stat {}", static_cast<int>(m_isStatintensionType));
    if (!PlayerEnhanceDataManager::isAlive()) return;
    engine::Ref<PlayerEnhanceDataManager> enhance = PlayerEnhanceDataManager::Instance();
    if (enhance->IsMaxEnhanceStat(m_isStatintensionType)) {
        base::Log("enhance of stat {} is already at its maximum", static_cast<int>(m_isStatintensionType));
        return;
    }
    if (enhance->InCreaseEnhanceStatLevel_Push(m_isStatintensionType)) {
        SetCurrentLevel();
        SetintensionState();
        SetintensionPrice();
        UpgradeRowParts::Replay(m_enhanceParticle);
    } else {
        base::Log("enhance of stat {} was refused", static_cast<int>(m_isStatintensionType));
    }
    // Asked again after the step, because the step just taken may have reached the last level. The
    // check at the top saw the state before it.
    if (enhance->IsMaxEnhanceStat(m_isStatintensionType)) UpgradeRowParts::ShowMax(View());
}

// Tells the manager that the hold on this stat is over. It is sent even at the maximum, where
// Intension_Push returned early.
void UIEnhanceElement::Intension_PushEnd() {
    if (PlayerEnhanceDataManager::isAlive())
        PlayerEnhanceDataManager::Instance()->InCreaseEnhanceStatLevel_PushEnd(m_isStatintensionType);
}

}  // namespace Varnholt
