// The guide's marker: the steps that screens register, the walk along them, and the marker itself.

#include <algorithm>

#include "app/assets/asset_bundle_loader.h"
#include "base/log.h"
#include "engine/templates/template_loader.h"
#include "live/guide/guide_manager.h"
#include "ui/framework/widgets/ui_guide_interactor.h"

namespace Varnholt {

// Loading takes time, and the guide works meanwhile: a focus chosen before the marker exists is
// kept in m_currentFocusGuideInteractor and shown by SetMarker.
void GuideManager::LoadMarker() {
    engine::Ref<GuideManager> self(this);
    StartRoutine(AssetBundleLoader::LoadAsync<engine::ObjectTemplate>(
        kMarkerPackage, kMarkerName, [self](const engine::ObjectTemplate& description) {
            // By the time the load ends the guide may be gone, or a marker may already be set; a
            // second one is not built.
            if (!self || self->m_guideFocusInteration) return;
            engine::TemplateLoader* templates = engine::TemplateLoader::Of(self->App());
            engine::GameObject* marker = templates ? templates->Instantiate(description, &self->Owner()) : nullptr;
            if (!marker) {
                base::Error("the guide's marker could not be built; the guide points at nothing");
                return;
            }
            self->SetMarker(*marker);
        }));
}

void GuideManager::SetMarker(engine::GameObject& marker) {
    // Stored before the focus is applied, because SetGuideFocus gives up when it finds no marker.
    m_guideFocusInteration = engine::Ref<engine::GameObject>(marker);
    marker.SetActive(false);
    // A focus chosen before the marker arrived shows now.
    if (m_currentFocusGuideInteractor) SetGuideFocus();
}

engine::GameObject* GuideManager::Marker() const { return m_guideFocusInteration.GetIfAlive(); }

UIGuideInteractor* GuideManager::FocusedControl() const { return m_currentFocusGuideInteractor.GetIfAlive(); }

// Returns null for an unknown kind and for a list with no living control, so callers may take
// front() without a test. The clean-up can shift entries, so iterators into a list must not be
// kept across a call.
std::vector<engine::Ref<UIGuideInteractor>>* GuideManager::Steps(QuestSubTypeNameEnum kind) {
    auto found = m_guideInteractors.find(kind);
    if (found == m_guideInteractors.end()) return nullptr;
    // A control destroyed with its screen leaves the list.
    std::erase_if(found->second, [](const engine::Ref<UIGuideInteractor>& step) { return !step; });
    return found->second.empty() ? nullptr : &found->second;
}

// Refuses controls without a kind or step id and those with FocusOn off. Registering the same
// control again changes nothing.
void GuideManager::ConnecctGuideInterator(UIGuideInteractor& control) {
    if (control.MySubType == QuestSubTypeNameEnum::Max || control.MyStepID == -1 || !control.FocusOn) return;
    std::vector<engine::Ref<UIGuideInteractor>>& list = m_guideInteractors[control.MySubType];
    engine::Ref<UIGuideInteractor> ref(control);
    if (std::find(list.begin(), list.end(), ref) != list.end()) return;
    list.push_back(ref);
    // Screens register in any order and the walk follows the step ids: 3, 1, 2 becomes 1, 2, 3.
    // Equal ids keep their order of registration.
    std::stable_sort(list.begin(), list.end(),
                     [](const engine::Ref<UIGuideInteractor>& a, const engine::Ref<UIGuideInteractor>& b) {
                         return a->MyStepID < b->MyStepID;
                     });
    // A step built by the screen that a press opened takes the marker the press could not move.
    if (UIGuideInteractor* waiting = m_waitingNext.GetIfAlive(); waiting && waiting == FocusedControl()) {
        // Say step 1 was pressed while it was last in the list. When step 2 registers, it stands
        // right after the waiting step and takes the marker. A control that sorts anywhere else
        // does not.
        auto at = std::find(list.begin(), list.end(), m_waitingNext);
        if (at != list.end() && std::next(at) != list.end() && *std::next(at) == ref) Focus(&control);
    }
}

void GuideManager::ConnectStep(engine::GameObject& target, QuestSubTypeNameEnum kind, int step, bool next) {
    UIGuideInteractor::Attach(target, kind, step,
                              next ? GuideInteratorActionType::Next : GuideInteratorActionType::None);
}

// Every move through here ends the wait for a later step, so a control registered afterwards
// cannot pull the marker away.
void GuideManager::Focus(UIGuideInteractor* control) {
    m_waitingNext = {};
    m_currentFocusGuideInteractor =
        control ? engine::Ref<UIGuideInteractor>(*control) : engine::Ref<UIGuideInteractor>();
    SetGuideFocus();
}

// DoingGuide may itself start the quest and come back into this method. That inner call finds
// IsDoingGuide set and goes straight on, so the two do not loop.
void GuideManager::StartGuideInteractor(QuestSubTypeNameEnum kind) {
    if (!DoingGuide()) return;
    std::vector<engine::Ref<UIGuideInteractor>>* list = Steps(kind);
    if (!list) return;
    UIGuideInteractor& first = *list->front();
    m_currentFocusGuideInteractor = engine::Ref<UIGuideInteractor>(first);
    // A first step whose control is hidden is passed, as if it had been pressed.
    if (first.IsEnableShow && !first.Owner().ActiveInHierarchy() && list->size() >= 2) {
        // Needs a second step, since with a single one there would be nowhere to move on to.
        OnClick_GuideInterator(first);
        return;
    }
    SetGuideFocus();
}

// Reacts just to controls of the current quest's kind, so pressing a button that belongs to
// another mission leaves the marker alone.
void GuideManager::OnClick_GuideInterator(UIGuideInteractor& control) {
    if (GetGuideQuestSubTypeNameEnum() != control.MySubType || control.ActionType == GuideInteratorActionType::None)
        return;
    // End needs nothing more than this: none of the moves further down applies to it.
    if (control.ActionType == GuideInteratorActionType::End) HideFocus();
    std::vector<engine::Ref<UIGuideInteractor>>* list = Steps(control.MySubType);
    if (!list) return;
    switch (control.ActionType) {
        case GuideInteratorActionType::GoToJump: {
            if (control.JumpIdx < 0 || control.JumpIdx >= static_cast<int>(list->size())) return;
            auto target = std::find_if(list->begin(), list->end(), [&](const engine::Ref<UIGuideInteractor>& step) {
                // The target is found by its step id, not by its position in the list.
                return step->MyStepID == control.JumpIdx;
            });
            if (target != list->end()) Focus(target->GetIfAlive());
            return;
        }
        case GuideInteratorActionType::GoToFirst: StartGuideInteractor(control.MySubType); return;
        default: break;
    }
    auto at = std::find(list->begin(), list->end(), engine::Ref<UIGuideInteractor>(control));
    if (at == list->end()) return;
    // The next step's screen may not be built yet. The pressed control is remembered, and
    // ConnecctGuideInterator finishes the move when that step registers.
    if (control.ActionType == GuideInteratorActionType::Next && std::next(at) == list->end() &&
        FocusedControl() == &control)
        m_waitingNext = engine::Ref<UIGuideInteractor>(control);
    if (control.ActionType == GuideInteratorActionType::Next && std::next(at) != list->end()) {
        // The screen this press opened may have moved the marker on already; a press never takes it back.
        auto focused = std::find(list->begin(), list->end(), m_currentFocusGuideInteractor);
        // With steps 1 to 4 and the marker on 3, a press on 1 stops here; with the marker still on
        // 1, it moves to 2.
        if (focused != list->end() && focused > std::next(at)) return;
        Focus(std::next(at)->GetIfAlive());
    } else if (control.ActionType == GuideInteratorActionType::Prev && at != list->begin())
        Focus(std::prev(at)->GetIfAlive());
}

// Steps forward by code and not by a press, so the control's ActionType is not consulted. On the
// last step the marker stays.
void GuideManager::SetNextGuideInterator() {
    UIGuideInteractor* focused = FocusedControl();
    if (!focused) return;
    std::vector<engine::Ref<UIGuideInteractor>>* list = Steps(focused->MySubType);
    if (!list) return;
    auto at = std::find(list->begin(), list->end(), engine::Ref<UIGuideInteractor>(*focused));
    if (at != list->end() && std::next(at) != list->end()) Focus(std::next(at)->GetIfAlive());
}

// Can be called at any time: without a quest, a living control or a marker it changes nothing. A
// finished quest hides the marker even when a control has just been chosen.
void GuideManager::SetGuideFocus() {
    if (!m_currentGuide) return;
    if (Done(*m_currentGuide)) {
        HideFocus();
        return;
    }
    UIGuideInteractor* focused = FocusedControl();
    engine::GameObject* marker = Marker();
    if (!focused || !marker) return;
    // Parent first, pose second: the zero offset and unit scale are meant relative to the control
    // the marker now hangs on.
    marker->SetParent(&focused->Owner());
    marker->SetActive(true);
    engine::Transform& pose = marker->GetTransform();
    pose.SetLocalPosition({0, 0, 0});
    pose.SetLocalEulerAngles({0, 0, 0});
    pose.SetLocalScale({1, 1, 1});
}

// Takes the marker back under the guide's own object, off the screen's control. The focused
// control is not forgotten, so a later SetGuideFocus can show the marker there again.
void GuideManager::HideFocus() {
    engine::GameObject* marker = Marker();
    if (!marker) return;
    marker->SetParent(&Owner());
    marker->SetActive(false);
}

}  // namespace Varnholt
