#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/core/event.h"
#include "engine/text/pattern.h"

namespace Engine {

class Sink;
class Source;
template <class T>
struct Codec;

/// Saved games hold these numbers.
enum class Language { English = 10, Spanish, German, Russian };
BOOST_DESCRIBE_ENUM(Language, English, Spanish, German, Russian)

/// "English" and so on; empty for a number that is no language.
std::string_view NameOf(Language language);
std::optional<Language> LanguageNamed(std::string_view name);

/// The player-facing texts: all of "texts/*.json", which map keys to their wording in every language.
///
///     "STRING_PLAY": {"English": "Play", "Spanish": "Jugar", "German": "Spielen", "Russian": "Играть"}
class Localisation {
public:
    Localisation();

    Language CurrentLanguage() const { return _language; }
    /// A number that is no language gives English.
    void SetLanguage(Language language);

    bool Has(std::string_view key) const { return _texts.contains(key); }
    /// The wording in the current language. An unknown key is logged, and stands for itself.
    std::string_view Get(std::string_view key) const;

    Event<> OnLanguageChanged;

private:
    static constexpr size_t LanguageCount = 4;
    using Wordings = std::array<std::string, LanguageCount>;

    void ReadFile(const std::string& file);
    static Wordings ReadWordings(const Source& entry);

    std::map<std::string, Wordings, std::less<>> _texts;
    Language _language = Language::English;
};

/// The world's table.
Localisation& Texts();

/// The text of a key in the current language, filled like `Format` if there are arguments.
template <class... Args>
std::string Localise(std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(Texts().Get(key));
    } else {
        return Format(Texts().Get(key), arguments...);
    }
}

/// A designer field that names a text. The content check reports a key that the table lacks.
struct TextKey {
    std::string key;

    bool empty() const { return key.empty(); }
    operator std::string_view() const { return key; }
};

template <>
struct Codec<TextKey> {
    static void Read(const Source& source, TextKey& value);
    static void Write(const Sink& sink, const TextKey& value);
};

}  // namespace Engine
