/*
 * Holds the dialog's screen parts, the tab record and the state that its handlers share. The
 * dialog's own code does not assign the public parts; it tests each Ref before use, so a layout
 * may leave some out, and the describe block at the end lists them for reflection. OnLoad connects
 * the buttons to the public handlers, and the private Set methods draw what SetPassDetail has
 * chosen.
 */
#pragma once
// The pass dialog: a tab for each pass kind, the steps of the kind (each a pass product) and the reward
// rows of the step on show, the claims, claim-all for an open second track, and the purchase buttons.
// The main menu's Pass entry opens it:
//
//   OpenContentDialog("InGamePassDialog");

#include <functional>
#include <memory>
#include <vector>

#include <boost/describe.hpp>

#include "data/charts/live_rows.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "live/pass/pass_info.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/ui_number_call_back_btn.h"
#include "ui/framework/widgets/ui_tab_group.h"

namespace Varnholt {

// Declared only, since this header holds rows through Ref and needs no members of theirs.
class UIPassRewardElement;

/// One pass kind's tab.
struct ChangePassKindTabBtn {
    engine::Ref<engine::Button> ChangeTabBtn;
    engine::Ref<engine::Label> ChangeTabText;
    // Max stands for no kind chosen yet.
    QuestSubTypeNameEnum TabBtnType = QuestSubTypeNameEnum::Max;
    std::vector<engine::Ref<engine::GameObject>> ContentTransformList;
    std::function<void(QuestSubTypeNameEnum)> CallBack;

    // The member pointer lets the shared tab code read this record's kind without knowing the
    // record type.
    void SetCallBack(std::function<void(QuestSubTypeNameEnum)> callback) {
        TabGroup::Hook(*this, std::move(callback), &ChangePassKindTabBtn::TabBtnType);
    }
    // Reports this tab's kind; a tab with no callback ignores the click.
    void OnClick() const {
        if (CallBack) CallBack(TabBtnType);
    }
};
// CallBack is left out of the list because it is set at run time by code.
BOOST_DESCRIBE_STRUCT(ChangePassKindTabBtn, (), (ChangeTabBtn, ChangeTabText, TabBtnType, ContentTransformList))

class InGamePassDialog : public IDialog {
public:
    engine::Ref<engine::Button> m_closePass;
    // SetPurchase shows this one for an Ad cost type and m_buy_PassBtn for Pay.
    engine::Ref<engine::Button> m_buy_AdRemoveBtn;
    engine::Ref<engine::Button> m_buy_PassBtn;
    // On show only when the step's pass has been bought.
    engine::Ref<engine::Button> m_receiveAllReward;
    engine::Ref<engine::Button> m_coolingWebView;
    std::vector<ChangePassKindTabBtn> m_changeTabBtn_List;

    engine::Ref<engine::Label> m_passTitle;
    // Shows the kind's PassCount, not the index of the step on show.
    engine::Ref<engine::Label> m_passCurrentStep;
    // Holds the product's description when the kind has fewer than two steps, and is hidden
    // otherwise.
    engine::Ref<engine::Label> m_passInitTime;
    engine::Ref<engine::Label> m_buy_PassText;
    engine::Ref<engine::Label> m_buy_PassPrice;
    // Its text depends on the cost type, and it is hidden once the pass is bought.
    engine::Ref<engine::Label> m_coolingoffsystem;

    engine::Ref<engine::UIRect> m_passGroupStepRoot;
    engine::Ref<engine::ContentSizeFitter> m_passGroupStepRootSizeFitter;
    engine::Ref<engine::GridLayout> m_passGroupStepRootLayoutGroup;
    engine::Ref<engine::GameObject> m_scrollInteractionArrowGroup;
    // Copied under m_passGroupStepRoot whenever a kind has more steps than there are buttons.
    engine::ObjectTemplate m_passGroupStepBtn;

    engine::Ref<engine::UIRect> m_passRewardElementRoot;
    engine::ObjectTemplate m_uIPassRewardElement;

    // Previews the first item that the purchase gives, and is hidden when there is none.
    engine::Ref<engine::GameObject> m_mayBeYouBuyRewardGroup;
    engine::Ref<engine::Image> m_mayBeYouBuyRewardIcon;
    engine::Ref<engine::Label> m_mayBeYouBuyReward;

    void OnClick_ChangeTabBtn(QuestSubTypeNameEnum changeTab);
    void OnClick_PassGroupStepBtn(int currentstep);
    void OnClick_BuyPass();
    void OnClick_Recv_All();
    void OnClick_Close();
    void OnClick_Terms();
    void RefreshPassUI(const Event::RefreshPassUIMsg& msg);
    /// Shows step `step` of a kind (a step past the last shows the first).
    void SetPassDetail(QuestSubTypeNameEnum questSubTypeNameEnum, int step);

    QuestSubTypeNameEnum CurrentPassType() const { return m_currentPassType; }
    int CurrentPassGroupStep() const { return m_currentPassGroupStep; }
    // Includes hidden rows kept for reuse, so the size can be larger than the number of rows on
    // show.
    const std::vector<engine::Ref<UIPassRewardElement>>& Rows() const { return m_uIPassRewardElement_List; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void SetPassReward(const PassListState& step);
    void SetStepButtons(int count, int step, const PassListState* shown);
    void SetPurchase(const PassListState& step);
    void SetPreview(const std::vector<int>& ids, const std::vector<int>& counts);

    // Max until the first tab is selected, which makes that first selection differ from the
    // current kind.
    QuestSubTypeNameEnum m_currentPassType = QuestSubTypeNameEnum::Max;
    // Zero-based, and already corrected when a step past the last was asked for.
    int m_currentPassGroupStep = 0;
    // Product of the step on show, or null when it has none. Sharing ownership keeps it valid for
    // a later click.
    std::shared_ptr<ShopProductInfo> m_currentPassInfo;
    // The position in the list is the step index. The list grows and does not shrink; spare
    // buttons are hidden.
    std::vector<engine::Ref<UINumberCallBackBtn>> m_passGroupStepBtn_List;
    std::vector<engine::Ref<UIPassRewardElement>> m_uIPassRewardElement_List;
    // Stays set through an unload, so that the next OnLoad does not add the click handlers a
    // second time.
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(InGamePassDialog, (IDialog),
                         (m_closePass, m_buy_AdRemoveBtn, m_buy_PassBtn, m_receiveAllReward, m_coolingWebView,
                          m_changeTabBtn_List, m_passTitle, m_passCurrentStep, m_passInitTime, m_buy_PassText,
                          m_buy_PassPrice, m_coolingoffsystem, m_passGroupStepRoot, m_passGroupStepRootSizeFitter,
                          m_passGroupStepRootLayoutGroup, m_scrollInteractionArrowGroup, m_passGroupStepBtn,
                          m_passRewardElementRoot, m_uIPassRewardElement, m_mayBeYouBuyRewardGroup,
                          m_mayBeYouBuyRewardIcon, m_mayBeYouBuyReward),
                         (), ())
};

}  // namespace Varnholt
