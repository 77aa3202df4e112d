#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"

namespace Engine {

class Text;
struct Finger;
enum class Key;

/// A line or a paragraph that the player types. A tap gives it the keyboard; a touch elsewhere, the enter
/// key or the back key takes that away. Typing happens at the end, and the end is what stays in view.
class TextField final : public Selectable, public IClickHandler {
public:
    static void Describe(Type<TextField>& type);
    TextField() : Selectable(1) {}

    const std::string& GetText() const { return _text; }
    /// Raises nothing.
    void SetText(std::string_view text);
    bool IsFocused() const { return _isFocused; }

    void OnPointerClick(const PointerEvent& event) override;

    /// The enter key; `OnFocusLost` follows.
    Event<const std::string&> OnSubmit;
    /// The player has left the field. Being disabled doesn't count.
    Event<const std::string&> OnFocusLost;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnTyped(const std::string& typed);
    void OnKey(Key key);
    void OnFingerUp(const Finger& finger);
    void Leave();
    void Show();

    Ref<Text> _label;
    Ref<Object> _placeholder;
    Ref<Object> _caret;
    int _maxLength = 200;  // characters

    std::string _text;
    bool _isFocused = false;
    double _shownAt = 0;  // real time; the caret's blinking starts over with each change
};

}  // namespace Engine
