#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button;
class Image;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    Asset<Sprite> image;
};

/// Shows one option: as the caption of a drop-down, or as a row of its list.
class DropdownItem final : public Component {
public:
    static void Describe(Type<DropdownItem>& type);

    void Show(const DropdownOption& option, bool isChosen);

private:
    Ref<Text> _label;
    Ref<Image> _icon;
    Ref<Object> _mark;  // shown on the chosen option
};

/// A choice among options, whose list a tap opens. The list lies below the drop-down in the tree, so a tap
/// on anything of it that is no row, such as a backdrop over the whole screen, closes it again.
class Dropdown final : public Selectable, public IClickHandler {
public:
    static void Describe(Type<Dropdown>& type);
    Dropdown() : Selectable(1) {}

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// Closes the list, and raises nothing.
    void SetOptions(std::vector<DropdownOption> options);

    int Value() const { return _value; }
    /// Kept within the options. Raises `OnValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return _list->IsActive(); }
    void Open();
    void Close() { _list->SetActive(false); }

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> OnValueChanged;

private:
    void OnDisable() override;
    void AddRow();

    Ref<DropdownItem> _caption;
    Ref<Object> _list;
    Ref<Button> _rowModel;  // inactive; the rows are its copies, beside it

    std::vector<DropdownOption> _options;
    std::vector<Ref<DropdownItem>> _rows;
    int _value = 0;
};

}  // namespace Engine
