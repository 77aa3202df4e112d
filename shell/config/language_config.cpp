/*
 * Binds the fields of a language entry and of the language list to their names; an entry must have
 * a text and the list must be given, while `Image` and `Language` are optional.
 */
#include "shell/config/language_config.h"

#include "engine/draw/sprite.h"

namespace Qelta::Game {

void LanguageData::Describe(Type<LanguageData>& type) {
    type.Field("Text", &LanguageData::Text).Required();
    type.Field("Image", &LanguageData::Image);
    type.Field("Language", &LanguageData::Language);
}

void LanguageConfig::Describe(Type<LanguageConfig>& type) {
    type.Field("LanguageDatas", &LanguageConfig::LanguageDatas).Required();
}

}  // namespace Qelta::Game
