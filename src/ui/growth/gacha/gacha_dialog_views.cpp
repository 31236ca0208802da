// The draw dialog's filled parts: the result cards with the chat announcement of rare equipment, the
// level gauge with its reward, the level-reward list and the drop-rate list.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/define.h"
#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_rows.h"
#include "data/charts/item_rows.h"
#include "data/charts/skill_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/template_loader.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/item_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"
#include "ui/growth/gacha/gacha_dialog.h"

namespace Varnholt {

namespace {

constexpr glm::vec4 kWhite{1.0f};
// Tint of an arrow that cannot be pressed; a usable one gets white.
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Without a string manager the key itself is returned, so the text is never empty just because the
// manager has not been made.
std::string Local(std::string_view key) {
    return LocalStringManager::isAlive() ? LocalStringManager::Instance()->GetLocalString(key) : std::string(key);
}
/// A level text that follows the language.
void LocalLevel(engine::Label& label, std::string value) {
    // The value is a string because the last level passes the word Max instead of a number.
    // Without the manager, 5 gives Lv.5 and Max gives Lv.Max.
    if (LocalStringManager::isAlive())
        LocalStringManager::Instance()->SetLocalizeFormat(label, "Common_UI_Lv", std::move(value));
    else
        label.SetText(base::FormatPattern("Lv.{0}", value));
}
// A part that the layout lacks, or whose object is gone, is skipped silently.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.GetIfAlive()) live->SetActive(shown);
}
// Switches the whole game object that carries the component, so anything else on that object and
// its children goes with it.
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
    if (T* live = part.GetIfAlive()) live->Owner().SetActive(shown);
}
void ToLastSibling(engine::GameObject& object) {
    // The parent has at least this one child, so the subtraction cannot wrap below zero. With 30
    // children the index is 29. An object without a parent keeps its place.
    if (engine::GameObject* parent = object.Parent()) object.SetSiblingIndex(parent->Children().size() - 1);
}
// A missing sprite becomes an empty one, which tests as false. LookOf relies on that to try its
// next source of a picture.
engine::Sprite SpriteOf(const ChartSpritePtr& sprite) {
    const engine::Sprite* found = ChartAtlasSpriteSource::EngineSprite(sprite);
    return found ? *found : engine::Sprite{};
}
// The chart facades are asked for by instance: the first draw level may show before anything made them.
const EquipData* Equip(int id) {
    // Null covers both a missing manager and an unknown id, and callers treat the two alike.
    engine::Ref<EquipDataManager> equips = EquipDataManager::Instance();
    return equips ? equips->GetEquipmentData(id) : nullptr;
}
const SkillData* Skill(int id) {
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    return skills ? skills->GetSkillData(id) : nullptr;
}
const AllyData* Ally(int id) {
    engine::Ref<AllyDataManager> allies = AllyDataManager::Instance();
    return allies ? allies->GetAllyData(id) : nullptr;
}
engine::Sprite ItemSprite(int id) {
    engine::Ref<ItemManager> items = ItemManager::Instance();
    return items ? SpriteOf(items->GetItemSprite(id)) : engine::Sprite{};
}
// Everything except skill and ally counts as equipment, so None does too.
bool IsEquipType(GachaTypeName type) { return type != GachaTypeName::Skill && type != GachaTypeName::Ally; }

/// How a drawn or rewarded id shows: its picture, the colour of its frame and grade, and the grade text.
struct RewardLook {
    // The defaults are what an unknown id or an ally shows: a white frame and no grade text.
    engine::Sprite icon;
    glm::vec4 colour{1.0f};
    std::string grade;
};
// Picks the chart by type, then fills picture, colour and grade as far as that chart has them. For
// equipment, equipmentPicture true takes the picture from the piece itself, while false tries the
// item row first. An id that its chart does not know keeps the default colour and grade, and can
// still get a picture from the item chart at the end.
RewardLook LookOf(GachaTypeName type, int id, bool equipmentPicture) {
    RewardLook look;
    if (type == GachaTypeName::Ally) {
        if (const AllyData* ally = Ally(id)) look.icon = SpriteOf(ally->AllyIconSprite);
    } else if (type == GachaTypeName::Skill) {
        if (const SkillData* skill = Skill(id)) {
            look.icon = SpriteOf(skill->SkillSprite);
            look.colour = GlobalContent::GetGradeColor(skill->SkillRarityEnum);
            look.grade = std::string(base::EnumName(skill->SkillRarityEnum));
        }
    } else if (const EquipData* equip = Equip(id)) {
        look.icon = equipmentPicture ? SpriteOf(equip->EquipmentSprite) : ItemSprite(id);
        // The item row of a piece shows the piece's own picture; an item chart that lacks it still shows one.
        if (!look.icon) look.icon = SpriteOf(equip->EquipmentSprite);
        look.colour = GlobalContent::GetGradeColor(equip->EquipRarityEnum);
        look.grade = equip->EquipGradeString;
    }
    // A level reward that is a wallet item (the skill and ally draws pay gems) shows the item's icon, not a
    // blank square.
    if (!look.icon) look.icon = ItemSprite(id);
    return look;
}

