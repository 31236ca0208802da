#pragma once
// The drop feed at the side of the battle: every item a defeated monster drops becomes a row (icon,
// colour of its kind, "+amount"), newest on top, at most one new row every 0.06 s, in a ring of four
// rows; drops wait their turn, however many come at once.

#include <deque>
#include <list>
#include <memory>

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include "app/messages/dungeon_messages.h"
#include "engine/templates/object_template.h"
#include "ui/content/dungeon/ui_pharming_element.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt {

enum class ItemSortTypeName;

class DungeonPharmingDialog : public IDialog {
public:
    static constexpr int kRowCount = 4;

    engine::Ref<engine::GameObject> m_pharmingListRoot;
    glm::vec4 m_goldColor{1.0f};
    glm::vec4 m_diaColor{1.0f};
    glm::vec4 m_equipStoneColor{1.0f};
    glm::vec4 m_etcColor{1.0f};
    /// The least time between two new rows.
    float m_showTurmTimer = 0.06f;

    void DungeonPharmingReward(const Event::DungeonPharmingRewardMsg& msg);
    void PopParmingData(PharmingData* data);
    /// Makes the rows from the loaded template.
    void OnElementLoaded(const engine::ObjectTemplate& description);
    glm::vec4 ColorOf(ItemSortTypeName kind) const;

    std::size_t WaitingCount() const { return m_waitPharmingData.size(); }
    /// Records made so far, and how many of them are spare.
    std::size_t RecordCount() const { return m_records.size(); }
    std::size_t SpareCount() const { return m_pharmingDataPool.size(); }
    const std::list<engine::Ref<UIPharmingElement>>& Rows() const { return m_pharmingElementPool; }

    void Update() override;

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::list<engine::Ref<UIPharmingElement>> m_pharmingElementPool;
    std::deque<PharmingData*> m_pharmingDataPool;
    std::deque<PharmingData*> m_waitPharmingData;
    /// Every record made; they live as long as the dialog.
    std::deque<std::unique_ptr<PharmingData>> m_records;
    double m_lastShowTime = 0;
    bool m_listening = false;
    bool m_requested = false;

    BOOST_DESCRIBE_CLASS(DungeonPharmingDialog, (IDialog),
                         (m_pharmingListRoot, m_goldColor, m_diaColor, m_equipStoneColor, m_etcColor, m_showTurmTimer),
                         (), ())
};

}  // namespace Varnholt
