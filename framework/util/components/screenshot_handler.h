#pragma once

#include <string>

#include "engine/draw/picture.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Orbkit {

/// Writes pictures of the game to PNG files.
class ScreenshotHandler final : public Component {
public:
    enum class Methods { ScreenCapture, RenderTexture };
    BOOST_DESCRIBE_NESTED_ENUM(Methods, ScreenCapture, RenderTexture)

    static void Describe(Type<ScreenshotHandler>& type);

    // These two give the file's name, or "" if it couldn't be written.

    /// The whole screen, at `gameViewSizeMultiplier` times its size.
    std::string TakeScreenCaptureScreenshot();
    /// What `targetCamera` sees, at the given resolution.
    std::string TakeRenderTextureScreenshot();

    /// Does nothing: like `method` and `screenshotShortcut`, it is there for an editor to act on.
    void TakeScreenshot() {}

    Methods method = Methods::ScreenCapture;
    std::string screenshotShortcut = "K";
    int gameViewSizeMultiplier = 3;
    Ref<Camera> targetCamera;
    int resolutionWidth = 0;
    int resolutionHeight = 0;

private:
    std::string Write(const Picture& picture) const;

    std::string _folderPath;  // empty for the data folder's own
};

}  // namespace Orbkit
