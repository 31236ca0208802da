// Small drawing steps that the growth rows share.

#include "ui/growth/stats/stat_row_looks.h"

#include "data/chart_atlas_sprite_source.h"
#include "data/charts/character_rows.h"
#include "data/local_string_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::StatRowLooks {

// Resolves pictures and names through the data singletons and puts them on images and labels for
// the growth rows. Each step checks that its manager is alive and that its target or row exists,
// and otherwise leaves the widget as it was. Both the item and the chart sprite paths end in the
// raw pointer overload of SetSprite.
const engine::Sprite* StatSprite(int statId) {
    if (!PlayerDataManager::isAlive()) return nullptr;
    const CharStatData* row = PlayerDataManager::Instance()->GetPlayerStatData(statId);
    return row ? ChartAtlasSpriteSource::EngineSprite(row->StatSprite) : nullptr;
}

void SetSprite(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite) {
    engine::Image* found = image.GetIfAlive();
    // The sprite is assigned by value, so the pointer is not kept after the call.
    if (found && sprite) found->sprite = *sprite;
}

void SetSprite(const engine::Ref<engine::Image>& image, const ChartSpritePtr& sprite) {
    SetSprite(image, ChartAtlasSpriteSource::EngineSprite(sprite));
}

void SetItemSprite(const engine::Ref<engine::Image>& image, int itemId) {
    if (ItemManager::isAlive()) SetSprite(image, ItemManager::Instance()->GetItemSprite(itemId));
}

void BindStatName(const engine::Ref<engine::Label>& label, int statId) {
    engine::Label* found = label.GetIfAlive();
    if (!found || !PlayerDataManager::isAlive() || !LocalStringManager::isAlive()) return;
    // An unknown stat id leaves the label's present text in place.
    if (const CharStatData* row = PlayerDataManager::Instance()->GetPlayerStatData(statId))
        LocalStringManager::Instance()->SetLocalizeText(*found, row->StatName);
}

}  // namespace Varnholt::StatRowLooks
