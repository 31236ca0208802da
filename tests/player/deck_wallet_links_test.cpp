// The decks and the wallet, connected: the wallet's level-up check reads the decks' open slot counts
// and hands them the knight record that opens more.

#include "player/decks/deck_wallet_links.h"

#include "player/deck_fixture.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::test {
namespace {

using DeckWalletLinksTest = DeckFixture;

// Sets up the pages of both decks, lets the slot managers initialize from them, and then calls the
// functions that ConnectDecksToWallet installed, as the wallet would. A knight record passed
// through a link must open the named slot in the manager, and the count link must then report it.
TEST_F(DeckWalletLinksTest, TheWalletOpensTheDecksSlotsThroughItsLinks) {
    storage->CreateSkillPages(2, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
    storage->RefreshSkillSlot({});
    storage->CreateAllyPages(1, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
    storage->RefreshAllySlot({});
    SkillSlotManager::Instance()->InitializeSkillSlot();
    AllySlotManager::Instance()->InitializeAllySlot();
    ConnectDecksToWallet();

    PlayerStateLinks& links = PlayerDataManager::Instance()->links;
    ASSERT_TRUE(links.openSkillSlotCount && links.openAllySlotCount && links.openNewSkillSlot && links.openNewAllySlot);
    EXPECT_EQ(links.openSkillSlotCount(), 2);
    EXPECT_EQ(links.openAllySlotCount(), 1);
    KnightInfo_ServerData knight;
    // Each id is one past its deck's open count: 3 after two skill slots, 2 after one ally slot.
    knight.open_skill_slot_id = 3;
    knight.open_ally_slot_id = 2;
    links.openNewSkillSlot(knight);
    links.openNewAllySlot(knight);
    EXPECT_EQ(SkillSlotManager::Instance()->FindSlot(3)->CurrSlotState, SlotState::OpenSlot);
    EXPECT_EQ(AllySlotManager::Instance()->FindSlot(2)->CurrSlotState, SlotState::OpenSlot);
    // The same link now gives 3 instead of 2, so it reads the live count and not a number taken
    // when the links were connected.
    EXPECT_EQ(links.openSkillSlotCount(), 3);
    EXPECT_EQ(links.defaultSkill(), Skill(100));
}

}  // namespace
}  // namespace Varnholt::test
