/*
 * Keeps a chosen index within a list of options, and shows it in a caption and in rows copied from
 * a model. Opening fills the rows from the options; a click on a row closes the list and sets the
 * value. Rows are kept between openings, and added only when the options outnumber them.
 */
#include "engine/ui/lists/dropdown.h"

#include <algorithm>

#include "engine/content/object_template.h"
#include "engine/content/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {

void DropdownItem::Describe(Type<DropdownItem>& type) {
    type.Field("label", &DropdownItem::_label).Required();
    type.Field("icon", &DropdownItem::_icon);
    type.Field("mark", &DropdownItem::_mark);
}

void DropdownItem::Show(const DropdownOption& option, bool isChosen) {
    _label->SetText(option.text);
    if (_icon) {
        _icon->SetSprite(option.image);
        _icon->SetEnabled(static_cast<bool>(option.image));
    }
    if (_mark) _mark->SetActive(isChosen);
}

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("caption", &Dropdown::_caption).Required();
    type.Field("list", &Dropdown::_list).Required();
    type.Field("row", &Dropdown::_rowModel).Required();
    // An unset row passes here, since `Required` already covers that and the check would follow a
    // null reference.
    type.Rule("row", "needs a DropdownItem", [](const Dropdown& dropdown) {
        return !dropdown._rowModel || dropdown._rowModel->Self().Find<DropdownItem>();
    });
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    Close();
    _options = std::move(options);
    // Clamps the old choice to the new options and redraws the caption: choice 4 becomes 2 when
    // three options are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares the clamped value, so asking for 9 when the last option is already chosen raises
    // nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is -1, below the lower one, which `std::clamp` doesn't
    // allow. Taking the maximum last gives 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->Show(_options.empty() ? DropdownOption() : _options[static_cast<size_t>(_value)], true);
}

void Dropdown::Open() {
    if (_options.empty()) return;
    while (_rows.size() < _options.size()) AddRow();
    // Rows beyond the options, left from a longer list, are hidden.
    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->Self().SetActive(i < _options.size());
        if (i < _options.size()) _rows[i]->Show(_options[i], static_cast<int>(i) == _value);
    }
    _list->SetActive(true);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) {
        Close();
    } else if (AcceptsInput()) {
        Open();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::AddRow() {
    Button& row = Instantiate(*_rowModel, _rowModel->Self().Parent());
    // The index is the row's place in `_rows`, taken before it is added. The list closes before
    // the value changes, so listeners find it closed.
    row.OnClick.Add(*this, [this, index = static_cast<int>(_rows.size())] {
        Close();
        SetValue(index);
    });
    _rows.emplace_back(row.Sibling<DropdownItem>());
}

}  // namespace Engine
