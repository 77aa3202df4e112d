/*
 * Pictures of the screen or of a single camera go through one shared writer, which builds the
 * file's name, encodes the PNG and reports a failed write. The fields set the size of the picture
 * and the folder, and the registered operations let the same methods be started by name.
 */
#include "framework/util/components/screenshot_handler.h"

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "framework/save/path_utils.h"
#include "framework/util/time/time_utils.h"
#include "platform/files.h"

namespace Orbkit {

void ScreenshotHandler::Describe(Type<ScreenshotHandler>& type) {
    type.Field("method", &ScreenshotHandler::method);
    type.Field("screenshotShortcut", &ScreenshotHandler::screenshotShortcut);
    type.Field("gameViewSizeMultiplier", &ScreenshotHandler::gameViewSizeMultiplier).Positive();
    type.Field("targetCamera", &ScreenshotHandler::targetCamera);
    type.Field("resolutionWidth", &ScreenshotHandler::resolutionWidth);
    type.Field("resolutionHeight", &ScreenshotHandler::resolutionHeight);
    type.Field("_folderPath", &ScreenshotHandler::_folderPath);
    // The resolution matters only to the camera's picture, so without a camera any numbers pass.
    type.Rule("targetCamera", "needs a resolution above zero", [](const ScreenshotHandler& handler) {
        return !handler.targetCamera || (handler.resolutionWidth > 0 && handler.resolutionHeight > 0);
    });
    type.Operation("TakeScreenCaptureScreenshot", &ScreenshotHandler::TakeScreenCaptureScreenshot);
    type.Operation("TakeRenderTextureScreenshot", &ScreenshotHandler::TakeRenderTextureScreenshot);
    type.Operation("TakeScreenshot", &ScreenshotHandler::TakeScreenshot);
}

std::string ScreenshotHandler::TakeScreenCaptureScreenshot() {
    // With the default multiplier of 3, a screen of 1920 by 1080 gives a picture of 5760 by 3240.
    return Write(CaptureScreen(static_cast<float>(gameViewSizeMultiplier)));
}

std::string ScreenshotHandler::TakeRenderTextureScreenshot() {
    return Write(CaptureCamera(*targetCamera, {resolutionWidth, resolutionHeight}));
}

std::string ScreenshotHandler::Write(const Picture& picture) const {
    const DateTime::Parts now = TimeUtils::GetCurrentTime(false).GetParts();
    const std::string_view folder = _folderPath.empty() ? PathUtils::SCREENSHOT_FOLDER_NAME : _folderPath;
    // Zero padding and the order from year down to second make names of one picture size sort by
    // time. Two pictures of the same size within one second share a name.
    std::string name =
        fmt::format("{}/screenshot_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", folder, picture.Size().x,
                    picture.Size().y, now.year, now.month, now.day, now.hour, now.minute, now.second);
    // Only a file error becomes a warning and an empty name; anything else that is thrown reaches
    // the caller.
    try {
        Service<Platform::Files>().Replace(name, picture.ToPng(Picture::Channels::Rgb));
        return name;
    } catch (const Platform::FileError& error) {
        Log::Warning("The screenshot couldn't be written: {}", error.what());
        return "";
    }
}

}  // namespace Orbkit
