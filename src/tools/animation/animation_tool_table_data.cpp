// The editor's list panel.

#include "tools/animation/animation_tool_table_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "tools/animation/animation_table_edit.h"
#include "tools/animation/animation_tool_manager.h"

namespace Varnholt::Tool {

namespace {

// Keeps a list of groups and a list of the selected group's animations in step with the table that
// m_animationTableAsset points to. SetAnimationData picks the table and rebuilds the group rows,
// and ChangeGroupSelect then fills the animation rows from the chosen group. Edits change the
// table's lists and the matching row map together, so a row can be found by the key it shows. The
// selection is held as names in m_currentGroup and m_currentAniData and copied to the manager by
// SetManagerNames. Group rows are destroyed when dropped, while animation rows go to a pool for
// reuse.
void Show(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.GetIfAlive()) b->Owner().SetActive(on);
}

void Show(const engine::Ref<engine::InputField>& field, bool on) {
    if (engine::InputField* f = field.GetIfAlive()) f->Owner().SetActive(on);
}

// Gives an empty string for a missing dropdown and for a value outside the options: with three
// options, -1 and 3 both give empty, while 2 gives the last text.
std::string OptionText(const engine::Dropdown* dropdown) {
    if (!dropdown || dropdown->Value() < 0 || static_cast<std::size_t>(dropdown->Value()) >= dropdown->options.size())
        return {};
    return dropdown->options[static_cast<std::size_t>(dropdown->Value())];
}

}  // namespace

// Hooks up only the widgets that are alive at this moment, so the references must be assigned
// before the call. Loading the table comes last, once the handlers and the starting visibility are
// in place.
void AnimationTool_TableData::Init() {
    if (engine::Toggle* toggle = m_showDummyToggle.GetIfAlive())
        toggle->onValueChanged.Add(this, &AnimationTool_TableData::OnValueChanged_ShowDummyToggle);
    // Hidden at the start; OnValueChanged_ShowDummyToggle brings it out when the toggle is
    // switched on.
    Show(m_mergeAniBtn, false);
    if (engine::Button* b = m_mergeAniBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_MergeAniBtn);
    if (engine::Dropdown* d = m_mergeGroup.GetIfAlive())
        d->onValueChanged.Add(this, &AnimationTool_TableData::OnValueChange_MergeGroupDropDown);
    if (engine::Button* b = m_mergeCreate.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_MergeCreate);
    if (engine::Button* b = m_mergeExit.GetIfAlive()) b->onClick.Add(this, &AnimationTool_TableData::OnClick_MergeExit);
    if (engine::Button* b = m_tableDataUIVisibleBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_TableDataUIVisibleBtn);
    if (engine::Button* b = m_startCreateNewAniGroupBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_StartCreateNewAniGroup);
    if (engine::Button* b = m_createNewGroupNameBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_CreateNewGroupName);
    if (engine::Button* b = m_startCreateNewAniDataBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_StartCreateNewAniData);
    if (engine::Button* b = m_createNewAniDataNameBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_TableData::OnClick_CreateNewAniDataName);
    // The naming fields and their confirm buttons stay hidden until the matching start button
    // swaps itself for them.
    Show(m_createNewGroupNameInputField, false);
    Show(m_createNewGroupNameBtn, false);
    Show(m_createNewAniDataNameInputField, false);
    Show(m_createNewAniDataNameBtn, false);
    SetAniDataCreationInteractable(false);
    SetAnimationData();
}

// Creating an animation needs a group to put it in, so callers switch these three controls on only
// while a group is listed.
void AnimationTool_TableData::SetAniDataCreationInteractable(bool on) {
    if (engine::Button* b = m_startCreateNewAniDataBtn.GetIfAlive()) b->SetInteractable(on);
    if (engine::InputField* f = m_createNewAniDataNameInputField.GetIfAlive()) f->SetInteractable(on);
    if (engine::Button* b = m_createNewAniDataNameBtn.GetIfAlive()) b->SetInteractable(on);
}

