// The skill screen's rarity-up tab: choosing a rarity, picking copies of that rarity by hand or all at
// once, the preview of how many new skills they give, the request, and the results appearing one by one.
// Every N copies (N from the game rules) give one skill of the next rarity.

#include "app/define.h"
#include "base/enum_names.h"
#include "base/format_pattern.h"
#include "base/log.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"
#include "ui/growth/cards/card_parts.h"
#include "ui/growth/cards/ui_skill_element.h"
#include "ui/growth/decks/deck_panel.h"
#include "ui/growth/skill/skill_dialog.h"
#include "ui/growth/skill/ui_skill_rarity_select_btn.h"
#include "ui/growth/skill/ui_skill_rarity_up_element.h"

namespace Varnholt {

// Used as a divisor throughout the tab, so the floor of 1 also rules out a division by zero.
int SkillDialog::PromoCount() {
    // A rule of 0 or less would make every selection a multiple; one copy a skill is the least it can be.
    return Define::Skill_Promo_CostSameSkill_Count > 0 ? Define::Skill_Promo_CostSameSkill_Count : 1;
}

// Gives 0 for a skill that is not selected, which SetFitPromoIngredientCount relies on to pass
// over such skills.
int SkillDialog::IngredientCount(const SkillData* skill) const {
    auto found = m_skillIngredient_Count.find(skill);
    return found == m_skillIngredient_Count.end() ? 0 : found->second;
}

// Appends to the button list without clearing it, so a second call would double the buttons. If
// the loader, the root or the template is missing, the tab simply gets no rarity buttons.
void SkillDialog::BuildRarityUp() {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_skillRarityBtnRoot.GetIfAlive();
    if (!templates || !root || !m_uISkillRaritySelectBtn) return;
    engine::Ref<SkillDialog> self(this);
    // Stops at R because U is the highest rarity the preview can name, so copies of U have nothing
    // to turn into.
    for (int value = static_cast<int>(RarityType::C); value <= static_cast<int>(RarityType::R); ++value) {
        auto rarity = static_cast<RarityType>(value);
        auto* button = templates->InstantiateAs<UISkillRaritySelectBtn>(m_uISkillRaritySelectBtn, root);
        if (!button) continue;
        button->Owner().SetName("Rarity" + std::string(base::EnumName(rarity)));
        // The callback holds a Ref and tests it, so a press that arrives after the dialog is gone
        // does nothing.
        button->Init([self](RarityType chosen) {
            if (self) self->OnClick_SkillRaritySelectBtn(chosen);
        });
        button->SetSkillRarityBtn(rarity);
        m_spawnSkillRaritySelectBtn_List.emplace_back(button);
    }
}

void SkillDialog::OnClick_SkillRaritySelectBtn(RarityType rarity) {
    // Pressing the chosen rarity again must not reach the release below, which would throw away
    // the player's selection.
    if (rarity == m_currentSkillRarityType) return;
    m_currentSkillRarityType = rarity;
    SetSkillElement_SelectRarity(rarity);
}

// Filters the cards, gathers the skills and owned copies of the rarity, then empties the
// selection. RarityType::None shows every card but gathers nothing, which leaves auto-select
// disabled.
void SkillDialog::SetSkillElement_SelectRarity(RarityType rarity) {
    for (const engine::Ref<UISkillRaritySelectBtn>& button : m_spawnSkillRaritySelectBtn_List)
        if (UISkillRaritySelectBtn* found = button.GetIfAlive()) found->SetEnable(found->MySkillRarityType() == rarity);
    m_currentRaritySkillData.clear();
    m_alreadySkillIngredient_Count = 0;
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    for (const auto& [skill, card] : m_spawnSkillElement_Dic) {
        UISkillElement* found = card.GetIfAlive();
        bool shown = rarity == RarityType::None || (skill && skill->SkillRarityEnum == rarity);
        if (shown && rarity != RarityType::None) {
            m_currentRaritySkillData.push_back(skill);
            // A skill without a player record still goes into the list but adds no copies.
            if (const PlayerSkillInfo* record = skills->GetPlayerSkillInfo(skill))
                m_alreadySkillIngredient_Count += record->Count;
        }
        if (found) found->Owner().SetActive(shown);
    }
    if (engine::Label* grade = m_skillRarityUp_Preview_GradeText.GetIfAlive()) {
        // Worked out as a number because the step after the last rarity has no name of its own;
        // anything past U is shown as U.
        const int next = static_cast<int>(rarity) + 1;
        grade->SetText(next <= static_cast<int>(RarityType::U) ? base::EnumName(static_cast<RarityType>(next))
                                                               : std::string_view("U"));
    }
    // Copies of different skills may share a batch, so the sum decides. With a batch of 5, owning
    // 3 of one skill and 2 of another is enough.
    const bool enough = m_alreadySkillIngredient_Count >= PromoCount();
    DeckPanel::Paint(m_autoIngredientSelectBtn, enough,
                     enough ? m_autoIngredientSelectBtn_Enable : m_autoIngredientSelectBtn_Disable,
                     m_autoIngredientSelectText,
                     enough ? m_autoIngredientSelectText_Enable : m_autoIngredientSelectText_Disable);
    // The selection belongs to the former rarity and would otherwise be sent under the new one.
    SetReleasePromoIngredient();
}

void SkillDialog::SetReleasePromoIngredient() {
    // Stopped before the lists are emptied; a routine still running would go on adding result
    // entries to a tab that has been released.
    m_resultSkillPromoCoroutine.Stop();
    m_resultSkillPromoCoroutine = {};
    m_skillIngredient_Count.clear();
    // PutBack takes references into this map, so the entries go to the pool first and the map is
    // cleared afterwards.
    for (const auto& [skill, entry] : m_skillIngredients_Element) PutBack(entry);
    m_skillIngredients_Element.clear();
    for (const engine::Ref<UISkillRarityUpElement>& entry : m_skillRarityLvUp_Element) PutBack(entry);
    m_skillRarityLvUp_Element.clear();
    m_skillIngredient_TotalCount = 0;
    m_showingResult = false;
    CardParts::Show(m_skillIngredientStateText, true);
    CardParts::Show(m_skillIngredientCompleteText, false);
    CardParts::Show(m_skillPromoCompleteBtn, false);
    // Comes last because it reads the preview list, now empty, and so paints the promote button as
    // disabled.
    CheckReadyPromo();
}

UISkillRarityUpElement* SkillDialog::TakeEntry(const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* under = parent.GetIfAlive();
    if (!under) return nullptr;
    UISkillRarityUpElement* entry = nullptr;
    // Pooled entries may have been destroyed in the meantime. Dead ones are dropped here until a
    // live one turns up or the pool is empty.
    while (!entry && !m_poolSkillRarityUpElements.empty()) {
        entry = m_poolSkillRarityUpElements.front().GetIfAlive();
        m_poolSkillRarityUpElements.erase(m_poolSkillRarityUpElements.begin());
    }
    if (!entry) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
        if (!templates || !m_uISkillRarityUpElement) return nullptr;
        entry = templates->InstantiateAs<UISkillRarityUpElement>(m_uISkillRarityUpElement, &Owner());
        if (!entry) return nullptr;
        // Bound once at creation; a pooled entry already has its click handler.
        entry->Init();
    }
    entry->Owner().SetParent(under);
    // Moved to the end so that entries appear in the order they were taken, whatever place they
    // had before.
    entry->Owner().SetSiblingIndex(under->ChildCount() - 1);
    return entry;
}

