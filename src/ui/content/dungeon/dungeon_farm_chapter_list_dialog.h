#pragma once
// The farm's chapter list: browse the stages from the first up to the highest reached with a slider or
// the step buttons, see what each pays a kill, by chance and a minute off-line with the hero's boosts of
// the moment, and move the farming battle there. The HUD's chapter button opens it:
//
//   IDialog::RequestDialogEnter<DungeonFarmChapterListDialog>(false);  // after pushing its back-key close

#include <string>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/farm_messages.h"
#include "engine/templates/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/widgets/reward_icon_pool.h"

namespace Varnholt {

class ItemLocalChart;
struct FarmStageData;
struct RewardItemData;

class DungeonFarmChapterListDialog : public IDialog {
public:
    /// From this many icons on, a reward row grows to its icons and lines them up from the left.
    static constexpr std::size_t kGrowingRewardCount = 6;

    // Layout (template data); every part is optional.
    engine::Ref<engine::Label> m_farmNameNumber;
    engine::Ref<engine::Label> m_farmChapterTitle;
    engine::Ref<engine::Label> m_farmStageMin;
    engine::Ref<engine::Label> m_farmStageMax;
    engine::Ref<engine::Label> m_moveBtnText;
    engine::Ref<engine::Button> m_farmChapterPrevBtn;
    engine::Ref<engine::Button> m_farmChapterNextBtn;
    engine::Ref<engine::Button> m_exitBtn;
    engine::Ref<engine::Button> m_moveBtn;
    engine::Ref<engine::Slider> m_farmStageChangeSlider;
    engine::Ref<engine::UIRect> m_farmStageOnLineReward;
    engine::Ref<engine::ContentSizeFitter> m_farmStageOnLineRewardSizeFitter;
    engine::Ref<engine::GridLayout> m_farmStageOnLineRewardLayoutGroup;
    engine::Ref<engine::UIRect> m_farmStageOffLineReward;
    engine::Ref<engine::ContentSizeFitter> m_farmStageOffLineRewardSizeFitter;
    engine::Ref<engine::GridLayout> m_farmStageOffLineRewardLayoutGroup;
    engine::ObjectTemplate m_farmStageRewardIcon;
    std::string m_dontMoveText = "Farming_UI_StageMove_CurrentLocation";
    glm::vec4 m_dontMoveColor{1.0f};
    glm::vec4 m_inActiveMoveBtnText_Color{1.0f};
    std::string m_doMoveText = "Common_UI_Move";
    glm::vec4 m_doMoveColor{1.0f};
    glm::vec4 m_activeMoveBtnText_Color{1.0f};

    /// The slider's position of a stage: 0 for the first, 1 for the highest reached, its rank in between.
    float GetStageGaugeValue(const FarmStageData& row) const;
    /// The stage at a slider position; each stage's own position maps back to it. Null off the chart.
    const FarmStageData* GetFarmStageDataOnNormalizeValue(float value) const;
    /// Shows a stage: its name, its rewards, and whether the move button may take the farm there.
    void SetStageData(const FarmStageData* row);

    void OnSlideChange_Value(float value);
    void OnClick_FarmChapterPrev();
    void OnClick_FarmChapterNext();
    void OnClick_MoveBtn();
    void OnClick_ExitBtn();
    void RefreshLocalize();

    const FarmStageData* CurrentStage() const { return m_currentFarmStageData; }
    /// The icons on show, per-kill and chance rewards first, then the off-line ones.
    const RewardIconPool& RewardIcons() const { return m_rewardIcons; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnEnter() override;

private:
    /// The rank of the highest reached stage.
    int MaxIdx() const;
    void ShowStage(const FarmStageData* row);
    UIFarmChapterListPopupRewardIcon* PlaceIcon(int itemId, const std::string& amount, engine::UIRect* row);
    void LayoutRow(engine::UIRect* row, engine::ContentSizeFitter* fitter, engine::GridLayout* grid, std::size_t count);
    void CloseSelf();

    const FarmStageData* m_currentFarmStageData = nullptr;
    RewardIconPool m_rewardIcons;
    const ItemLocalChart* m_itemLocalChart = nullptr;
    Event::OnClick_ChangeFarmMsg m_onClick_ChangeFarmMsg;
    bool m_bound = false;

    BOOST_DESCRIBE_CLASS(DungeonFarmChapterListDialog, (IDialog),
                         (m_farmNameNumber, m_farmChapterTitle, m_farmStageMin, m_farmStageMax, m_moveBtnText,
                          m_farmChapterPrevBtn, m_farmChapterNextBtn, m_exitBtn, m_moveBtn, m_farmStageChangeSlider,
                          m_farmStageOnLineReward, m_farmStageOnLineRewardSizeFitter,
                          m_farmStageOnLineRewardLayoutGroup, m_farmStageOffLineReward,
                          m_farmStageOffLineRewardSizeFitter, m_farmStageOffLineRewardLayoutGroup,
                          m_farmStageRewardIcon, m_dontMoveText, m_dontMoveColor, m_inActiveMoveBtnText_Color,
                          m_doMoveText, m_doMoveColor, m_activeMoveBtnText_Color),
                         (), ())
};

}  // namespace Varnholt
