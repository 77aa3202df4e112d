#pragma once

#include <vector>

#include "engine/ui/lists/dropdown.h"
#include "framework/singleton/singleton_mono.h"
#include "shell/config/language_config.h"

namespace Qelta::Game {

/// Puts the player's language into the table of texts, at start-up and when the player picks another. Every
/// text with a key follows at once.
class LanguageManager final : public SingletonMono<LanguageManager> {
public:
    static void Describe(Type<LanguageManager>& type);

    /// Once, after the save has been loaded.
    void Init();
    /// The place of the player's language in the list; 0 if the list lacks it.
    int GetLanguageIndex() const;
    /// Switches to the language at that place of the list, and keeps it.
    void SetLanguage(int index);
    const std::vector<DropdownOption>& DropdownDatas() const { return _dropdownDatas; }

private:
    Asset<LanguageConfig> _config;
    std::vector<DropdownOption> _dropdownDatas;
};

}  // namespace Qelta::Game
