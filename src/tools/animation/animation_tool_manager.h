#pragma once
// The hub of the animation editor's scene: it holds the two tables (the game's real one and the working
// one that every save writes into), the names of the open group and animation, the shared colours and
// the notice line, and passes the list panel's requests on to the grid and the preview.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/singletons/mono_singleton.h"
#include "data/animation/animation_table_asset.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"

namespace Varnholt::Tool {

class AnimationTool_AnimationPlay;
class AnimationTool_FrameData;
class AnimationTool_TableData;
struct GridCell;

class AnimationToolManager : public MonoSingleton<AnimationToolManager> {
public:
    engine::Ref<AnimationTool_AnimationPlay> m_animationTool_AnimationPlay;
    std::shared_ptr<AnimationTableAsset> m_animationTableAsset;
    std::shared_ptr<AnimationTableAsset> m_dummyAnimationTableAsset;
    engine::Ref<AnimationTool_TableData> m_animationTool_TableData;
    engine::Ref<AnimationTool_FrameData> m_animationTool_FrameData;
    engine::Ref<engine::GameObject> m_camera;
    float m_originCameraXPos = 0;
    float m_moveCameraXPos = 5.55f;
    std::string SpriteAnimationGroupName;
    std::string SpriteAnimationID;
    engine::Ref<engine::Label> m_noticeMsg;
    float m_noticeShowDuration = 1;
    engine::RoutineHandle m_noticeMsgDirection;
    glm::vec4 m_activaSlotColor{0.82f, 0.52f, 0.1f, 1.0f};
    glm::vec4 m_inActivaSlotColor{0.2f, 0.32f, 0.6f, 1.0f};
    glm::vec4 m_frameCountClickColor{0.82f, 0.52f, 0.1f, 1.0f};
    glm::vec4 m_frameCountReleaseClickColor{0.24f, 0.4f, 0.72f, 1.0f};
    glm::vec4 m_cellClickColor{0.24f, 0.55f, 0.94f, 1.0f};
    glm::vec4 m_cellReleaseClickColor{0.16f, 0.22f, 0.36f, 1.0f};
    glm::vec4 m_cellCapyColor{0.36f, 0.76f, 0.35f, 1.0f};

    AnimationTableAsset* GetAnimationTableAsset() const { return m_animationTableAsset.get(); }
    AnimationTableAsset* GetDummyAnimationTableAsset() const { return m_dummyAnimationTableAsset.get(); }
    void RefreshAnimationTableAsset() {}

    void VisibleAnimationTool_TableDataUI(bool visible);
    /// The list rows' requests, by the group key or animation id they show.
    void ChangeGroupSelect(const std::string& key);
    void ReleaseAnimationTool_FrameData();
    void DeleteGroup(const std::string& key);
    void ReNameGroup(const std::string& key, const std::string& newKey);
    void ChangeAnimationData(const std::string& id);
    void SetAnimationTool_FrameData(const SpriteAnimation& animation);
    void DeleteAnimationData(const std::string& id);
    void ReNameAniData(const std::string& id, const std::string& newId);
    void SetAnimationSprite(const std::vector<GridCell*>& cells, glm::vec3 offset);
    void RefreshAnimationSprite();
    void ShowNoticeMsg(const std::string& text);

protected:
    void Init() override;

private:
    engine::Routine HideNotice(double until);
};

}  // namespace Varnholt::Tool
