// Skills: opening, filling and emptying the knight's skill deck slots, enhancing a skill with copies and
// stones, and combining copies of one rarity into random skills of the next.

#include <fmt/format.h>

#include <cstdint>
#include <map>

#include "data/charts/chart_tables.h"
#include "data/charts/skill_enhance_local_chart.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "net/records/endpoint_paths.h"
#include "net/records/growth_records.h"
#include "server/areas/areas.h"
#include "server/core/server_error.h"
#include "server/core/typed_route.h"
#include "server/rules/deck_slots.h"
#include "server/rules/knight_growth.h"
#include "server/rules/need_chart.h"
#include "server/rules/owned_entries.h"
#include "server/rules/quest_rules.h"
#include "server/storage/player_store.h"

namespace server {

namespace {

using namespace Varnholt;

/// The most copies one combine takes; a longer list is refused rather than walked.
constexpr std::size_t kMaxCombineCopies = 100'000;

// Looks up a skill or refuses the request, so callers can use the row without a null check.
const SkillData& SkillRow(RequestContext& context, int skillId) {
    const SkillData* row = Need<SkillLocalChart>(context, "skill").GetSkillData(skillId);
    if (!row) throw Refusal(ErrorCode::BadValue, fmt::format("there is no skill {}", skillId));
    return *row;
}

// Reduces a slot's chart row to its price in the form the shared deck code expects. An unknown id
// gives an empty result instead of a refusal, which leaves the decision to the caller.
std::optional<SlotPrice> SkillSlotRow(RequestContext& context, int id) {
    const SkillSlotLocalData* row = Need<SkillSlotLocalChart>(context, "skill slot").GetSkillSlotLocalData_SlotID(id);
    if (!row) return std::nullopt;
    return SlotPrice{row->CostItemSortTypeEnum, row->CostItemCount};
}

// Describes the skill deck to the shared slot helpers: its names, the knight field that holds the
// open slot and the price lookup. Opening, checking and unsetting all use this one description, so
// they can't disagree about the deck.
const DeckSlotKind kSkillDeck{
    "skill",      "skill_slots", "skill_deck_id", "skill_slot_id", &KnightInfo_ServerData::open_skill_slot_id,
    &SkillSlotRow};

// The shared helper does the opening; this handler supplies the skill deck's description and
// passes on the updated knight and the currency entries.
KnightSkillSlotOpenResponse OpenSlot(const KnightSkillSlotOpenRequest& request, RequestContext& context) {
    KnightSkillSlotOpenResponse reply;
    reply.knight = OpenDeckSlot(context, kSkillDeck, request.player_uid, request.char_uid, request.skill_slot_id,
                                reply.currency_list);
    return reply;
}

/// Puts an owned skill in a slot; it may still sit in another slot, whose unset follows.
KnightSkillSlotSetResponse SetSlot(const KnightSkillSlotSetRequest& request, RequestContext& context) {
    // The knight is loaded first because the slot check needs it.
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    CheckDeckSlot(context, kSkillDeck, knight, request.skill_deck_id, request.skill_slot_id);
    // Called only for its refusal of an unknown skill id; the row itself is not used.
    SkillRow(context, request.skill_id);
    // Owning the skill is enough to place it; the number of copies is not looked at.
    if (!OwnedSkill(context, request.player_uid, request.skill_id))
        throw Refusal(ErrorCode::BadValue, fmt::format("skill {} is not owned", request.skill_id));
    SkillSlotInfo_ServerData slot{request.player_uid, request.skill_deck_id, request.skill_slot_id, request.skill_id};
    PlayerStore::Tables().skillSlots.Put(context.db, request.char_uid, slot);
    KnightSkillSlotSetResponse reply;
    // The reply repeats the entry just stored and not the whole deck, so the client updates that
    // one slot.
    reply.knight_skill_list.push_back(slot);
    return reply;
}

// Empties a slot after the same knight and slot checks that setting one goes through.
KnightSkillSlotUnSetResponse UnsetSlot(const KnightSkillSlotUnSetRequest& request, RequestContext& context) {
    KnightInfo_ServerData knight = OwnKnight(context, request.char_uid);
    CheckDeckSlot(context, kSkillDeck, knight, request.skill_deck_id, request.skill_slot_id);
    UnsetDeckSlot(context, kSkillDeck, request.char_uid, request.skill_deck_id, request.skill_slot_id);
    // The slot as it now stands: empty, which a repeat finds too.
    KnightSkillSlotUnSetResponse reply;
    // A skill id of 0 marks the slot as empty in the reply.
    reply.knight_skill_list.push_back({request.player_uid, request.skill_deck_id, request.skill_slot_id, 0});
    return reply;
}

/// One level for the enhance row of the skill's rarity and level: its copies of the skill and its stones.
SkillEnhanceResponse Enhance(const SkillEnhanceRequest& request, RequestContext& context) {
    const SkillData& row = SkillRow(context, request.skill_id);
    std::optional<SkillInfo_ServerData> owned = OwnedSkill(context, request.player_uid, request.skill_id);
    if (!owned) throw Refusal(ErrorCode::BadValue, fmt::format("skill {} is not owned", request.skill_id));
    // The step is found from the skill's rarity and its stored level, so the price always belongs
    // to the level the player really has. No row means there is nothing further to reach.
    const SkillEnhanceData* step = Need<SkillEnhanceLocalChart>(context, "skill enhance")
                                       .GetSkillNextEnhanceData(row.SkillRarityEnum, owned->skill_level);
    if (!step) throw Refusal(ErrorCode::BadValue, fmt::format("skill {} is at its top level", row.SkillID));
    // The client names the step it means to buy. If a request is repeated after the level went up,
    // the next step normally has another id, so the repeat is refused instead of paying for a
    // second level.
    if (step->SkillEnhanceID != request.skill_enhance_id)
        throw Refusal(ErrorCode::BadValue,
                      fmt::format("enhance step {} is not the skill's next", request.skill_enhance_id));
    // Copies are checked before the stones are spent. A row that asks for fewer than one copy is
    // refused too, since a zero or negative cost would leave the copies unchanged or even add
    // some.
    if (step->CostSameSkillCount < 1 || owned->skill_count < step->CostSameSkillCount)
        throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("too few copies of skill {}", row.SkillID));
    SkillEnhanceResponse reply;
    std::vector<PlayerCurrencyInfo_ServerData> paid;
    SpendItem(context, request.player_uid, step->CostItemID, step->CostItemCount, paid);
    // The stones come back as currency entries, but this reply has an item list, so the id and
    // amount are carried over one by one.
    for (const PlayerCurrencyInfo_ServerData& c : paid) reply.item_list.push_back({c.currency_id, c.currency_amount});
    // Copies and level change together on the loaded entry and are stored by a single write below,
    // so no state with only one of them changed is saved.
    owned->skill_count -= step->CostSameSkillCount;
    ++owned->skill_level;
    PlayerStore::Tables().skills.Put(context.db, request.player_uid, *owned);
    reply.skill_list.push_back(*owned);
    // The quest is counted before the changed quests are collected, so the reply shows the new
    // progress.
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::SkillEnhance, 1);
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

/// Every Skill_Promo_CostSameSkill_Count copies of one rarity give one random skill of the next.
SkillCombineResponse Combine(const SkillCombineRequest& request, RequestContext& context) {
    // The chart is kept at hand because the pool for the results is taken from it further down.
    const SkillLocalChart& chart = Need<SkillLocalChart>(context, "skill");
    // The number of copies per result is a content rule, and a value below 1 turns combining off.
    // The test must come before the remainder below, which would otherwise divide by zero.
    int per = context.content.Rules().Skill_Promo_CostSameSkill_Count;
    if (per < 1) throw Refusal(ErrorCode::BadValue, "skills cannot be combined");
    std::size_t copies = request.skill_id_list.size();
    // With 5 copies per result, a list of 10 makes 2 skills and a list of 12 is refused, so no
    // copies are ever left over or lost.
    if (copies == 0 || copies % static_cast<std::size_t>(per) != 0 || copies > kMaxCombineCopies)
        throw Refusal(ErrorCode::BadValue, fmt::format("a combine takes a multiple of {} copies", per));
    // The request's rarity is a plain number, so it is bounded before being cast to the enum. The
    // top bound is excluded because the results come from one rarity higher.
    if (request.skill_rarity < static_cast<int>(RarityType::C) ||
        request.skill_rarity >= static_cast<int>(RarityType::U))
        throw Refusal(ErrorCode::BadValue, fmt::format("skills of rarity {} cannot be combined", request.skill_rarity));
    // The pool is checked before any copy is taken; with an empty one there would be nothing to
    // draw.
    const std::vector<const SkillData*>* next = chart.GetRaritySkill(static_cast<RarityType>(request.skill_rarity + 1));
    if (!next || next->empty())
        throw Refusal(ErrorCode::BadValue, fmt::format("there are no skills above rarity {}", request.skill_rarity));

    std::map<int, int> used;
    // Repeated ids are added up first, so each skill is checked once against its full use: 7, 7,
    // 7, 9, 9 needs three copies of 7 and two of 9. Checking id by id could accept more copies
    // than are owned.
    for (int id : request.skill_id_list) ++used[id];
    SkillCombineResponse reply;
    // Keyed by skill id, so each skill appears once in the reply with its latest state, however
    // often it was touched.
    std::map<int, SkillInfo_ServerData> touched;
    for (const auto& [id, count] : used) {
        const SkillData& row = SkillRow(context, id);
        // Every listed skill must have the rarity named in the request, or cheaper copies could be
        // mixed into a more valuable combine.
        if (static_cast<int>(row.SkillRarityEnum) != request.skill_rarity)
            throw Refusal(ErrorCode::BadValue, fmt::format("skill {} is not of rarity {}", id, request.skill_rarity));
        std::optional<SkillInfo_ServerData> owned = OwnedSkill(context, request.player_uid, id);
        if (!owned || owned->skill_count < count)
            throw Refusal(ErrorCode::NotEnoughGoods, fmt::format("too few copies of skill {}", id));
        // The entry is stored even when its count falls to 0, so the skill and its level stay with
        // the player.
        owned->skill_count -= count;
        PlayerStore::Tables().skills.Put(context.db, request.player_uid, *owned);
        touched[id] = *owned;
    }
    std::size_t made = copies / static_cast<std::size_t>(per);
    for (std::size_t n = 0; n < made; ++n) {
        // Each draw is made from the full pool, so one combine can give the same skill more than
        // once.
        const SkillData* pick =
            (*next)[static_cast<std::size_t>(context.random.Range(0, static_cast<int>(next->size())))];
        SkillInfo_ServerData entry = GainSkill(context, request.player_uid, pick->SkillID, 1);
        // A repeated draw replaces the earlier entry, leaving the state after the last gain. Drawn
        // skills are of the next rarity, so they don't overwrite the entries of the copies used.
        touched[pick->SkillID] = entry;
        // There is one line per draw, even for the same skill, so the client can show each result
        // separately, while the skill list below holds the final states.
        reply.pick_skill_list.push_back({request.player_uid, pick->SkillID, 1, entry.skill_level});
    }
    for (const auto& [id, entry] : touched) reply.skill_list.push_back(entry);
    // Progress counts skills made and not requests, so one combine of 10 copies at 5 each adds 2.
    CountQuest(context, request.player_uid, QuestSubTypeNameEnum::SkillCombine, static_cast<double>(made));
    reply.quest_list = ChangedQuests(context, request.player_uid);
    return reply;
}

}  // namespace