// Must follow every change to m_currentGroup or m_currentAniData, as the manager holds its own
// pair of names and would keep the old ones.
void AnimationTool_TableData::SetManagerNames() {
    if (!AnimationToolManager::isAlive()) return;
    AnimationToolManager& manager = *AnimationToolManager::Instance();
    manager.SpriteAnimationGroupName = m_currentGroup;
    manager.SpriteAnimationID = m_currentAniData;
}

void AnimationTool_TableData::ClearGrid() {
    if (AnimationToolManager::isAlive()) AnimationToolManager::Instance()->ReleaseAnimationTool_FrameData();
}

// Hides the listed animation rows and queues them for CreateSpriteAnimationDataElement. A row
// whose object is already gone is dropped, and the map is emptied either way.
void AnimationTool_TableData::ReturnAnimationRows() {
    for (auto& [id, row] : m_createdAnimationData_Dic)
        if (UIAnimationListElement* element = row.GetIfAlive()) {
            element->Owner().SetActive(false);
            m_createdAnimationData_Pool.push_back(row);
        }
    m_createdAnimationData_Dic.clear();
}

// Starts the panel afresh on the table the toggle asks for. Without a manager the table is null,
// which leaves both lists empty, and the other methods check for that.
void AnimationTool_TableData::SetAnimationData() {
    AnimationToolManager* manager =
        AnimationToolManager::isAlive() ? AnimationToolManager::Instance().GetIfAlive() : nullptr;
    // A missing toggle counts as off and so gives the real table.
    const bool dummy = m_showDummyToggle && m_showDummyToggle->IsOn();
    m_animationTableAsset =
        manager ? (dummy ? manager->GetDummyAnimationTableAsset() : manager->GetAnimationTableAsset()) : nullptr;
    ReturnAnimationRows();
    for (auto& [key, row] : m_createdAnimationGroup_Dic)
        if (UIAnimationListElement* element = row.GetIfAlive()) App().Destroy(element->Owner());
    m_createdAnimationGroup_Dic.clear();
    // The old names belong to the table shown before. The new table may hold the same keys, and
    // keeping them would select something there that nobody chose.
    m_currentGroup.clear();
    m_currentAniData.clear();
    SetManagerNames();
    SetAniDataCreationInteractable(false);
    if (m_animationTableAsset)
        for (const SpriteAniGroupData& group : m_animationTableAsset->SpriteAniGroupData_List)
            CreateAniGroupElement(group);
    // Nothing is selected after a rebuild, so the manager is told to release the frame data as
    // well.
    ClearGrid();
}

// Makes only the row: the group itself must already be in the table, because later selection,
// renaming and deletion look it up there by key.
void AnimationTool_TableData::CreateAniGroupElement(const SpriteAniGroupData& group) {
    engine::GameObject* root = m_createdGroupRoot.GetIfAlive();
    // A key shown already names its first group; a repeat gets no row of its own.
    if (!root || m_createdAnimationGroup_Dic.contains(group.AniResourceKey)) return;
    UIAnimationListElement& row = UIAnimationListElement::Make(*root, UIAnimationListElement::Kind::Group);
    row.Owner().SetName(group.AniResourceKey);
    row.Init();
    row.SetName(group.AniResourceKey);
    row.SetSelectState(false);
    m_createdAnimationGroup_Dic[group.AniResourceKey] = row;
}

// Lists one animation, with a pooled row if a live one is left and a new one otherwise. An id that
// is already listed is skipped, as the map holds one row for each id.
void AnimationTool_TableData::CreateSpriteAnimationDataElement(const SpriteAnimation& animation) {
    engine::GameObject* root = m_createdAniDataRoot.GetIfAlive();
    if (!root || m_createdAnimationData_Dic.contains(animation.AnimationID)) return;
    UIAnimationListElement* row = nullptr;
    // Pooled rows can have died while waiting, so dead references are thrown away on the way. With
    // a dead row in front of a live one, both leave the pool and the second is used.
    while (!row && !m_createdAnimationData_Pool.empty()) {
        row = m_createdAnimationData_Pool.front().GetIfAlive();
        m_createdAnimationData_Pool.pop_front();
    }
    if (!row) {
        row = &UIAnimationListElement::Make(*root, UIAnimationListElement::Kind::Animation);
        // Only a new row needs this; a pooled one had it when it was first made.
        row->Init();
    }
    row->Owner().SetActive(true);
    row->SetSelectState(false);
    row->SetName(animation.AnimationID);
    row->Owner().SetName(animation.AnimationID);
    // A reused row still has its former place among the children. Moving it to the end makes the
    // rows follow the order in which the animations are listed.
    row->Owner().SetSiblingIndex(root->ChildCount());
    m_createdAnimationData_Dic[animation.AnimationID] = *row;
}

