#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Vessa {

struct LocalizeInfo {
    static void Describe(Engine::Type<LocalizeInfo>& type);

    std::string Language;  ///< as the system names it: "German"
    std::string Cancel;
    std::string Update;
    std::string Title;
};

/// The popup's words. They follow the system's language, since it can show before the game has chosen one.
struct VessaPopupForceUpdateLanguage final : Engine::AssetBase {
    static void Describe(Engine::Type<VessaPopupForceUpdateLanguage>& type);

    std::vector<LocalizeInfo> localizeInfos;
};

/// The popup that asks for an update. It has a canvas of its own over all views, and outlives scenes.
class VessaPopupForceUpdate final : public Engine::Component {
public:
    static void Describe(Engine::Type<VessaPopupForceUpdate>& type);

    /// A forced update can't be cancelled. A link that isn't safe to open gives way to the store's page.
    void Show(bool isForced, std::string updateUrl);

private:
    void Localize() const;
    void OpenStore();
    void Hide();

    Engine::Ref<Engine::Object> groupOkCancel;
    Engine::Ref<Engine::Object> groupOk;
    Engine::Ref<Engine::Text> textTitle;
    Engine::Ref<Engine::Text> textUpdate;
    Engine::Ref<Engine::Text> textUpdate1;
    Engine::Ref<Engine::Text> textCancel;
    std::string _updateUrl;
};

}  // namespace Vessa
