/*
 * Keeps the whole text and shows as much of its end as fits the label. Typing and backspace both
 * rebuild the text through `SetText`, which cuts, strips and shows it. A click gives focus;
 * `Leave` takes it away and announces that, while `OnDisable` drops it silently.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/world/clock.h"

namespace Engine {
namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretRise = 0.35f;  // from the baseline to the caret's middle, in font sizes

bool BeginsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of "é", C3 A9, only C3
    // counts.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

/// The length in bytes of that many leading characters.
size_t BytesOf(int characters, std::string_view text) {
    // The count falls only at first bytes, and the search stops at the one after the last wanted
    // character. For 1 and "éa" it passes C3 and A9 and stops at "a", giving 2. A count of 0 or
    // less gives 0; a text that is too short gives its whole length.
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return BeginsCharacter(byte) && characters-- <= 0; });
    return static_cast<size_t>(end - text.begin());
}

bool Overflows(const Text& label) {
    const Vec2 excess = label.Layout().extent - label.GetRect().Size();
    return excess.x > 0 || excess.y > 0;
}

}  // namespace

void TextField::Describe(Type<TextField>& type) {
    type.Base<Selectable>();
    type.Field("label", &TextField::_label).Required();
    type.Field("placeholder", &TextField::_placeholder);
    type.Field("caret", &TextField::_caret).Required();
    type.Field("maxLength", &TextField::_maxLength).Positive();
}

void TextField::SetText(std::string_view text) {
    _text = std::string(text.substr(0, BytesOf(_maxLength, text)));
    std::erase_if(_text, IsControl);
    Show();
}

void TextField::OnPointerClick(const PointerEvent&) {
    _isFocused = AcceptsInput();
    Show();
}

void TextField::OnEnable() {
    Input().OnText.WhileEnabled(*this, &TextField::OnTyped);
    Input().OnKey.WhileEnabled(*this, &TextField::OnKey);
    Input().OnFingerUp.WhileEnabled(*this, &TextField::OnFingerUp);
    Show();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    _isFocused = false;
}

void TextField::OnLateUpdate() {
    _caret->SetActive(_isFocused && std::fmod(Time().RealNow() - _shownAt, BlinkSeconds) < BlinkSeconds / 2);
    if (!_isFocused) return;
    const TextLayout& layout = _label->Layout();
    _caret->SetPosition(
        _label->Self().ToWorld({layout.end.x, layout.end.y + CaretRise * layout.fontSize, 0}));
}

void TextField::OnTyped(const std::string& typed) {
    if (_isFocused) SetText(_text + typed);
}

void TextField::OnKey(Key key) {
    if (!_isFocused) return;
    if (key == Key::Backspace) {
        // On an empty text the count is -1, which gives 0 bytes, so it stays empty.
        SetText(_text.substr(0, BytesOf(CountCharacters(_text) - 1, _text)));
        return;
    }
    // Listeners get a copy, so one that calls `SetText` doesn't change the string being passed
    // around.
    if (key == Key::Enter) OnSubmit.Raise(std::string(_text));
    Leave();
}

// Not at the press: what a listener changes, such as a list that it filters, would change under the finger.
void TextField::OnFingerUp(const Finger& finger) {
    if (!GetRect().Contains(finger.startPosition)) Leave();
}

void TextField::Leave() {
    // The flag is cleared before the event, so a listener that leads back here raises nothing
    // twice.
    if (std::exchange(_isFocused, false)) OnFocusLost.Raise(std::string(_text));
}

void TextField::Show() {
    std::string_view tail = _text;
    _label->SetText(tail);
    // Drops whole characters from the front until the rest fits, or nothing is left.
    while (!tail.empty() && Overflows(*_label)) {
        tail.remove_prefix(BytesOf(1, tail));
        _label->SetText(tail);
    }
    if (_placeholder) _placeholder->SetActive(_text.empty());
    _shownAt = Time().RealNow();
}

}  // namespace Engine
