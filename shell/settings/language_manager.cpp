/*
 * Keeps the table of texts, the player's saved language and the dropdown's options in step. The
 * config's list sets the order for all three methods, so an index means the same language in each.
 */
#include "shell/settings/language_manager.h"

#include "engine/text/localisation.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {

void LanguageManager::Describe(Type<LanguageManager>& type) {
    type.Field("_config", &LanguageManager::_config).Required();
}

void LanguageManager::Init() {
    // Cleared first, so that a repeated call rebuilds the options instead of doubling them.
    _dropdownDatas.clear();
    for (const LanguageData& language : _config->LanguageDatas)
        _dropdownDatas.push_back({language.Text, language.Image});
    Texts().SetLanguage(static_cast<Language>(UserData::I().Language()));
}

int LanguageManager::GetLanguageIndex() const {
    const std::vector<LanguageData>& languages = _config->LanguageDatas;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (static_cast<int>(languages[i].Language) == UserData::I().Language()) return static_cast<int>(i);
    }
    return 0;
}

void LanguageManager::SetLanguage(int index) {
    const std::vector<LanguageData>& languages = _config->LanguageDatas;
    // An index outside the list leaves both the texts and the player's data as they were.
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    const Language language = languages[index].Language;
    Texts().SetLanguage(language);
    UserData::I().SetLanguage(static_cast<int>(language));
}

}  // namespace Qelta::Game
