// Text fields: focus, caret, selection, composition, and a length limit in UTF-16 units.

#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/batch_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

#include "base/utf8.h"

namespace engine {
namespace {

/// Bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte), and its UTF-16 units.
std::pair<std::size_t, std::size_t> Sequence(std::string_view text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes.
    std::size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end, or one with a wrong continuation byte below, counts as a
    // single byte. Walkers therefore always advance and never step past the end.
    if (at + bytes > text.size()) return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {1, 1};
    // Four-byte sequences lie beyond U+FFFF and take a surrogate pair in UTF-16.
    return {bytes, bytes == 4 ? 2 : 1};
}

std::size_t NextStart(std::string_view text, std::size_t at) {
    return at >= text.size() ? text.size() : at + Sequence(text, at).first;
}

std::size_t PreviousStart(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t start = 0;
    // Walks from the front so that starts agree with NextStart even around stray bytes; the cost
    // grows with the offset. In "aé" from offset 3 the starts are 0 and 1, so the result is 1.
    for (std::size_t i = 0; i < at; i = NextStart(text, i)) start = i;
    return start;
}

std::size_t CodePointsBefore(std::string_view text, std::size_t at) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < at && i < text.size(); i = NextStart(text, i)) ++count;
    return count;
}

}  // namespace

void InputField::SetText(std::string_view value) {
    // The event follows even when the new text equals the old one.
    SetTextWithoutNotify(value);
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    if (characterLimit > 0) value = base::CutToUtf16(value, static_cast<std::size_t>(characterLimit));
    text = value;
    // Old offsets could lie beyond the new text or inside one of its characters.
    m_caret = m_anchor = text.size();
    ShowText();
}

bool InputField::Focused() const {
    UISystem* ui = UISystem::Of(App());
    return ui && ui->Focus() == this;
}

void InputField::Focus() {
    UISystem* ui = UISystem::Of(App());
    if (!ui || !IsInteractable()) return;
    ui->SetFocus(this);
    // Arms the single onEndEdit that Blur raises.
    m_editing = true;
}

void InputField::Blur() {
    UISystem* ui = UISystem::Of(App());
    // Blur runs in two passes: while the field holds the focus it only gives it up, and the pass
    // after that ends the edit.
    if (ui && ui->Focus() == this) {
        ui->SetFocus(nullptr);  // comes back here once the focus is gone
        return;
    }
    // Makes repeated calls harmless, such as OnDisable on a field that was never edited.
    if (!m_editing) return;
    m_editing = false;
    m_composition.clear();
    m_anchor = m_caret;
    // Labels drop the unfinished composition before listeners hear of the end.
    ShowText();
    onEndEdit.Invoke(text);
}

std::string InputField::SelectedText() const {
    // The caret may stand on either side of the anchor, depending on which way the selection was
    // extended.
    std::size_t a = std::min(m_caret, m_anchor), b = std::max(m_caret, m_anchor);
    return text.substr(a, b - a);
}

void InputField::SelectAll() {
    m_anchor = 0;
    m_caret = text.size();
}

void InputField::DeleteSelection() {
    std::size_t a = std::min(m_caret, m_anchor), b = std::max(m_caret, m_anchor);
    // Erases nothing when there is no selection. Neither labels nor listeners are told; callers
    // follow up with Edited.
    text.erase(a, b - a);
    m_caret = m_anchor = a;
}

void InputField::Insert(std::string_view typed) {
    std::string clean;
    for (char c : typed)
        if (multiLine ? c != '\r' : (c != '\n' && c != '\r')) clean += c;
    // Must precede the limit check, so that the replaced characters free their room: with limit 5
    // and "llo" selected in "hello", 2 units are used and 3 may come in.
    DeleteSelection();
    std::string_view allowed = clean;
    if (characterLimit > 0) {
        std::size_t used = base::Utf16Length(text), limit = static_cast<std::size_t>(characterLimit);
        // Comparing first keeps the unsigned subtraction from wrapping when the text already
        // exceeds the limit.
        allowed = base::CutToUtf16(clean, used >= limit ? 0 : limit - used);
    }
    text.insert(m_caret, allowed);
    m_caret += allowed.size();
    m_anchor = m_caret;
    // Committed text takes the place of the composition that led to it.
    m_composition.clear();
    Edited();
}

void InputField::MoveCaret(std::size_t to, bool extend) {
    m_caret = std::min(to, text.size());
    if (!extend) m_anchor = m_caret;
    ShowText();
}

