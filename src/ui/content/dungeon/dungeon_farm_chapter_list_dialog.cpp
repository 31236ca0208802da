// The farm chapter list: the slider and step buttons over the reached stages, the reward rows of the
// stage on show and the move to it.

#include "ui/content/dungeon/dungeon_farm_chapter_list_dialog.h"

#include <algorithm>
#include <cmath>

#include "app/define.h"
#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/farm_stage_local_chart.h"
#include "data/charts/item_local_chart.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "engine/templates/component_registry.h"
#include "player/equipment/equip_data_manager.h"
#include "player/player_data_manager.h"
#include "player/rules/farm_reward_rules.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Keeps one farm stage on show and rebuilds the whole view whenever that stage changes. The
// slider, the step buttons and each entry all end in SetStageData, which stores the row, returns
// the old reward icons to the pool and lays out new ones. Slider positions and stage ranks are
// converted both ways against the highest reached stage, so browsing stops there. Moving records
// the shown stage as the farm's progress, sends the change message and closes the dialog.
VARNHOLT_COMPONENT(DungeonFarmChapterListDialog);

namespace {

/// Added before a slider position is cut to a rank, so that a stage's own position, stored as a float,
/// never falls just below its rank; far less than a rank's share of the slider.
constexpr double kRankTolerance = 1e-4;

engine::Ref<DungeonDataManager> Farm() { return DungeonDataManager::Instance(); }

FarmRewardFactors CurrentFactors() {
    // Without a player manager the factors keep their default values, so the rewards can still be
    // listed.
    if (!PlayerDataManager::isAlive()) return {};
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    return {player->GetOutPutAddExp(), player->GetOutPutAddGold(), player->GetOutPutAddStoneRate(),
            player->GetOutPutAddEquipRate()};
}

void SetLabel(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (engine::Label* live = label.GetIfAlive()) live->SetText(text);
}

}  // namespace

void DungeonFarmChapterListDialog::OnLoad() {
    m_itemLocalChart = TableManager::Instance()->GetTableClass<ItemLocalChart>();
    if (!m_bound) {
        // A dialog loaded again keeps its handlers.
        m_bound = true;
        if (engine::Slider* slider = m_farmStageChangeSlider.GetIfAlive())
            slider->onValueChanged.Add(this, &DungeonFarmChapterListDialog::OnSlideChange_Value);
        auto bind = [this](const engine::Ref<engine::Button>& button, void (DungeonFarmChapterListDialog::*click)()) {
            if (engine::Button* live = button.GetIfAlive()) live->onClick.Add(this, click);
        };
        bind(m_farmChapterPrevBtn, &DungeonFarmChapterListDialog::OnClick_FarmChapterPrev);
        bind(m_farmChapterNextBtn, &DungeonFarmChapterListDialog::OnClick_FarmChapterNext);
        bind(m_exitBtn, &DungeonFarmChapterListDialog::OnClick_ExitBtn);
        bind(m_moveBtn, &DungeonFarmChapterListDialog::OnClick_MoveBtn);
    }
    // Unlike the widget handlers above, this one is added on every load, because OnUnload takes it
    // off again.
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Add(this, &DungeonFarmChapterListDialog::RefreshLocalize);
}

void DungeonFarmChapterListDialog::OnUnload() {
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->RefreshLocalString.Remove(this, &DungeonFarmChapterListDialog::RefreshLocalize);
}

void DungeonFarmChapterListDialog::OnEnter() {
    engine::Ref<DungeonDataManager> farm = Farm();
    const FarmStageData* first = farm->GetFirstFarmStageData();
    const FarmStageData* reached = farm->GetFarmReachMaxStageData();
    const FarmStageData* progress = farm->GetFarmProgressStageData();
    if (first) SetLabel(m_farmStageMin, base::FormatPattern("{0}", first->FarmStageID));
    if (reached) SetLabel(m_farmStageMax, base::FormatPattern("{0}", reached->FarmStageID));
    // Each entry starts on the stage the farm fights, whatever was browsed before.
    if (engine::Slider* slider = m_farmStageChangeSlider.GetIfAlive(); slider && progress)
        slider->SetValue(GetStageGaugeValue(*progress));
    SetStageData(progress);
}

void DungeonFarmChapterListDialog::RefreshLocalize() {
    // Also runs on a language change, which can come before any stage has been shown.
    if (!m_currentFarmStageData || !LocalStringManager::isAlive()) return;
    SetLabel(m_farmChapterTitle,
             base::FormatPattern(LocalStringManager::Instance()->GetLocalString(m_currentFarmStageData->FarmStageName),
                                 m_currentFarmStageData->FarmStageNo));
}

int DungeonFarmChapterListDialog::MaxIdx() const {
    const FarmStageData* reached = Farm()->GetFarmReachMaxStageData();
    // With no stage reached this gives 0, which both slider conversions treat as no range to
    // divide by.
    return reached ? reached->DataIdxNumber : 0;
}

