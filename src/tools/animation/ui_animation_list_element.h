#pragma once
// A row of the editor's list panel: a group of animations or one animation. The two kinds share one
// body; a row shows one name and asks the manager to select, delete or rename what bears it. Rows keep
// names rather than addresses, since the lists they name may grow and move.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace Varnholt::Tool {

class UIAnimationListElement : public engine::Component {
public:
    enum class Kind { Group, Animation };

    engine::Ref<engine::Label> m_groupNameText;
    engine::Ref<engine::Image> m_bG;
    engine::Ref<engine::Button> m_elementSelectBtn;
    engine::Ref<engine::Button> m_elementDeleteBtn;
    engine::Ref<engine::GameObject> m_reNameGroup;
    engine::Ref<engine::InputField> m_reNameInputField;
    engine::Ref<engine::Button> m_reNameFix;
    engine::Ref<engine::Button> m_reNameCancel;

    /// Builds a row's widgets under `parent`.
    static UIAnimationListElement& Make(engine::GameObject& parent, Kind kind);

    void Init();
    /// Remembers the group key or animation id and shows it.
    void SetName(const std::string& name);
    const std::string& Name_() const { return m_name; }
    void SetSelectState(bool selected);
    void PlayReName();
    void OnClick_ElementSelectBtn();
    void OnClick_ElementDeleteBtn();
    void OnClick_ReNameFix();
    void OnClick_ReNameCancel();

private:
    Kind m_kind = Kind::Group;
    std::string m_name;
};

}  // namespace Varnholt::Tool
