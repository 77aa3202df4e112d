/*
 * Shows a small panel with one of two messages about a closed chest, and hides it again on its
 * close button. Show picks the message each time, so the panel keeps no state between uses.
 */
#include "collections/city/chest_detail.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"

namespace Qelta::Game {

void ChestDetail::Describe(Type<ChestDetail>& type) {
    type.Field("txtTitle", &ChestDetail::txtTitle).Required();
    type.Field("txtDescription", &ChestDetail::txtDescription).Required();
    type.Field("txtWait", &ChestDetail::txtWait).Required();
    type.Field("_btnClose", &ChestDetail::_btnClose).Required();
}

void ChestDetail::OnCreate() {
    _btnClose->OnClick.Add(*this, [this] {
        SoundManager::I().PlaySFX("Sfx-Click");
        Hide();
    });
}

void ChestDetail::Show(bool isClear) {
    // A clear city has only its wait to explain, so title and description give way to the wait
    // text.
    txtTitle->Self().SetActive(!isClear);
    txtDescription->Self().SetActive(!isClear);
    txtWait->Self().SetActive(isClear);
    Self().SetActive(true);
}

}  // namespace Qelta::Game