// Looks the group up by key on each call instead of keeping a pointer, since adding or erasing
// groups can move the table's elements. An empty m_currentGroup means that no group is selected.
SpriteAniGroupData* AnimationTool_TableData::SelectedGroup() const {
    return m_animationTableAsset && !m_currentGroup.empty() ? FindGroup(*m_animationTableAsset, m_currentGroup)
                                                            : nullptr;
}

// The result points into the table's own list, so it must not be kept across an edit that adds or
// removes animations or groups.
const SpriteAnimation* AnimationTool_TableData::SelectedAnimation() const {
    SpriteAniGroupData* group = SelectedGroup();
    return group && !m_currentAniData.empty() ? FindAnimation(*group, m_currentAniData) : nullptr;
}

// Null empties the list and switches creation off, which is how DeleteGroup clears the panel when
// the selected group goes.
void AnimationTool_TableData::SetSpriteAnimationDataList(const SpriteAniGroupData* group) {
    ReturnAnimationRows();
    if (group)
        for (const SpriteAnimation& animation : group->SpriteAnimation_List)
            CreateSpriteAnimationDataElement(animation);
    SetAniDataCreationInteractable(group != nullptr);
}

// Returns true only when the selection has moved to another group. Choosing "A" twice gives true,
// then false with PlayReName called on its row; an unknown key gives false and changes nothing.
bool AnimationTool_TableData::ChangeGroupSelect(const std::string& key) {
    SpriteAniGroupData* group = m_animationTableAsset ? FindGroup(*m_animationTableAsset, key) : nullptr;
    if (!group) return false;
    if (key == m_currentGroup && SelectedGroup()) {
        if (auto found = m_createdAnimationGroup_Dic.find(key); found != m_createdAnimationGroup_Dic.end())
            if (UIAnimationListElement* row = found->second.GetIfAlive()) row->PlayReName();
        return false;
    }
    if (auto old = m_createdAnimationGroup_Dic.find(m_currentGroup); old != m_createdAnimationGroup_Dic.end())
        if (UIAnimationListElement* row = old->second.GetIfAlive()) row->SetSelectState(false);
    if (auto found = m_createdAnimationGroup_Dic.find(key); found != m_createdAnimationGroup_Dic.end())
        if (UIAnimationListElement* row = found->second.GetIfAlive()) row->SetSelectState(true);
    m_currentGroup = key;
    // The animation was chosen in the former group. The new group may have one with the same id,
    // which must not count as selected.
    m_currentAniData.clear();
    SetManagerNames();
    SetSpriteAnimationDataList(group);
    return true;
}

// Works like ChangeGroupSelect, but within the selected group, and fails when there is none. It
// changes the row states and the names only; the frame data is left to others.
bool AnimationTool_TableData::ChangeAnimationDataSelect(const std::string& id) {
    SpriteAniGroupData* group = SelectedGroup();
    if (!group || !FindAnimation(*group, id)) return false;
    if (id == m_currentAniData) {
        if (auto found = m_createdAnimationData_Dic.find(id); found != m_createdAnimationData_Dic.end())
            if (UIAnimationListElement* row = found->second.GetIfAlive()) row->PlayReName();
        return false;
    }
    if (auto old = m_createdAnimationData_Dic.find(m_currentAniData); old != m_createdAnimationData_Dic.end())
        if (UIAnimationListElement* row = old->second.GetIfAlive()) row->SetSelectState(false);
    if (auto found = m_createdAnimationData_Dic.find(id); found != m_createdAnimationData_Dic.end())
        if (UIAnimationListElement* row = found->second.GetIfAlive()) row->SetSelectState(true);
    m_currentAniData = id;
    SetManagerNames();
    return true;
}