std::string HexColour(glm::vec4 colour) {
    // Clamped first, so a channel outside 0 to 1 cannot give more than two hex digits. The order
    // is red, green, blue, alpha: (1, 0.5, 0, 1) becomes FF8000FF, as 127.5 rounds up to 128.
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a));
}

}  // namespace

// ---- Result cards ----------------------------------------------------------------------------------

UIGachaPlayResultElement* GachaDialog::PrepareCard(std::size_t index) {
    // Null means there is no card for this pick, and the handlers then go on to the next pick.
    if (index >= m_uIGachaPlayResultElements.size()) return nullptr;
    UIGachaPlayResultElement* card = m_uIGachaPlayResultElements[index].GetIfAlive();
    if (!card) return nullptr;
    // Moving each card to the end while the handlers walk the picks in order leaves the cards in
    // pick order. Cards that are not used for this draw end up before them.
    ToLastSibling(card->Owner());
    // Hidden here because the handler is about to overwrite the picture and colours of the
    // previous draw.
    card->Owner().SetActive(false);
    return card;
}

namespace {

/// Hides the cards past the drawn ones.
void HideRest(const std::vector<engine::Ref<UIGachaPlayResultElement>>& cards, std::size_t from) {
    // With at least as many picks as cards the loop does not run.
    for (std::size_t k = from; k < cards.size(); ++k) ShowOwner(cards[k], false);
}

}  // namespace

void GachaDialog::AnnounceRare(int equipId) {
    const EquipData* equip = Equip(equipId);
    // An id missing from the equipment chart has neither rarity nor name, so it is passed over
    // too.
    if (!equip || (equip->EquipRarityEnum != RarityType::R && equip->EquipRarityEnum != RarityType::U)) return;
    // The chat is reached through an optional link, and without it the draw goes on with no
    // message.
    GachaDialogLinks* links = GachaDialogLinks::Of(App());
    if (!links || !links->SendSystemMessage) return;
    // The colour tag encloses only the name. The acquired text follows the closing tag directly,
    // so any space between the two has to be part of that text.
    links->SendSystemMessage(base::FormatPattern("<#{0}>{1}</color>{2}",
                                                 HexColour(GlobalContent::GetGradeColor(equip->EquipRarityEnum)),
                                                 Local(equip->EquipName), Local("Common_UI_Acquired")));
}

// Dresses one card per pick, in the order of the reply. The chart is asked a second time for the
// rarity, which RewardLook does not carry.
void GachaDialog::GachaResultList_Equip(const Event::GachaResultList_EquipMsg& message) {
    const auto& picks = message.gachaEquipResponse.pick_equip_list;
    for (std::size_t k = 0; k < picks.size() && k < static_cast<std::size_t>(kResultCardCount); ++k) {
        // Done before the card is fetched, so a missing card does not swallow the message.
        AnnounceRare(picks[k].EquipID);
        UIGachaPlayResultElement* card = PrepareCard(k);
        if (!card) continue;
        // Sword stands for any equipment here: LookOf singles out only skill and ally, and the
        // other types share one branch.
        const RewardLook look = LookOf(GachaTypeName::Sword, picks[k].EquipID, false);
        const EquipData* equip = Equip(picks[k].EquipID);
        card->SetResultIcon(look.icon);
        // Clears the element mark that an earlier ally draw may have left on this reused card.
        card->SetResultElementKind(nullptr);
        card->FrameColor(look.colour);
        card->GradeText(look.grade);
        card->SetRarityTween(equip ? equip->EquipRarityEnum : RarityType::None);
    }
    // Cards beyond the picks still carry an earlier draw. After 30 picks followed by 10, the cards
    // with index 10 to 29 are hidden here.
    HideRest(m_uIGachaPlayResultElements, picks.size());
    // A result that comes after the dialog was left is announced, but opens nothing.
    if (isEnter()) StartReveal(static_cast<int>(picks.size()));
}