float DungeonFarmChapterListDialog::GetStageGaugeValue(const FarmStageData& row) const {
    engine::Ref<DungeonDataManager> farm = Farm();
    const FarmStageData* first = farm->GetFirstFarmStageData();
    // The first stage is tested before the highest, so when they are the same stage its position
    // is 0, not 1.
    if (first && row.FarmStageID == first->FarmStageID) return 0;
    if (row.FarmStageID == farm->GetFarmReachMaxStageID()) return 1;
    const int maxIdx = MaxIdx();
    if (maxIdx <= 0) return 0;
    // With a highest rank of 40, the stage of rank 10 sits at 0.25.
    return std::clamp(static_cast<float>(row.DataIdxNumber) / static_cast<float>(maxIdx), 0.0f, 1.0f);
}

const FarmStageData* DungeonFarmChapterListDialog::GetFarmStageDataOnNormalizeValue(float value) const {
    const int maxIdx = MaxIdx();
    // With no range, or a position that is not a finite number, the stage of rank 0 is taken.
    if (maxIdx <= 0 || !std::isfinite(value)) return Farm()->GetFarmStageData_InDexID(0);
    // With a highest rank of 10, rank 7 is stored as a float just under 0.7 and multiplies to
    // about 6.9999999; the tolerance lifts it over 7 before the floor. A position of 0.75 also
    // gives rank 7. The clamp comes before the cast, so a position outside 0 to 1 still yields a
    // rank within the range.
    const double rank = std::floor(static_cast<double>(value) * maxIdx + kRankTolerance);
    return Farm()->GetFarmStageData_InDexID(static_cast<int>(std::clamp(rank, 0.0, static_cast<double>(maxIdx))));
}

void DungeonFarmChapterListDialog::OnSlideChange_Value(float value) {
    // The slider is left alone here, as it already stands where the player dragged it.
    SetStageData(GetFarmStageDataOnNormalizeValue(value));
}

void DungeonFarmChapterListDialog::ShowStage(const FarmStageData* row) {
    if (!row) return;
    // The stage is set directly, so stepping works without a slider. If moving the slider reports
    // a change, its new position maps back to this same row.
    SetStageData(row);
    if (engine::Slider* slider = m_farmStageChangeSlider.GetIfAlive()) slider->SetValue(GetStageGaugeValue(*row));
}

void DungeonFarmChapterListDialog::OnClick_FarmChapterPrev() {
    if (m_currentFarmStageData && m_currentFarmStageData->DataIdxNumber > 0)
        ShowStage(Farm()->GetFarmStageData_InDexID(m_currentFarmStageData->DataIdxNumber - 1));
}

void DungeonFarmChapterListDialog::OnClick_FarmChapterNext() {
    // The highest reached rank is the limit, so stepping can't show a stage beyond it.
    if (m_currentFarmStageData && m_currentFarmStageData->DataIdxNumber < MaxIdx())
        ShowStage(Farm()->GetFarmStageData_InDexID(m_currentFarmStageData->DataIdxNumber + 1));
}

void DungeonFarmChapterListDialog::CloseSelf() {
    // The opener pushes its close action whether or not the back key is on, so it is always taken back.
    if (AOSBackBtnManager::isAlive()) AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
    ExitDialog(false);
}

void DungeonFarmChapterListDialog::OnClick_MoveBtn() {
    const FarmStageData* row = m_currentFarmStageData;
    // Rows are compared by address here and in SetStageData, so the test that disables the button
    // also stops the click.
    if (!row || row == Farm()->GetFarmProgressStageData()) return;
    // The progress changes first, so that the farm's restart finds the new stage.
    Farm()->SetFarmProgressStage(row);
    App().GetBus().Send(m_onClick_ChangeFarmMsg);
    CloseSelf();
}

void DungeonFarmChapterListDialog::OnClick_ExitBtn() { CloseSelf(); }

UIFarmChapterListPopupRewardIcon* DungeonFarmChapterListDialog::PlaceIcon(int itemId, const std::string& amount,
                                                                          engine::UIRect* row) {
    engine::GameObject* home = dialogView.GetIfAlive();
    // The icon is taken under the dialog's view, or under the dialog's own object if there is no
    // view, and is handed to its row only once it is filled in.
    UIFarmChapterListPopupRewardIcon* icon =
        m_rewardIcons.Take(m_farmStageRewardIcon, home ? *home : Owner(), DialogName());
    if (!icon) return nullptr;
    // An item without a sprite gets an empty one, so a reused icon doesn't keep the picture of its
    // last item.
    const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(m_itemLocalChart->GetItemSprite(itemId));
    icon->SetIcon(sprite ? *sprite : engine::Sprite{}, amount);
    const ItemData* item = m_itemLocalChart->GetItemData(itemId);
    // The equipment manager is fetched only for items linked to the equipment chart. A non-null
    // `equips` therefore also means that `item` is non-null, which the lookup below relies on.
    engine::Ref<EquipDataManager> equips =
        item && item->LinkChart == LinkChart::Equip ? EquipDataManager::Instance() : engine::Ref<EquipDataManager>();
    if (equips)
        if (const EquipData* equip = equips->GetEquipmentData(item->LinkID))
            icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
    m_rewardIcons.Show(*icon, row ? &row->Owner() : nullptr);
    // Handed back so that the caller can add a chance to it; null when the pool gave no icon.
    return icon;
}

