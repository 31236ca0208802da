// The drop feed.

#include "ui/content/dungeon/dungeon_pharming_dialog.h"

#include "app/assets/asset_bundle_loader.h"
#include "app/util/number_text.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/item_rows.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "player/item_manager.h"

namespace Varnholt {

// Feeds dropped items into a small ring of rows, one at a time. A reward message fills a record
// and queues it; Update hands the oldest waiting record to the next row once the least time has
// passed, and the row gives it back through PopParmingData to be used again. m_records owns the
// records, while the spare and waiting queues hold plain pointers into it. Until the row template
// has loaded, drops simply wait in the queue.
VARNHOLT_COMPONENT(DungeonPharmingDialog);

namespace {
constexpr std::string_view kPackage = "ContentResources/InGameContent";
constexpr std::string_view kRow = "UIPharmingElement";
}  // namespace

void DungeonPharmingDialog::OnLoad() {
    if (!m_listening) {
        App().GetBus().AddListener<Event::DungeonPharmingRewardMsg>(this,
                                                                    &DungeonPharmingDialog::DungeonPharmingReward);
        m_listening = true;
    }
    // The template is asked for once in the dialog's life, since OnElementLoaded appends rows and
    // a second run would double the ring.
    if (m_requested) return;
    m_requested = true;
    // Captured in place of a bare pointer, so that a load that ends after the dialog is gone does
    // nothing.
    engine::Ref<DungeonPharmingDialog> self(this);
    if (engine::Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance())
        loader->Load<engine::ObjectTemplate>(kPackage, kRow, [self](const engine::ObjectTemplate& description) {
            if (self) self->OnElementLoaded(description);
        });
}

void DungeonPharmingDialog::OnUnload() {
    if (!m_listening) return;
    App().GetBus().RemoveListener<Event::DungeonPharmingRewardMsg>(this, &DungeonPharmingDialog::DungeonPharmingReward);
    m_listening = false;
}

void DungeonPharmingDialog::OnElementLoaded(const engine::ObjectTemplate& description) {
    engine::TemplateLoader* templates = engine::TemplateLoader::Of(App());
    engine::GameObject* root = m_pharmingListRoot.GetIfAlive();
    if (!templates || !root) return;
    engine::Ref<DungeonPharmingDialog> self(this);
    for (int i = 0; i < kRowCount; ++i) {
        engine::GameObject* made = templates->Instantiate(description, root);
        // A row that cannot be made is skipped, so the ring may hold fewer than kRowCount rows.
        if (!made) continue;
        if (auto* row = made->GetComponent<UIPharmingElement>()) {
            row->Init([self](PharmingData* data) {
                if (self) self->PopParmingData(data);
            });
            m_pharmingElementPool.emplace_back(row);
        }
        // Rows stay hidden until Update first gives them a drop.
        made->SetActive(false);
    }
}

glm::vec4 DungeonPharmingDialog::ColorOf(ItemSortTypeName kind) const {
    switch (kind) {
        case ItemSortTypeName::Gem: return m_diaColor;
        case ItemSortTypeName::Gold: return m_goldColor;
        case ItemSortTypeName::StoneEquip: return m_equipStoneColor;
        default: return m_etcColor;
    }
}

void DungeonPharmingDialog::DungeonPharmingReward(const Event::DungeonPharmingRewardMsg& msg) {
    if (!msg.RewardItemData) return;
    PharmingData* data = nullptr;
    // Spare records are used first, so m_records grows only while every record is waiting or on a
    // row.
    if (!m_pharmingDataPool.empty()) {
        data = m_pharmingDataPool.front();
        m_pharmingDataPool.pop_front();
    } else {
        data = m_records.emplace_back(std::make_unique<PharmingData>()).get();
    }
    const ItemData& item = *msg.RewardItemData;
    const engine::Sprite* icon =
        ChartAtlasSpriteSource::EngineSprite(ItemManager::Instance()->GetItemSprite(item.ItemID));
    // A reused record still holds its last drop's picture, so a missing sprite is written as an
    // empty one instead of being skipped.
    data->RewardIcon = icon ? *icon : engine::Sprite{};
    data->RewardBGColor = ColorOf(item.ItemSortTypeName);
    data->RewardCountText = Util::GetIconAmountText(static_cast<int>(item.ItemSortTypeName), msg.RewardCount);
    m_waitPharmingData.push_back(data);
}

void DungeonPharmingDialog::PopParmingData(PharmingData* data) {
    if (data) m_pharmingDataPool.push_back(data);
}

void DungeonPharmingDialog::Update() {
    double now = App().GetTime().time;
    if (m_waitPharmingData.empty() || now <= m_lastShowTime || m_pharmingElementPool.empty()) return;
    engine::Ref<UIPharmingElement> front = m_pharmingElementPool.front();
    // Turning the list takes the row used longest ago: with rows A, B, C and D, the fifth drop
    // takes A again.
    m_pharmingElementPool.pop_front();
    m_pharmingElementPool.push_back(front);
    UIPharmingElement* row = front.GetIfAlive();
    // No record has been taken yet at this point, so a lost row costs no drop; the next frame
    // tries the next row.
    if (!row) return;
    PharmingData* data = m_waitPharmingData.front();
    m_waitPharmingData.pop_front();
    row->Owner().SetActive(true);
    row->PlayDirection(data);
    row->Owner().SetSiblingIndex(0);
    // Counted from this frame, with no catching up: a row at 10.00 lets the next come on the first
    // frame later than 10.06.
    m_lastShowTime = now + m_showTurmTimer;
}

}  // namespace Varnholt
