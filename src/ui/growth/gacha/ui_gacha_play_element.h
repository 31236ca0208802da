#pragma once
// One draw button for one price row of a gacha: a number of cards for an amount of an item, or cards for
// watching a rewarded ad, with the ads left today or the cooldown. It follows the wallet amount of its
// price item and takes the look of a price that is covered or short.

#include <functional>
#include <optional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/gacha_rows.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/gacha/player_gacha_ad_info.h"

namespace Varnholt {

class UIGachaPlayElement : public engine::Component {
public:
    engine::Ref<engine::Image> m_gacha_BG;
    engine::Ref<engine::Label> m_gachaAmount;
    glm::vec4 m_activeAmountColor{1.0f};
    glm::vec4 m_inActiveAmountColor{1.0f};
    glm::vec4 m_activeAmountADColor{1.0f};
    glm::vec4 m_inActiveAmountADColor{1.0f};
    engine::Ref<engine::GameObject> m_adGroup;
    engine::Ref<engine::Label> m_addRemainTime;
    engine::Ref<engine::GameObject> m_itemGroup;
    engine::Ref<engine::Image> m_itemCostImage;
    engine::Ref<engine::Label> m_itemCostAmount;
    engine::Ref<engine::Button> m_playBtn;
    glm::vec4 m_activeBGColor{1.0f};
    glm::vec4 m_inActiveBGColor{1.0f};
    glm::vec4 m_activeADBGColor{1.0f};
    glm::vec4 m_inActiveADBGColor{1.0f};
    glm::vec4 m_activeCostAmountColor{1.0f};
    glm::vec4 m_inActiveCostAmountColor{1.0f};
    glm::vec4 m_activeCostADAmountColor{1.0f};
    glm::vec4 m_inActiveCostADAmountColor{1.0f};

    void Init(std::function<void(const GachaCostData&)> action);
    void RefreshLocalize();
    /// Gives the button a row, or none; the wallet subscription follows the row.
    void SetGachaPlayBtn(const GachaCostData* gachaCostData);
    void RefreshGachaPlayAd(bool active);
    void RefreshGachaPlayCost(double dia);
    /// Shows an ad row's state; without one the button hides.
    void SetGaChaAdInfo(const PlayerGachaAdInfo* playerGachaAdInfo);
    void OnClick_GachaPlayBtn();

    const std::optional<GachaCostData>& Row() const { return m_gachaCostData; }
    bool IsListeningToWallet() const { return m_doEventAdd; }
    bool EnableAdGacha() const { return m_enableAdGacha; }

    void OnDestroy() override;

private:
    void StopWallet();

    std::function<void(const GachaCostData&)> m_callBack;
    std::optional<GachaCostData> m_gachaCostData;
    bool m_doEventAdd = false;
    engine::ListenerId m_walletListener = 0;
    int m_walletItem = 0;
    bool m_enableAdGacha = false;
    int m_localm_gachaGachaCount = 0;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(UIGachaPlayElement, (),
                         (m_gacha_BG, m_gachaAmount, m_activeAmountColor, m_inActiveAmountColor, m_activeAmountADColor,
                          m_inActiveAmountADColor, m_adGroup, m_addRemainTime, m_itemGroup, m_itemCostImage,
                          m_itemCostAmount, m_playBtn, m_activeBGColor, m_inActiveBGColor, m_activeADBGColor,
                          m_inActiveADBGColor, m_activeCostAmountColor, m_inActiveCostAmountColor,
                          m_activeCostADAmountColor, m_inActiveCostADAmountColor),
                         (), ())
};

}  // namespace Varnholt
