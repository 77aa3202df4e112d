/*
 * Shows one message until its close button is tapped, which plays a sound and closes the popup;
 * the text comes from Init, separately from opening, so it has to be set each time it should
 * differ.
 */
#include "collections/pet/item_notice_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"

namespace Qelta::Game {

void ItemNoticePopup::Describe(Type<ItemNoticePopup>& type) {
    type.Base<BasePopup>();
    type.Field("_closeButton", &ItemNoticePopup::_closeButton).Required();
    type.Field("_messageText", &ItemNoticePopup::_messageText).Required();
}

void ItemNoticePopup::OnCreate() {
    _closeButton->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-ClickClose");
        CloseSelf();
    });
}

void ItemNoticePopup::Init(std::string message) {
    _messageText->SetText(message);
}

}  // namespace Qelta::Game
