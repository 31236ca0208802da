// Reward icons made in batches and handed out again.

#include "ui/framework/widgets/reward_icon_pool.h"

#include "base/log.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt {

void LayoutRewardRow(engine::UIRect* row, engine::ContentSizeFitter* fitter, engine::GridLayout* grid, bool grows) {
    if (fitter) fitter->horizontalFit = grows ? engine::FitMode::Preferred : engine::FitMode::Unconstrained;
    // Only the width is reset; the row keeps its height. A growing row is left alone here, as its
    // width comes from the fitter.
    if (row && !grows) row->SetSizeDelta({0.0f, row->SizeDelta().y});
    if (grid) {
        grid->childAlignment = grows ? engine::LayoutAlign::TopLeft : engine::LayoutAlign::Top;
        grid->MarkDirty();
    }
    if (fitter) fitter->MarkDirty();
}

UIFarmChapterListPopupRewardIcon* RewardIconPool::Take(const engine::ObjectTemplate& description,
                                                       engine::GameObject& home, std::string_view owner) {
    // Icons destroyed with their row (a content unload) leave the queue as they are met.
    while (!m_spare.empty() && !m_spare.front()) m_spare.pop_front();
    if (m_spare.empty()) {
        engine::TemplateLoader* templates = engine::TemplateLoader::Of(home.App());
        if (!templates || !description) {
            base::Error("{} has no reward icon template", owner);
            return nullptr;
        }
        // If one icon fails, those made before it stay spare: a failure on the third returns null
        // now, but the next Take hands out the first.
        for (int i = 0; i < kBatch; ++i) {
            auto* made = templates->InstantiateAs<UIFarmChapterListPopupRewardIcon>(description, &home);
            if (!made) return nullptr;
            made->Owner().SetActive(false);
            m_spare.emplace_back(made);
        }
    }
    // The front is live here: the loop above dropped dead entries, or the batch has just been
    // made.
    UIFarmChapterListPopupRewardIcon* icon = m_spare.front().GetIfAlive();
    // From here the icon is in neither list. Only Show records it as used, so an icon that is
    // taken but not shown is missed by ReturnAll.
    m_spare.pop_front();
    return icon;
}

void RewardIconPool::Show(UIFarmChapterListPopupRewardIcon& icon, engine::GameObject* row) {
    if (row) {
        icon.Owner().SetParent(row);
        // Counted after SetParent, so the icon is included: joining three others makes four
        // children and gives index 3.
        icon.Owner().SetSiblingIndex(row->Children().size() - 1);
    }
    icon.Owner().SetActive(true);
    m_used.emplace_back(&icon);
}

void RewardIconPool::ReturnAll(engine::GameObject& home) {
    // Icons destroyed along with their row are skipped and then forgotten by the clear; the live
    // ones join the back of the spare queue.
    for (const engine::Ref<UIFarmChapterListPopupRewardIcon>& used : m_used) {
        UIFarmChapterListPopupRewardIcon* icon = used.GetIfAlive();
        if (!icon) continue;
        icon->Owner().SetActive(false);
        icon->Owner().SetParent(&home);
        m_spare.push_back(used);
    }
    m_used.clear();
}

}  // namespace Varnholt
