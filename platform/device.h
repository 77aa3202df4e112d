#pragma once

#include <string>

namespace Platform {

/// What is known of the app and the device at launch.
struct DeviceFacts {
    std::string appId;
    std::string productName;
    std::string appVersion;

    std::string uniqueId;       ///< the same at every launch
    std::string androidId;      ///< empty where the system has none
    std::string advertisingId;  ///< empty where the system has none
    std::string name;
    std::string model;
    std::string type;  ///< "Handheld" or "Desktop"
    std::string os;
    std::string cpu;
    std::string gpu;
    std::string graphicsApi;
    std::string language;  ///< the system's, by its English name: "English", "German"; or "Unknown"

    int screenWidth = 0;  ///< real pixels
    int screenHeight = 0;
    float screenDpi = 0;
};

/// The device that the game runs on. Like all of the platform it is reached as `Service<Platform::Device>()`.
class Device {
public:
    virtual ~Device() = default;

    /// Constant, so any thread may read it.
    virtual const DeviceFacts& Facts() const = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void SetKeepAwake(bool keepsAwake) = 0;
    /// Ends the app in the ordinary way, after this frame.
    virtual void RequestQuit() = 0;
};

}  // namespace Platform
