// A pass dialog row and its two rewards.

#include "ui/content/pass/ui_pass_reward_element.h"

#include "app/define.h"
#include "app/util/number_text.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "live/ads/app_lovin_manager.h"
#include "live/pass/pass_manager.h"
#include "player/item_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Draws a row's goal and its two rewards, and passes claims on. Init gives both icons the same
// forwarding callback and tells them apart by a pay flag. SetPassData then works out from the pass
// count and the list's last claims whether each track is locked, waiting or received, and the
// icons keep the result as flags. A click is checked against those flags, may go through an ad,
// and reaches PassManager by way of the row.
VARNHOLT_COMPONENT(UIPassRewardIconElement);
VARNHOLT_COMPONENT(UIPassRewardElement);

namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    if (engine::GameObject* found = part.GetIfAlive()) found->SetActive(on);
}

/// The first reward of a track: its item's picture and amount text; nothing without both lists.
void ShowFirstReward(UIPassRewardIconElement& icon, const std::vector<int>& ids, const std::vector<int>& counts) {
    if (ids.empty() || counts.empty()) return;
    const ItemData* item = ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(ids.front()) : nullptr;
    // An item without a row empties the amount; the null sprite leaves the picture alone.
    if (!item) {
        base::Warn("pass reward item {} has no item row", ids.front());
        icon.SetReward(nullptr, "");
        return;
    }
    const engine::Sprite* sprite =
        ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(item->ItemID));
    icon.SetReward(sprite, Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), counts.front()));
}

/// The state of an open track's reward: waiting for an earlier claim, or received.
void ShowOpenTrack(UIPassRewardIconElement& icon, const PassListState& list, const PassData* row,
                   const PassData* lastClaimed, int lastClaimedId) {
    // A reused row may still be dimmed from a step where it was locked.
    icon.VisibleDimmed(false);
    // Claims go in order. After a claim only the row that NextPassData points to is free, and
    // before any claim only the one with the smallest PassID. With rows 11, 12 and 13 and 11
    // claimed last, 12 is ready and 13 waits. Row 11 also counts as waiting, which does no harm
    // because a click tests received first.
    bool waiting = lastClaimed ? lastClaimed->NextPassData != row : row->PassID != list.MinPassID();
    // Relies on PassID growing along the track: a last claim of 12 marks 11 and 12 as received.
    bool received = lastClaimedId >= row->PassID;
    icon.VisibleRecvComplete(received);
    icon.SetNeedPrevReward(waiting);
}

}  // namespace

void UIPassRewardIconElement::Init(std::function<void(bool)> onclick) {
    m_onClickBtn = std::move(onclick);
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_recvRewardBtn.GetIfAlive())
        button->onClick.Add(this, &UIPassRewardIconElement::OnClick_Btn);
}

void UIPassRewardIconElement::VisibleLock(bool on) {
    m_isLock = on;
    if (engine::Image* lock = m_lockIcon.GetIfAlive()) lock->Owner().SetActive(on);
    ShowParticle();
}

void UIPassRewardIconElement::VisibleDimmed(bool on) {
    m_isDimmed = on;
    // The ad groups are touched only for an ad reward, so VisibleAD must run before this method.
    if (m_isAD) {
        Show(m_enableAdGroup, !on);
        Show(m_disableAdGroup, on);
    }
    Show(m_disableImage, on);
    ShowParticle();
}

void UIPassRewardIconElement::SetNeedPrevReward(bool on) {
    m_needPrevReward = on;
    ShowParticle();
}

void UIPassRewardIconElement::ShowParticle() {
    // The particle marks a reward that can be claimed now, so all four flags must be clear. The
    // state setters each call this, and the last call settles the result whatever their order.
    Show(m_needRecvParticle, !m_isLock && !m_isDimmed && !m_needPrevReward && !m_isRecvComplete);
}

void UIPassRewardIconElement::VisibleRecvComplete(bool on) {
    m_isRecvComplete = on;
    if (engine::Image* mark = m_recvCompleteIcon.GetIfAlive()) mark->Owner().SetActive(on);
    ShowParticle();
}

void UIPassRewardIconElement::VisibleAD(bool on) {
    m_isAD = on;
    // Turning the ad look on shows neither group yet; VisibleDimmed picks the one that fits.
    if (!on) {
        Show(m_enableAdGroup, false);
        Show(m_disableAdGroup, false);
    }
}

void UIPassRewardIconElement::SetReward(const engine::Sprite* sprite, std::string_view amount) {
    if (engine::Image* image = m_rewardIcon.GetIfAlive(); image && sprite) image->SetSprite(*sprite);
    if (engine::Label* label = m_rewardAmount.GetIfAlive()) label->SetText(amount);
}

