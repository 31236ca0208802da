#pragma once
// The battle screen's hero summary: level, experience bar and the totals of attack and HP, each text
// drawn twice (the text and its shadow copy).

#include <array>

#include <boost/describe.hpp>

#include "app/messages/wallet_messages.h"
#include "data/charts/char_lv_local_chart.h"
#include "engine/core/event.h"
#include "player/chart_handle.h"
#include "ui/framework/i_dialog.h"

namespace engine {
class Image;
class Label;
class UIRect;
}  // namespace engine

namespace Varnholt {

/// The experience bar's fill ratio: the share of the level's requirement already gained; a full bar
/// without a row or with nothing to gain.
double ExpRatio(const CharLvData* row, double exp);

class PlayerInfoDialog : public IDialog {
public:
    engine::Ref<engine::Label> m_levelText;
    engine::Ref<engine::Label> m_levelShadowText;
    engine::Ref<engine::Label> m_playerATKText;
    engine::Ref<engine::Label> m_playerATKShadowText;
    engine::Ref<engine::Label> m_playerHPText;
    engine::Ref<engine::Label> m_playerHPShadowText;
    engine::Ref<engine::UIRect> m_expFilledBg;
    engine::Ref<engine::Image> m_expFilledImage;
    engine::Ref<engine::UIRect> m_expFilledImageRecttrans;
    engine::Ref<engine::Label> m_expPercentText;

    void RefreshLevel(const Event::RefreshLevelMsg& msg);
    void RefreshExp(const Event::RefreshExpMsg& msg);
    void RefreshATKValue(double value);
    void RefreshHPValue(double value);

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;

private:
    ChartHandle<CharLvLocalChart> m_levelLocalChart;
    std::array<engine::ListenerId, 4> m_statListeners{};
    bool m_listening = false;

    BOOST_DESCRIBE_CLASS(PlayerInfoDialog, (IDialog),
                         (m_levelText, m_levelShadowText, m_playerATKText, m_playerATKShadowText, m_playerHPText,
                          m_playerHPShadowText, m_expFilledBg, m_expFilledImage, m_expFilledImageRecttrans,
                          m_expPercentText),
                         (), ())
};

}  // namespace Varnholt