// Same steps as for equipment, without the chat message. A skill unknown to the chart still takes
// up a card, with rarity None.
void GachaDialog::GachaResultList_Skill(const Event::GachaResultList_SkillMsg& message) {
    const auto& picks = message.gachaSkillResponse.pick_skill_list;
    for (std::size_t k = 0; k < picks.size() && k < static_cast<std::size_t>(kResultCardCount); ++k) {
        UIGachaPlayResultElement* card = PrepareCard(k);
        if (!card) continue;
        const RewardLook look = LookOf(GachaTypeName::Skill, picks[k].SkillID, false);
        const SkillData* skill = Skill(picks[k].SkillID);
        card->SetResultIcon(look.icon);
        card->SetResultElementKind(nullptr);
        card->FrameColor(look.colour);
        card->GradeText(look.grade);
        card->SetRarityTween(skill ? skill->SkillRarityEnum : RarityType::None);
    }
    HideRest(m_uIGachaPlayResultElements, picks.size());
    // The cards were all left inactive above, so without this call none of the draw is shown.
    if (isEnter()) StartReveal(static_cast<int>(picks.size()));
}

void GachaDialog::GachaResultList_Ally(const Event::GachaResultList_AllyMsg& message) {
    const auto& picks = message.gachaAllyResponse.pick_ally_list;
    for (std::size_t k = 0; k < picks.size() && k < static_cast<std::size_t>(kResultCardCount); ++k) {
        UIGachaPlayResultElement* card = PrepareCard(k);
        if (!card) continue;
        // Needed for the element mark only; the picture is looked up by LookOf.
        const AllyData* ally = Ally(picks[k].AllyID);
        card->SetResultIcon(LookOf(GachaTypeName::Ally, picks[k].AllyID, false).icon);
        // The element belongs to the ally's skill and not to the ally, so both have to be present.
        // Otherwise null is passed, as for equipment and skills.
        card->SetResultElementKind(
            ally && ally->SkillData ? GlobalContent::GetElementTypeSprite(ally->SkillData->ElementEnum) : nullptr);
        // Colour and grade are reset because the card may last have shown equipment or a skill.
        card->FrameColor(kWhite);
        card->GradeText("");
        // Allies pass this one value whatever was drawn, as no rarity is looked up for them.
        card->SetRarityTween(RarityType::Max);
    }
    HideRest(m_uIGachaPlayResultElements, picks.size());
    if (isEnter()) StartReveal(static_cast<int>(picks.size()));
}

// ---- Level gauge -----------------------------------------------------------------------------------

void GachaDialog::GachaRewardLevelUp(const Event::GachaRewardLevelUpMsg&) { RefreshGachaExpGroup(); }

void GachaDialog::SetGaugeWidth(float width) {
    engine::UIRect* gauge = m_gachaExpGauge.GetIfAlive();
    if (!gauge) return;
    // An earlier refresh may have hidden the bar for lack of progress.
    gauge->Owner().SetActive(true);
    // Only the width changes. A negative width, possible with a negative minimum in the layout, is
    // cut to zero.
    gauge->SetSizeDelta({std::max(width, 0.0f), gauge->SizeDelta().y});
}