void UIPassRewardIconElement::OnClick_Btn() {
    // The lock flag is not tested, because SetPassData also dims each reward it locks. Code that
    // locks a reward by itself must dim it too.
    if (m_isDimmed || m_isRecvComplete) return;
    if (m_needPrevReward) {
        GlobalContent::ShowGlobalNotice(LocalStringManager::Instance()->GetLocalString("Pass_Message_GetPrevious"));
        return;
    }
    // The action and the flag are copied so that the ad's callback, which may run later, does not
    // need this icon.
    std::function<void(bool)> claim = m_onClickBtn;
    bool isPay = m_isPay;
    if (m_isAD && !Define::IsAdFree) {
        if (engine::Ref<AppLovinManager> ads = AppLovinManager::Instance())
            ads->ShowRewardedAd([claim, isPay] {
                if (claim) claim(isPay);
            });
        // The claim is left to the ad's callback, so the click must not fall through to the direct
        // claim below.
        return;
    }
    if (claim) claim(isPay);
}

void UIPassRewardElement::Init() {
    engine::Ref<UIPassRewardElement> self(this);
    // Shared by both icons; isPay tells the row which track was clicked.
    auto forward = [self](bool isPay) {
        if (self) self->OnClick_Reward(isPay);
    };
    if (UIPassRewardIconElement* free = m_freeRewardGroup.GetIfAlive()) {
        free->Init(forward);
        free->SetPay(false);
    }
    if (UIPassRewardIconElement* paid = m_payRewardGroup.GetIfAlive()) {
        paid->Init(forward);
        paid->SetPay(true);
    }
}

void UIPassRewardElement::SetPassData(const PassListState& passDataList, const PassData* passData) {
    // Stored before the null test, so a null row also replaces the earlier claim target. The
    // pointer is not owned and must stay valid until the next fill or claim.
    m_myPassData = passData;
    if (!passData) return;
    engine::Ref<PassManager> pass = PassManager::Instance();
    int count = pass ? pass->GetPassCount(passData->QuestSubTypeNameEnum) : 0;
    if (engine::Label* goal = m_currentStepText.GetIfAlive()) goal->SetText(std::to_string(passData->QuestCount));
    // Reaching the goal is enough: with a goal of 10, a count of 9 is locked and 10 is open.
    bool locked = count < passData->QuestCount;
    // Each unlocked row overwrites the last one, so the rows must be filled in list order for the
    // furthest to remain.
    if (!locked && pass) pass->AllRecvDataEnd = passData;
    if (engine::Image* bg = m_currentStepBG.GetIfAlive())
        bg->SetColour(locked ? m_currentStepBG_DisableColor : m_currentStepBG_EnableColor);
    if (engine::Label* goal = m_currentStepText.GetIfAlive())
        goal->SetColour(locked ? m_currentStepText_DisableColor : m_currentStepText_EnableColor);

    if (UIPassRewardIconElement* free = m_freeRewardGroup.GetIfAlive()) {
        ShowFirstReward(*free, passData->FreeRewardIDsList, passData->FreeRewardCountsList);
        free->VisibleAD(false);
        free->VisibleLock(locked);
        if (locked) {
            free->VisibleDimmed(true);
            // Clears a received mark left from another step that used this row object.
            free->VisibleRecvComplete(false);
        } else {
            ShowOpenTrack(*free, passDataList, passData, passDataList.LastRecvID_Free_Data,
                          passDataList.LastRecvID_Free);
        }
    }
    if (UIPassRewardIconElement* paid = m_payRewardGroup.GetIfAlive()) {
        bool ad = passDataList.IsAdPass();
        paid->VisibleAD(ad);
        ShowFirstReward(*paid, passData->PaidRewardIDsList, passData->PaidRewardCountsList);
        // The second track opens for a bought pass, or for an ad pass, where each claim is paid
        // for by an ad instead.
        if (ad || passDataList.IsPuechasePass) {
            paid->VisibleLock(locked);
            if (locked) {
                paid->VisibleDimmed(true);
                paid->VisibleRecvComplete(false);
            } else {
                ShowOpenTrack(*paid, passDataList, passData, passDataList.LastRecvID_Pay_Data,
                              passDataList.LastRecvID_Pay);
            }
        } else {
            // Without a purchase this track stays locked and dimmed even when the goal has been
            // reached.
            paid->VisibleLock(true);
            paid->VisibleDimmed(true);
            paid->VisibleRecvComplete(false);
        }
    }
}

void UIPassRewardElement::OnClick_Reward(bool isPay) {
    // Only the request is sent here; the icons keep their flags until the row is filled again.
    if (PassManager::isAlive()) PassManager::Instance()->RecvPassReward(m_myPassData, isPay);
}

}  // namespace Varnholt