// Takes the group off the panel first and out of the table last. The key must not be a reference
// to m_currentGroup itself, because that string is cleared before the key is used for the last
// time.
bool AnimationTool_TableData::DeleteGroup(const std::string& key) {
    if (!m_animationTableAsset || !FindGroup(*m_animationTableAsset, key)) return false;
    // Only the selected group has its animations listed, so deleting another one leaves the
    // animation rows and the selection alone.
    if (key == m_currentGroup) {
        ClearGrid();
        SetSpriteAnimationDataList(nullptr);
        m_currentGroup.clear();
        m_currentAniData.clear();
        SetManagerNames();
    }
    if (auto found = m_createdAnimationGroup_Dic.find(key); found != m_createdAnimationGroup_Dic.end()) {
        if (UIAnimationListElement* row = found->second.GetIfAlive()) App().Destroy(row->Owner());
        m_createdAnimationGroup_Dic.erase(found);
    }
    auto& groups = m_animationTableAsset->SpriteAniGroupData_List;
    // The lookup at the top has shown that the key exists, so the search finds an element; erasing
    // the end iterator would be undefined.
    groups.erase(std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.AniResourceKey == key; }));
    return true;
}

// Removes an animation of the selected group only. As with DeleteGroup, the id must not refer to
// m_currentAniData, which is cleared before the last search.
bool AnimationTool_TableData::DeleteAnimationData(const std::string& id) {
    SpriteAniGroupData* group = SelectedGroup();
    if (!group || !FindAnimation(*group, id)) return false;
    if (id == m_currentAniData) {
        ClearGrid();
        m_currentAniData.clear();
        SetManagerNames();
    }
    if (auto found = m_createdAnimationData_Dic.find(id); found != m_createdAnimationData_Dic.end()) {
        // The row is hidden and pooled rather than destroyed, so the next listed animation can
        // take it over.
        if (UIAnimationListElement* row = found->second.GetIfAlive()) {
            row->Owner().SetActive(false);
            m_createdAnimationData_Pool.push_back(found->second);
        }
        m_createdAnimationData_Dic.erase(found);
    }
    auto& list = group->SpriteAnimation_List;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.AnimationID == id; }));
    return true;
}

// Returns true if the group bears the new key afterwards, which includes renaming it to the key it
// has. A key held by another group is refused before anything changes.
bool AnimationTool_TableData::ReNameGroup(const std::string& key, const std::string& newKey) {
    SpriteAniGroupData* group = m_animationTableAsset ? FindGroup(*m_animationTableAsset, key) : nullptr;
    if (!group) return false;
    if (newKey == key) return true;
    // The table decides what is taken: a key can be in use without a row of its own.
    if (FindGroup(*m_animationTableAsset, newKey)) return false;
    engine::Ref<UIAnimationListElement> row;
    // The row map is keyed by the shown name, so the row is lifted out here and put back under the
    // new key below. Left under the old one, it would not be found by the next selection or
    // deletion.
    if (auto found = m_createdAnimationGroup_Dic.find(key); found != m_createdAnimationGroup_Dic.end()) {
        row = found->second;
        m_createdAnimationGroup_Dic.erase(found);
    }
    if (key == m_currentGroup) {
        m_currentGroup = newKey;
        SetManagerNames();
    }
    group->AniResourceKey = newKey;
    if (UIAnimationListElement* element = row.GetIfAlive()) {
        element->SetName(newKey);
        element->Owner().SetName(newKey);
        m_createdAnimationGroup_Dic[newKey] = row;
    }
    return true;
}