void GachaDialog::ShowLevelReward(const GachaTypeDataGroup& group, const GachaLvData& row) {
    // The amount does not depend on the other parts and is set even when the layout lacks one of
    // them.
    if (engine::Label* amount = m_gachaLvRewardItemAmount.GetIfAlive()) {
        amount->SetText(base::FormatPattern("{0}", row.RewardItemCount));
        amount->Owner().SetActive(true);
    }
    engine::Image* icon = m_gachaLvRewardItemIcon.GetIfAlive();
    engine::Image* frame = m_gachaLvRewardFrame.GetIfAlive();
    engine::Label* grade = m_gachaLvRewardItemGrade.GetIfAlive();
    // Icon, frame and grade are filled together or not at all.
    if (!icon || !frame || !grade) return;
    // All three are switched on again, since HideLevelReward may have turned them off.
    frame->Owner().SetActive(true);
    icon->Owner().SetActive(true);
    grade->Owner().SetActive(true);
    const RewardLook look = LookOf(group.GachaTypeNameEnum, row.RewardItemID, false);
    icon->SetSprite(look.icon);
    frame->SetColour(look.colour);
    grade->SetText(look.grade);
    grade->SetColour(look.colour);
    // An ally reward has no grade text. The label was activated a few lines above for the types
    // that do, so it has to be hidden after that.
    if (group.GachaTypeNameEnum == GachaTypeName::Ally) grade->Owner().SetActive(false);
}

void GachaDialog::HideLevelReward() {
    // The interaction image goes as well, because with no reward on show there is nothing to press
    // for.
    ShowOwner(m_gachaLvRewardItemAmount, false);
    ShowOwner(m_gachaLvRewardItemIcon, false);
    ShowOwner(m_gachaLvRewardInteractionImage, false);
    // The frame turns white and, with nothing in it, steps aside rather than stand there as an empty box.
    if (engine::Image* frame = m_gachaLvRewardFrame.GetIfAlive()) {
        frame->SetColour(kWhite);
        frame->Owner().SetActive(false);
    }
    ShowOwner(m_gachaLvRewardItemGrade, false);
}

void GachaDialog::RefreshGachaExpGroup() {
    const GachaTypeDataGroup* group = CurrentGroup();
    if (!group) return;
    // A type with a single level has nothing to progress towards, so its whole gauge group is
    // hidden. The parts inside are still brought up to date.
    Show(m_gachaExpGroup, group->GachaLvDatas.size() > 1);
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    // Without player data for this type the display is that of a beginner: level 1 with no draws.
    const PlayerGachaInfo_ServerData* info = gacha->GetPlayerGachaInfo(group->GachaTypeEnum);
    const int level = info ? info->gacha_level : 1;
    const int count = info ? info->gacha_count : 0;
    // Searches by level number and not by position, so gaps and null entries in the chart do no
    // harm.
    auto rowOf = [group](int lv) -> const GachaLvData* {
        for (const GachaLvData* row : group->GachaLvDatas)
            if (row && row->GachaLv == lv) return row;
        return nullptr;
    };
    const GachaLvData* current = rowOf(level);
    const GachaLvData* previous = level > 1 ? rowOf(level - 1) : nullptr;
    // The comparison keeps level + 1 from overflowing at the largest int.
    const GachaLvData* next = level < 2147483647 ? rowOf(level + 1) : nullptr;
    const PlayerGachaRewardInfo_ServerData* unclaimed = gacha->GetPlayerFirstGachaRewardInfo(group->GachaTypeEnum);
    // Stays null if the chart has no row for the unclaimed level, and the code below then falls
    // back as if no such row had been found.
    const GachaLvData* unclaimedRow = unclaimed ? rowOf(unclaimed->gacha_level) : nullptr;
    const float min = m_gachaExpGaugeMin.x;
    const float max = m_gachaExpGaugeMax.x;

    // Both rows are needed for a partial bar. If either is missing, the player is on the last
    // level or on one the chart lacks, and the code after this block handles that.
    if (current && next) {
        if (engine::Label* text = m_gachaLvText.GetIfAlive()) LocalLevel(*text, std::to_string(level));
        // In 64 bits, so that chart totals far apart cannot overflow the span.
        const long long start = previous ? previous->GachaAccumCount : 0;
        const long long span = static_cast<long long>(current->GachaAccumCount) - start;
        const long long progress = static_cast<long long>(count) - start;
        // The count is past the end of the level, so the bar stops at full width. A count exactly
        // at the end goes through the formula, which gives the same width.
        if (progress > span) {
            SetGaugeWidth(max);
        } else if (progress <= 0 || span <= 0) {
            // No draws of this level yet (or a count behind the chart): no bar rather than a negative one.
            ShowOwner(m_gachaExpGauge, false);
        } else {
            // Say the previous total is 100, this level's total 300, the count 150, min 20 and max
            // 220. Progress is 50 of a span of 200, so the width is 0.25 * 200 + 20 = 70.
            SetGaugeWidth(static_cast<float>(progress) / static_cast<float>(span) * (max - min) + min);
        }
        // A reward waiting to be claimed goes before the preview of the next level's reward.
        ShowLevelReward(*group, unclaimedRow ? *unclaimedRow : *next);
        ShowOwner(m_gachaLvRewardInteractionImage, unclaimed != nullptr);
        return;
    }
    // With no next level there is nothing to preview, so the reward area is used only while a
    // reward still waits.
    if (unclaimedRow) {
        ShowLevelReward(*group, *unclaimedRow);
        ShowOwner(m_gachaLvRewardInteractionImage, true);
    } else {
        HideLevelReward();
    }
    // Runs whether or not a reward is waiting, so the bar is full and the text reads Max in both
    // cases.
    SetGaugeWidth(max);
    if (engine::Label* text = m_gachaLvText.GetIfAlive()) LocalLevel(*text, "Max");
}

