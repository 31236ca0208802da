// The editor's grid panel.

#include "tools/animation/animation_tool_frame_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop_folder.h"
#include "tools/animation/animation_tool_detail_info.h"
#include "tools/animation/animation_tool_keyboard_shortcut.h"
#include "tools/animation/animation_tool_manager.h"

namespace Varnholt::Tool {

namespace {

// Keeps the grid panel's widgets in step with a frame model that holds the actual data. Init
// creates the model and connects the controls; after that a handler typically changes the model,
// calls Redraw and hands the new selection to the detail panel. Frames to preview travel the other
// way, from the model's onShowFrame through ShowFrame to the manager. Loading an animation first
// releases the previous one, so nothing of it remains in the widgets. Update feeds the model the
// running time.
constexpr float kCellW = UIAnimationFrameDataCellElement::kWidth;
constexpr float kCellH = UIAnimationFrameDataCellElement::kHeight;
// Cell rows start below the header strip, so row 0 sits at y = -28.
constexpr float kHeaderH = 28;

AnimationToolManager* Manager() {
    return AnimationToolManager::isAlive() ? AnimationToolManager::Instance().GetIfAlive() : nullptr;
}

// An object without a UIRect is left where it is.
void Put(engine::GameObject& object, float x, float y) {
    if (auto* rect = object.GetComponent<engine::UIRect>()) rect->SetPosition({x, y});
}

}  // namespace

// Builds a file name without extension from a 12-hour time: hour 0 gives 12 AM, hour 12 gives 12
// PM, and 13:05:09 ends as 1_05_09_PM.
std::string ScreenshotName(const engine::LocalDateTime& t) {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    std::string text = fmt::format("{}/{}/{} {}:{:02}:{:02} {}", t.month, t.day, t.year, hour12, t.minute, t.second,
                                   t.hour < 12 ? "AM" : "PM");
    base::Log("{}", text);
    // Slashes would be read as folders and colons are not allowed in Windows file names, so both
    // become underscores, as do spaces. The log line above keeps the readable form.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ':' || c == ' ' || c == '/'; }, '_');
    return text;
}

// Builds the model, fills the controls and ends in the empty state. The model has to exist before
// the last step, because ReleaseFrameData returns early without one.
void AnimationTool_FrameData::Init() {
    // A shortcut component that is already assigned is kept; otherwise one is added to this
    // object.
    if (!m_animationTool_KeyboardShortcut) {
        auto& keys = Owner().AddComponent<AnimationTool_KeyboardShortcut>();
        keys.Init(*this);
        m_animationTool_KeyboardShortcut = keys;
    }
    m_model = std::make_unique<FrameGridModel>(m_partDefaultDepth);
    m_model->onShowFrame = [this](const std::vector<GridCell*>& cells, const AniVector3& offset) {
        ShowFrame(cells, offset);
    };
    if (engine::Button* b = m_playAniamtionBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_FrameData::OnClick_PlayAnimationBtn);
    if (engine::Button* b = m_addAnimationFrameBtn.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_FrameData::OnClick_AddAnimationFrameBtn);
    if (engine::GameObject* root = m_animationPartTypeElementRoot.GetIfAlive())
        for (int part = 0; part < kPartRows; ++part)
            UIAnimationPartTypeElement::Make(*root, *this, static_cast<AnimationPart>(part));
    if (engine::Dropdown* d = m_aniTypeDropDown.GetIfAlive()) {
        std::vector<std::string> states;
        // The options are added in enum order from 0 to Skill, so an option's index equals its
        // state's value. OnValueChange_AniTypeDropDown and SetFrameData both depend on that.
        for (int s = 0; s <= static_cast<int>(CharacterState::Skill); ++s)
            states.emplace_back(base::EnumName(static_cast<CharacterState>(s)));
        d->SetOptions(states);
        d->onValueChanged.Add(this, &AnimationTool_FrameData::OnValueChange_AniTypeDropDown);
    }
    if (engine::InputField* f = m_aniDurationInputField.GetIfAlive()) {
        f->SetTextWithoutNotify("-");
        f->onEndEdit.Add(this, &AnimationTool_FrameData::OnValueChange_AniDurationInputField);
    }
    if (engine::Button* b = m_removeParticle.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_FrameData::OnClick_RemoveParticle);
    if (engine::Button* b = m_exitParticle.GetIfAlive())
        b->onClick.Add(this, &AnimationTool_FrameData::OnClick_ExitParticle);
    if (engine::Toggle* t = m_isWorld.GetIfAlive())
        t->onValueChanged.Add(this, &AnimationTool_FrameData::OnValueChange_ParticleSetWorld);
    if (engine::GameObject* group = m_particleSetGroup.GetIfAlive()) group->SetActive(false);
    // A folder set before Init is kept.
    if (screenshotFolder.empty()) screenshotFolder = engine::DesktopFolder(std::filesystem::current_path());
    ReleaseFrameData();
}

// Returns panel, detail fields and preview to the state with no animation open. The model is
// emptied first, since the redraw and the detail panel read from it.
void AnimationTool_FrameData::ReleaseFrameData() {
    if (!m_model) return;
    m_model->ReleaseFrameData();
    if (engine::Dropdown* d = m_aniTypeDropDown.GetIfAlive()) {
        d->SetValueWithoutNotify(0);
        // With no animation open there is no state to choose; SetFrameData enables the list again.
        d->SetInteractable(false);
        d->Close();
    }
    if (engine::Label* label = m_aniNameText.GetIfAlive()) label->SetText("");
    if (engine::InputField* f = m_aniDurationInputField.GetIfAlive()) f->SetTextWithoutNotify("-");
    if (engine::GameObject* group = m_particleSetGroup.GetIfAlive()) group->SetActive(false);
    Redraw();
    HandCellsToDetail();
    HandHeadersToDetail();
    // The cells the preview showed are gone; it shows an empty figure rather than their pictures.
    ShowFrame({}, {});
}

void AnimationTool_FrameData::SetFrameData(const SpriteAnimation& animation) {
    if (!m_model) return;
    // Clears the old animation's widgets, detail fields and preview before the new data goes in.
    ReleaseFrameData();
    m_model->SetFrameData(animation, spriteResolver);
    if (engine::Dropdown* d = m_aniTypeDropDown.GetIfAlive()) {
        // The fields are set without notification, so loading does not count as an edit.
        d->SetValueWithoutNotify(static_cast<int>(animation.AnimationGroup));
        d->SetInteractable(true);
    }
    if (engine::Label* label = m_aniNameText.GetIfAlive()) label->SetText(animation.AnimationID);
    if (engine::InputField* f = m_aniDurationInputField.GetIfAlive())
        f->SetTextWithoutNotify(fmt::format("{}", animation.Duration));
    Redraw();
    ScrollTo(0);
    HandCellsToDetail();
}

// Switches between two stored placements, one for when the list is shown and one for when it is
// hidden. Position and width change together, while y and height keep their current values.
void AnimationTool_FrameData::VisibleAnimationTool_TableDataUI(bool listShown) {
    engine::UIRect* rect = m_animationTool_FrameDataTrans.GetIfAlive();
    if (!rect) return;
    glm::vec2 at = rect->Position();
    at.x = listShown ? m_originLocalPosX : m_convertLocalPosX;
    rect->SetPosition(at);
    glm::vec2 size = rect->SizeDelta();
    size.x = listShown ? m_originSizeDeltaX : m_convertSizeDeltaX;
    rect->SetSizeDelta(size);
}

// Brings the widgets in line with the model: it creates missing ones, hides or destroys surplus
// ones and rebinds the rest. It can be called after any change, as it compares counts and does not
// need to know what was edited.
void AnimationTool_FrameData::Redraw() {
    if (!m_model) return;
    const int columns = m_model->ColumnCount();
    const auto& headers = m_model->Headers();
    if (engine::GameObject* root = m_animationFrameCountRoot.GetIfAlive()) {
        // Header widgets are only ever added. With 8 widgets and 5 headers, the last 3 are
        // switched off below and are reused when columns return.
        while (m_headers.size() < headers.size())
            m_headers.emplace_back(UIAnimationFrameDataCountElement::Make(*root, *this));
        for (std::size_t c = 0; c < m_headers.size(); ++c)
            if (UIAnimationFrameDataCountElement* header = m_headers[c].GetIfAlive()) {
                // The bounds test must come first, because there may be more widgets than headers.
                const bool active = c < headers.size() && headers[c]->active;
                header->Owner().SetActive(active);
                if (!active) continue;
                header->Owner().SetName(fmt::format("Frame_{}", c + 1));
                header->SetAnimationFrameCount(*headers[c]);
                Put(header->Owner(), static_cast<float>(c) * kCellW, 0);
            }
    }
    if (engine::GameObject* root = m_animationFrameDataCellRoot.GetIfAlive()) {
        for (int row = 0; row < kPartRows; ++row) {
            auto& widgets = m_cells[static_cast<std::size_t>(row)];
            // Cell widgets, unlike the headers, are destroyed from the back until the row matches
            // the column count.
            while (static_cast<int>(widgets.size()) > columns) {
                if (UIAnimationFrameDataCellElement* cell = widgets.back().GetIfAlive()) App().Destroy(cell->Owner());
                widgets.pop_back();
            }
            while (static_cast<int>(widgets.size()) < columns)
                widgets.emplace_back(UIAnimationFrameDataCellElement::Make(*root, *this));
            for (int c = 0; c < columns; ++c)
                if (UIAnimationFrameDataCellElement* cell = widgets[static_cast<std::size_t>(c)].GetIfAlive()) {
                    cell->Owner().SetName(fmt::format("{}_{}", base::EnumName(static_cast<AnimationPart>(row)), c + 1));
                    // A widget belongs to a grid position and not to a cell, so it is bound again
                    // on each redraw; otherwise it would keep pointing at a cell that has moved or
                    // gone.
                    cell->SetAnimationFrameData(m_model->Cell(row, c));
                    // Rows grow downwards, hence the negative y.
                    Put(cell->Owner(), static_cast<float>(c) * kCellW, -kHeaderH - static_cast<float>(row) * kCellH);
                }
        }
        // The width follows the column count, which is why callers that scroll do so after Redraw.
        if (auto* rect = root->GetComponent<engine::UIRect>())
            rect->SetWidth(std::max(1.0f, static_cast<float>(columns) * kCellW + 8));
    }
    if (engine::Label* total = m_frameTotalCount.GetIfAlive()) total->SetText(fmt::format("Total : {}", columns));
    // The caption names what the next click will do, so it reads Stop during playback.
    if (engine::Button* play = m_playAniamtionBtn.GetIfAlive())
        if (auto* label = play->Owner().GetComponentInChildren<engine::Label>(true))
            label->SetText(m_model->Playing() ? "Stop" : "Play");
}

// Takes a fraction of the scroll range: 0 is the start, used after loading, and 1 the end, used
// after columns are added.
void AnimationTool_FrameData::ScrollTo(float x) {
    if (engine::ScrollView* scroll = m_animationFrameDataScrollRect.GetIfAlive()) scroll->SetHorizontalPosition(x);
}

// Reached from the model through onShowFrame, and from ReleaseFrameData with no cells to blank the
// figure.
void AnimationTool_FrameData::ShowFrame(const std::vector<GridCell*>& cells, const AniVector3& offset) {
    if (AnimationToolManager* manager = Manager()) manager->SetAnimationSprite(cells, {offset.x, offset.y, offset.z});
}

void AnimationTool_FrameData::HandCellsToDetail() {
    if (AnimationTool_DetailInfo* detail = m_animationTool_DetailInfo.GetIfAlive()) detail->SetDetailInfo();
}

void AnimationTool_FrameData::HandHeadersToDetail() {
    if (AnimationTool_DetailInfo* detail = m_animationTool_DetailInfo.GetIfAlive()) detail->SetFrameDetailInfo();
}

void AnimationTool_FrameData::OnClick_PlayAnimationBtn() {
    if (!m_model) return;
    m_model->OnClick_PlayAnimationBtn();
    Redraw();
}

void AnimationTool_FrameData::OnValueChange_AniTypeDropDown(int index) {
    // The index is cast to the enum, so values outside the range offered by Init are dropped.
    if (m_model && index >= 0 && index <= static_cast<int>(CharacterState::Skill))
        m_model->SetAnimationGroup(static_cast<CharacterState>(index));
}

void AnimationTool_FrameData::OnValueChange_AniDurationInputField(const std::string& text) {
    if (!m_model) return;
    // The model decides which text the field ends up showing. It is set without notification so
    // that the correction is not taken for another edit.
    const std::string shown = m_model->OnValueChange_AniDurationInputField(text);
    if (engine::InputField* f = m_aniDurationInputField.GetIfAlive()) f->SetTextWithoutNotify(shown);
}

void AnimationTool_FrameData::OnSelectFrameCount(int column) {
    if (!m_model) return;
    const AnimationTool_KeyboardShortcut* keys = m_animationTool_KeyboardShortcut.GetIfAlive();
    // The modifier keys come from the shortcut component; without one the click counts as having
    // the default modifiers.
    m_model->OnSelectFrameCount(column, keys ? keys->Mods() : ClickMods{});
    Redraw();
    HandHeadersToDetail();
}

void AnimationTool_FrameData::OnSelectCell(GridCell* cell) {
    if (!m_model) return;
    const AnimationTool_KeyboardShortcut* keys = m_animationTool_KeyboardShortcut.GetIfAlive();
    m_model->OnSelectCell(cell, keys ? keys->Mods() : ClickMods{});
    Redraw();
    // A cell click refills the cell fields, while a click on a column header refills the offset
    // fields.
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnKey_F3() {
    if (!m_model) return;
    m_model->OnKey_F3();
    Redraw();
    HandHeadersToDetail();
}

void AnimationTool_FrameData::OnKey_F4() {
    if (!m_model) return;
    m_model->OnKey_F4();
    Redraw();
    HandHeadersToDetail();
}

void AnimationTool_FrameData::OnClick_AddAnimationFrameBtn() {
    // The model exists from Init on, so having one does not mean an animation is open; both are
    // checked.
    if (!m_model || !m_model->IsOpen()) return;
    m_model->OnClick_AddAnimationFrameBtn();
    Redraw();
    // The new column is brought into view once Redraw has made room for it.
    ScrollTo(1);
}

void AnimationTool_FrameData::OnClick_AddSprite(AnimationPart part) {
    if (!m_model) return;
    // The model is told the part before the window opens, because RecvAddAnimationSprite later
    // receives sprites without a part.
    m_model->OnClick_AddSprite(part);
    ShowBEditorWindow();
}

void AnimationTool_FrameData::RecvAddAnimationSprite(
    const std::vector<std::pair<engine::Sprite, std::string>>& sprites) {
    if (!m_model) return;
    m_model->RecvAddAnimationSprite(sprites);
    Redraw();
    HandCellsToDetail();
}

void AnimationTool_FrameData::OnVisibleSprite(GridCell* cell, bool visible) {
    if (!m_model) return;
    m_model->OnVisibleSprite(cell, visible);
    Redraw();
}

// Returns the cell the particle controls are open for, or null once it has left the grid. The
// search compares addresses, so the stored pointer is not dereferenced until it is found in a row.
GridCell* AnimationTool_FrameData::ParticleCell() {
    if (!m_model || !m_particleCell) return nullptr;
    // The cell may have gone with its column since its controls opened.
    for (int row = 0; row < kPartRows; ++row)
        for (const auto& cell : m_model->Row(row))
            if (cell.get() == m_particleCell) return m_particleCell;
    // Forgetting the pointer lets later calls stop at the first check.
    m_particleCell = nullptr;
    return nullptr;
}

void AnimationTool_FrameData::ShowParticleControls(GridCell* cell) {
    m_particleCell = cell;
    // A null cell drops the target but leaves the controls' visibility as it was.
    if (!cell) return;
    if (engine::Label* label = m_particleCellText.GetIfAlive())
        label->SetText(fmt::format("{} {}: {}", base::EnumName(cell->data.myPart), cell->data.myYIdx + 1,
                                   cell->data.HasParticle() ? cell->data.myParticleName : "no particle"));
    // Set without notification, so opening the controls does not write to the cell.
    if (engine::Toggle* t = m_isWorld.GetIfAlive()) t->SetIsOnWithoutNotify(cell->data.myParticleWorld);
    if (engine::GameObject* group = m_particleSetGroup.GetIfAlive()) group->SetActive(true);
}

// Takes the first pair of the list, with the name first and the bundle tag second, and ignores the
// rest. The new particle starts out attached to the part, whatever the old one's world setting
// was.
void AnimationTool_FrameData::SetParticleSystem(const std::vector<std::pair<std::string, std::string>>& particles) {
    GridCell* cell = ParticleCell();
    if (!cell || particles.empty()) return;
    cell->data.myParticleName = particles.front().first;
    cell->data.myParticleBundleTag = particles.front().second;
    cell->data.myParticleWorld = false;
    OnClick_ExitParticle();
    Redraw();
}

void AnimationTool_FrameData::OnClick_RemoveParticle() {
    if (GridCell* cell = ParticleCell()) {
        cell->data.myParticleName.clear();
        cell->data.myParticleBundleTag.clear();
        cell->data.myParticleWorld = false;
    }
    // The controls close even when the cell has gone in the meantime.
    OnClick_ExitParticle();
    Redraw();
}

// Hides the controls but keeps the stored cell, so ParticleCell can still return it.
void AnimationTool_FrameData::OnClick_ExitParticle() {
    if (engine::GameObject* group = m_particleSetGroup.GetIfAlive()) group->SetActive(false);
}

void AnimationTool_FrameData::OnValueChange_ParticleSetWorld(bool on) {
    GridCell* cell = ParticleCell();
    // An unchanged value skips the write and the full redraw.
    if (!cell || cell->data.myParticleWorld == on) return;
    cell->data.myParticleWorld = on;
    Redraw();
}

void AnimationTool_FrameData::Update() {
    // The model gets the running time and not the frame's delta, so it has to work out elapsed
    // time itself.
    if (m_model) m_model->Tick(App().GetTime().time);
}

}  // namespace Varnholt::Tool
