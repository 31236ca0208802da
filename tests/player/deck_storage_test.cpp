// The stored deck pages: set-up from the slot chart and the snapshot, the current page and its
// preference, page changes and opening a slot on every page.

#include "player/decks/deck_storage.h"

#include "net/records/server_data.h"
#include "player/deck_fixture.h"

namespace Varnholt::test {
namespace {

using Map = DeckPages::SlotMap;

// Builds skill or ally pages on the fixture's storage and checks the resulting slot maps, where a
// key is a slot id and a value is what sits in it, 0 for an open slot that is empty. Chart pages
// come first and the snapshot is laid over them. The current page also lives in PreferenceStore,
// so the tests write that key before a set-up, or read it after a page change.
class DeckStorageTest : public DeckFixture {
protected:
    void SetUpSkillDeck(int open, const std::vector<SkillSlotInfo_ServerData>& snapshot) {
        storage->CreateSkillPages(open, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
        storage->RefreshSkillSlot(snapshot);
    }
};

TEST_F(DeckStorageTest, PagesComeFromTheChartAndTheSnapshotAddsOnlyWhatItNames) {
    // Each record gives page, slot and content after the player. With two open slots, the first
    // fills slot 2 of page 1 with 5, the second adds slot 6 to page 3 although only 1 and 2 are
    // open, and the third creates page 9 with slot 1 alone.
    SetUpSkillDeck(2, {{kPlayer, 1, 2, 5}, {kPlayer, 3, 6, 1}, {kPlayer, 9, 1, 2}});
    const DeckPages& deck = storage->SkillDeck();
    EXPECT_EQ(deck.Pages().size(), 6u);  // five chart pages and page 9 from the snapshot
    EXPECT_EQ(*deck.GetPage(1), (Map{{1, 0}, {2, 5}}));
    EXPECT_EQ(*deck.GetPage(2), (Map{{1, 0}, {2, 0}}));
    EXPECT_EQ(*deck.GetPage(3), (Map{{1, 0}, {2, 0}, {6, 1}}));
    EXPECT_EQ(*deck.GetPage(9), (Map{{1, 2}}));

    storage->OpenSkillSlot(3);
    for (const auto& [page, slots] : deck.Pages()) EXPECT_EQ(slots.count(3), 1u) << "page " << page;
    // Page 9 goes from slot 1 to slots 1 and 3; the new slot starts empty and slot 2 is not filled
    // in.
    EXPECT_EQ(deck.GetPage(9)->at(3), 0);
}

TEST_F(DeckStorageTest, AStoredPageThatDoesNotExistFallsBackToPageOne) {
    PreferenceStore::SetInt("SaveCurrentSkillDeck", 7);
    SetUpSkillDeck(1, {{kPlayer, 1, 1, 4}});
    EXPECT_EQ(storage->SkillDeck().CurrentPage, 1);
    ASSERT_NE(storage->GetCurrentSkillSlot(), nullptr);
    EXPECT_EQ(storage->GetCurrentSkillSlot()->at(1), 4);

    PreferenceStore::SetInt("SaveCurrentSkillDeck", 4);
    SetUpSkillDeck(1, {});
    EXPECT_EQ(storage->SkillDeck().CurrentPage, 4) << "a page that exists is kept";
}

TEST_F(DeckStorageTest, APageChangeStoresTheExistingPageAndRefusesAMissingOne) {
    int partyRecounts = 0;
    storage->RefreshPartyActivationStat = [&] { ++partyRecounts; };
    storage->CreateAllyPages(1, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
    storage->RefreshAllySlot({});

    EXPECT_TRUE(storage->ChangeAllyPage(3));
    EXPECT_EQ(PreferenceStore::GetInt("SaveCurrentAllyDeck", -1), 3);
    // Overwriting the preference with 0 makes the next check prove that choosing the current page
    // writes it again; a leftover 3 would pass unnoticed.
    PreferenceStore::SetInt("SaveCurrentAllyDeck", 0);
    EXPECT_TRUE(storage->ChangeAllyPage(3)) << "the current page again";
    EXPECT_EQ(PreferenceStore::GetInt("SaveCurrentAllyDeck", -1), 3);
    EXPECT_FALSE(storage->ChangeAllyPage(8));
    EXPECT_EQ(storage->AllyDeck().CurrentPage, 3);
    EXPECT_EQ(PreferenceStore::GetInt("SaveCurrentAllyDeck", -1), 3);
    // Choosing page 3 twice gives two recounts, so the repeated choice counts too, and the refused
    // page 8 adds none.
    EXPECT_EQ(partyRecounts, 2) << "only a page change that happened recounts the parties";
    EXPECT_EQ(PreferenceStore::GetInt("SaveCurrentSkillDeck", -1), -1) << "the decks keep separate pages";
}

}  // namespace
}  // namespace Varnholt::test
