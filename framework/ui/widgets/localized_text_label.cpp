/*
 * Builds a label from three parts, each looked up in the text table, and joins them by one format.
 * Enabling subscribes to language changes and also localizes at once, which catches up with a
 * change made while the label was disabled.
 */
#include "framework/ui/widgets/localized_text_label.h"

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/text.h"

namespace Qelta::Game {
namespace {

std::string_view Wording(std::string_view part) {
    return Texts().Has(part) ? Texts().Get(part) : part;
}

}  // namespace

void LocaizedFontSizeData::Describe(Type<LocaizedFontSizeData>& type) {
    type.Field("fontSize", &LocaizedFontSizeData::fontSize).Positive();
    type.Field("Language", &LocaizedFontSizeData::Language);
}

void LocalizedTextLabel::Describe(Type<LocalizedTextLabel>& type) {
    type.Field("_localizationKey", &LocalizedTextLabel::_localizationKey);
    type.Field("_prefixKey", &LocalizedTextLabel::_prefixKey);
    type.Field("_postfixKey", &LocalizedTextLabel::_postfixKey);
    type.Field("_format", &LocalizedTextLabel::_format);
    type.Field("_autoFontSizesSizeDatas", &LocalizedTextLabel::_autoFontSizesSizeDatas);
    type.Requires<Text>();
}

void LocalizedTextLabel::Localize() {
    const bool boxFollowsText = Self().Find<ContentSizeFitter>() != nullptr;
    // Where a size fitter is found, the box adapts to the text, so the font keeps its size.
    if (!boxFollowsText) _text->SetFontSize(FontSize());
    // With the default format, the parts "x", "10" and "%" give "x10%".
    _text->SetText(Format(_format, Wording(_prefixKey), Wording(_localizationKey), Wording(_postfixKey)));
}

void LocalizedTextLabel::OnCreate() {
    _text = Sibling<Text>();
    // Must be read before the first localizing, which may overwrite it with one language's size.
    _defaultFontSize = _text->FontSize();
}

void LocalizedTextLabel::OnEnable() {
    Texts().OnLanguageChanged.WhileEnabled(*this, &LocalizedTextLabel::Localize);
    Localize();
}

float LocalizedTextLabel::FontSize() const {
    // If a language is listed twice, the first entry wins.
    for (const LocaizedFontSizeData& entry : _autoFontSizesSizeDatas) {
        if (entry.Language == Texts().CurrentLanguage()) return entry.fontSize;
    }
    return _defaultFontSize;
}

}  // namespace Qelta::Game
