#pragma once
// A caption that opens a list of options above every other UI; choosing one by pointer closes it,
// as do a press outside and the back key.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/selectable.h"

namespace engine {

class GameObject;
class Label;

class Dropdown : public Selectable {
public:
    /// Shows the chosen option's text.
    Ref<Label> caption;
    std::vector<std::string> options;
    /// Looks of the opened list.
    Sprite listSprite;
    glm::vec4 listColour{0.15f, 0.15f, 0.18f, 1.0f};
    glm::vec4 itemColour{0.25f, 0.25f, 0.3f, 1.0f};
    float itemHeight = 40;
    float textSize = 22;
    Event<int> onValueChanged;

    int Value() const { return value; }
    /// Chooses an option (clamped to the list); raises onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetOptions(std::vector<std::string> list);

    bool IsOpen() const { return static_cast<bool>(m_list); }
    void Open();
    void Close();
    /// The opened list's object (last child of the root canvas), or null.
    GameObject* List() const { return m_list.GetIfAlive(); }

    void OnPointerClick(const PointerEvent& event) override;
    void Awake() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable),
                         (caption, options, listSprite, listColour, itemColour, itemHeight, textSize), (), (value))

private:
    friend class DropdownItem;
    void ShowCaption();
    void Chosen(int index);

    Ref<GameObject> m_list;
    int value = 0;
};

}  // namespace engine