void SkillDialog::PutBack(const engine::Ref<UISkillRarityUpElement>& entry) {
    UISkillRarityUpElement* found = entry.GetIfAlive();
    if (!found) return;
    // Moved out of the layout parent, so that the ChildCount() used in TakeEntry counts only what
    // is in use there.
    found->Owner().SetParent(&Owner());
    found->Owner().SetActive(false);
    m_poolSkillRarityUpElements.push_back(entry);
}

void SkillDialog::AddPromoIngredient(const SkillData* skill, const PlayerSkillInfo*) {
    // The record is read afresh: the card's may be older than the last rarity-up.
    const PlayerSkillInfo* record = SkillDataManager::Instance()->GetPlayerSkillInfo(skill);
    if (!skill || !record || record->Count <= 0) return;
    // A result still on show is released first: the new selection starts from nothing, and the result
    // cards are not taken for its preview.
    if (m_showingResult) SetReleasePromoIngredient();
    // First copy of this skill. The count starts at 0 and is raised below; the owned count is at
    // least 1 here, so no entry with 0 is left behind.
    if (!m_skillIngredient_Count.contains(skill)) {
        m_skillIngredient_Count.insert(skill, 0);
        if (!m_skillIngredients_Element.contains(skill))
            if (UISkillRarityUpElement* entry = TakeEntry(m_skillIngredientRoot)) {
                engine::Ref<SkillDialog> self(this);
                // Set on every use, since the entry may come from the pool with no callback after
                // serving as a preview or result.
                entry->SetCallBack([self](const SkillData* tapped) {
                    if (self) self->RemovePromoIngredient(tapped);
                });
                entry->SetElement(skill);
                entry->SetNewSkill(false);
                entry->Owner().SetActive(true);
                m_skillIngredients_Element.insert(skill, engine::Ref<UISkillRarityUpElement>(entry));
            }
    }
    int& count = m_skillIngredient_Count[skill];
    // The limit is the number owned. Returning before any counter moves keeps the total equal to
    // the sum of the counts.
    if (count >= record->Count) return;
    ++count;
    if (auto entry = m_skillIngredients_Element.find(skill); entry != m_skillIngredients_Element.end())
        if (UISkillRarityUpElement* found = entry->second.GetIfAlive()) found->SetAmount(count);
    ++m_skillIngredient_TotalCount;
    // The preview changes only when a batch fills up. With a batch of 5, the 5th copy brings it up
    // as x 1, copies 6 to 9 leave it alone, and the 10th makes it x 2.
    if (m_skillIngredient_TotalCount % PromoCount() == 0) {
        if (m_skillRarityLvUp_Element.empty())
            if (UISkillRarityUpElement* preview = TakeEntry(m_skillRarityUp_PreviewRoot)) {
                // A reused entry may still carry the removal callback of an ingredient, and a tap
                // on the preview must not remove anything.
                preview->SetCallBack(nullptr);
                preview->SetNewSkill(false);
                preview->SetQuestionMode();
                preview->Owner().SetActive(true);
                m_skillRarityLvUp_Element.emplace_back(preview);
            }
        if (!m_skillRarityLvUp_Element.empty())
            if (UISkillRarityUpElement* preview = m_skillRarityLvUp_Element.front().GetIfAlive())
                preview->SetAmount(m_skillIngredient_TotalCount / PromoCount());
    }
    CardParts::Show(m_skillIngredientStateText, false);
    CardParts::Show(m_skillIngredientCompleteText, false);
    CheckReadyPromo();
}

