/*
 * Shows a message and reports how it was left. A button stores its answer and closes the popup,
 * and `OnClose` hands the stored answer to the callback, so a closing without an answer reports
 * the `NO` that `OnOpen` put there.
 */
#include "framework/ui/notice_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/util/elements/image_extension.h"

namespace Orbkit {
namespace {

constexpr float PictureHeight = 300;

}  // namespace

void NoticePopup::Describe(Type<NoticePopup>& type) {
    type.Base<BasePopup>();
    type.Field("_isMRec", &NoticePopup::_isMRec);
    type.Field("_confirmButton", &NoticePopup::_confirmButton).Required();
    type.Field("_closeButton", &NoticePopup::_closeButton).Required();
    type.Field("_txtNotice", &NoticePopup::_txtNotice).Required();
    type.Field("_itemImage", &NoticePopup::_itemImage).Required();
}

void NoticePopup::OnCreate() {
    _confirmButton->OnClick.Add(*this, [this] { Answer(YES, "Sfx-Click"); });
    _closeButton->OnClick.Add(*this, [this] { Answer(NO, "Sfx-ClickClose"); });
}

void NoticePopup::Init(NoticePopupModel model) {
    _model = std::move(model);
    _txtNotice->SetText(_model.NoticeText);
    _closeButton->Self().SetActive(_model.IsEnableCloseButton);
    _itemImage->Self().SetActive(static_cast<bool>(_model.ItemSprite));
    // The image has just been hidden, so the sprite and size of an earlier showing may stay in it.
    if (!_model.ItemSprite) return;
    _itemImage->SetSprite(_model.ItemSprite);
    SetSizeByHeight(*_itemImage, PictureHeight);
}

void NoticePopup::OnOpen(const ViewParam& param) {
    BasePopup::OnOpen(param);
    _confirm = NO;
}

void NoticePopup::OnClose() {
    BasePopup::OnClose();
    // The callback is taken out of the model before it runs, so it can't run twice, and an `Init`
    // called from inside it keeps its new callback.
    if (const auto onClosePopup = std::exchange(_model.OnClosePopup, {})) onClosePopup(_confirm);
}

void NoticePopup::Answer(int answer, std::string_view sound) {
    SoundManager::I().PlaySFX(sound);
    // Must come before `CloseSelf`, which runs `OnClose` before it returns.
    _confirm = answer;
    CloseSelf();
}

}  // namespace Orbkit
