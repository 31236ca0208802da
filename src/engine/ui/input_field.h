#pragma once
// A one-line or multi-line text entry: takes keyboard focus on a press, edits with a caret and a
// selection, shows IME composition text, and limits its length in UTF-16 units without ever
// cutting a character in two.

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/input_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_drawable.h"

namespace engine {

class Label;

class InputField : public Selectable, public UIDrawable {
public:
    /// Shows the text (and the composition); its text is set by the field.
    Ref<Label> textLabel;
    /// Shown while the text is empty.
    Ref<Label> placeholder;
    /// UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    bool multiLine = false;
    glm::vec4 caretColour{1.0f};
    glm::vec4 selectionColour{0.65f, 0.8f, 1.0f, 0.5f};
    /// Raised with the text after every edit.
    Event<const std::string&> onValueChanged;
    /// Raised with the text on Enter (single line) and when focus leaves.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    /// Replaces the text (cut to the limit); the caret goes to the end.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    /// The IME composition shown at the caret, not yet part of the text.
    const std::string& Composition() const { return m_composition; }

    bool Focused() const;
    void Focus();
    void Blur();

    /// Caret and selection anchor as byte offsets into the text (always on character starts).
    std::size_t Caret() const { return m_caret; }
    std::size_t SelectionAnchor() const { return m_anchor; }
    bool HasSelection() const { return m_caret != m_anchor; }
    std::string SelectedText() const;
    void SelectAll();

    /// Inserts committed text at the caret, over the selection, as far as the limit allows.
    void Insert(std::string_view typed);
    /// Takes a key while focused; true when used.
    bool HandleKey(Key key, std::uint8_t mods);
    void SetComposition(std::string_view composing, int cursor);

    void OnPointerDown(const PointerEvent& event) override;
    void DrawUI(UIDrawContext& context, const Rect& rect) override;
    void Awake() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(InputField, (Selectable),
                         (textLabel, placeholder, characterLimit, multiLine, caretColour, selectionColour), (), (text))

private:
    void Edited();
    void ShowText();
    void DeleteSelection();
    void MoveCaret(std::size_t to, bool extend);

    std::string text;
    std::string m_composition;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    bool m_editing = false;  ///< focused and not yet ended
};

}  // namespace engine
