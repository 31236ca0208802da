#pragma once
// The editor's detail panel: the depth and local transform shared by the selected cells and the
// character offset shared by the selected columns, each editable by typing or by pressing on its name
// and dragging sideways. Every change goes straight into the grid's records and the preview shows the
// frame again.

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"

namespace Varnholt::Tool {

class AnimationTool_FrameData;

class AnimationTool_DetailInfo : public engine::Component {
public:
    /// The fields in table order: depth, position x y, rotation x y z, scale x y, offset x y.
    enum Field {
        Depth,
        LocalPosX,
        LocalPosY,
        LocalRotX,
        LocalRotY,
        LocalRotZ,
        LocalScaleX,
        LocalScaleY,
        CharacterPosX,
        CharacterPosY,
        kFieldCount
    };

    std::array<engine::Ref<engine::InputField>, kFieldCount> m_fields;
    engine::Ref<AnimationTool_FrameData> m_grid;

    void Init();
    /// Fills the cell fields from the grid's selection.
    void SetDetailInfo();
    /// Fills the offset fields from the columns last handed over.
    void SetFrameDetailInfo();
    void RefreshAnimation();
    /// Writes a field's text into the selection; empty or blank text writes nothing.
    void OnValueChanged(Field field, const std::string& text);
    bool IsInteger(Field field) const { return field == Depth; }

    void Update() override;

private:
    void Show(Field field, const std::string& text);
};

/// Drags a number field: a press on the field's name that lasts past 0.2 s changes the value with the
/// pointer's sideways travel (0.01 a pixel for decimals, 1 a ten pixels for whole numbers); a shorter
/// press gives the field the keyboard.
class AnimationTool_DetailInfoDragInputSystem : public engine::Component {
public:
    engine::Ref<engine::InputField> m_targetInputField;
    engine::Ref<engine::EventTrigger> m_eventTrigger;
    bool m_integer = false;
    double m_pointDownStartTime = 0;
    float m_pointDownDelay = 0.2f;
    float m_pointDownTurm = 0.01f;
    float m_pointDownTurmTimer = 0;
    bool m_isPointDown = false;
    int m_inputFirstValue_Int = 0;
    float m_inputFirstValue_Float = 0;
    glm::vec3 m_firstMousePosition{0.0f};

    void Init();
    void OnPointDown_UpGrade(const engine::PointerEvent& event);
    void OnPointUp_UpGrade(const engine::PointerEvent& event);
    /// Applies the drag for a pointer at canvas x.
    void SetInputFieldValue(float pointerX);
    void SetInputFieldFocus();

    void Update() override;
};

}  // namespace Varnholt::Tool
