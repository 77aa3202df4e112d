#pragma once

#include <string>

#include "framework/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// Starts every long-lived manager behind the loading bar, and then hands over to the home screen, or for a
/// new player to the first level.
class InitializeScene final : public Component {
public:
    static void Describe(Type<InitializeScene>& type);

private:
    void OnCreate() override;
    void OnStart() override { Run(Launch()); }

    Task<> Launch();
    void SortOutDebugObjects();
    Task<> FillBar();
    Task<> FillBarTo(float amount, float seconds);
    void ShowProgress(float amount);

    Ref<Text> _percentText;
    Ref<Image> _loadingBarImage;
    Ref<Object> _debugConsole;
    Ref<Object> _frameCounter;
    Ref<Object> _cheatPanel;
};

}  // namespace Qelta::Game
