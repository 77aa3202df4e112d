#pragma once

#include <string>

#include "framework/prelude.h"

namespace Qelta::Game {

/// Notes the name of each scene that loads in the preferences, where it outlives the run.
class SceneTracker final : public Component {
public:
    static constexpr const char* PreviousSceneKey = "PreviousScene";

    /// Empty if none was ever noted.
    static std::string GetPreviousSceneName();

private:
    void OnCreate() override { Self().KeepAcrossScenes(); }
    void OnEnable() override;
};

}  // namespace Qelta::Game