void DungeonFarmChapterListDialog::LayoutRow(engine::UIRect* row, engine::ContentSizeFitter* fitter,
                                             engine::GridLayout* grid, std::size_t count) {
    // Five icons keep the row's fixed form, and the sixth switches it to the growing one.
    LayoutRewardRow(row, fitter, grid, count >= kGrowingRewardCount);
}

void DungeonFarmChapterListDialog::SetStageData(const FarmStageData* row) {
    if (!row) return;
    SetLabel(m_farmNameNumber, base::FormatPattern("{0}", row->FarmStageID));
    // Stored before RefreshLocalize, which builds the title from this row.
    m_currentFarmStageData = row;
    RefreshLocalize();

    engine::GameObject* home = dialogView.GetIfAlive();
    // The pool is emptied before the chart is checked, so a stage without a chart doesn't show the
    // last stage's rewards. It also makes the icon counts below start from zero.
    m_rewardIcons.ReturnAll(home ? *home : Owner());
    if (!m_itemLocalChart) {
        base::Warn("{} has no item chart, so stage {} shows no rewards", DialogName(), row->FarmStageID);
    } else {
        // Read anew for each stage shown, so a boost gained while the dialog is open appears at
        // the next change of stage.
        const FarmRewardFactors factors = CurrentFactors();
        const std::string kill =
            LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString("Common_UI_Kill") : "";
        engine::UIRect* online = m_farmStageOnLineReward.GetIfAlive();
        auto kindOf = [this](int itemId) {
            const ItemData* item = m_itemLocalChart->GetItemData(itemId);
            // An item missing from the chart counts as None and its reward is still placed.
            return item ? item->ItemSortTypeName : ItemSortTypeName::None;
        };
        for (const RewardItemData& reward : row->NormalRewardItemDatas) {
            const ItemSortTypeName kind = kindOf(reward.RewardItemID);
            const double amount = FarmKillAmount(kind, reward.RewardItemCount, factors);
            PlaceIcon(reward.RewardItemID,
                      base::FormatPattern("{0}/{1}", Util::GetIconAmountText(static_cast<int>(kind), amount), kill),
                      online);
        }
        for (const RewardItemData& chance : row->NormalRewardProbabilityItemDatas) {
            const ItemSortTypeName kind = kindOf(chance.RewardItemID);
            const double amount = FarmKillAmount(kind, chance.RewardItemCount, factors);
            UIFarmChapterListPopupRewardIcon* icon =
                PlaceIcon(chance.RewardItemID, Util::GetIconAmountText(static_cast<int>(kind), amount), online);
            // The ratio is in ten-thousandths: 2500 gives 25 percent, and a chance factor of 1.2
            // raises that to 30.
            const double percent = chance.RewardItemRatio / 10000.0 * 100.0 * FarmChanceFactor(kind, factors);
            if (icon) icon->SetPercent(static_cast<float>(percent));
        }
        // Taken before the off-line icons join the same pool. With 4 icons here and 7 at the end,
        // the off-line row is laid out for 3.
        const std::size_t onlineCount = m_rewardIcons.Used().size();
        LayoutRow(online, m_farmStageOnLineRewardSizeFitter.GetIfAlive(),
                  m_farmStageOnLineRewardLayoutGroup.GetIfAlive(), onlineCount);

        engine::UIRect* offline = m_farmStageOffLineReward.GetIfAlive();
        // Off-line amounts are shown as the row states them; the boost factors apply only to the
        // kill and chance rewards above.
        for (const RewardOffItemData& reward : row->OffRewardItemDatas) {
            const ItemSortTypeName kind = kindOf(reward.RewardOffItemID);
            PlaceIcon(reward.RewardOffItemID,
                      base::FormatPattern(
                          "{0}/{1}", Util::GetIconAmountText(static_cast<int>(kind), reward.RewardOffItemCount), "m"),
                      offline);
        }
        LayoutRow(offline, m_farmStageOffLineRewardSizeFitter.GetIfAlive(),
                  m_farmStageOffLineRewardLayoutGroup.GetIfAlive(), m_rewardIcons.Used().size() - onlineCount);
    }

    // The stage the farm fights already can't be moved to.
    const bool here = row == Farm()->GetFarmProgressStageData();
    // The button and its label are updated even when the item chart is missing, so the move stays
    // available without the reward rows.
    if (engine::Button* button = m_moveBtn.GetIfAlive()) {
        button->SetInteractable(!here);
        if (engine::Image* image = button->targetImage.GetIfAlive())
            image->colour = here ? m_dontMoveColor : m_doMoveColor;
    }
    if (engine::Label* text = m_moveBtnText.GetIfAlive()) {
        if (LocalStringManager::isAlive())
            LocalStringManager::Instance()->SetLocalizeText(*text, here ? m_dontMoveText : m_doMoveText);
        text->SetColour(here ? m_inActiveMoveBtnText_Color : m_activeMoveBtnText_Color);
    }
}

}  // namespace Varnholt
