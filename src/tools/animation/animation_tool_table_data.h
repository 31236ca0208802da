#pragma once
// The editor's list panel: the groups of the shown table (the real one or the working one) and the
// animations of the selected group, with creating, renaming, deleting and merging, and the button that
// slides the panel out of view. Its edits act on the shown table's lists in memory.

#include <deque>
#include <map>
#include <string>

#include "data/animation/animation_table_asset.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "tools/animation/ui_animation_list_element.h"

namespace Varnholt::Tool {

class AnimationTool_TableData : public engine::Component {
public:
    engine::Ref<engine::Toggle> m_showDummyToggle;
    engine::Ref<engine::Button> m_mergeAniBtn;
    engine::Ref<engine::GameObject> m_mergePopup;
    engine::Ref<engine::Dropdown> m_mergeGroup;
    engine::Ref<engine::Dropdown> m_merge1;
    engine::Ref<engine::Dropdown> m_merge2;
    engine::Ref<engine::Button> m_mergeCreate;
    engine::Ref<engine::Button> m_mergeExit;
    engine::Ref<engine::Button> m_tableDataUIVisibleBtn;
    engine::Ref<engine::Label> m_tableDataUIVisibleText;
    engine::Ref<engine::UIRect> m_tableDataUIRactTrans;
    /// The panel's local x when hidden and shown; the scene's layout sets them.
    float m_hidePosX = -830;
    float m_origonPosX = -430;
    bool m_isvisibleState = true;
    engine::Ref<engine::Button> m_startCreateNewAniGroupBtn;
    engine::Ref<engine::InputField> m_createNewGroupNameInputField;
    engine::Ref<engine::Button> m_createNewGroupNameBtn;
    engine::Ref<engine::GameObject> m_createdGroupRoot;
    std::map<std::string, engine::Ref<UIAnimationListElement>, std::less<>> m_createdAnimationGroup_Dic;
    std::string m_currentGroup;
    engine::Ref<engine::Button> m_startCreateNewAniDataBtn;
    engine::Ref<engine::InputField> m_createNewAniDataNameInputField;
    engine::Ref<engine::Button> m_createNewAniDataNameBtn;
    engine::Ref<engine::GameObject> m_createdAniDataRoot;
    std::deque<engine::Ref<UIAnimationListElement>> m_createdAnimationData_Pool;
    std::map<std::string, engine::Ref<UIAnimationListElement>, std::less<>> m_createdAnimationData_Dic;
    std::string m_currentAniData;
    AnimationTableAsset* m_animationTableAsset = nullptr;

    void Init();
    void SetAnimationData();
    bool ChangeGroupSelect(const std::string& key);
    bool DeleteGroup(const std::string& key);
    bool ReNameGroup(const std::string& key, const std::string& newKey);
    bool ChangeAnimationDataSelect(const std::string& id);
    bool DeleteAnimationData(const std::string& id);
    bool ReNameAnimationData(const std::string& id, const std::string& newId);
    void SetSpriteAnimationDataList(const SpriteAniGroupData* group);
    void CreateAniGroupElement(const SpriteAniGroupData& group);
    void CreateSpriteAnimationDataElement(const SpriteAnimation& animation);
    /// The open animation of the shown table; null when none.
    const SpriteAnimation* SelectedAnimation() const;

    void OnValueChanged_ShowDummyToggle(bool on);
    void OnClick_MergeAniBtn();
    void OnValueChange_MergeGroupDropDown(int index);
    void OnClick_MergeCreate();
    void OnClick_MergeExit();
    void OnClick_TableDataUIVisibleBtn();
    void SetVislbleTableDataUIVisibleBtn(bool shown);
    void OnClick_StartCreateNewAniGroup();
    void OnClick_CreateNewGroupName();
    void OnClick_StartCreateNewAniData();
    void OnClick_CreateNewAniDataName();

private:
    SpriteAniGroupData* SelectedGroup() const;
    void SetAniDataCreationInteractable(bool on);
    void ReturnAnimationRows();
    void ClearGrid();
    void SetManagerNames();
};

}  // namespace Varnholt::Tool
