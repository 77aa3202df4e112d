/*
 * Supplies the localised texts that the base class schedules. Each set is built when first asked
 * for and kept in an optional. A change of language empties both, so the next request builds them
 * in the new language.
 */
#include "services/notify/notification_manager.h"

#include "engine/text/localisation.h"

namespace Qelta::Game {
namespace {

constexpr int WordingsOfNormalDays = 4;
constexpr int FreeGiftHour = 8;

/// A bare key must never reach the lock screen.
std::string TextOrEmpty(const std::string& key) {
    return Texts().Has(key) ? Localise(key) : "";
}

std::vector<std::string> NumberedTexts(const std::string& stem) {
    std::vector<std::string> texts;
    // Keys are numbered from 1. A missing text stays in the list as an empty entry, so the list
    // has four entries in every language.
    for (int number = 1; number <= WordingsOfNormalDays; ++number)
        texts.push_back(TextOrEmpty(stem + std::to_string(number)));
    return texts;
}

}  // namespace

void NotificationManager::OnStart() {
    Texts().OnLanguageChanged.Add(*this, [this] {
        // This ends any reference that `NormalData` has handed out, so callers must not keep one
        // beyond a single round of scheduling.
        _normalData.reset();
        _supportData.reset();
    });
    // The service waits a frame before the record is first read, which is why the record may still
    // be loading now.
    Run(Initialize());
}

const NormalDataNotification& NotificationManager::NormalData() {
    if (!_normalData) {
        _normalData = {
            .WeekendTitle = TextOrEmpty("STRING_WEEKEND_TITLE1"),
            .WeekendBody = TextOrEmpty("STRING_WEEKEND_BODY1"),
            .HalloweenTitle = TextOrEmpty("STRING_HALLOWEEN_DAY_TITLE1"),
            .HalloweenBody = TextOrEmpty("STRING_HALLOWEEN_DAY_BODY1"),
            .NormalDaysTitle = NumberedTexts("STRING_NORMAL_DAY_TITLE"),
            .NormalDaysBody = NumberedTexts("STRING_NORMAL_DAY_BODY"),
        };
    }
    return *_normalData;
}

const SupportDataNotification& NotificationManager::GetSupportData() {
    if (!_supportData) {
        // The single entry is due at 8 every day, and today as well if it isn't yet 8.
        _supportData = SupportDataNotification{{{
            .Time = FreeGiftHour,
            .Title = TextOrEmpty("STRING_NOTI_FREE_GIFT"),
            .Body = TextOrEmpty("STRING_NOTI_PLAY_GAME_GET_FREE"),
            .IsCondition = true,
        }}};
    }
    return *_supportData;
}

}  // namespace Qelta::Game
