// Finding and merging the animations of a table.

#include "tools/animation/animation_table_edit.h"

#include <algorithm>

namespace Varnholt::Tool {

// Looks up groups and animations in a loaded table and joins two animations into a new one. The
// searches are linear and return the first match, or null when there is none. Their pointers lead
// into the table's own lists, so edits through them change the table, and adding or removing
// elements can invalidate them. Merging leaves both sources as they are and does not insert the
// result.
SpriteAniGroupData* FindGroup(AnimationTableAsset& table, std::string_view key) {
    auto& groups = table.SpriteAniGroupData_List;
    auto found = std::find_if(groups.begin(), groups.end(), [key](const auto& g) { return g.AniResourceKey == key; });
    return found == groups.end() ? nullptr : &*found;
}

SpriteAnimation* FindAnimation(SpriteAniGroupData& group, std::string_view id) {
    auto& list = group.SpriteAnimation_List;
    auto found = std::find_if(list.begin(), list.end(), [id](const auto& a) { return a.AnimationID == id; });
    return found == list.end() ? nullptr : &*found;
}

SpriteAnimation MergeAnimations(const SpriteAnimation& first, const SpriteAnimation& second, std::string id) {
    SpriteAnimation merged;
    merged.AnimationGroup = first.AnimationGroup;
    merged.AnimationID = std::move(id);
    // Durations add up and frames follow in order: 0.5 with 3 frames and 0.25 with 2 give 0.75
    // with 5.
    merged.Duration = first.Duration + second.Duration;
    for (const SpriteAnimation* source : {&first, &second})
        for (const AnimationActionData& frame : source->ActionDatas) {
            AnimationActionData& copy = merged.ActionDatas.emplace_back();
            // Ids are copied unchanged, so an ActionID found in both sources appears twice in the
            // result.
            copy.ActionID = frame.ActionID;
            copy.CharWorldPosition = frame.CharWorldPosition;
            copy.CharWorldRotation = frame.CharWorldRotation;
            for (const AnimationFrameData& entry : frame.FrameDatas) {
                AnimationFrameData& part = copy.FrameDatas.emplace_back();
                part.PartID = entry.PartID;
                part.OrderInLayer = entry.OrderInLayer;
                part.LocalPosition = entry.LocalPosition;
                part.LocalRotation = entry.LocalRotation;
                part.LocalScale = entry.LocalScale;
                part.SpriteName = entry.SpriteName;
                part.SpriteBundleTag = entry.SpriteBundleTag;
            }
        }
    return merged;
}

}  // namespace Varnholt::Tool