// ---- Level-reward list -----------------------------------------------------------------------------

void GachaDialog::OnClick_GachaLvRewardBtn() {
    const GachaTypeDataGroup* group = CurrentGroup();
    if (!group) return;
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    // The button has two uses: with a reward waiting a press claims it, otherwise the press opens
    // the list. One press asks for one reward, the first unclaimed one, and the list stays closed.
    if (const PlayerGachaRewardInfo_ServerData* unclaimed =
            gacha->GetPlayerFirstGachaRewardInfo(group->GachaTypeEnum)) {
        gacha->GetLvGachaReward(unclaimed);
        return;
    }
    // A type with one level has no list to show, in line with the gauge group being hidden for it.
    if (group->GachaLvDatas.size() > 1) ShowGachaLvRewardPopupGroup();
}

void GachaDialog::ShowGachaLvRewardPopupGroup() {
    const GachaTypeDataGroup* group = CurrentGroup();
    if (!group) return;
    Show(m_gachaLvRewardPopupGroup, true);
    if (Define::EnableBackBtn) {
        // The callback may run after the dialog is gone, so it holds a Ref and checks it instead
        // of capturing this.
        engine::Ref<GachaDialog> me(this);
        m_lvRewardBackKey.Hold([me] {
            if (GachaDialog* self = me.GetIfAlive()) Show(self->m_gachaLvRewardPopupGroup, false);
        });
    }
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    const std::size_t rows = group->GachaLvDatas.size();
    // Row j of the pool shows entry j of the chart. Missing rows are made on the way, so the first
    // opening for the longest type costs the most.
    for (std::size_t j = 0; j < rows; ++j) {
        if (j >= m_uIGachaLvRewardListElement_List.size()) {
            auto* made = loader && m_uIGachaLvRewardListElement
                             ? loader->InstantiateAs<UIGachaLvRewardListElement>(
                                   m_uIGachaLvRewardListElement, m_uIGachaLvRewardListElementRoot.GetIfAlive())
                             : nullptr;
            // Without a loader or a template no further row can be made, so the loop ends and the
            // rows made earlier stay in use.
            if (!made) break;
            // Starts out hidden, so a row whose chart entry is null below does not appear
            // unfilled.
            made->Owner().SetActive(false);
            made->Init();
            m_uIGachaLvRewardListElement_List.emplace_back(made);
        }
        UIGachaLvRewardListElement* element = m_uIGachaLvRewardListElement_List[j].GetIfAlive();
        const GachaLvData* row = group->GachaLvDatas[j];
        if (!element || !row) continue;
        if (row->RewardItemID == 0) {
            // A level without a reward hides its row, which may still show another type's reward.
            element->Owner().SetActive(false);
            continue;
        }
        const RewardLook look = LookOf(group->GachaTypeNameEnum, row->RewardItemID, false);
        // The neighbour in the list is used, not a search by level number, so this count is right
        // only if the levels are listed in ascending order.
        const GachaLvData* before = j > 0 ? group->GachaLvDatas[j - 1] : nullptr;
        element->Owner().SetActive(true);
        // A level is reached when the one before it is used up, so its row gets the previous
        // total. With totals of 100 for level 1 and 300 for level 2, the row of level 2 gets 100
        // and that of level 3 gets 300.
        element->SetGachaLvRewardElement(look.icon, look.colour, look.grade, row->RewardItemCount, row->GachaLv,
                                         before ? before->GachaAccumCount : 0);
        // Moving each row to the end in loop order makes the order on screen follow the chart.
        ToLastSibling(element->Owner());
        // Level 1 is where a player starts, so it is not listed as something to reach. The row is
        // filled all the same, which keeps pool and chart index equal.
        if (row->GachaLv <= 1) element->Owner().SetActive(false);
    }
    // Rows left over from a type with more levels would otherwise stay visible below this one's.
    for (std::size_t j = rows; j < m_uIGachaLvRewardListElement_List.size(); ++j)
        ShowOwner(m_uIGachaLvRewardListElement_List[j], false);
}