// Reverses one AddPromoIngredient. When it runs from a tap, the tapped entry may be the one put
// back here; PutBack only hides and moves it, leaving the running callback in place.
void SkillDialog::RemovePromoIngredient(const SkillData* skill) {
    auto counted = m_skillIngredient_Count.find(skill);
    if (counted == m_skillIngredient_Count.end()) return;
    --m_skillIngredient_TotalCount;
    // Taken after the total went down. With a batch of 5, going from 10 to 9 gives 1 and the
    // preview reads x 1; going from 5 to 4 gives 0 and the preview goes back to the pool.
    const int batches = m_skillIngredient_TotalCount / PromoCount();
    if (!m_skillRarityLvUp_Element.empty()) {
        if (batches > 0) {
            if (UISkillRarityUpElement* preview = m_skillRarityLvUp_Element.front().GetIfAlive())
                preview->SetAmount(batches);
        } else {
            PutBack(m_skillRarityLvUp_Element.front());
            m_skillRarityLvUp_Element.erase(m_skillRarityLvUp_Element.begin());
        }
    }
    const int left = --counted->second;
    auto entry = m_skillIngredients_Element.find(skill);
    if (left <= 0) {
        if (entry != m_skillIngredients_Element.end()) {
            // Pooled before the erase, because entry->second lives inside the map.
            PutBack(entry->second);
            m_skillIngredients_Element.erase(skill);
        }
        m_skillIngredient_Count.erase(skill);
    } else if (entry != m_skillIngredients_Element.end()) {
        if (UISkillRarityUpElement* found = entry->second.GetIfAlive()) found->SetAmount(left);
    }
    if (m_skillIngredient_TotalCount <= 0) {
        CardParts::Show(m_skillIngredientStateText, true);
        CardParts::Show(m_skillIngredientCompleteText, false);
    }
    CheckReadyPromo();
}

