#pragma once
// The whole player state that login returns, one table for each list of the login snapshot plus the
// player and knight records, with columns named after the records' fields. Areas read and write it
// inside their request's transaction.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/account_records.h"
#include "net/records/server_data.h"
#include "server/core/sql_database.h"
#include "server/storage/record_table.h"

namespace server {

/// Every table of the player state, by its record.
struct PlayerTables {
    RecordTable<Varnholt::PlayerInfo_ServerData> players{"players", "player_uid", {}};
    RecordTable<Varnholt::KnightInfo_ServerData> knights{"knights", "player_uid", {"char_uid"}};
    RecordTable<Varnholt::PlayerCurrencyInfo_ServerData> wallet{"wallet", "player_uid", {"currency_id"}};
    RecordTable<Varnholt::QuestInfo_ServerData> quests{"quests", "player_uid", {"quest_id"}};
    RecordTable<Varnholt::PassInfo_ServerData> passes{"passes", "player_uid", {"shop_product_id"}};
    RecordTable<Varnholt::EquipDataInfo_ServerData> equips{"equips", "player_uid", {"equip_id"}};
    RecordTable<Varnholt::SkillInfo_ServerData> skills{"skills", "player_uid", {"skill_id"}};
    RecordTable<Varnholt::AdBuffServerInfo_ServerData> buffs{"ad_buffs", "player_uid", {"buff_id"}};
    RecordTable<Varnholt::EquipCollectionInfo_ServerData> equipSets{
        "equip_collections", "player_uid", {"equip_set_type"}};
    RecordTable<Varnholt::PlayerGachaInfo_ServerData> gachas{"gachas", "player_uid", {"gacha_type"}};
    RecordTable<Varnholt::PlayerGachaRewardInfo_ServerData> gachaRewards{
        "gacha_rewards", "player_uid", {"gacha_type", "gacha_level"}};
    RecordTable<Varnholt::PlayerChatBlockData_ServerData> chatBlocks{"chat_blocks", "player_uid", {"block_player_uid"}};
    RecordTable<Varnholt::AllyInfo_ServerData> allies{"allies", "player_uid", {"ally_id"}};
    RecordTable<Varnholt::AllyPartyReward_ServerData> allyParties{
        "ally_party_rewards", "player_uid", {"ally_party_type"}};
    RecordTable<Varnholt::KnightEquipInfo_ServerData> knightEquips{"knight_equips", "char_uid", {"equip_type"}};
    RecordTable<Varnholt::SkillSlotInfo_ServerData> skillSlots{
        "skill_slots", "char_uid", {"skill_deck_id", "skill_slot_id"}};
    RecordTable<Varnholt::AllySlotInfo_ServerData> allySlots{
        "ally_slots", "char_uid", {"ally_deck_id", "ally_slot_id"}};
    RecordTable<Varnholt::KnightStatInfo_ServerData> stats{"knight_stats", "char_uid", {"stat_id"}};
    RecordTable<Varnholt::KnightTrainingInfo_ServerData> trainings{"knight_trainings", "char_uid", {"training_id"}};
    RecordTable<Varnholt::KnightEnhanceInfo_ServerData> enhances{"knight_enhances", "char_uid", {"enhance_id"}};
    RecordTable<Varnholt::PromoAbilityInfo_ServerData> promoAbilities{
        "promo_abilities", "char_uid", {"promo_ability_deck_id", "promo_ability_slot_id"}};
    RecordTable<Varnholt::MailBoxInfo_ServerData> mails{"mails", "player_uid", {"mail_uid"}};
    RecordTable<Varnholt::ShopProductInfo_ServerData> shopProducts{"shop_products", "player_uid", {"shop_product_id"}};
};

class PlayerStore {
public:
    /// The `status` of a player who has left; the client sends it with player-leave.
    static constexpr int kLeftStatus = 11;

    explicit PlayerStore(SqlDatabase& db) : m_db(db) {}

    static std::string Schema();
    static const PlayerTables& Tables();
    SqlDatabase& Db() { return m_db; }

    std::optional<Varnholt::PlayerInfo_ServerData> Player(int playerUid);
    void PutPlayer(const Varnholt::PlayerInfo_ServerData& player);
    /// The member's player who has not left.
    std::optional<int> PlayerOfMember(std::string_view memberId);
    /// The member of a player who has not left; empty for none.
    std::string MemberOf(int playerUid);

    std::optional<Varnholt::KnightInfo_ServerData> Knight(int charUid);
    void PutKnight(const Varnholt::KnightInfo_ServerData& knight);
    bool OwnsKnight(int playerUid, int charUid);

    /// Fresh uids, from 1.
    int NextPlayerUid();
    int NextCharUid();
    int NextMailUid();

    /// Names are unique by their folded form; false when another player holds it.
    bool ClaimName(int playerUid, std::string_view foldedName);
    /// Frees the player's name for others.
    void ReleaseName(int playerUid);

    /// A wallet amount by item id (0 when none).
    double Amount(int playerUid, int itemId);
    void SetAmount(int playerUid, int itemId, double amount);

private:
    SqlDatabase& m_db;
};

}  // namespace server