// Follows ReNameGroup, except that an unchanged id is not cut short: it runs through all the steps
// and succeeds, reloading the frame data if the animation is open.
bool AnimationTool_TableData::ReNameAnimationData(const std::string& id, const std::string& newId) {
    SpriteAniGroupData* group = SelectedGroup();
    SpriteAnimation* animation = group ? FindAnimation(*group, id) : nullptr;
    if (!animation) return false;
    if (newId != id && FindAnimation(*group, newId)) return false;
    engine::Ref<UIAnimationListElement> row;
    if (auto found = m_createdAnimationData_Dic.find(id); found != m_createdAnimationData_Dic.end()) {
        row = found->second;
        m_createdAnimationData_Dic.erase(found);
    }
    // Noted before m_currentAniData takes the new id, since the comparison would no longer hold at
    // the end.
    const bool open = id == m_currentAniData;
    if (open) {
        m_currentAniData = newId;
        SetManagerNames();
        // An open animation is released under its old id and loaded again once the table holds the
        // new one, so the manager receives the renamed animation.
        ClearGrid();
    }
    animation->AnimationID = newId;
    if (UIAnimationListElement* element = row.GetIfAlive()) {
        element->SetName(newId);
        element->Owner().SetName(newId);
        m_createdAnimationData_Dic[newId] = row;
    }
    if (open && AnimationToolManager::isAlive())
        AnimationToolManager::Instance()->SetAnimationTool_FrameData(*animation);
    return true;
}

// SetAnimationData reads the toggle itself; the argument only decides whether merging is offered,
// which ties the button to the dummy table.
void AnimationTool_TableData::OnValueChanged_ShowDummyToggle(bool on) {
    SetAnimationData();
    Show(m_mergeAniBtn, on);
}

void AnimationTool_TableData::OnClick_MergeAniBtn() {
    if (engine::GameObject* popup = m_mergePopup.GetIfAlive()) popup->SetActive(true);
    std::vector<std::string> keys;
    if (m_animationTableAsset)
        for (const SpriteAniGroupData& group : m_animationTableAsset->SpriteAniGroupData_List)
            keys.push_back(group.AniResourceKey);
    if (engine::Dropdown* d = m_mergeGroup.GetIfAlive()) {
        d->SetOptions(keys);
        // Set without notifying, so the handler runs just once, through the direct call below.
        d->SetValueWithoutNotify(0);
    }
    // The group shown first is chosen already, so its animations are offered at once.
    OnValueChange_MergeGroupDropDown(0);
}

// Offers the animations of the group at this index in both merge dropdowns. With no groups in the
// table, index 0 fails the range check, and both are left empty and disabled.
void AnimationTool_TableData::OnValueChange_MergeGroupDropDown(int index) {
    std::vector<std::string> ids;
    engine::Dropdown* groups = m_mergeGroup.GetIfAlive();
    const bool valid = groups && index >= 0 && static_cast<std::size_t>(index) < groups->options.size();
    SpriteAniGroupData* group =
        valid && m_animationTableAsset
            ? FindGroup(*m_animationTableAsset, groups->options[static_cast<std::size_t>(index)])
            : nullptr;
    if (group)
        for (const SpriteAnimation& animation : group->SpriteAnimation_List) ids.push_back(animation.AnimationID);
    for (const engine::Ref<engine::Dropdown>& ref : {m_merge1, m_merge2})
        if (engine::Dropdown* d = ref.GetIfAlive()) {
            d->SetOptions(ids);
            d->SetValueWithoutNotify(0);
            d->SetInteractable(group != nullptr);
        }
}

// Finds the group and both animations again by the dropdown texts. If one of them is not found, or
// the new id is taken, nothing is added and the popup stays open.
void AnimationTool_TableData::OnClick_MergeCreate() {
    SpriteAniGroupData* group =
        m_animationTableAsset ? FindGroup(*m_animationTableAsset, OptionText(m_mergeGroup.GetIfAlive())) : nullptr;
    if (!group) return;
    SpriteAnimation* first = FindAnimation(*group, OptionText(m_merge1.GetIfAlive()));
    SpriteAnimation* second = FindAnimation(*group, OptionText(m_merge2.GetIfAlive()));
    if (!first || !second) return;
    // The time is appended to tell repeated merges of one pair apart: "Walk" and "Run" at 12.5
    // give "WalkRun12.5".
    const std::string id =
        fmt::format("{}{}{}", first->AnimationID, second->AnimationID, static_cast<float>(App().GetTime().time));
    // The new animation joins the chosen group, so that is where its id must be free.
    if (FindAnimation(*group, id)) return;
    // Built before the list grows, because first and second point into that same list and
    // push_back may move its elements.
    SpriteAnimation merged = MergeAnimations(*first, *second, id);
    const bool shown = group->AniResourceKey == m_currentGroup;
    group->SpriteAnimation_List.push_back(std::move(merged));
    // Only the selected group's animations are on the panel; for another group the row is made
    // when that group is selected.
    if (shown) CreateSpriteAnimationDataElement(group->SpriteAnimation_List.back());
    OnClick_MergeExit();
}