bool InputField::HandleKey(Key key, std::uint8_t mods) {
    bool shift = mods & ModShift, ctrl = mods & ModCtrl;
    switch (key) {
        case Key::Backspace:
            // With no selection, the anchor moves back one whole character to make one for
            // DeleteSelection; at offset 0 the range stays empty.
            if (!HasSelection()) m_anchor = PreviousStart(text, m_caret);
            DeleteSelection();
            Edited();
            return true;
        case Key::Delete:
            if (!HasSelection()) m_anchor = NextStart(text, m_caret);
            DeleteSelection();
            Edited();
            return true;
        case Key::Left:
            // An arrow without Shift collapses a selection to its edge on that side instead of
            // moving a character.
            if (HasSelection() && !shift)
                MoveCaret(std::min(m_caret, m_anchor), false);
            else
                MoveCaret(PreviousStart(text, m_caret), shift);
            return true;
        case Key::Right:
            if (HasSelection() && !shift)
                MoveCaret(std::max(m_caret, m_anchor), false);
            else
                MoveCaret(NextStart(text, m_caret), shift);
            return true;
        case Key::Home:
        case Key::Up: MoveCaret(0, shift); return true;
        case Key::End:
        case Key::Down: MoveCaret(text.size(), shift); return true;
        case Key::A:
            // Without Ctrl the letter is reported as unused.
            if (!ctrl) return false;
            SelectAll();
            ShowText();
            return true;
        case Key::C:
        case Key::X:
            if (!ctrl) return false;
            if (HasSelection()) UISystem::Of(App())->setClipboard(SelectedText());
            // The copy comes first because deleting collapses the range that SelectedText reads.
            if (key == Key::X && HasSelection()) {
                DeleteSelection();
                Edited();
            }
            return true;
        case Key::V:
            if (!ctrl) return false;
            // Pasting goes through Insert, so line-break filtering and the limit apply to it as
            // well.
            Insert(UISystem::Of(App())->getClipboard());
            return true;
        case Key::Enter:
        case Key::KeypadEnter:
            if (multiLine) {
                Insert("\n");
                return true;
            }
            // Submit is raised before Blur, so its listeners run ahead of those of onEndEdit.
            onSubmit.Invoke(text);
            Blur();
            return true;
        default: return false;
    }
}

void InputField::SetComposition(std::string_view composing, int) {
    m_composition = composing;
    ShowText();
}

void InputField::Edited() {
    // Labels are brought up to date first, so listeners find them showing the new text.
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::ShowText() {
    std::string shown = text;
    // The composition is spliced into a copy only; `text`, the events and the limit never include
    // it.
    if (!m_composition.empty()) shown.insert(std::min(m_caret, shown.size()), m_composition);
    if (Label* label = textLabel.GetIfAlive()) {
        // What the player types is shown as typed, markup and all.
        if (!label->Style().literal) label->SetLiteral(true);
        label->SetText(shown);
    }
    // Tests the shown string, so the placeholder goes as soon as composing starts.
    if (Label* hint = placeholder.GetIfAlive()) hint->Owner().SetActive(shown.empty());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    Focus();
    // The caret goes to the end wherever the press lands.
    m_caret = m_anchor = text.size();
}

void InputField::DrawUI(UIDrawContext& context, const Rect&) {
    Label* label = textLabel.GetIfAlive();
    if (!Focused() || !label || !label->Owner().ActiveInHierarchy()) return;
    auto* box = label->GetComponent<UIRect>();
    if (!box) return;
    const TextLayout& layout = label->Layout();
    UISystem* ui = UISystem::Of(App());
    float pixels = ui ? ui->GetViewport().scale : 1.0f;
    Rect area = box->CanvasRect();
    float lineHeight = std::min(area.h, label->Style().size * 1.25f);
    // Centres one line in the box: height 60 and text size 24 give a line of 30, starting 15 below
    // the top.
    float top = area.Top() - (area.h - lineHeight) * 0.5f;
    auto xAt = [&](std::size_t byte) {
        // Glyphs are indexed by character, not by byte; an offset behind the last glyph maps to
        // the right end of the text.
        std::size_t index = CodePointsBefore(text, byte);
        const auto& glyphs = layout.Glyphs();
        if (index < glyphs.size()) return area.x + glyphs[index].pen.x / pixels;
        return area.x + layout.Size().x;
    };
    if (HasSelection()) {
        float a = xAt(std::min(m_caret, m_anchor)), b = xAt(std::max(m_caret, m_anchor));
        context.renderer.DrawRect(context.ToCanvas({a, top - lineHeight, b - a, lineHeight}), selectionColour);
    }
    double now = App().GetTime().unscaledTime;
    // Visible for the first half of each second, on unscaled time so that the game's time scale
    // does not affect the blinking.
    if (std::fmod(now, 1.0) < 0.5) {
        float x = xAt(m_caret + m_composition.size());
        context.renderer.DrawRect(context.ToCanvas({x, top - lineHeight, 2, lineHeight}), caretColour);
    }
}

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling in mid-edit ends the edit, onEndEdit included.
    Blur();
}

// Known to templates by name.
VARNHOLT_COMPONENT_SHORTCUT(InputField, "InputField");

}  // namespace engine