void GachaDialog::CloseGachaLvRewardPopupGroup() {
    Show(m_gachaLvRewardPopupGroup, false);
    // Gives the key back on the normal way of closing, so that a later back press is not spent on
    // a list that is already hidden.
    m_lvRewardBackKey.Release();
}

// ---- Drop-rate list --------------------------------------------------------------------------------

void GachaDialog::OnClick_ShowGachaRewardPopup() {
    Show(m_gachaRewardPopupListGroup, true);
    if (Define::EnableBackBtn) {
        engine::Ref<GachaDialog> me(this);
        m_rateBackKey.Hold([me] {
            if (GachaDialog* self = me.GetIfAlive()) Show(self->m_gachaRewardPopupListGroup, false);
        });
    }
    if (engine::Image* icon = m_gachaRewardPopupCurrentGachaIcon.GetIfAlive())
        if (auto found = m_gachaBigBtnResource_Dic.find(m_currentGachaTypeName);
            found != m_gachaBigBtnResource_Dic.end())
            icon->SetSprite(found->second.BtnSprite);
    // The level display is shown for equipment only; skill and ally draws hide it.
    Show(m_gachaRewardPopupCurrentGachaLevelGroup, IsEquipType(m_currentGachaTypeName));
    const GachaTypeDataGroup* group = CurrentGroup();
    const PlayerGachaInfo_ServerData* info =
        group && GachaDataManager::isAlive() ? GachaDataManager::Instance()->GetPlayerGachaInfo(group->GachaTypeEnum)
                                             : nullptr;
    // No group, no manager and no player data all lead to level 1.
    m_currentViewLv = info ? info->gacha_level : 1;
    SetGachaRewardPopupArrow();
    ShowGaChaDataList();
}

void GachaDialog::CloseGachaRewardPopupGroup() {
    Show(m_gachaRewardPopupListGroup, false);
    m_rateBackKey.Release();
}

void GachaDialog::OnClick_ShowGachaRewardPopup_PrevLv() {
    // Guards the step against integer overflow only. Whether the level exists is the concern of
    // the arrows, refreshed right after.
    if (m_currentViewLv > -2147483647) --m_currentViewLv;
    SetGachaRewardPopupArrow();
    ShowGaChaDataList();
}

void GachaDialog::OnClick_ShowGachaRewardPopup_NextLv() {
    if (m_currentViewLv < 2147483647) ++m_currentViewLv;
    SetGachaRewardPopupArrow();
    ShowGaChaDataList();
}

void GachaDialog::SetGachaRewardPopupArrow() {
    const GachaTypeDataGroup* group = CurrentGroup();
    // Takes a 64-bit level so that the callers can add or subtract one from any int. Without a
    // group it answers no, and both arrows go grey.
    auto has = [group](long long lv) {
        if (group)
            for (const GachaLvData* row : group->GachaLvDatas)
                if (row && row->GachaLv == lv) return true;
        return false;
    };
    // Sets the press state and the tint together, so an arrow that does nothing also looks that
    // way.
    auto dress = [](const engine::Ref<engine::Button>& button, bool on) {
        engine::Button* live = button.GetIfAlive();
        if (!live) return;
        live->SetInteractable(on);
        if (engine::Image* image = live->targetImage.GetIfAlive()) image->SetColour(on ? kWhite : kGrey);
    };
    // With levels 1 to 5 in the chart and level 1 on view, 0 is not found and the previous arrow
    // is grey, while 2 is found and the next arrow is white.
    dress(m_gachaRewardPopupPrevGachaLevel_Btn, has(static_cast<long long>(m_currentViewLv) - 1));
    dress(m_gachaRewardPopupNextGachaLevel_Btn, has(static_cast<long long>(m_currentViewLv) + 1));
}