// All skill routes need bearer access. The slot routes come under the knight paths, because a deck
// belongs to a knight, while enhancing and combining work on the player's own skills.
void AddSkillArea(RouteTable& routes) {
    routes.Add(std::string(EndpointPaths::API_Knight_Skill_Slot_Open),
               TypedRoute<KnightSkillSlotOpenRequest, KnightSkillSlotOpenResponse>(Access::Bearer, OpenSlot));
    routes.Add(std::string(EndpointPaths::API_Knight_Skill_Slot_Set),
               TypedRoute<KnightSkillSlotSetRequest, KnightSkillSlotSetResponse>(Access::Bearer, SetSlot));
    routes.Add(std::string(EndpointPaths::API_Knight_Skill_Slot_UnSet),
               TypedRoute<KnightSkillSlotUnSetRequest, KnightSkillSlotUnSetResponse>(Access::Bearer, UnsetSlot));
    routes.Add(std::string(EndpointPaths::API_Skill_Enhance),
               TypedRoute<SkillEnhanceRequest, SkillEnhanceResponse>(Access::Bearer, Enhance));
    routes.Add(std::string(EndpointPaths::API_Skill_Combine),
               TypedRoute<SkillCombineRequest, SkillCombineResponse>(Access::Bearer, Combine));
}

}  // namespace server