void SkillDialog::CheckReadyPromo() {
    // A preview exists exactly when at least one batch is full, so surplus copies do not disable
    // the button; OnClick_SkillPromoBtn answers those with a notice.
    const bool ready = !m_skillRarityLvUp_Element.empty();
    DeckPanel::Paint(m_skillPromoBtn, ready, ready ? m_skillPromoBtn_Enable : m_skillPromoBtn_Disable, m_skillPromoText,
                     ready ? m_skillPromoText_Enable : m_skillPromoText_Disable);
}

void SkillDialog::OnClick_AutoIngredientSelectBtn() {
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    for (const SkillData* skill : m_currentRaritySkillData)
        if (const PlayerSkillInfo* record = skills->GetPlayerSkillInfo(skill))
            for (int copy = 0; copy < record->Count; ++copy) AddPromoIngredient(skill, record);
    SetFitPromoIngredientCount();
}

void SkillDialog::SetFitPromoIngredientCount() {
    int extra = m_skillIngredient_TotalCount % PromoCount();
    if (extra == 0 || m_currentRaritySkillData.empty()) return;
    // Less than one batch in total, such as 4 copies with a batch of 5: nothing could be promoted,
    // so everything is released.
    if (m_skillIngredient_TotalCount / PromoCount() == 0) {
        SetReleasePromoIngredient();
        return;
    }
    engine::Ref<SkillDataManager> skills = SkillDataManager::Instance();
    // Gives the surplus back from the last skill forward. With a batch of 5 and 13 selected, extra
    // is 3; if the last skill has 2 selected it gives both, the one before gives 1, and 10 remain.
    for (auto skill = m_currentRaritySkillData.rbegin(); skill != m_currentRaritySkillData.rend() && extra > 0;
         ++skill) {
        const PlayerSkillInfo* record = skills->GetPlayerSkillInfo(*skill);
        if (!record) continue;
        // Only the copies that are really selected can be given back.
        const int take = std::min({record->Count, extra, IngredientCount(*skill)});
        for (int copy = 0; copy < take; ++copy) RemovePromoIngredient(*skill);
        extra -= take;
    }
}

