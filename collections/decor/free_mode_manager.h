#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/draw/picture.h"
#include "framework/singleton/singleton_mono.h"
#include "shell/config/free_mode_config.h"
#include "shell/player/user_save_data.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Game {

/// The decoration mode's one way to the player's rooms, the timer of its ad reward and the rooms' snapshots.
class FreeModeManager final : public SingletonMono<FreeModeManager> {
public:
    /// The room being decorated; 0 until one is chosen. It isn't saved.
    int CurrentRoom() const { return _currentRoom; }
    void SetCurrentRoom(int roomID) { _currentRoom = roomID; }

    const FreeModeConfig& Config() const;

    /// Ticks of the local clock from which the reward for an ad can be taken again; 0 before the first.
    int64_t GetNextAdsTime() const;
    /// Starts the wait for the next reward from now, and returns its end.
    int64_t WatchAds();

    /// The current room's placed and stored items that the catalogue knows. A room never opened gets an
    /// empty record.
    std::pair<std::vector<FreeRoomItemData>, std::vector<StorageItemData>> GetFreeRoomData();
    /// Replaces the current room's lists. What the catalogue no longer knows stays in the record as it was,
    /// so that a later catalogue can show it again.
    void SaveFreeRoomData(std::vector<FreeRoomItemData> items, std::vector<StorageItemData> storage);

    /// Writes the current room's snapshot over the old one. If that fails the old file stays, and the
    /// failure is logged.
    void SaveScreenShot(const Picture& picture);
    /// The snapshot's file in the data folder.
    static std::string GetPath(int roomID);
    /// The snapshot as a sprite, pivot at its centre. False and none if there is no file or it holds no
    /// picture.
    bool LoadTextureFromFile(int roomID, Asset<Sprite>& texture) const;

private:
    bool IsKnown(int id, int tab) const;

    int _currentRoom = 0;
};

}  // namespace Qelta::Game
