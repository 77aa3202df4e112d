/*
 * Slides an object between two positions as the box component beside it opens and closes. The box
 * holds the open state, while this class keeps the tween and shows only the button that can be
 * used next. Open and Close check the state and leave the change itself to Slide.
 */
#include "gameplay/boxes/box_open_close_tween_position.h"

#include "engine/tween/tweens.h"
#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sprite_button.h"

namespace Qelta::Template::Organization {

void BoxOpenCloseTweenPosition::Describe(Type<BoxOpenCloseTweenPosition>& type) {
    using Drawer = BoxOpenCloseTweenPosition;
    type.Field("_openPosition", &Drawer::_openPosition);
    type.Field("_closePosition", &Drawer::_closePosition);
    type.Field("_moveDuration", &Drawer::_moveDuration);
    type.Field("_openButton", &Drawer::_openButton).Required();
    type.Field("_closeButton", &Drawer::_closeButton).Required();
    type.Field("_autoCloseWhenAllItemDropped", &Drawer::_autoCloseWhenAllItemDropped);
    type.Requires<BoxController>();

    type.Operation("Open", &Drawer::Open);
    type.Operation("Close", &Drawer::Close);
}

// Places the object to match the box's initial state, without a tween or an event.
void BoxOpenCloseTweenPosition::OnCreate() {
    const bool isOpen = Sibling<BoxController>().IsOpen();
    Self().SetPosition(isOpen ? _openPosition : _closePosition);
    ShowButton(isOpen);
}

void BoxOpenCloseTweenPosition::OnEnable() {
    _openButton->OnClick.WhileEnabled(*this, &BoxOpenCloseTweenPosition::Open);
    _closeButton->OnClick.WhileEnabled(*this, &BoxOpenCloseTweenPosition::Close);
    if (_autoCloseWhenAllItemDropped) {
        Sibling<BoxController>().OnAllItemsDropIntoSelf.WhileEnabled(*this,
                                                                     &BoxOpenCloseTweenPosition::Close);
    }
}

void BoxOpenCloseTweenPosition::Open() {
    const auto& box = Sibling<BoxController>();
    // With auto-close on, a full box refuses to open. IsAllItemInBox is also true for a box
    // without items, so that one stays shut too.
    if (box.IsClose() && !(_autoCloseWhenAllItemDropped && box.IsAllItemInBox())) Slide(true);
}

void BoxOpenCloseTweenPosition::Close() {
    if (Sibling<BoxController>().IsOpen()) Slide(false);
}

void BoxOpenCloseTweenPosition::Slide(bool isOpen) {
    // Ended first, so that a slide reversed halfway does not leave two tweens moving the same
    // object.
    _tween.Kill();
    // The state changes as the move begins, so the box counts as open or shut while still sliding.
    Sibling<BoxController>().SetIsOpen(isOpen);
    _tween = Tweens::Move(Self(), isOpen ? _openPosition : _closePosition, _moveDuration);
    ShowButton(isOpen);
}

void BoxOpenCloseTweenPosition::ShowButton(bool isOpen) {
    _openButton->Self().SetActive(!isOpen);
    _closeButton->Self().SetActive(isOpen);
}

}  // namespace Qelta::Template::Organization
