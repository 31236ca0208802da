// One mail row of the mailbox.

#include "ui/content/mail/ui_mail_element.h"

#include <boost/describe/enum_to_string.hpp>

#include "app/util/number_text.h"
#include "base/format_pattern.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_rows.h"
#include "data/charts/item_rows.h"
#include "data/charts/live_rows.h"
#include "data/charts/skill_rows.h"
#include "data/local_string_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "live/local_time_text.h"
#include "live/mail/mail_manager.h"
#include "live/shop/shop_manager.h"
#include "player/ally/ally_data_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/item_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt {

// Fills one pooled row from a mail record and sends that record back when its receive button is
// clicked. SetMailElement writes the expiry and the box picture, then picks the texts and rewards
// by the mail's kind. Each reward setter asks IconSlot for a place in the icon pool, which grows
// on demand, and the places left over from an earlier mail are hidden at the end. Init has to run
// once before the button does anything.
VARNHOLT_COMPONENT(UIMailElement);

namespace {

// An id of 0 means no item and is not looked up. Null also comes back without an item manager, and
// the callers then use no icon slot.
const ItemData* Item(int id) {
    if (id == 0) return nullptr;
    engine::Ref<ItemManager> items = ItemManager::Instance();
    return items ? items->GetItemData(id) : nullptr;
}

}  // namespace

void UIMailElement::Init() {
    // A second handler on the button would send the receive request twice for one click.
    if (m_bound) return;
    m_bound = true;
    if (engine::Button* button = m_recvMailBtn.GetIfAlive())
        button->onClick.Add(this, &UIMailElement::OnClick_RecvMail);
}

void UIMailElement::OnClick_RecvMail() {
    // Sends the record stored by the last SetMailElement, so a reused row receives the mail it
    // shows now.
    if (MailManager::isAlive()) MailManager::Instance()->RecvMail(m_myMailData);
}

std::size_t UIMailElement::ShownIcons() const {
    std::size_t shown = 0;
    for (const engine::Ref<UIFarmChapterListPopupRewardIcon>& icon : m_mailItemPool)
        if (const UIFarmChapterListPopupRewardIcon* live = icon.GetIfAlive()) shown += live->Owner().ActiveSelf();
    return shown;
}

void UIMailElement::HideIconsFrom(std::size_t first) {
    // A start at or past the pool's size hides nothing; a start of 0 hides the whole pool.
    for (std::size_t i = first; i < m_mailItemPool.size(); ++i)
        if (UIFarmChapterListPopupRewardIcon* icon = m_mailItemPool[i].GetIfAlive()) icon->Owner().SetActive(false);
}

void UIMailElement::SetTexts(const std::string& title, const std::string& body) {
    // Keys of the string table; a text that is no key shows as it stands, never as markup.
    engine::Ref<LocalStringManager> strings = LocalStringManager::Instance();
    // Each pair holds a label and a pointer to the caller's string, so both texts take the same
    // path and a label missing from the layout skips only its own.
    for (auto [label, key] : {std::pair{m_mailTitle.GetIfAlive(), &title}, std::pair{m_mailBody.GetIfAlive(), &body}}) {
        if (!label) continue;
        label->SetLiteral(true);
        if (strings)
            strings->SetLocalizeText(*label, *key);
        else
            label->SetText(*key);
    }
}

// The row may still show another mail, so every kind must set both texts and leave used at the
// number of slots it filled.
void UIMailElement::SetMailElement(const MailBoxInfo_ServerData& mail) {
    // Kept by value: the click comes later, when the box this reference points into may have
    // changed.
    m_myMailData = mail;
    m_mailExpired_Timestamp = mail.expired_timestamp;
    // A timestamp of 0 or less means the mail doesn't expire: the text is emptied and the group
    // around it hidden.
    if (engine::Label* expiry = m_mailDeleteTime.GetIfAlive())
        expiry->SetText(m_mailExpired_Timestamp > 0 ? LocalTimeText(m_mailExpired_Timestamp) : std::string());
    if (engine::GameObject* group = m_mailDeleteTimeGroup.GetIfAlive()) group->SetActive(m_mailExpired_Timestamp > 0);
    if (engine::Image* kind = m_mailKindImage.GetIfAlive())
        kind->SetSprite(MailManager::IsShopMail(mail.mailbox_type) ? m_shopMailSprite : m_normalMailSprite);

    // The next free icon slot, and at the end the count of slots taken. It moves on only when a
    // reward's chart row is found, so a missing one leaves no gap.
    int used = 0;
    switch (mail.mailbox_type) {
        case 1:
        case 5: {
            engine::Ref<ShopManager> shop = ShopManager::Instance();
            const ShopData* row = shop ? shop->GetShopData(mail.shop_product_id) : nullptr;
            if (!row) {
                // A product the chart lost: say nothing wrong rather than keep the last mail's contents.
                SetTexts(mail.title, mail.content);
                // Used is still 0 here, so the call after the switch hides all icons of the
                // previous mail.
                break;
            }
            SetTexts(row->ProductName, "");
            // Kind 1 shows the rewards the product's chart row lists, followed by its bonus
            // rewards; kind 5 takes one item and its count from the mail itself.
            if (mail.mailbox_type == 1) {
                // Pairs ids with counts up to the shorter list. Ids {10, 0, 12} with counts {5, 1,
                // 2} put item 10 in slot 0 and item 12 in slot 1, if the chart has both, and leave
                // used at 2.
                auto place = [&](const std::vector<int>& ids, const std::vector<int>& counts) {
                    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i)
                        if (const ItemData* item = Item(ids[i])) SetPackageRewardIcon(item, counts[i], used++);
                };
                place(row->RewardIDsList, row->RewardCountsList);
                place(row->BounusRewardIDsList, row->BounusItemCountsList);
            } else if (const ItemData* item = Item(mail.reward_group_id)) {
                SetPackageRewardIcon(item, mail.reward_count, used++);
            }
            break;
        }
        // In kinds 2, 3 and 4 reward_group_id is an item, a skill and an ally id in turn, so the
        // kind decides which manager looks it up.
        case 2:
            SetTexts(mail.title, mail.content);
            if (const ItemData* item = Item(mail.reward_group_id))
                SetPackageRewardIcon(item, mail.reward_count, used++);
            break;
        case 3:
            SetTexts(mail.title, mail.content);
            if (engine::Ref<SkillDataManager> skills = SkillDataManager::Instance())
                if (const SkillData* skill = skills->GetSkillData(mail.reward_group_id))
                    SetSkillRewardIcon(skill, mail.reward_count, used++);
            break;
        case 4:
            SetTexts(mail.title, mail.content);
            if (engine::Ref<AllyDataManager> allies = AllyDataManager::Instance())
                if (const AllyData* ally = allies->GetAllyData(mail.reward_group_id))
                    SetAllyRewardIcon(ally, mail.reward_count, used++);
            break;
        default:
            // A kind this game does not know: its title and text, and no reward it can't name.
            SetTexts(mail.title, mail.content);
            break;
    }
    // With 2 slots used and 5 icons pooled, icons 2 to 4 are hidden.
    HideIconsFrom(static_cast<std::size_t>(used));
}

