// The battle screen's hero summary.

#include "ui/growth/player_info/player_info_dialog.h"

#include <algorithm>
#include <cmath>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "player/player_data_manager.h"

namespace Varnholt {

// Fills the hero summary from PlayerDataManager. OnLoad paints the totals, then subscribes to four
// stat callbacks and two bus messages, and OnUnload takes the same six away. The values carried by
// callbacks and messages are ignored: each refresh reads the manager's current state, or returns
// without painting when the manager is gone.
VARNHOLT_COMPONENT(PlayerInfoDialog);

namespace {

// A stat's index here is also its index in m_statListeners, so this list must stay as long as that
// array and keep its order between adding and removing.
constexpr std::array<StatType, 4> kStats = {StatType::ATK, StatType::ATKPer, StatType::HP, StatType::HPPer};

void WritePair(const engine::Ref<engine::Label>& text, const engine::Ref<engine::Label>& shadow,
               const std::string& value) {
    for (const engine::Ref<engine::Label>* label : {&text, &shadow})
        if (engine::Label* found = label->GetIfAlive()) found->SetText(value);
}

/// A total as a letter number, after rounding half to even (10.5 shows 10, 11.5 shows 12).
std::string Total(double value) { return Util::GetAlphabetNumber(std::nearbyint(value)); }

}  // namespace

// AccumulatedExp works as the total at the level's end. With RequiredEXP 100, AccumulatedExp 300
// and exp 250, progress is 100 - (300 - 250) = 50 and the ratio 0.5. The result isn't clamped: exp
// 150 gives -0.5, so RefreshExp limits it before drawing.
double ExpRatio(const CharLvData* row, double exp) {
    if (!row || !(row->RequiredEXP > 0)) return 1;
    double progress = row->RequiredEXP - (row->AccumulatedExp - exp);
    return progress / row->RequiredEXP;
}

void PlayerInfoDialog::OnLoad() {
    RefreshATKValue(0);
    RefreshHPValue(0);
    // A second load without an unload would otherwise register everything twice and overwrite the
    // listener ids needed for removal.
    if (m_listening) return;
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        bool attack = kStats[i] == StatType::ATK || kStats[i] == StatType::ATKPer;
        engine::Ref<PlayerInfoDialog> self(this);
        m_statListeners[i] = player->AddStatRefrashEvent(kStats[i], Owner(), [self, attack](double value) {
            // The callback belongs to the player manager, so it tests its reference to the dialog
            // before using it.
            if (!self) return;
            if (attack)
                self->RefreshATKValue(value);
            else
                self->RefreshHPValue(value);
        });
    }
    App().GetBus().AddListener<Event::RefreshLevelMsg>(this, &PlayerInfoDialog::RefreshLevel);
    App().GetBus().AddListener<Event::RefreshExpMsg>(this, &PlayerInfoDialog::RefreshExp);
    m_listening = true;
}

void PlayerInfoDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::RefreshLevelMsg>(this, &PlayerInfoDialog::RefreshLevel);
    App().GetBus().RemoveListener<Event::RefreshExpMsg>(this, &PlayerInfoDialog::RefreshExp);
    // The manager may be gone before the dialog, and its stat listeners need no removal then.
    if (PlayerDataManager::isAlive()) {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        for (std::size_t i = 0; i < kStats.size(); ++i) player->RemoveStatRefrashEvent(kStats[i], m_statListeners[i]);
    }
    m_listening = false;
}

void PlayerInfoDialog::OnEnter() {
    // Empty messages will do, since both handlers read the player data instead.
    RefreshLevel({});
    RefreshExp({});
}

void PlayerInfoDialog::RefreshLevel(const Event::RefreshLevelMsg&) {
    if (!PlayerDataManager::isAlive()) return;
    WritePair(m_levelText, m_levelShadowText, std::to_string(PlayerDataManager::Instance()->Container().PlayerLevel));
}

void PlayerInfoDialog::RefreshATKValue(double) {
    if (!PlayerDataManager::isAlive()) return;
    WritePair(m_playerATKText, m_playerATKShadowText, Total(PlayerDataManager::Instance()->GetOutPutATK()));
}

void PlayerInfoDialog::RefreshHPValue(double) {
    if (!PlayerDataManager::isAlive()) return;
    WritePair(m_playerHPText, m_playerHPShadowText, Total(PlayerDataManager::Instance()->GetOutPutHP()));
}

void PlayerInfoDialog::RefreshExp(const Event::RefreshExpMsg&) {
    if (!PlayerDataManager::isAlive()) return;
    const PlayerDataContainer& data = PlayerDataManager::Instance()->Container();
    const CharLvData* row = m_levelLocalChart ? m_levelLocalChart->GetLevelData(data.PlayerLevel) : nullptr;
    auto setWidth = [this](double share) {
        engine::UIRect* bg = m_expFilledBg.GetIfAlive();
        engine::UIRect* bar = m_expFilledImageRecttrans.GetIfAlive();
        if (!bg || !bar) return;
        // A ratio below 0 (experience short of the level's start) draws an empty bar, not a reversed one.
        float width = bg->Size().x * static_cast<float>(std::clamp(share, 0.0, 1.0));
        bar->SetSizeDelta({width, bar->SizeDelta().y});
    };
    // With no chart, or no row for this level, there is no requirement to measure against: the bar
    // is drawn full and the text shows the raw experience instead of a percentage.
    if (!row) {
        if (engine::Image* fill = m_expFilledImage.GetIfAlive()) fill->fillAmount = 1;
        // A bar drawn by its width would otherwise keep the last level's share.
        setWidth(1);
        if (engine::Label* text = m_expPercentText.GetIfAlive())
            text->SetText(base::FormatPattern("{0}", data.PlayerExp));
        return;
    }
    double ratio = ExpRatio(row, data.PlayerExp);
    // For a background 400 wide, a ratio of 0.25 makes the bar 100 wide; its height stays.
    setWidth(ratio);
    if (engine::Label* text = m_expPercentText.GetIfAlive())
        text->SetText(base::FormatPattern("{0:0.0}%", std::clamp(ratio, 0.0, 1.0) * 100.0));
}

}  // namespace Varnholt