void SkillDialog::OnClick_SkillPromoBtn() {
    const int extra = m_skillIngredient_TotalCount % PromoCount();
    if (extra != 0) {
        // The two numbers are the copies still needed and the copies too many. With a batch of 5
        // and 7 selected, they are 3 and 2.
        GlobalContent::ShowGlobalNotice(
            base::FormatPattern(CardParts::Local("Skill_Message_Cannot_RarityUp5Over"), PromoCount() - extra, extra));
        return;
    }
    std::vector<const SkillData*> ingredients;
    // The request lists every copy separately: 3 of A and 2 of B become A, A, A, B, B. The
    // selection itself is left alone until the result arrives.
    for (const auto& [skill, count] : m_skillIngredient_Count)
        for (int copy = 0; copy < count; ++copy) ingredients.push_back(skill);
    if (SkillDataManager::isAlive())
        SkillDataManager::Instance()->SetSkillCombine(ingredients, m_currentSkillRarityType);
}

void SkillDialog::ResultSkillPromo(const Event::ResultSkillPromoMsg& msg) {
    // A second result may arrive while the first is still appearing; two routines would write to
    // the same entries.
    m_resultSkillPromoCoroutine.Stop();
    m_showingResult = true;
    CardParts::Show(m_skillPromoCompleteBtn, true);
    m_skillIngredient_Count.clear();
    for (const auto& [skill, entry] : m_skillIngredients_Element) PutBack(entry);
    m_skillIngredients_Element.clear();
    // Hidden but kept in the list, so the routine can take them over by index and show them again
    // one at a time.
    for (const engine::Ref<UISkillRarityUpElement>& entry : m_skillRarityLvUp_Element)
        if (UISkillRarityUpElement* found = entry.GetIfAlive()) found->Owner().SetActive(false);
    m_resultSkillPromoCoroutine = StartRoutine(ResultSkillPromoDirection(msg.CombineResultSkillDic));
}

// Shows one entry per resulting skill, with its number of copies. The wait times are read at each
// step, and SetReleasePromoIngredient can stop the routine at either wait.
engine::Routine SkillDialog::ResultSkillPromoDirection(base::OrderedMap<const SkillData*, int> result) {
    engine::Label* hint = m_skillIngredientStateText.GetIfAlive();
    engine::Label* complete = m_skillIngredientCompleteText.GetIfAlive();
    if (hint && complete) {
        // The completion text takes the hint's place.
        complete->Owner().GetTransform().SetLocalPosition(hint->Owner().GetTransform().LocalPosition());
        hint->Owner().SetActive(false);
        complete->Owner().SetActive(true);
    }
    std::size_t i = 0;
    for (const auto& [skill, copies] : result) {
        // Index 0 is normally the preview used while picking. With three results, the first reuses
        // it and the other two come from TakeEntry.
        UISkillRarityUpElement* entry =
            i < m_skillRarityLvUp_Element.size() ? m_skillRarityLvUp_Element[i].GetIfAlive() : nullptr;
        if (!entry) {
            entry = TakeEntry(m_skillRarityUp_PreviewRoot);
            if (!entry) break;
            entry->SetNewSkill(false);
            entry->SetQuestionMode();
            // A slot whose entry was destroyed is refilled in place, so that index i keeps
            // matching the i-th result.
            if (i < m_skillRarityLvUp_Element.size())
                m_skillRarityLvUp_Element[i] = engine::Ref<UISkillRarityUpElement>(entry);
            else
                m_skillRarityLvUp_Element.emplace_back(entry);
        }
        entry->Owner().SetActive(true);
        entry->SetCallBack(nullptr);
        entry->SetElement(skill);
        entry->SetAmount(copies);
        // Switched off first, because a reused entry may still show the effect; it comes on only
        // after the short wait.
        entry->SetNewSkill(false);
        co_await engine::Seconds(m_resultSkillPromo_ShowBG);
        entry->SetNewSkill(true);
        co_await engine::Seconds(m_resultSkillPromo_NextSkillTurm);
        ++i;
    }
    m_resultSkillPromoCoroutine = {};
}

// Uses the same release as a rarity change, so the result entries return to the pool and the hint
// is shown again.
void SkillDialog::OnClick_SkillPromoCompleteBtn() { SetReleasePromoIngredient(); }

}  // namespace Varnholt
