/*
 * Builds one table of texts from JSON files when constructed, each key with a wording per
 * language, and then answers lookups from the current language's column. Entries are checked as
 * they are read, with English as the measure for the other languages and their fallback.
 */
#include "engine/text/localisation.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"

namespace Engine {
namespace {

// The enumerators run on from English without gaps, so German, 12, gives column 2. A number
// outside them would give a column outside the array.
size_t ColumnOf(Language language) {
    return static_cast<size_t>(language) - static_cast<size_t>(Language::English);
}

/// The arguments that a wording uses, each by the first digit of its number.
std::set<char> PlacesIn(std::string_view wording) {
    std::set<char> places;
    // Starts at 1 because it looks back one character. "{1} of {0}" gives the set 0 and 1, so a
    // translation may reorder or repeat its places.
    for (size_t at = 1; at < wording.size(); ++at) {
        if (wording[at - 1] == '{' && wording[at] >= '0' && wording[at] <= '9') places.insert(wording[at]);
    }
    return places;
}

}  // namespace

std::string_view NameOf(Language language) {
    for (const Enumerator& member : EnumeratorsOf<Language>()) {
        if (member.value == static_cast<int>(language)) return member.name;
    }
    return {};
}

std::optional<Language> LanguageNamed(std::string_view name) {
    for (const Enumerator& member : EnumeratorsOf<Language>()) {
        if (member.name == name) return static_cast<Language>(member.value);
    }
    return std::nullopt;
}

Localisation::Localisation() {
    for (const std::string& name : Service<Assets>().List("texts", ".json")) {
        // Caught file by file, so that one which can't be read doesn't keep the rest from loading.
        try {
            ReadFile(name + ".json");
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
}

void Localisation::ReadFile(const std::string& file) {
    const Json json = Service<Assets>().ReadJson(file);
    const ReadContext context{.place = file};
    Source(json, context).ForEachMember([&](const std::string& key, const Source& entry) {
        if (key == "note") return;
        entry.Attempt([&] {
            // `emplace` never overwrites, so of two entries with one key the first that was read
            // stays.
            if (!_texts.emplace(key, ReadWordings(entry)).second) entry.Fail("another file has this key too");
        });
    });
}

Localisation::Wordings Localisation::ReadWordings(const Source& entry) {
    entry.ForEachMember([](const std::string& name, const Source& wording) {
        if (name != "note" && !LanguageNamed(name)) wording.Fail("there is no such language");
    });
    const std::string& english = entry.Member(NameOf(Language::English)).Text();
    Wordings wordings;
    wordings.fill(english);  // stands in for a faulty translation
    for (const Enumerator& language : EnumeratorsOf<Language>()) {
        entry.Attempt([&] {
            const Source wording = entry.Member(language.name);
            // English passes through here as well, and trivially matches itself.
            if (PlacesIn(wording.Text()) != PlacesIn(english)) wording.Fail("its places differ from English");
            wordings.at(ColumnOf(static_cast<Language>(language.value))) = wording.Text();
        });
    }
    return wordings;
}

void Localisation::SetLanguage(Language language) {
    // Keeps `_language` among the enumerators, which `Get` relies on when it indexes the wordings
    // unchecked.
    if (NameOf(language).empty()) language = Language::English;
    // The new language is stored before the event is raised, so listeners that call `Get` already
    // receive its wordings. Setting the same language again raises nothing.
    if (std::exchange(_language, language) != language) OnLanguageChanged.Raise();
}

std::string_view Localisation::Get(std::string_view key) const {
    const auto found = _texts.find(key);
    if (found != _texts.end()) return found->second[ColumnOf(_language)];
    Log::Error("there is no text \"{}\"", key);
    // This view is of the caller's own characters, not of the table's, so it lasts no longer than
    // they do.
    return key;
}

Localisation& Texts() {
    return Service<Localisation>();
}

void Codec<TextKey>::Read(const Source& source, TextKey& value) {
    // Null reads as an empty key, which means no text and isn't looked up.
    const std::string key = source.IsNull() ? "" : source.Text();
    if (!key.empty() && !Texts().Has(key)) source.Fail("there is no text \"" + key + "\"");
    value.key = key;
}

void Codec<TextKey>::Write(const Sink& sink, const TextKey& value) {
    sink.Text(value.key);
}

}  // namespace Engine
