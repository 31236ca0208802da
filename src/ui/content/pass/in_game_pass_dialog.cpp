// The pass dialog: tabs, the step selector, the reward rows and the purchase panel.

#include "ui/content/pass/in_game_pass_dialog.h"

#include <fmt/format.h>

#include "app/define.h"
#include "app/util/number_text.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "live/pass/pass_manager.h"
#include "live/project_notice_content.h"
#include "live/red_dot/red_dot_manager.h"
#include "live/shop/shop_manager.h"
#include "player/item_manager.h"
#include "ui/content/pass/ui_pass_reward_element.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/widgets/reward_icon_pool.h"
#include "ui/framework/widgets/ui_guide_interactor.h"

namespace Varnholt {

// Shows one pass kind and one of its steps at a time, and redraws from PassManager's data on
// entry, on a tab or step click and on a matching refresh message. These paths meet in
// SetPassDetail, which fills the reward rows, then the step buttons, then the purchase panel. The
// kind, step and product on show stay in members, which the buy, claim-all and refresh handlers
// read later. Rows and step buttons are created when first needed, and hidden rather than
// destroyed when fewer are wanted.
VARNHOLT_COMPONENT(InGamePassDialog);

namespace {

/// With this many steps or more the step buttons line up from the left and scroll.
constexpr int kScrolledStepCount = 8;

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (T* found = part.GetIfAlive()) {
        // A component is shown or hidden through the object that owns it, while a game object is
        // switched directly, so the choice is made at compile time from T.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            found->SetActive(on);
        else
            found->Owner().SetActive(on);
    }
}

void Bind(const engine::Ref<engine::Label>& label, const std::string& key) {
    if (engine::Label* found = label.GetIfAlive(); found && LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeText(*found, key);
}

void HideBadge(QuestSubTypeNameEnum kind) {
    // A kind may have no badge at all, which BadgeOf reports as None.
    ContentDetailList badge = PassManager::BadgeOf(kind);
    if (badge != ContentDetailList::None && RedDotManager::isAlive()) RedDotManager::Instance()->HideRedDot(badge);
}

template <class Owner>
void BindClick(const engine::Ref<engine::Button>& button, Owner& owner, void (Owner::*method)()) {
    if (engine::Button* found = button.GetIfAlive()) found->onClick.Add(&owner, method);
}

}  // namespace

void InGamePassDialog::OnLoad() {
    // The bus subscription follows each load and is taken back in OnUnload, unlike the button
    // handlers below, which are added once and stay.
    App().GetBus().AddListener(this, &InGamePassDialog::RefreshPassUI);
    if (!m_bound) {  // a dialog loaded again keeps its button handlers
        m_bound = true;
        BindClick(m_closePass, *this, &InGamePassDialog::OnClick_Close);
        BindClick(m_buy_AdRemoveBtn, *this, &InGamePassDialog::OnClick_BuyPass);
        BindClick(m_buy_PassBtn, *this, &InGamePassDialog::OnClick_BuyPass);
        BindClick(m_receiveAllReward, *this, &InGamePassDialog::OnClick_Recv_All);
        BindClick(m_coolingWebView, *this, &InGamePassDialog::OnClick_Terms);
        // The callback holds a Ref and tests it before the call, so it does not depend on a bare
        // pointer to the dialog.
        engine::Ref<InGamePassDialog> self(this);
        TabGroup::Bind<ChangePassKindTabBtn, QuestSubTypeNameEnum>(m_changeTabBtn_List,
                                                                   [self](QuestSubTypeNameEnum kind) {
                                                                       if (self) self->OnClick_ChangeTabBtn(kind);
                                                                   });
    }
    // The kind starts as Max, so the first load gets past the same-tab check and selects Login. On
    // a later load with Login still current the call returns at once, and the drawing is left to
    // OnEnter.
    OnClick_ChangeTabBtn(QuestSubTypeNameEnum::Login);
}

void InGamePassDialog::OnUnload() { App().GetBus().RemoveListener(this, &InGamePassDialog::RefreshPassUI); }

void InGamePassDialog::OnEnter() {
    // Entering moves to the manager's current step, not to the step that was on show when the
    // dialog was last left.
    int step = PassManager::isAlive() ? PassManager::Instance()->GetCurrentStep(m_currentPassType) : 0;
    SetPassDetail(m_currentPassType, step);
}

// A badge is cleared when the player leaves its kind, here or by changing tab, and not when the
// kind is opened.
void InGamePassDialog::OnExit() { HideBadge(m_currentPassType); }

void InGamePassDialog::RefreshPassUI(const Event::RefreshPassUIMsg& msg) {
    // A dialog that is not entered can ignore the message, because OnEnter reads the data afresh.
    if (!isEnter()) return;
    // The redraw keeps the step the player is looking at instead of jumping to the manager's
    // current one. Null entries and other kinds are passed over.
    for (const PassInfo* info : msg.passInfos)
        if (info && info->PassTypeEnum == m_currentPassType) SetPassDetail(m_currentPassType, m_currentPassGroupStep);
}

void InGamePassDialog::OnClick_ChangeTabBtn(QuestSubTypeNameEnum changeTab) {
    if (changeTab == m_currentPassType) return;
    // This must run before the member is overwritten, as it concerns the kind being left.
    HideBadge(m_currentPassType);
    m_currentPassType = changeTab;
    TabGroup::Select(m_changeTabBtn_List, changeTab, &ChangePassKindTabBtn::TabBtnType);
    int step = PassManager::isAlive() ? PassManager::Instance()->GetCurrentStep(changeTab) : 0;
    SetPassDetail(changeTab, step);
}

void InGamePassDialog::OnClick_PassGroupStepBtn(int currentstep) {
    if (currentstep < 0 || !PassManager::isAlive() || !PassManager::Instance()->GetPassInfo(m_currentPassType)) return;
    SetPassDetail(m_currentPassType, currentstep);
    // The comparison uses the stored step and not the clicked number, because SetPassDetail may
    // have turned a step past the last into 0.
    for (std::size_t k = 0; k < m_passGroupStepBtn_List.size(); ++k)
        if (UINumberCallBackBtn* button = m_passGroupStepBtn_List[k].GetIfAlive())
            button->SetEnable(static_cast<int>(k) == m_currentPassGroupStep);
}

void InGamePassDialog::SetPassDetail(QuestSubTypeNameEnum questSubTypeNameEnum, int step) {
    engine::Ref<PassManager> pass = PassManager::isAlive() ? PassManager::Instance() : engine::Ref<PassManager>();
    PassInfo* info = pass ? pass->GetPassInfo(questSubTypeNameEnum) : nullptr;
    // Without data for the kind nothing below runs, so the earlier display stays.
    if (!info) return;
    if (engine::Label* count = m_passCurrentStep.GetIfAlive()) count->SetText(std::to_string(info->PassCount));
    // Cleared first, so that a step without a product leaves buy and claim-all with nothing to act
    // on.
    m_currentPassInfo.reset();
    // This must be cleared before the rows are filled, because each unlocked row writes itself
    // here in SetPassData. With goals 5, 10 and 15 and a count of 12, the rows for 5 and 10 write
    // it in turn and it ends on the row for 10.
    pass->AllRecvDataEnd = nullptr;
    const int steps = static_cast<int>(info->PassDataList_List.size());
    // Points into the manager's list, so it is used within this call and not stored.
    const PassListState* shown = nullptr;
    // A negative step selects nothing: shown stays null, no step button is enabled, and the rows,
    // title and purchase panel are not refilled.
    if (step >= 0) {
        // With 3 steps the valid values are 0 to 2, and 3 becomes 0. With no steps the value also
        // becomes 0, but shown stays null.
        if (step >= steps) step = 0;
        if (steps > 0) {
            shown = &info->PassDataList_List[static_cast<std::size_t>(step)];
            SetPassReward(*shown);
            m_currentPassInfo = shown->PassProductInfo;
        }
    }
    // Stored after the correction above, so a refresh or a button comparison works with the step
    // really on show.
    m_currentPassGroupStep = step;
    SetStepButtons(steps, step, shown);
    // The rows and step buttons are already drawn here; only the title and the purchase panel need
    // a product.
    if (!m_currentPassInfo || !shown) return;
    Bind(m_passTitle, m_currentPassInfo->ShopData.ProductTitle);
    SetPurchase(*shown);
}

// Two or more steps get a strip with a button for each. With fewer there is nothing to choose, so
// the strip is hidden and the product's description may take its place.
void InGamePassDialog::SetStepButtons(int count, int step, const PassListState* shown) {
    engine::UIRect* root = m_passGroupStepRoot.GetIfAlive();
    if (count >= 2) {
        Show(m_passInitTime, false);
        Show(root ? &root->Owner() : nullptr, true);
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        engine::Ref<InGamePassDialog> self(this);
        for (int k = 0; k < count; ++k) {
            if (static_cast<int>(m_passGroupStepBtn_List.size()) <= k) {
                auto* made = root && templates && m_passGroupStepBtn
                                 ? templates->InstantiateAs<UINumberCallBackBtn>(m_passGroupStepBtn, &root->Owner())
                                 : nullptr;
                if (!made) continue;  // a failed copy leaves that step without a button
                made->Owner().SetName(fmt::format("Step_{}", k + 1));
                // Set only when the button is created; a reused button keeps this callback and
                // just gets its numbers again below.
                made->Init([self](int number) {
                    if (self) self->OnClick_PassGroupStepBtn(number);
                });
                m_passGroupStepBtn_List.emplace_back(made);
            }
            UINumberCallBackBtn* button = m_passGroupStepBtn_List[static_cast<std::size_t>(k)].GetIfAlive();
            if (!button) continue;
            // The button carries the zero-based step index, while the player sees it counted from
            // 1: step 0 reads 1.
            button->SetNumber(k);
            button->SetViewNumber(k + 1);
            button->SetEnable(k == step);
            button->Owner().SetActive(true);
        }
        // Hides buttons left from a kind with more steps. If 5 exist and 3 are wanted, indices 3
        // and 4 go dark and wait for reuse.
        for (std::size_t k = static_cast<std::size_t>(count); k < m_passGroupStepBtn_List.size(); ++k)
            if (UINumberCallBackBtn* extra = m_passGroupStepBtn_List[k].GetIfAlive()) extra->Owner().SetActive(false);
    } else {
        // Null when there is no step or the step has no product; the description label is then
        // hidden.
        const ShopData* row = shown && shown->PassProductInfo ? &shown->PassProductInfo->ShopData : nullptr;
        bool desc = row && !row->ProductPassDesc.empty();
        Show(m_passInitTime, desc);
        if (desc) Bind(m_passInitTime, row->ProductPassDesc);
        Show(root ? &root->Owner() : nullptr, false);
    }
    // The change comes at exactly 8 steps: 7 still use the plain layout and hide the scroll
    // arrows.
    bool scrolls = count >= kScrolledStepCount;
    LayoutRewardRow(root, m_passGroupStepRootSizeFitter.GetIfAlive(), m_passGroupStepRootLayoutGroup.GetIfAlive(),
                    scrolls);
    Show(m_scrollInteractionArrowGroup, scrolls);
    // The fit comes last because the number of active buttons and the layout chosen above both
    // affect the size.
    if (engine::ContentSizeFitter* fitter = m_passGroupStepRootSizeFitter.GetIfAlive()) fitter->Fit();
}

// Fills one row object for each data row, in list order, reusing objects made for earlier steps
// and kinds before creating new ones.
void InGamePassDialog::SetPassReward(const PassListState& step) {
    engine::UIRect* root = m_passRewardElementRoot.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    std::size_t index = 0;
    for (const PassData* row : step.passDatas()) {
        if (m_uIPassRewardElement_List.size() <= index) {
            auto* made = root && templates && m_uIPassRewardElement
                             ? templates->InstantiateAs<UIPassRewardElement>(m_uIPassRewardElement, &root->Owner())
                             : nullptr;
            // The index does not advance here, so the next data row tries the same slot and the
            // list gets no gap.
            if (!made) continue;  // a copy without the row component is skipped
            made->Init();
            // The guide's pass mission points at the first row's free reward, which every pass opens with
            // and which needs no purchase (claim-all shows only on a bought pass).
            UIPassRewardIconElement* free = made->m_freeRewardGroup.GetIfAlive();
            engine::Button* claim = free ? free->m_recvRewardBtn.GetIfAlive() : nullptr;
            // The list is empty only until the first row has been added, so the guide marker goes
            // on that row alone and is not attached again when the row is reused.
            if (claim && m_uIPassRewardElement_List.empty())
                UIGuideInteractor::Attach(claim->Owner(), QuestSubTypeNameEnum::GetPass, 2,
                                          GuideInteratorActionType::None);
            // Named by place, so that a played test tells the rows apart.
            made->Owner().SetName(fmt::format("PassRow_{}", m_uIPassRewardElement_List.size() + 1));
            m_uIPassRewardElement_List.emplace_back(made);
        }
        if (UIPassRewardElement* element = m_uIPassRewardElement_List[index].GetIfAlive()) {
            element->Owner().SetActive(true);
            element->SetPassData(step, row);
        }
        // A slot whose object is gone still counts, so later data rows keep their places.
        ++index;
    }
    // Rows beyond this step's data still show an earlier step, so they are hidden.
    for (; index < m_uIPassRewardElement_List.size(); ++index)
        if (UIPassRewardElement* extra = m_uIPassRewardElement_List[index].GetIfAlive())
            extra->Owner().SetActive(false);
}

// A bought step offers claim-all only; any other offers the purchase controls. The caller must
// have set m_currentPassInfo, which is dereferenced below without a test.
void InGamePassDialog::SetPurchase(const PassListState& step) {
    if (step.IsPuechasePass) {
        Show(m_receiveAllReward, true);
        Show(m_buy_PassBtn, false);
        Show(m_buy_AdRemoveBtn, false);
        Show(m_coolingoffsystem, false);
        Show(m_mayBeYouBuyRewardGroup, false);
        return;
    }
    Show(m_receiveAllReward, false);
    Show(m_coolingoffsystem, true);
    const ShopData& row = m_currentPassInfo->ShopData;
    // The cost type decides which of the two buy buttons is on show. Both lead to OnClick_BuyPass.
    switch (row.ProductCostTypeNameEnum) {
        case ProductCostTypeNameEnum::Pay:
            Show(m_buy_PassBtn, true);
            Show(m_buy_AdRemoveBtn, false);
            Bind(m_buy_PassText, row.ProductName);
            if (engine::Label* price = m_buy_PassPrice.GetIfAlive()) price->SetText(row.SelectPrice);
            Bind(m_coolingoffsystem, "Shop_UI_Coolingoffsystem_Pass");
            SetPreview(row.BounusRewardIDsList, row.BounusItemCountsList);
            break;
        case ProductCostTypeNameEnum::Ad: {
            Show(m_buy_AdRemoveBtn, true);
            Show(m_buy_PassBtn, false);
            Bind(m_coolingoffsystem, "Shop_UI_Coolingoffsystem");
            // For this cost type the preview comes from another product, the one named by
            // RewardShopProductID, and not from the product's own bonus lists.
            const ShopData* reward =
                ShopManager::isAlive() ? ShopManager::Instance()->GetShopData(row.RewardShopProductID) : nullptr;
            if (reward)
                SetPreview(reward->BounusRewardIDsList, reward->BounusItemCountsList);
            else
                Show(m_mayBeYouBuyRewardGroup, false);
            break;
        }
        default: break;
    }
}

void InGamePassDialog::SetPreview(const std::vector<int>& ids, const std::vector<int>& counts) {
    // An id of 0 is the chart's empty list: the purchase gives nothing at once.
    if (ids.empty() || counts.empty() || ids.front() == 0) {
        Show(m_mayBeYouBuyRewardGroup, false);
        return;
    }
    Show(m_mayBeYouBuyRewardGroup, true);
    // Only the first entry is previewed: ids 5 and 7 with counts 100 and 3 show item 5 with 100.
    const ItemData* item = ItemManager::isAlive() ? ItemManager::Instance()->GetItemData(ids.front()) : nullptr;
    Show(m_mayBeYouBuyRewardIcon, item != nullptr);
    Show(m_mayBeYouBuyReward, item != nullptr);
    // An id without an item row leaves the group visible but its icon and amount hidden.
    if (!item) return;
    if (engine::Image* icon = m_mayBeYouBuyRewardIcon.GetIfAlive())
        if (const engine::Sprite* sprite =
                ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(item->ItemID)))
            icon->SetSprite(*sprite);
    if (engine::Label* amount = m_mayBeYouBuyReward.GetIfAlive())
        amount->SetText(Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), counts.front()));
}

// Serves both buy buttons, as the product on show already says what is being bought. Without a
// product the click does nothing.
void InGamePassDialog::OnClick_BuyPass() {
    if (m_currentPassInfo && ShopManager::isAlive()) ShopManager::Instance()->BuyShopProduct(m_currentPassInfo, "pass");
}

void InGamePassDialog::OnClick_Recv_All() {
    // The stored product tells the manager which pass step to claim for.
    if (m_currentPassInfo && PassManager::isAlive()) PassManager::Instance()->RecvPassRewardAll(m_currentPassInfo);
}

void InGamePassDialog::OnClick_Close() {
    RequestDialogExit<InGamePassDialog>(false);
    if (Define::EnableBackBtn && AOSBackBtnManager::isAlive())
        AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

// Reached from m_coolingWebView. It uses no pass data, so it does not depend on the tab or step on
// show.
void InGamePassDialog::OnClick_Terms() { ProjectNoticeContent::Instance()->Show_TermsView(); }

}  // namespace Varnholt
