/*
 * Runs the update popup, from choosing its buttons to opening the store. Show() has to come first,
 * because it stores the link that OpenStore() uses and turns on one of the two button groups. The
 * texts come from a table with one entry per language.
 */
#include "services/publisher/update/vessa_popup_force_update.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "platform/device.h"
#include "platform/links.h"

namespace Vessa {

using namespace Engine;

void LocalizeInfo::Describe(Type<LocalizeInfo>& type) {
    type.Field("Language", &LocalizeInfo::Language).Required();
    type.Field("Cancel", &LocalizeInfo::Cancel).Required();
    type.Field("Update", &LocalizeInfo::Update).Required();
    type.Field("Title", &LocalizeInfo::Title).Required();
}

// The list is not marked as required. If it has no entries, Localize() finds no match and changes
// nothing.
void VessaPopupForceUpdateLanguage::Describe(Type<VessaPopupForceUpdateLanguage>& type) {
    type.Field("localizeInfos", &VessaPopupForceUpdateLanguage::localizeInfos);
}

void VessaPopupForceUpdate::Describe(Type<VessaPopupForceUpdate>& type) {
    type.Field("groupOkCancel", &VessaPopupForceUpdate::groupOkCancel).Required();
    type.Field("groupOk", &VessaPopupForceUpdate::groupOk).Required();
    type.Field("textTitle", &VessaPopupForceUpdate::textTitle).Required();
    type.Field("textUpdate", &VessaPopupForceUpdate::textUpdate).Required();
    type.Field("textUpdate1", &VessaPopupForceUpdate::textUpdate1).Required();
    type.Field("textCancel", &VessaPopupForceUpdate::textCancel).Required();
    // These names are how the two operations are known outside the class, so they have to stay in
    // step with whatever refers to them.
    type.Operation("OpenStore", &VessaPopupForceUpdate::OpenStore);
    type.Operation("Hide", &VessaPopupForceUpdate::Hide);
}

void VessaPopupForceUpdate::Show(bool isForced, std::string updateUrl) {
    _updateUrl = std::move(updateUrl);
    // Keeps the popup when the scene changes, so loading another scene does not take it away.
    Self().KeepAcrossScenes();
    // The two groups get opposite states, so exactly one of them is switched on.
    groupOk->SetActive(isForced);
    groupOkCancel->SetActive(!isForced);
    if (isForced) Localize();
}

void VessaPopupForceUpdate::Localize() const {
    const auto words =
        Service<Assets>().Get<VessaPopupForceUpdateLanguage>("config/VessaPopupForceUpdateLanguage");
    const std::string& language = Service<Platform::Device>().Facts().language;
    // The language must match an entry exactly. If none does, the texts that the popup was created
    // with remain.
    const auto info = std::ranges::find(words->localizeInfos, language, &LocalizeInfo::Language);
    if (info == words->localizeInfos.end()) return;
    textTitle->SetText(info->Title);
    textUpdate->SetText(info->Update);
    textUpdate1->SetText(info->Update);
    textCancel->SetText(info->Cancel);
}

// The configured link is used only if the platform's links allow it; otherwise the store page
// opens. The popup stays up afterwards, so a player who comes back without updating still sees it.
void VessaPopupForceUpdate::OpenStore() {
    Orbkit::SoundManager::I().PlaySFX("Sfx-Click");
    auto& links = Service<Platform::Links>();
    links.Open(Platform::Links::IsAllowed(_updateUrl) ? _updateUrl : links.StorePage());
}

// Switches the object off without destroying it.
void VessaPopupForceUpdate::Hide() {
    Orbkit::SoundManager::I().PlaySFX("Sfx-ClickClose");
    Self().SetActive(false);
}

}  // namespace Vessa
