// The animation editor's hub.

#include "tools/animation/animation_tool_manager.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "tools/animation/animation_tool_animation_play.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_table_data.h"

namespace Varnholt::Tool {

// Routes requests between the list panel, the grid and the preview. Each panel is reached through
// a reference tested on every call, so a request for a missing panel does nothing. Selections go
// to the list first, and the grid is cleared or filled when the list accepts them. Init sets up
// the list before the grid. A notice shows its label at once and leaves a routine to hide it
// later.
void AnimationToolManager::Init() {
    if (AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive()) list->Init();
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->Init();
}

void AnimationToolManager::VisibleAnimationTool_TableDataUI(bool visible) {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive())
        grid->VisibleAnimationTool_TableDataUI(visible);
    if (engine::GameObject* camera = m_camera.GetIfAlive()) {
        engine::Transform& transform = camera->GetTransform();
        // The position is read, changed in x and written back, so the camera keeps its height and
        // depth.
        glm::vec3 at = transform.LocalPosition();
        at.x = visible ? m_originCameraXPos : m_moveCameraXPos;
        transform.SetLocalPosition(at);
    }
}

void AnimationToolManager::ChangeGroupSelect(const std::string& key) {
    AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive();
    // When the list answers false, or there is no list, the grid keeps what it shows.
    if (list && list->ChangeGroupSelect(key)) ReleaseAnimationTool_FrameData();
}

void AnimationToolManager::ReleaseAnimationTool_FrameData() {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->ReleaseFrameData();
}

void AnimationToolManager::DeleteGroup(const std::string& key) {
    if (AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive()) list->DeleteGroup(key);
}

void AnimationToolManager::ReNameGroup(const std::string& key, const std::string& newKey) {
    if (AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive()) list->ReNameGroup(key, newKey);
}

void AnimationToolManager::ChangeAnimationData(const std::string& id) {
    AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive();
    // The selection has to succeed before the next step, which asks the list for its selected
    // animation instead of looking up the id.
    if (!list || !list->ChangeAnimationDataSelect(id)) return;
    if (const SpriteAnimation* animation = list->SelectedAnimation()) SetAnimationTool_FrameData(*animation);
}

void AnimationToolManager::SetAnimationTool_FrameData(const SpriteAnimation& animation) {
    if (AnimationTool_FrameData* grid = m_animationTool_FrameData.GetIfAlive()) grid->SetFrameData(animation);
}

void AnimationToolManager::DeleteAnimationData(const std::string& id) {
    if (AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive()) list->DeleteAnimationData(id);
}

void AnimationToolManager::ReNameAniData(const std::string& id, const std::string& newId) {
    if (AnimationTool_TableData* list = m_animationTool_TableData.GetIfAlive()) list->ReNameAnimationData(id, newId);
}

void AnimationToolManager::SetAnimationSprite(const std::vector<GridCell*>& cells, glm::vec3 offset) {
    if (AnimationTool_AnimationPlay* preview = m_animationTool_AnimationPlay.GetIfAlive())
        preview->SetAnimationSprite(cells, offset);
}

void AnimationToolManager::RefreshAnimationSprite() {
    if (AnimationTool_AnimationPlay* preview = m_animationTool_AnimationPlay.GetIfAlive())
        preview->RefreshAnimationSprite();
}

void AnimationToolManager::ShowNoticeMsg(const std::string& text) {
    engine::Label* notice = m_noticeMsg.GetIfAlive();
    if (!notice) return;
    notice->Owner().SetActive(true);
    notice->SetText(text);
    // The earlier hide routine must stop first, or it would hide the new text at the old deadline.
    // With a duration of 1, a second notice 0.6 s after the first stays until 1.6 s, not 1.0 s.
    m_noticeMsgDirection.Stop();
    m_noticeMsgDirection = StartRoutine(HideNotice(App().GetTime().time + m_noticeShowDuration));
}

// `until` is a point on the application's clock, not a length, and is compared once a frame. The
// label is looked up again after the wait because it may have gone in the meantime.
engine::Routine AnimationToolManager::HideNotice(double until) {
    while (App().GetTime().time < until) co_await engine::NextFrame();
    if (engine::Label* notice = m_noticeMsg.GetIfAlive()) notice->Owner().SetActive(false);
    m_noticeMsgDirection = {};
}

}  // namespace Varnholt::Tool
