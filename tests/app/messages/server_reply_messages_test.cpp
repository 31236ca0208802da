// Records that carry server replies keep the reply whole, chart rows of the draws included.

#include <gtest/gtest.h>

#include "app/messages/server_reply_messages.h"
#include "base/json_record.h"
#include "engine/core/application.h"

namespace Varnholt {
namespace {

// Collects the equipment ids from a draw reply that arrives as a bus message. The test parses the
// reply from JSON, sends it wrapped in the message and compares ids, so it covers the way from
// text to listener.
class GachaListener : public engine::Component {
public:
    std::vector<int> equipIds;
    void OnEquip(const Event::GachaResultList_EquipMsg& msg) {
        for (const GachaEquipData& row : msg.gachaEquipResponse.pick_equip_list) equipIds.push_back(row.EquipID);
    }
};

TEST(ServerReplyMessagesTest, ADrawReplyReachesTheDialogWhole) {
    engine::Application app;
    GachaListener& dialog = app.CreateObject("GachaDialog").AddComponent<GachaListener>();
    app.GetBus().AddListener<Event::GachaResultList_EquipMsg>(&dialog, &GachaListener::OnEquip);
    // The JSON keys are the record's field names; an empty result would mean that the text
    // couldn't be read.
    auto reply = base::FromJson<GachaEquipResponse>(
        R"({"pick_equip_list": [{"GachaEquipID": 1, "EquipID": 1110}, {"GachaEquipID": 2, "EquipID": 2130}]})");
    ASSERT_TRUE(reply);
    app.GetBus().Send(Event::GachaResultList_EquipMsg{*reply});
    // Comparing as a list checks the order of the rows too: 1110 came first.
    EXPECT_EQ(dialog.equipIds, (std::vector<int>{1110, 2130}));
}

}  // namespace
}  // namespace Varnholt