void GachaDialog::ShowGaChaDataList() {
    const GachaTypeName type = m_currentGachaTypeName;
    if (engine::GridLayout* grid = m_uIGachaRewardPopupLayoutGroup.GetIfAlive()) {
        const bool skill = type == GachaTypeName::Skill;
        const bool ally = type == GachaTypeName::Ally;
        // One grid serves all types, so the values are written on each fill; those of the last
        // type shown would stay otherwise.
        grid->constraintCount = skill ? m_skillConstraintCount : ally ? m_allyConstraintCount : m_equipConstraintCount;
        grid->spacing.x = skill ? m_skillXSpacing : ally ? m_allyXSpacing : m_equipXSpacing;
        // The two values are written straight into members, so the grid has to be told that its
        // layout is out of date.
        grid->MarkDirty();
    }
    if (engine::Label* level = m_gachaRewardPopupCurrentGachaLevel.GetIfAlive())
        LocalLevel(*level, std::to_string(m_currentViewLv));

    // The three charts have different row types, so the matching rows are first reduced to the two
    // values that the list needs.
    struct Kept {
        int id;
        int rate;
    };
    std::vector<Kept> kept;
    // Works for any of the three row types, with idOf naming the id field. A row has to match both
    // level and type, since the equipment chart covers several gacha types.
    auto keep = [&](const auto& rows, auto idOf) {
        for (const auto& row : rows)
            if (row.GachaLv == m_currentViewLv && row.GachaTypeNameEnum == type)
                kept.push_back({idOf(row), row.AcquiredRate});
    };
    // Without the manager nothing is kept, and the end of the method then hides all rows.
    if (GachaDataManager::isAlive()) {
        engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
        if (type == GachaTypeName::Skill)
            keep(gacha->GetGachaSkillDatas(), [](const GachaSkillData& row) { return row.SkillID; });
        else if (type == GachaTypeName::Ally)
            keep(gacha->GetGachaAllyDatas(), [](const GachaAllyData& row) { return row.AllyID; });
        else
            keep(gacha->GetGachaEquipDatas(), [](const GachaEquipData& row) { return row.EquipID; });
    }
    // Added up before any row is shown, because each percentage needs the total, and in 64 bits so
    // that many large rates cannot overflow it.
    long long sum = 0;
    for (const Kept& row : kept) sum += row.rate;

    engine::TemplateLoader* loader = engine::TemplateLoader::Of(App());
    std::size_t i = 0;
    for (const Kept& row : kept) {
        if (i >= m_uIGachaRewardListElement_List.size()) {
            auto* made = loader && m_uIGachaRewardListElement
                             ? loader->InstantiateAs<UIGachaRewardListElement>(
                                   m_uIGachaRewardListElement, m_uIGachaRewardPopupListRoot.GetIfAlive())
                             : nullptr;
            // The rows filled so far stay, and their percentages are still right because the total
            // covers all kept rows.
            if (!made) break;
            m_uIGachaRewardListElement_List.emplace_back(made);
        }
        UIGachaRewardListElement* element = m_uIGachaRewardListElement_List[i++].GetIfAlive();
        if (!element) continue;
        // True asks for the piece's own picture here, while the cards and level rewards try the
        // item picture first.
        const RewardLook look = LookOf(type, row.id, true);
        // Rates are shares of their total and need not add up to 100 or any other number. Rates of
        // 700, 250 and 50 give 70, 25 and 5 percent. If they are all zero, 0 is shown and the
        // division is skipped.
        const float percent = sum > 0 ? static_cast<float>(row.rate) / static_cast<float>(sum) * 100.0f : 0.0f;
        element->SetGachaRewardListElement(look.icon, look.colour, look.grade, percent);
        element->Owner().SetActive(true);
    }
    // Begins at the first pool row not used this time, so a shorter list does not keep entries of
    // a longer one.
    for (std::size_t k = i; k < m_uIGachaRewardListElement_List.size(); ++k)
        ShowOwner(m_uIGachaRewardListElement_List[k], false);
}

}  // namespace Varnholt
