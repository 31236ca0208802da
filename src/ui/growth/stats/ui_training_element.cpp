// One training row of the hero's growth dialog.

#include "ui/growth/stats/ui_training_element.h"

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/player_promo_data_manager.h"
#include "player/player_training_data_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"
#include "ui/framework/widgets/ui_push_btn.h"
#include "ui/growth/stats/stat_row_looks.h"

namespace Varnholt {

// Draws one training row and passes its taps and holds to PlayerTrainingDataManager, which holds
// the level, values, price and locks. Init binds the row to a stat and wires the button; the Set
// methods then read the manager afresh and write through UpgradeRowParts, with View supplying the
// labels and colours. Affordability comes in separately through CheckUpGradeGold. Apart from the
// bound row, its stat and the listener id, no training state is kept here, so the texts change
// only when one of these methods runs.
VARNHOLT_COMPONENT(UITrainingElement);

// Gathers the live parts afresh for each call. The view holds bare pointers, null where a part is
// gone, so it is meant to be used at once and not stored. The button entry is the object that owns
// the push button, which lets ShowMax hide the whole button.
UpgradeRowParts::View UITrainingElement::View() const {
    UpgradeRowParts::View view;
    view.level = m_upGradeCurrentLevel.GetIfAlive();
    view.state = m_upGradeState.GetIfAlive();
    view.nextState = m_upGradeNextState.GetIfAlive();
    view.price = m_upGradePrice.GetIfAlive();
    view.maxMark = m_maxLevelText.GetIfAlive();
    if (UIPushBtn* push = uIPushBtn.GetIfAlive()) view.button = &push->Owner();
    view.buttonImage = m_buttonImage.GetIfAlive();
    view.priceEnable = m_upGradePrice_EnableColor;
    view.priceDisable = m_upGradePrice_DisableColor;
    view.buttonEnable = m_button_EnableColor;
    view.buttonDisable = m_button_DisableColor;
    return view;
}

void UITrainingElement::Init(const CharTrainingData& TrainingData, const engine::Sprite* icon, int maxlevel) {
    m_row = &TrainingData;
    // The stat type is the key for the manager queries below, so it must be set before the level,
    // state and price are written.
    m_isStatUpGradeType = TrainingData.StatType;
    StatRowLooks::SetSprite(m_upGradeIcon, icon);
    // A maximum of 1000 is shown as 1,000. Only Init writes this label.
    if (engine::Label* max = m_upGradeMaxLevel.GetIfAlive()) max->SetText(base::FormatPattern("{0:#,0}", maxlevel));
    StatRowLooks::BindStatName(m_upGradeTitle, TrainingData.StatID);
    StatRowLooks::SetItemSprite(m_priceImage, TrainingData.CostItemID);
    SetCurrentLevel();
    SetUpGradeState();
    SetUpGradePrice();
    if (UIPushBtn* push = uIPushBtn.GetIfAlive()) {
        // The three callbacks capture a bare this, so the row has to live as long as the button
        // can call them.
        push->SetOnClick([this] { UpGrade_Click(); });
        push->SetOnPush([this] { UpGrade_Push(); });
        push->SetOnPushEnd([this] { UpGrade_PushEnd(); });
        // The guide's training missions point at the button of their stat.
        if (m_isStatUpGradeType == StatType::ATK || m_isStatUpGradeType == StatType::HP)
            UIGuideInteractor::Attach(push->Owner(),
                                      m_isStatUpGradeType == StatType::ATK ? QuestSubTypeNameEnum::CharTrainingATK
                                                                           : QuestSubTypeNameEnum::CharTrainingHP,
                                      3, GuideInteratorActionType::None);
    }
    RefreshLocalize();
    // The zero check keeps a second Init from adding another language listener.
    if (LocalStringManager::isAlive() && m_languageListener == 0)
        m_languageListener =
            LocalStringManager::Instance()->RefreshLocalString.Add(Owner(), [this] { RefreshLocalize(); });
}

void UITrainingElement::OnDestroy() {
    if (m_languageListener != 0 && LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(m_languageListener);
    // Cleared even when the string manager is already gone, so the id is not used again.
    m_languageListener = 0;
}

void UITrainingElement::SetCurrentLevel() {
    if (!PlayerTrainingDataManager::isAlive()) return;
    UpgradeRowParts::WriteLevel(
        View(), PlayerTrainingDataManager::Instance()->GetCurrentTrainingStatLevel(m_isStatUpGradeType));
}

void UITrainingElement::SetUpGradeState() {
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    StatType type = m_isStatUpGradeType;
    UpgradeRowParts::WriteValues(View(), training->GetCurrentTrainingStatValue(type),
                                 training->GetNextTrainingStatValue(type), training->IsMaxTrainingStat(type));
    bool locked = training->CheckLockTraining(type);
    if (engine::Image* lock = m_lockState.GetIfAlive()) lock->Owner().SetActive(locked);
    // The two condition labels are coloured only while the row is locked; an unlocked row leaves
    // them as they were.
    if (!locked) return;
    auto colour = [this](const engine::Ref<engine::Label>& label, bool open) {
        if (engine::Label* found = label.GetIfAlive()) found->SetColour(open ? m_isLockTraining : m_isUnLockTraining);
    };
    // The two conditions are asked for separately, so each label gets its own colour whatever the
    // other one shows.
    colour(m_lockState_Training, training->CheckLockTraining_Training(type));
    colour(m_lockState_Promo, training->CheckLockTraining_Promo(type));
}

void UITrainingElement::SetUpGradePrice() {
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    bool atMax = training->IsMaxTrainingStat(m_isStatUpGradeType);
    // At the maximum no next price is asked for; the empty string is enough because WritePrice
    // puts MAX there itself.
    UpgradeRowParts::WritePrice(
        View(), atMax,
        atMax ? std::string() : Util::GetAlphabetNumber(training->GetTrainingStatPrice(m_isStatUpGradeType)));
}

// Rewrites the row from the manager's present state. It can put up the maximum mark but never
// brings the button back or recolours it; that is done by CheckUpGradeGold.
void UITrainingElement::RefreshTrainingUI() {
    SetCurrentLevel();
    SetUpGradeState();
    SetUpGradePrice();
    if (PlayerTrainingDataManager::isAlive() &&
        PlayerTrainingDataManager::Instance()->IsMaxTrainingStat(m_isStatUpGradeType))
        UpgradeRowParts::ShowMax(View());
}

// Rewrites the two lock texts, which have names inserted into translated patterns and so must be
// composed again on a change of language. One names the stat of the training found under
// UnlockCharTrainingID, the other the grade of the promotion step. If either lookup finds nothing,
// that label keeps its text and the other is still written.
void UITrainingElement::RefreshLocalize() {
    if (!m_row || !LocalStringManager::isAlive() || !PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    const CharTrainingData* before =
        PlayerTrainingDataManager::Instance()->GetCharTrainingData(m_row->UnlockCharTrainingID);
    const CharStatData* stat = before && PlayerDataManager::isAlive()
                                   ? PlayerDataManager::Instance()->GetPlayerStatData(before->StatID)
                                   : nullptr;
    if (engine::Label* text = m_lockState_Training.GetIfAlive(); text && stat)
        text->SetText(base::FormatPattern(strings->GetLocalString("Growth_UI_Locked_Lv"),
                                          strings->GetLocalString(stat->StatName)));
    const CharPromoData* promo = PlayerPromoDataManager::isAlive()
                                     ? PlayerPromoDataManager::Instance()->GetCharPromoData(m_row->CharPromoID)
                                     : nullptr;
    if (engine::Label* text = m_lockState_Promo.GetIfAlive(); text && promo)
        text->SetText(base::FormatPattern(strings->GetLocalString("Growth_UI_PromoAblilty_Locked"),
                                          strings->GetLocalString(promo->CharGradeName)));
}

void UITrainingElement::CheckUpGradeGold(double gold) {
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    bool atMax = training->IsMaxTrainingStat(m_isStatUpGradeType);
    // Having exactly the price is enough: 500 gold pays for a price of 500. The maximum is tested
    // first, so the price is not queried there.
    UpgradeRowParts::CheckAfford(View(), atMax, !atMax && gold >= training->GetTrainingStatPrice(m_isStatUpGradeType));
}

// Handles a single tap. A successful raise replays the particle effect, but the level, values and
// price are not rewritten here as they are in UpGrade_Push.
void UITrainingElement::UpGrade_Click() {
    base::Warn("training tapped for stat {}", static_cast<int>(m_isStatUpGradeType));
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    if (training->IsMaxTrainingStat(m_isStatUpGradeType)) {
        base::Log("training of stat {} is already at its maximum", static_cast<int>(m_isStatUpGradeType));
        return;
    }
    if (training->InCreaseTrainingStatLevel_Click(m_isStatUpGradeType)) UpgradeRowParts::Replay(m_enhanceParticle);
}

// Handles a step of a hold. The texts are rewritten and the effect replayed only if the manager
// reports a raise, so a refused step leaves the row as it was.
void UITrainingElement::UpGrade_Push() {
    if (!PlayerTrainingDataManager::isAlive()) return;
    engine::Ref<PlayerTrainingDataManager> training = PlayerTrainingDataManager::Instance();
    if (training->IsMaxTrainingStat(m_isStatUpGradeType)) return;
    if (training->InCreaseTrainingStatLevel_Push(m_isStatUpGradeType)) {
        SetCurrentLevel();
        SetUpGradeState();
        SetUpGradePrice();
        UpgradeRowParts::Replay(m_enhanceParticle);
    }
    // Asked again because the raise above may have been the last one. With a maximum of 100, a
    // step that takes the stat from 99 to 100 passes the first check and is caught here, and the
    // mark replaces the button at once.
    if (training->IsMaxTrainingStat(m_isStatUpGradeType)) UpgradeRowParts::ShowMax(View());
}

// There is no maximum check here, so the manager also hears of the end of a hold that took the
// stat to its maximum.
void UITrainingElement::UpGrade_PushEnd() {
    if (PlayerTrainingDataManager::isAlive())
        PlayerTrainingDataManager::Instance()->InCreaseTrainingStatLevel_PushEnd(m_isStatUpGradeType);
}

}  // namespace Varnholt