void AnimationTool_TableData::OnClick_MergeExit() {
    if (engine::GameObject* popup = m_mergePopup.GetIfAlive()) popup->SetActive(false);
}

void AnimationTool_TableData::OnClick_TableDataUIVisibleBtn() {
    m_isvisibleState = !m_isvisibleState;
    SetVislbleTableDataUIVisibleBtn(m_isvisibleState);
}

// Moves the panel sideways only, keeping its y. With the default positions, x goes to -430 when
// shown and -830 when hidden, and the button's arrow turns to match.
void AnimationTool_TableData::SetVislbleTableDataUIVisibleBtn(bool shown) {
    if (engine::UIRect* rect = m_tableDataUIRactTrans.GetIfAlive()) {
        glm::vec2 at = rect->Position();
        at.x = shown ? m_origonPosX : m_hidePosX;
        rect->SetPosition(at);
    }
    if (engine::Label* label = m_tableDataUIVisibleText.GetIfAlive()) label->SetText(shown ? "<" : ">");
    if (AnimationToolManager::isAlive()) AnimationToolManager::Instance()->VisibleAnimationTool_TableDataUI(shown);
}

void AnimationTool_TableData::OnClick_StartCreateNewAniGroup() {
    Show(m_startCreateNewAniGroupBtn, false);
    Show(m_createNewGroupNameInputField, true);
    Show(m_createNewGroupNameBtn, true);
}

void AnimationTool_TableData::OnClick_CreateNewGroupName() {
    const std::string key = m_createNewGroupNameInputField ? m_createNewGroupNameInputField->Text() : std::string();
    // A taken name returns early with the field still showing, so another one can be typed.
    if (!m_animationTableAsset || FindGroup(*m_animationTableAsset, key)) return;
    SpriteAniGroupData group;
    group.AniResourceKey = key;
    m_animationTableAsset->SpriteAniGroupData_List.push_back(std::move(group));
    // The local group has been moved from, so the row is made from the element now in the table.
    CreateAniGroupElement(m_animationTableAsset->SpriteAniGroupData_List.back());
    Show(m_startCreateNewAniGroupBtn, true);
    Show(m_createNewGroupNameInputField, false);
    Show(m_createNewGroupNameBtn, false);
}

void AnimationTool_TableData::OnClick_StartCreateNewAniData() {
    Show(m_startCreateNewAniDataBtn, false);
    Show(m_createNewAniDataNameInputField, true);
    Show(m_createNewAniDataNameBtn, true);
}

// Adds an animation with just its id set to the selected group. Without a group, or with an id the
// group already has, the naming field stays open and nothing is added.
void AnimationTool_TableData::OnClick_CreateNewAniDataName() {
    const std::string id = m_createNewAniDataNameInputField ? m_createNewAniDataNameInputField->Text() : std::string();
    SpriteAniGroupData* group = SelectedGroup();
    if (!group || FindAnimation(*group, id)) return;
    SpriteAnimation animation;
    animation.AnimationID = id;
    group->SpriteAnimation_List.push_back(std::move(animation));
    CreateSpriteAnimationDataElement(group->SpriteAnimation_List.back());
    Show(m_startCreateNewAniDataBtn, true);
    Show(m_createNewAniDataNameInputField, false);
    Show(m_createNewAniDataNameBtn, false);
}

}  // namespace Varnholt::Tool
