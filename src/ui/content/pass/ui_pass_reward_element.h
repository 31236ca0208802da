#pragma once
// One row of the pass dialog (a step's goal, its free reward and its second reward) and one reward of a
// row, with its looks: locked, dimmed, waiting for an earlier claim, ready, received, paid by an ad.

#include <functional>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "data/charts/live_rows.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt {

struct PassListState;

class UIPassRewardIconElement : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_enableAdGroup;
    engine::Ref<engine::GameObject> m_disableAdGroup;
    engine::Ref<engine::GameObject> m_disableImage;
    engine::Ref<engine::GameObject> m_needRecvParticle;
    engine::Ref<engine::Image> m_rewardIcon;
    engine::Ref<engine::Image> m_lockIcon;
    engine::Ref<engine::Image> m_recvCompleteIcon;
    engine::Ref<engine::Label> m_rewardAmount;
    engine::Ref<engine::Button> m_recvRewardBtn;

    /// Hooks the claim button once and keeps the action, which hears whether this is the second track.
    void Init(std::function<void(bool)> onclick);
    void VisibleLock(bool on);
    void VisibleDimmed(bool on);
    void SetNeedPrevReward(bool on);
    void VisibleRecvComplete(bool on);
    void VisibleAD(bool on);
    void SetReward(const engine::Sprite* sprite, std::string_view amount);
    void SetPay(bool on) { m_isPay = on; }
    /// Claims: nothing when dimmed or received; the earlier claim's notice while waiting; an ad first for
    /// an ad reward of a player who is not ad-free.
    void OnClick_Btn();

    bool IsLock() const { return m_isLock; }
    bool IsDimmed() const { return m_isDimmed; }
    bool IsRecvComplete() const { return m_isRecvComplete; }
    bool NeedPrevReward() const { return m_needPrevReward; }
    bool IsAD() const { return m_isAD; }

private:
    void ShowParticle();

    bool m_isAD = false;
    bool m_isPay = false;
    bool m_isLock = false;
    bool m_isRecvComplete = false;
    bool m_isDimmed = false;
    bool m_needPrevReward = false;
    bool m_bound = false;
    std::function<void(bool)> m_onClickBtn;

    BOOST_DESCRIBE_CLASS(UIPassRewardIconElement, (),
                         (m_enableAdGroup, m_disableAdGroup, m_disableImage, m_needRecvParticle, m_rewardIcon,
                          m_lockIcon, m_recvCompleteIcon, m_rewardAmount, m_recvRewardBtn),
                         (), ())
};

class UIPassRewardElement : public engine::Component {
public:
    engine::Ref<UIPassRewardIconElement> m_freeRewardGroup;
    engine::Ref<UIPassRewardIconElement> m_payRewardGroup;
    engine::Ref<engine::Image> m_currentStepBG;
    glm::vec4 m_currentStepBG_EnableColor{1.0f};
    glm::vec4 m_currentStepBG_DisableColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Label> m_currentStepText;
    glm::vec4 m_currentStepText_EnableColor{1.0f};
    glm::vec4 m_currentStepText_DisableColor{0.6f, 0.6f, 0.6f, 1.0f};

    void Init();
    /// Shows the row of a step of a pass list, as the pass service holds it.
    void SetPassData(const PassListState& passDataList, const PassData* passData);
    /// Forwards a claim of this row to the pass service.
    void OnClick_Reward(bool isPay);

    const PassData* m_myPassData = nullptr;

private:
    BOOST_DESCRIBE_CLASS(UIPassRewardElement, (),
                         (m_freeRewardGroup, m_payRewardGroup, m_currentStepBG, m_currentStepBG_EnableColor,
                          m_currentStepBG_DisableColor, m_currentStepText, m_currentStepText_EnableColor,
                          m_currentStepText_DisableColor),
                         (), ())
};

}  // namespace Varnholt
