// The editor's detail panel and its drag input.

#include "tools/animation/animation_tool_detail_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "app/util/string_extensions.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_manager.h"

namespace Varnholt::Tool {

namespace {

/// The value a field edits in a cell record.
float* CellValue(MyFrameCellData& data, AnimationTool_DetailInfo::Field field) {
    using F = AnimationTool_DetailInfo;
    // Depth is an integer and the two offsets live in the column headers, so all three end in the
    // null default. Callers must branch on them before dereferencing the result.
    switch (field) {
        case F::LocalPosX: return &data.myLocalPosition.x;
        case F::LocalPosY: return &data.myLocalPosition.y;
        case F::LocalRotX: return &data.myLocalRotation.x;
        case F::LocalRotY: return &data.myLocalRotation.y;
        case F::LocalRotZ: return &data.myLocalRotation.z;
        case F::LocalScaleX: return &data.myLocalScale.x;
        case F::LocalScaleY: return &data.myLocalScale.y;
        default: return nullptr;
    }
}

// Empty text counts as blank too, since all_of is true for an empty range. Taking unsigned char
// keeps isspace defined for bytes above 127.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// Each handler captures its own index by value, which is how the shared OnValueChanged knows the
// field that was edited.
void AnimationTool_DetailInfo::Init() {
    for (int f = 0; f < kFieldCount; ++f)
        if (engine::InputField* input = m_fields[static_cast<std::size_t>(f)].GetIfAlive())
            input->onValueChanged.Add(
                *this, [this, f](const std::string& text) { OnValueChanged(static_cast<Field>(f), text); });
}

// Filling a field must not raise its change event, or showing a value would write it back through
// OnValueChanged.
void AnimationTool_DetailInfo::Show(Field field, const std::string& text) {
    if (engine::InputField* input = m_fields[static_cast<std::size_t>(field)].GetIfAlive())
        input->SetTextWithoutNotify(text);
}

// Shows a value when all selected cells agree on it and a blank otherwise, which OnValueChanged in
// turn ignores.
void AnimationTool_DetailInfo::SetDetailInfo() {
    AnimationTool_FrameData* grid = m_grid.GetIfAlive();
    const std::vector<GridCell*> empty;
    const std::vector<GridCell*>& cells = grid ? grid->Model().Selection() : empty;
    // The loop relies on the enum order: the cell fields must stay contiguous, from Depth to
    // LocalScaleY.
    for (int f = Depth; f <= LocalScaleY; ++f) {
        const auto field = static_cast<Field>(f);
        std::optional<float> shared;
        bool same = !cells.empty();
        for (GridCell* cell : cells) {
            const float value = field == Depth ? static_cast<float>(cell->data.myDepth) : *CellValue(cell->data, field);
            // Comparing with the previous cell is enough, as one mismatch settles it: depths 3, 3,
            // 5 differ at the third and the field goes blank.
            if (shared && *shared != value) same = false;
            shared = value;
        }
        // When same is still true there was at least one cell, so shared holds a value below.
        if (!same)
            Show(field, "");
        else
            Show(field, field == Depth ? fmt::format("{}", static_cast<int>(*shared)) : fmt::format("{}", *shared));
    }
}

// Does for the column headers what SetDetailInfo does for cells. Without a grid the column list is
// empty, so the loop that dereferences the grid is not entered.
void AnimationTool_DetailInfo::SetFrameDetailInfo() {
    AnimationTool_FrameData* grid = m_grid.GetIfAlive();
    std::vector<int> columns = grid ? grid->Model().DetailColumns() : std::vector<int>{};
    for (Field field : {CharacterPosX, CharacterPosY}) {
        std::optional<float> shared;
        bool same = !columns.empty();
        for (int column : columns) {
            const GridHeader* header = grid->Model().Header(column);
            if (!header) continue;
            const float value = field == CharacterPosX ? header->myWorldPos.x : header->myWorldPos.y;
            if (shared && *shared != value) same = false;
            shared = value;
        }
        // Columns whose header is missing are skipped, so shared can be empty even though the
        // column list was not.
        Show(field, same && shared ? fmt::format("{}", *shared) : "");
    }
}

// With no live manager the edit stays in the records and just the preview update is left out.
void AnimationTool_DetailInfo::RefreshAnimation() {
    if (AnimationToolManager::isAlive()) AnimationToolManager::Instance()->RefreshAnimationSprite();
}

// Runs on each change of a field's text and writes the parsed value to every target: the headers
// of the detail columns for an offset, the selected cells for the rest.
void AnimationTool_DetailInfo::OnValueChanged(Field field, const std::string& text) {
    AnimationTool_FrameData* grid = m_grid.GetIfAlive();
    if (!grid || Blank(text)) return;
    FrameGridModel& model = grid->Model();
    if (field == CharacterPosX || field == CharacterPosY) {
        const float value = StringExtensions::ToFloat(text);
        for (int column : model.DetailColumns())
            if (GridHeader* header = model.Header(column))
                (field == CharacterPosX ? header->myWorldPos.x : header->myWorldPos.y) = value;
    } else {
        // The cells selected now: a move hands the grid a new selection, and that is the one edited.
        for (GridCell* cell : model.Selection()) {
            // Depth has to be tested first, because CellValue returns null for it.
            if (field == Depth)
                cell->data.myDepth = StringExtensions::ToInt(text);
            else
                *CellValue(cell->data, field) = StringExtensions::ToFloat(text);
        }
    }
    RefreshAnimation();
}

void AnimationTool_DetailInfo::Update() {
    engine::UISystem* ui = engine::UISystem::Of(App());
    // The two keys belong to typing while a field has the keyboard.
    if (!ui || ui->Focus()) return;
    // Refills the cell fields on demand from the current selection.
    if (ui->GetInput().KeyReleased(engine::Key::Y)) SetDetailInfo();
    if (ui->GetInput().KeyReleased(engine::Key::U))
        if (engine::InputField* depth = m_fields[Depth].GetIfAlive()) depth->Focus();
}

void AnimationTool_DetailInfoDragInputSystem::Init() {
    if (engine::EventTrigger* trigger = m_eventTrigger.GetIfAlive()) {
        trigger->onPointerDown.Add(this, &AnimationTool_DetailInfoDragInputSystem::OnPointDown_UpGrade);
        trigger->onPointerUp.Add(this, &AnimationTool_DetailInfoDragInputSystem::OnPointUp_UpGrade);
    }
}

// Reads the starting value in both number forms; SetInputFieldValue later picks one by m_integer.
void AnimationTool_DetailInfoDragInputSystem::OnPointDown_UpGrade(const engine::PointerEvent& event) {
    m_isPointDown = true;
    m_pointDownStartTime = App().GetTime().time;
    m_pointDownTurmTimer = 0;
    m_firstMousePosition = {event.position.x, event.position.y, 0.0f};
    const std::string text = m_targetInputField ? m_targetInputField->Text() : std::string();
    m_inputFirstValue_Float = StringExtensions::ToFloat(text);
    m_inputFirstValue_Int = StringExtensions::ToInt(text);
}

void AnimationTool_DetailInfoDragInputSystem::OnPointUp_UpGrade(const engine::PointerEvent&) {
    m_isPointDown = false;
    // A release before the delay has run out counts as a click and focuses the field. By then
    // Update has not changed the value, since it waits for the same delay.
    if (App().GetTime().time < m_pointDownStartTime + m_pointDownDelay) SetInputFieldFocus();
}

// Adds the travel since the press to the value at the press, so repeated calls do not accumulate.
// SetText is used here, not the variant without notification, so the change reaches the cells
// through OnValueChanged.
void AnimationTool_DetailInfoDragInputSystem::SetInputFieldValue(float pointerX) {
    engine::InputField* field = m_targetInputField.GetIfAlive();
    if (!field) return;
    // For 25 units to the right dx is 2.5, which adds 2 to a whole number and 0.25 to a decimal.
    const float dx = (pointerX - m_firstMousePosition.x) * 0.1f;
    // Truncation is toward zero, so 9 units either way give 0.9 or -0.9 and leave a whole number
    // unchanged.
    if (m_integer) {
        // A depth typed at the edge of the integer range stays there rather than wrapping.
        const double value = static_cast<double>(m_inputFirstValue_Int) + std::trunc(static_cast<double>(dx));
        // The bound comes before the cast because converting an out-of-range double to int is
        // undefined; a double holds every 32-bit int exactly.
        const double bounded = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                          static_cast<double>(std::numeric_limits<int>::max()));
        field->SetText(fmt::format("{}", static_cast<int>(bounded)));
    } else {
        field->SetText(fmt::format("{}", m_inputFirstValue_Float + dx * 0.1f));
    }
}

void AnimationTool_DetailInfoDragInputSystem::SetInputFieldFocus() {
    if (engine::InputField* field = m_targetInputField.GetIfAlive()) field->Focus();
}

void AnimationTool_DetailInfoDragInputSystem::Update() {
    if (!m_isPointDown || App().GetTime().time <= m_pointDownStartTime + m_pointDownDelay) return;
    // Writes are spaced by the interval: at 0.016 s a frame and the default 0.01 s, one frame
    // fills the timer and the next one writes and resets it.
    if (m_pointDownTurmTimer > m_pointDownTurm) {
        if (engine::UISystem* ui = engine::UISystem::Of(App())) SetInputFieldValue(ui->GetInput().PointerPosition().x);
        m_pointDownTurmTimer = 0;
    } else {
        m_pointDownTurmTimer += static_cast<float>(App().GetTime().deltaTime);
    }
}

}  // namespace Varnholt::Tool
