#pragma once

#include "engine/text/localisation.h"
#include "framework/prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Qelta::Game {

struct LocaizedFontSizeData {
    static void Describe(Type<LocaizedFontSizeData>& type);

    float fontSize = 0;
    Engine::Language Language = Engine::Language::English;
};

/// Keeps a text in the current language, with a prefix, a postfix and a font size for each language.
/// A part that is no key of the table stands for itself.
class LocalizedTextLabel final : public Component {
public:
    static void Describe(Type<LocalizedTextLabel>& type);

    void Localize();

private:
    void OnCreate() override;
    void OnEnable() override;
    float FontSize() const;

    std::string _localizationKey;
    std::string _prefixKey;
    std::string _postfixKey;
    std::string _format = "{0}{1}{2}";
    std::vector<LocaizedFontSizeData> _autoFontSizesSizeDatas;
    Ref<Text> _text;
    float _defaultFontSize = 0;
};

}  // namespace Qelta::Game