// Returns the icon at that place, switched on, or null when there is none to show; the reward
// setters then do nothing. A pooled icon that is gone keeps its place in the list, so the indices
// of the others don't shift.
UIFarmChapterListPopupRewardIcon* UIMailElement::IconSlot(int selectidx) {
    if (selectidx < 0) return nullptr;
    const auto index = static_cast<std::size_t>(selectidx);
    if (index < m_mailItemPool.size()) {
        if (UIFarmChapterListPopupRewardIcon* icon = m_mailItemPool[index].GetIfAlive()) {
            icon->Owner().SetActive(true);
            return icon;
        }
        return nullptr;
    }
    engine::UIRect* root = m_mailItemRoot.GetIfAlive();
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    if (!root || !templates || !m_mailItem) return nullptr;
    // Makes all icons up to the wanted place: index 2 with one icon pooled creates Reward_2 and
    // Reward_3. They start hidden, so those made only to reach the index don't show. If one can't
    // be made, the earlier ones stay pooled for the next call.
    while (m_mailItemPool.size() <= index) {
        auto* icon = templates->InstantiateAs<UIFarmChapterListPopupRewardIcon>(m_mailItem, &root->Owner());
        if (!icon) return nullptr;
        icon->Owner().SetName(base::FormatPattern("Reward_{0}", m_mailItemPool.size() + 1));
        icon->Owner().SetActive(false);
        m_mailItemPool.emplace_back(icon);
    }
    UIFarmChapterListPopupRewardIcon* icon = m_mailItemPool[index].GetIfAlive();
    if (icon) icon->Owner().SetActive(true);
    return icon;
}

void UIMailElement::SetPackageRewardIcon(const ItemData* item, double amount, int selectidx) {
    if (!item) return;
    UIFarmChapterListPopupRewardIcon* icon = IconSlot(selectidx);
    if (!icon) return;
    engine::Ref<ItemManager> items = ItemManager::Instance();
    const engine::Sprite* sprite =
        items ? ChartAtlasSpriteSource::EngineSprite(items->GetItemSprite(item->ItemID)) : nullptr;
    // SetIcon is called even without a sprite, so an empty one replaces the picture of the mail
    // shown before.
    icon->SetIcon(sprite ? *sprite : engine::Sprite{},
                  Util::GetIconAmountText(static_cast<int>(item->ItemSortTypeName), amount));
    // Only items linked to the equipment chart have a rarity to show; for them LinkID is the id of
    // the equipment row.
    if (item->LinkChart != LinkChart::Equip) return;
    engine::Ref<EquipDataManager> equips = EquipDataManager::Instance();
    if (const EquipData* equip = equips ? equips->GetEquipmentData(item->LinkID) : nullptr)
        icon->SetRarityIcon(GlobalContent::GetGradeColor(equip->EquipRarityEnum), equip->EquipGradeString);
}

void UIMailElement::SetSkillRewardIcon(const SkillData* skill, int amount, int selectidx) {
    if (!skill) return;
    UIFarmChapterListPopupRewardIcon* icon = IconSlot(selectidx);
    if (!icon) return;
    const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(skill->SkillSprite);
    // Skill and ally amounts are written as plain numbers, while an item's text also depends on
    // its sort type.
    icon->SetIcon(sprite ? *sprite : engine::Sprite{}, base::FormatPattern("{0}", amount));
    // The rarity text is the enumerator's own name, so renaming a value of that enum changes what
    // the player reads.
    icon->SetRarityIcon(GlobalContent::GetGradeColor(skill->SkillRarityEnum),
                        boost::describe::enum_to_string(skill->SkillRarityEnum, ""));
}

void UIMailElement::SetAllyRewardIcon(const AllyData* ally, int amount, int selectidx) {
    if (!ally) return;
    UIFarmChapterListPopupRewardIcon* icon = IconSlot(selectidx);
    if (!icon) return;
    const engine::Sprite* sprite = ChartAtlasSpriteSource::EngineSprite(ally->AllyIconSprite);
    icon->SetIcon(sprite ? *sprite : engine::Sprite{}, base::FormatPattern("{0}", amount));
}

}  // namespace Varnholt
