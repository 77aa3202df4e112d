/*
 * Decides once the SDK has started whether the player should be asked to update, and shows the
 * popup if so. The configured versions are compared with the app's own, and the popup is loaded
 * only when it is needed.
 */
#include "services/publisher/update/core_popup_force_update.h"

#include <charconv>

#include "engine/content/object_template.h"
#include "framework/util/string_extension.h"
#include "platform/device.h"
#include "services/publisher/config/config_models.h"
#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/update/vessa_popup_force_update.h"

namespace Vessa {

using namespace Engine;

namespace {

// The whole text must be a number once outer spaces are gone. " 12 " gives 12, while "3b", an
// empty text or a value too large for an int gives nothing.
std::optional<int> ToNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

void CorePopupForceUpdate::Watch() {
    VGameObj& host = VGameObj::Instance();
    VessaMain::OnInitComplete.Add(host, &VGameObj::AddIfNotExist<CorePopupForceUpdate>);
}

// Parts are compared as numbers from the left, and the first difference decides: "1.10" is newer
// than "1.9". "1.2" and "1.2.5" count as equal.
int CorePopupForceUpdate::CompareVersion(std::string_view a, std::string_view b) {
    const auto partsOfA = Orbkit::Split(a, '.');
    const auto partsOfB = Orbkit::Split(b, '.');
    for (size_t i = 0; i < std::min(partsOfA.size(), partsOfB.size()); ++i) {
        const auto first = ToNumber(partsOfA[i]);
        const auto second = ToNumber(partsOfB[i]);
        if (!first || !second) return -1;
        if (first != second) return first > second ? 1 : -1;
    }
    return 0;
}

void CorePopupForceUpdate::OnCreate() {
    const auto config = VessaConfig::Instance<ForceUpdateConfig>();
    const std::string& version = Service<Platform::Device>().Facts().appVersion;
    // The configured version must come first. An unreadable part gives -1, which then means no
    // prompt; with the arguments swapped it would look like an outdated app. With a minimum of 2.0
    // and a target of 2.5, version 1.9 is forced, 2.3 gets the choice and 2.5 sees nothing.
    const bool isForced = CompareVersion(config.v_core_popupUpdate_minVersion_android, version) > 0;
    if (!isForced && CompareVersion(config.v_core_popupUpdate_targetVersion_android, version) <= 0) return;

    const TemplateOf<VessaPopupForceUpdate> view(
        Service<Assets>().Get<ObjectTemplate>("UI/VessaPopupForceUpdate"));
    view.Instantiate().Show(isForced, config.v_core_popupUpdate_url_store_android);
}

}  // namespace Vessa
