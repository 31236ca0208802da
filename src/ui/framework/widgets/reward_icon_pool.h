#pragma once
// The spare and shown reward icons of one reward list: icons are made from the list's template ten at a
// time, hidden under a home object, taken one by one and all given back when the list shows anew. Every
// dialog with a reward row keeps one.

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/templates/object_template.h"
#include "ui/framework/widgets/ui_farm_chapter_list_popup_reward_icon.h"

namespace engine {
class ContentSizeFitter;
class GridLayout;
class UIRect;
}  // namespace engine

namespace Varnholt {

/// Lays out a reward row: a growing row fits its preferred width and lines its icons up from the left; a
/// short one spans its place (its width beyond the anchors 0) and centres them. Every part may be absent.
void LayoutRewardRow(engine::UIRect* row, engine::ContentSizeFitter* fitter, engine::GridLayout* grid, bool grows);

class RewardIconPool {
public:
    /// Icons made at once when no spare one is left.
    static constexpr int kBatch = 10;

    /// A spare icon (hidden, under `home`), making a batch from `description` first when none is left;
    /// null, logged under `owner`, when no icon can be made.
    UIFarmChapterListPopupRewardIcon* Take(const engine::ObjectTemplate& description, engine::GameObject& home,
                                           std::string_view owner);
    /// Shows the icon under `row`, last, and counts it as shown.
    void Show(UIFarmChapterListPopupRewardIcon& icon, engine::GameObject* row);
    /// Hides every shown icon, moves it back under `home` and keeps it spare.
    void ReturnAll(engine::GameObject& home);

    /// The icons shown since the last ReturnAll, in the order they were placed.
    const std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>>& Used() const { return m_used; }

private:
    std::deque<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_spare;
    std::vector<engine::Ref<UIFarmChapterListPopupRewardIcon>> m_used;
};

}  // namespace Varnholt
