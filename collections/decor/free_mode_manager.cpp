/*
 * Keeps the record and the snapshot file of the room being decorated. GetFreeRoomData and
 * SaveFreeRoomData split a room's entries by the same catalogue test, so what the first holds back
 * the second puts into the record again. Both work on _currentRoom, which therefore has to stay
 * the same between a load and the save that follows it. Snapshots go through GetPath for writing
 * and reading alike, and a file's promised size is checked before it is decoded.
 */
#include "collections/decor/free_mode_manager.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "framework/util/time/time_utils.h"
#include "platform/files.h"
#include "shell/config/config_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr auto SnapshotName = "screenshot_{0}.png";
/// Far more than any snapshot that a room takes, and far less than a phone's memory.
constexpr uint64_t LargestSnapshot = 4096 * 4096;

/// The pixels that a PNG file's header promises, before anything is decoded.
std::optional<uint64_t> PixelsPromised(std::string_view png) {
    // These eight bytes open a PNG file. A length and a chunk type of four bytes each follow, so
    // the width starts at byte 16, the height at 20, and 24 bytes are enough to read both.
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    if (png.size() < 24 || !png.starts_with(Signature)) return {};
    const auto read = [&](size_t at) {
        uint64_t value = 0;
        // The highest byte comes first: 00 00 04 00 gives 1024. Without the cast to unsigned, a
        // byte above 127 could be sign-extended and fill the upper bits.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(png[i]);
        return value;
    };
    return read(16) * read(20);  // the width and the height, which open the first chunk
}

using Tab = FreeModeConfig::ItemTab;

}  // namespace

const FreeModeConfig& FreeModeManager::Config() const {
    return ConfigManager::I().FreeModeConfig();
}

int64_t FreeModeManager::GetNextAdsTime() const {
    return UserData::I().GetFreeModeAdsTime();
}

int64_t FreeModeManager::WatchAds() {
    // The setting counts hours and may be a fraction: 0.5 gives half of TicksPerHour.
    const auto wait = static_cast<int64_t>(double{Config().timeBetweenTwoAds} * TimeSpan::TicksPerHour);
    return UserData::I().WatchFreeModeAds(TimeUtils::GetCurrentTime(false).Ticks() + wait);
}

bool FreeModeManager::IsKnown(int id, int tab) const {
    return Config().FindItem(id, static_cast<Tab>(tab)) != nullptr;
}

std::pair<std::vector<FreeRoomItemData>, std::vector<StorageItemData>> FreeModeManager::GetFreeRoomData() {
    const FreeRoomData& room = UserData::I().GetFreeRoomData(_currentRoom);
    std::pair<std::vector<FreeRoomItemData>, std::vector<StorageItemData>> known;
    std::ranges::copy_if(room.items, std::back_inserter(known.first),
                         [this](const FreeRoomItemData& item) { return IsKnown(item.id, item.tab); });
    // A known entry with an amount of 0 is neither given out here nor kept by SaveFreeRoomData, so
    // the next save drops it.
    std::ranges::copy_if(room.storage, std::back_inserter(known.second), [this](const StorageItemData& item) {
        return item.amount > 0 && IsKnown(item.id, item.tab);
    });
    return known;
}

void FreeModeManager::SaveFreeRoomData(std::vector<FreeRoomItemData> items,
                                       std::vector<StorageItemData> storage) {
    // The unknown ones go behind the rest, which keeps the known ones' layering as it is given.
    const FreeRoomData& room = UserData::I().GetFreeRoomData(_currentRoom);
    // With A, X and B in the record and X unknown, a caller that hands in B, A has B, A, X saved.
    std::ranges::copy_if(room.items, std::back_inserter(items),
                         [this](const FreeRoomItemData& item) { return !IsKnown(item.id, item.tab); });
    std::ranges::copy_if(room.storage, std::back_inserter(storage),
                         [this](const StorageItemData& item) { return !IsKnown(item.id, item.tab); });
    UserData::I().SaveFreeRoomData(_currentRoom, std::move(items), std::move(storage));
}

void FreeModeManager::SaveScreenShot(const Picture& picture) {
    const std::string path = GetPath(_currentRoom);
    try {
        Service<Platform::Files>().Replace(path, picture.ToPng(Picture::Channels::Rgba));
        Log::Info("Screenshot saved to: {}", path);
    } catch (const Platform::FileError& error) {
        Log::Warning("The room's snapshot couldn't be written, and the old one stays: {}", error.what());
    }
}

std::string FreeModeManager::GetPath(int roomID) {
    return Service<Platform::Files>().DataFolder() + "/" + fmt::format(SnapshotName, roomID);
}

bool FreeModeManager::LoadTextureFromFile(int roomID, Asset<Sprite>& texture) const {
    // Cleared first, so that no failure below leaves the caller with an earlier picture.
    texture = {};
    std::optional<std::string> bytes;
    try {
        bytes = Service<Platform::Files>().Read(GetPath(roomID));
    } catch (const Platform::FileError& error) {
        Log::Warning("The room's snapshot couldn't be read: {}", error.what());
        return false;
    }
    // A room without a snapshot is an ordinary case and isn't logged.
    if (!bytes) return false;
    // Bytes without a PNG header count as 0 here and go on to the decoder, whose ContentError is
    // caught below. Exactly 4096 by 4096 still passes.
    if (PixelsPromised(*bytes).value_or(0) > LargestSnapshot) {
        Log::Warning("The room's snapshot is too large to be one");
        return false;
    }
    try {
        texture = Sprite::FromPicture(Picture::FromPng(*bytes));
        return true;
    } catch (const ContentError& error) {
        Log::Warning("The room's snapshot is no picture: {}", error.what());
        return false;
    }
}

}  // namespace Qelta::Game
